/*
 * Tests the vector options dialog by finding its widgets by object name and driving them as a user
 * would. EditWith queues a user script on a zero-delay single-shot timer, then calls Edit. The
 * script therefore runs once the event loop turns, while Edit is under way, and it ends by
 * clicking OK or Cancel. The checks cover the captions and defaults, how the minimum angle is
 * clamped through both the spin box and Load, OK writing back the edited values, and Cancel
 * putting back the values loaded when the dialog was shown.
 */
#include "app/vector_options_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "app/app_fixture.h"

namespace vornet::app {
namespace {

using render::VectorOptions;

class VectorOptionsTest : public ::testing::Test {
 protected:
  // A radio button is named after its group box plus its index, so ("VLength", 1) looks for
  // "VLength1" inside the "VLength" box. The EXPECTs report which group or index failed to match.
  QRadioButton* Radio(const char* group, int index) {
    auto* box = dialog_.findChild<QGroupBox*>(QString::fromLatin1(group));
    EXPECT_NE(box, nullptr) << group;
    auto* radio = box->findChild<QRadioButton*>(QString::fromLatin1(group) +
                                                QString::number(index));
    EXPECT_NE(radio, nullptr) << group << index;
    return radio;
  }
  QSpinBox* MinAngle() {
    return dialog_.findChild<QSpinBox*>(QStringLiteral("MinAngle"));
  }
  QPushButton* Button(const char* name) {
    return dialog_.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // The timer fires only after control returns to an event loop, so `user` runs while Edit is in
  // progress. Each test's script closes the dialog with OK or Cancel itself.
  bool EditWith(VectorOptions& options, const std::function<void()>& user) {
    QTimer::singleShot(0, &dialog_, user);
    return dialog_.Edit(options);
  }

  // The application comes before the dialog that needs it.
  QApplication& app_ = TestApplication();
  TVectorOptions dialog_;
};

TEST_F(VectorOptionsTest, ShowsTheCaptionsAndDefaults) {
  EXPECT_EQ(dialog_.windowTitle(),
            QStringLiteral("Vector / Displacement vector options"));
  EXPECT_EQ(
      dialog_.findChild<QGroupBox*>(QStringLiteral("DisVecRepresentation"))
          ->title(),
      QStringLiteral("Displacement vector"));
  EXPECT_EQ(dialog_.findChild<QGroupBox*>(QStringLiteral("VLength"))->title(),
            QStringLiteral("Vector length"));
  EXPECT_EQ(Radio("DisVecRepresentation", 0)->text(),
            QStringLiteral("on great circle (Claustal)"));
  EXPECT_EQ(Radio("DisVecRepresentation", 1)->text(),
            QStringLiteral("in pole (Höppener)"));
  EXPECT_EQ(Radio("VLength", 0)->text(), QStringLiteral("projection length"));
  EXPECT_EQ(Radio("VLength", 1)->text(), QStringLiteral("standard length"));
  ASSERT_NE(MinAngle(), nullptr);
  // The caption is found through the label whose buddy is the spin box, not through the label's
  // name. If several labels share that buddy, the last one decides.
  bool labelled = false;
  for (const QLabel* label : dialog_.findChildren<QLabel*>()) {
    if (label->buddy() == MinAngle()) {
      labelled = label->text() == QStringLiteral("Min. angle planar /linear:");
    }
  }
  EXPECT_TRUE(labelled);
  EXPECT_EQ(Button("OKBtn")->text(), QStringLiteral("OK"));
  EXPECT_EQ(Button("CancelBtn")->text(), QStringLiteral("&Cancel"));

  // Defaults: great circle, projection length, 75 degrees.
  EXPECT_TRUE(Radio("DisVecRepresentation", 0)->isChecked());
  EXPECT_TRUE(Radio("VLength", 0)->isChecked());
  EXPECT_EQ(MinAngle()->value(), 75);
  // The defaults read back from the widgets must equal a default-constructed VectorOptions.
  EXPECT_EQ(dialog_.options(), VectorOptions{});
}

TEST_F(VectorOptionsTest, MinAngleStaysWithinOneToEightyNine) {
  EXPECT_EQ(MinAngle()->minimum(), 1);
  EXPECT_EQ(MinAngle()->maximum(), 89);
  // Each case is checked two ways: by setting the spin box directly, and by Load followed by
  // options(). For example, 90 must read back as 89 and -5 as 1 both times.
  const struct {
    int set;
    int shown;
  } kCases[] = {{0, 1}, {1, 1}, {2, 2}, {88, 88}, {89, 89}, {90, 89},
                {-5, 1}};
  for (const auto& c : kCases) {
    MinAngle()->setValue(c.set);
    EXPECT_EQ(MinAngle()->value(), c.shown) << c.set;
    // A stored value out of range is shown at the nearer end.
    VectorOptions options;
    options.min_angle = c.set;
    dialog_.Load(options);
    EXPECT_EQ(dialog_.options().min_angle, c.shown) << c.set;
  }
}

// Index 1 in each radio group must come back as field value 1. Edit must return true after OK and
// fill the passed options in place.
TEST_F(VectorOptionsTest, OkReturnsTheEditedOptions) {
  VectorOptions options;
  const bool accepted = EditWith(options, [this] {
    Radio("DisVecRepresentation", 1)->click();
    Radio("VLength", 1)->click();
    MinAngle()->setValue(30);
    Button("OKBtn")->click();
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(options.dis_vec_representation, 1);
  EXPECT_EQ(options.v_length, 1);
  EXPECT_EQ(options.min_angle, 30);
}

// The widgets are changed (for example, 60 to 10) and then cancelled. The passed options, the
// dialog's options() and every widget must all show the loaded values again.
TEST_F(VectorOptionsTest, CancelRestoresTheValuesHeldWhenShown) {
  VectorOptions loaded;
  loaded.dis_vec_representation = 1;
  loaded.v_length = 0;
  loaded.min_angle = 60;
  VectorOptions options = loaded;
  const bool accepted = EditWith(options, [this] {
    Radio("DisVecRepresentation", 0)->click();
    Radio("VLength", 1)->click();
    MinAngle()->setValue(10);
    Button("CancelBtn")->click();
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(options, loaded);
  EXPECT_EQ(dialog_.options(), loaded);
  EXPECT_TRUE(Radio("DisVecRepresentation", 1)->isChecked());
  EXPECT_TRUE(Radio("VLength", 0)->isChecked());
  EXPECT_EQ(MinAngle()->value(), 60);
}

}  // namespace
}  // namespace vornet::app

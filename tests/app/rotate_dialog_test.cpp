/*
 * Checks TRotateDlg on its own: captions, two-decimal fields and their ranges in each notation
 * mode, and how loaded values are rounded and clamped. It also checks Execute, which returns true
 * for OK and false for Cancel or reject, and a refusal puts back the values held when the dialog
 * was shown. ExecuteWith queues the user's actions with a zero-delay timer, so they run inside
 * Execute's modal loop.
 */
#include "app/rotate_dialog.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/app_fixture.h"

namespace vornet::app {
namespace {

using analysis::RotateDialogMode;
using analysis::RotateOptions;

class RotateDialogTest : public ::testing::Test {
 protected:
  // A missing field records a failure that names it and returns null.
  QDoubleSpinBox* Field(const char* name) {
    auto* field = dialog_.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  QString BoxTitle(const char* name) {
    auto* box = dialog_.findChild<QGroupBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box == nullptr ? QString() : box->title();
  }
  QString ModeLabel() {
    return dialog_.findChild<QLabel*>(QStringLiteral("NotationLabel"))->text();
  }
  QPushButton* Button(const char* name) {
    return dialog_.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // The single shot fires once Execute's event loop runs. `user` must close the dialog, or Execute
  // does not return.
  bool ExecuteWith(const std::function<void()>& user) {
    QTimer::singleShot(0, &dialog_, user);
    return dialog_.Execute();
  }

  QApplication& app_ = TestApplication();
  TRotateDlg dialog_;
};

TEST_F(RotateDialogTest, CaptionsAndRangesFollowTheMode) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Rotate data"));
  EXPECT_EQ(BoxTitle("AxisGroup"), QStringLiteral("rotation axis"));
  EXPECT_EQ(BoxTitle("AngleGroup"), QStringLiteral("rotation angle"));
  EXPECT_EQ(BoxTitle("AngleBox"), QStringLiteral("Angle:"));
  EXPECT_EQ(Button("OKBtn")->text(), QStringLiteral("&OK"));
  EXPECT_EQ(Button("CancelBtn")->text(), QStringLiteral("&Cancel"));
  for (const char* name : {"Azimut", "Dip", "Angle"}) {
    EXPECT_EQ(Field(name)->decimals(), 2) << name;
    EXPECT_EQ(Field(name)->value(), 0.0) << name;
  }

  const struct {
    RotateDialogMode mode;
    QString label, azimut, dip;
    double dip_min, dip_max;
  } kModes[] = {
      {RotateDialogMode::kClar, QString::fromUtf8("Clar\u00B4s notation"),
       QStringLiteral("Azimut:"), QStringLiteral("Dip:"), -90.0, 90.0},
      {RotateDialogMode::kPoleDistance,
       QStringLiteral("Azimut / Pole distance"), QStringLiteral("Phi:"),
       QStringLiteral("Rho:"), 0.0, 180.0},
  };
  for (const auto& m : kModes) {
    dialog_.SetMode(m.mode);
    EXPECT_EQ(ModeLabel(), m.label);
    EXPECT_EQ(BoxTitle("AzimutBox"), m.azimut);
    EXPECT_EQ(BoxTitle("DipBox"), m.dip);
    // Clar's mode allows a dip of -90 to 90, and pole distance mode a Rho of 0 to 180. Azimuth and
    // angle keep ±360 in both modes.
    EXPECT_EQ(Field("Dip")->minimum(), m.dip_min);
    EXPECT_EQ(Field("Dip")->maximum(), m.dip_max);
    for (const char* name : {"Azimut", "Angle"}) {
      EXPECT_EQ(Field(name)->minimum(), -360.0) << name;
      EXPECT_EQ(Field(name)->maximum(), 360.0) << name;
    }
  }
}

TEST_F(RotateDialogTest, ValuesAreKeptWithTwoDecimalsWithinTheRange) {
  dialog_.SetMode(RotateDialogMode::kPoleDistance);
  // 123.456 is rounded to 123.46, -400 is clamped to the angle's minimum of -360, and 170 fits the
  // 0 to 180 pole distance range.
  dialog_.SetOptions({123.456, 170.0, -400.0});
  EXPECT_EQ(dialog_.options(), (RotateOptions{123.46, 170.0, -360.0}));
  // Back in Clar's mode a pole distance of 170 is no dip: it stops at 90.
  dialog_.SetMode(RotateDialogMode::kClar);
  EXPECT_EQ(dialog_.options().dip, 90.0);
}

TEST_F(RotateDialogTest, OkKeepsTheEditsAndCancelRestoresTheShownValues) {
  const RotateOptions shown{30.0, 45.0, 10.0};
  dialog_.SetOptions(shown);
  // Cancel makes Execute return false and puts all three fields back to `shown`.
  EXPECT_FALSE(ExecuteWith([this] {
    Field("Azimut")->setValue(100.0);
    Field("Dip")->setValue(-20.0);
    Field("Angle")->setValue(270.0);
    Button("CancelBtn")->click();
  }));
  EXPECT_EQ(dialog_.options(), shown);

  // OK keeps the edited angle, and the untouched axis stays as it was.
  EXPECT_TRUE(ExecuteWith([this] {
    Field("Angle")->setValue(-90.0);
    Button("OKBtn")->click();
  }));
  EXPECT_EQ(dialog_.options(), (RotateOptions{30.0, 45.0, -90.0}));

  // The next Cancel goes back to what the dialog held when shown again.
  EXPECT_FALSE(ExecuteWith([this] {
    Field("Dip")->setValue(0.0);
    dialog_.reject();  // Esc or the close box
  }));
  EXPECT_EQ(dialog_.options(), (RotateOptions{30.0, 45.0, -90.0}));
}

// A picture of the dialog for looking at it as a user does; runs only when
// VORNET_SCREENSHOT_DIR names a folder.
TEST_F(RotateDialogTest, Screenshot) {
  // An unset or empty variable skips the test, so ordinary runs write no files.
  const QByteArray dir = qgetenv("VORNET_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "VORNET_SCREENSHOT_DIR is not set";
  for (const auto& [mode, name] :
       {std::pair{RotateDialogMode::kClar, "rotate_dialog_clar.png"},
        std::pair{RotateDialogMode::kPoleDistance, "rotate_dialog_pd.png"}}) {
    dialog_.SetMode(mode);
    // Values near each mode's range limits, so the widest numbers appear in the pictures.
    dialog_.SetOptions(
        {-359.99, mode == RotateDialogMode::kClar ? -89.5 : 180, -360.0});
    dialog_.show();
    // Up to 50 ms of events let the dialog lay out and paint before it is grabbed.
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    dialog_.grab().save(QString::fromLatin1(dir) + QLatin1Char('/') +
                        QString::fromLatin1(name));
    dialog_.hide();
  }
}

}  // namespace
}  // namespace vornet::app

/*
 * Checks the density options dialog through its child widgets, found by object name and driven by
 * clicks and typed keys as a user would, then reads back both the control states and the options
 * the dialog reports. gtest builds a new fixture for each test, so every test starts from a
 * freshly constructed dialog. The tests cover captions and defaults, which field each method
 * enables, how fields filter keys and correct values on leaving or on Enter, what Cancel and OK do
 * with edits, and the options-changed flag with its peek and take calls. The remaining tests cover
 * the bold intervals under 1-2-5 multiples, the swatch colour ramp and the kept statistics.
 */
#include "app/density_options_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <string>

#include "app/app_fixture.h"
#include "app/gradient_swatch.h"
#include "app/qstring_printer.h"

namespace vornet::app {
namespace {

using document::DensityOptions;

class DensityDialogTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Find(const char* name) {
    // findChild searches all descendants by default, so widgets inside tab pages and group boxes
    // are found by their object name alone.
    T* widget = dialog_.findChild<T*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, because ASSERT only works in functions returning void; the
    // streamed name tells which lookup failed, and the null is still returned to the caller.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* Field(const char* name) { return Find<QLineEdit>(name); }
  QRadioButton* Radio(const char* name) { return Find<QRadioButton>(name); }
  QCheckBox* Check(const char* name) { return Find<QCheckBox>(name); }
  QTabWidget* Tabs() { return Find<QTabWidget>("PageControl"); }
  // Item `index` of a radio group box.
  QRadioButton* GroupItem(const char* group, int index) {
    // The index is appended to the group's name, so GroupItem("Quality", 2) looks up "Quality2";
    // the temporary string lives until the lookup returns.
    return Find<QRadioButton>(
        (std::string(group) + std::to_string(index)).c_str());
  }

  // Replaces a field's text by typing, as the keyboard does (the field's
  // validator sees every key), then leaves the field.
  static void TypeAndLeave(QLineEdit* field, const QString& text) {
    // Clearing first makes the typed text the whole content, so the validator judges it from an
    // empty field.
    field->clear();
    KeyClicks(field, text);
    // The focus-out is sent straight to the field, so the leaving correction runs even while the
    // dialog is hidden and no other widget takes focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &leave);
  }

  // Made before the dialog, which needs it.
  QApplication& app_ = TestApplication();
  // Must stay declared after app_: members are built in declaration order, so moving it up would
  // build the dialog before TestApplication() runs.
  TDensityOpionsDlg dialog_;
};

TEST_F(DensityDialogTest, CaptionsAndDefaults) {
  EXPECT_EQ(dialog_.windowTitle(),
            QStringLiteral("Density/Data contouring options"));
  ASSERT_EQ(Tabs()->count(), 2);
  EXPECT_EQ(Tabs()->tabText(0), QStringLiteral(" Density calculation"));
  EXPECT_EQ(Tabs()->tabText(1), QStringLiteral("Data interpolation "));

  struct Caption {
    const char* name;
    const char* text;
  };
  // CircleCount and CircleCountArea share one caption and are told apart only by their object
  // names.
  const Caption buttons[] = {
      {"CosineSums", "Cosine sums"},
      {"CircleCount", "Small circle count"},
      {"CircleCountArea", "Small circle count"},
      {"FisherDistr", "Fisher distr."},
      {"ScaleMUD", "Scale to multiples of uniform distribution (MUD)."},
      {"i_Shepard", "Shepard"},
      {"i_Fisher", "Fisher"},
      {"i_Average", "&to average over"},
      {"Mult125", "&Multiples of 1-2-5"},
      {"filled", "&Filled"},
      {"greyscale", "&Grey scale"},
      {"BlackLines", "&Black contour lines"},
      {"ScaleBar", "&Scalebar"},
      {"Quality0", "low"},
      {"Quality1", "medium"},
      {"Quality2", "high"},
      {"contourfrom0", "from minimum to maximum"},
      {"contourfrom1", "from zero to maximum"},
      {"ContourLineWidth0", "light"},
      {"ContourLineWidth1", "medium"},
      {"ContourLineWidth2", "bold"},
  };
  for (const Caption& c : buttons) {
    QAbstractButton* button = Find<QAbstractButton>(c.name);
    // A missing button has already failed inside Find; skipping it lets the loop check the
    // remaining captions.
    if (button != nullptr) {
      EXPECT_EQ(button->text(), QString::fromUtf8(c.text)) << c.name;
    }
  }
  const Caption groups[] = {{"Quality", "Quality"},
                            {"contourfrom", "&Contour"},
                            {"ContourLineWidth", "Line width"},
                            {"ContourGroup", "Contour:"}};
  for (const Caption& c : groups) {
    EXPECT_EQ(Find<QGroupBox>(c.name)->title(), QString::fromUtf8(c.text))
        << c.name;
  }
  EXPECT_EQ(Find<QLabel>("IntervalsLabel")->text(),
            QStringLiteral("&Intervals:"));

  // Every label text of the dialog, the field captions and range hints
  // among them.
  QStringList labels;
  // The hints are checked to exist somewhere in the dialog, whatever label holds them, so texts
  // are gathered without regard to object names.
  for (const QLabel* label : dialog_.findChildren<QLabel*>()) {
    labels << label->text();
  }
  for (const char* text :
       {"Cosine exponent:", "(1 ....999)", "Small circle angle:",
        "(1° ....40°)", "Small circle area:", "(1 ...400 ‰ )",
        "Parameter K:", "Exponent u:", "(1<=u)", "circle angle:", "(1...999)",
        "Minimum density:", "Maximum density:"}) {
    // fromUtf8 because several of these literals contain the degree and per-mille signs.
    EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
  }

  // A new dialog shows the default options.
  EXPECT_EQ(dialog_.options(), DensityOptions());
  EXPECT_TRUE(Radio("CosineSums")->isChecked());
  EXPECT_EQ(Field("CosineExp")->text(), QStringLiteral("20"));
  // The Shepard exponent keeps its decimal point in the text, while the integer fields show none.
  EXPECT_EQ(Field("i_ShepardExp")->text(), QStringLiteral("2.0"));
  EXPECT_EQ(Field("i_FisherK")->text(), QStringLiteral("2"));
  EXPECT_EQ(Find<QSpinBox>("Intervals")->value(), 10);
  EXPECT_TRUE(GroupItem("Quality", 0)->isChecked());
  // A new dialog reports no change before anything is touched.
  EXPECT_FALSE(dialog_.PeekOptionsChanged());
}

TEST_F(DensityDialogTest, OnlyTheSelectedMethodsFieldIsEnabled) {
  const char* const fields[] = {"CosineExp", "CircleAngle", "CircleArea",
                                "FisherK"};
  const struct {
    const char* radio;
    const char* field;
  } cases[] = {{"CircleCount", "CircleAngle"},
               {"FisherDistr", "FisherK"},
               {"CircleCountArea", "CircleArea"},
               {"CosineSums", "CosineExp"}};
  // The last case returns to CosineSums, so the options checks after the loop see the cosine
  // method chosen.
  for (const auto& c : cases) {
    Radio(c.radio)->click();
    EXPECT_TRUE(Radio(c.radio)->isChecked());
    for (const char* field : fields) {
      // Exactly one of the four fields may be enabled: the one named in the case, compared by
      // text.
      EXPECT_EQ(Field(field)->isEnabled(), std::string(field) == c.field)
          << c.radio << " / " << field;
    }
  }
  EXPECT_TRUE(dialog_.options().cosine_sums);
  EXPECT_FALSE(dialog_.options().fisher_distr);

  // Interpolation weightings and the averaging radius.
  EXPECT_TRUE(Field("i_ShepardExp")->isEnabled());
  EXPECT_FALSE(Field("i_FisherK")->isEnabled());
  EXPECT_FALSE(Field("I_AverageAngle")->isEnabled());
  Check("i_Average")->click();
  EXPECT_TRUE(Field("I_AverageAngle")->isEnabled());
  // Switching the weighting swaps which parameter field is enabled.
  Radio("i_Fisher")->click();
  EXPECT_FALSE(Field("i_ShepardExp")->isEnabled());
  EXPECT_TRUE(Field("i_FisherK")->isEnabled());
  // The averaging check box, not the weighting, decides its field.
  EXPECT_TRUE(Field("I_AverageAngle")->isEnabled());
  Check("i_Average")->click();
  EXPECT_FALSE(Field("I_AverageAngle")->isEnabled());
  EXPECT_TRUE(dialog_.options().i_fisher);
  EXPECT_FALSE(dialog_.options().i_shepard);
}

TEST_F(DensityDialogTest, ContourStartIsDisabledOnTheInterpolationTab) {
  QGroupBox* contour_start = Find<QGroupBox>("contourfrom");
  EXPECT_TRUE(contour_start->isEnabled());
  // setCurrentIndex changes the tab as a click would, so the dialog reacts without being shown.
  Tabs()->setCurrentIndex(1);
  EXPECT_FALSE(contour_start->isEnabled());
  // The rest of the contour group stays usable.
  EXPECT_TRUE(Find<QSpinBox>("Intervals")->isEnabled());
  Tabs()->setCurrentIndex(0);
  EXPECT_TRUE(contour_start->isEnabled());
}

TEST_F(DensityDialogTest, FieldsAreCorrectedOnLeaving) {
  struct Case {
    const char* method;  // the choice that enables the field
    const char* field;
    const char* typed;
    const char* left;
  };
  // Cases run in order on one dialog. For example, "0.5" and "1" both leave "1.001", so the
  // Shepard exponent must end above 1; the integer fields turn "0" into "1".
  const Case cases[] = {
      {"i_Shepard", "i_ShepardExp", "1,5", "1.5"},    // decimal comma
      {"i_Shepard", "i_ShepardExp", "0.5", "1.001"},  // below the minimum
      {"i_Shepard", "i_ShepardExp", "1", "1.001"},
      {"i_Shepard", "i_ShepardExp", "3.25", "3.25"},
      {"CosineSums", "CosineExp", "0", "1"},
      {"CosineSums", "CosineExp", "35", "35"},
      {"FisherDistr", "FisherK", "0", "1"},
      {"i_Fisher", "i_FisherK", "0", "1"},
      {"i_Fisher", "i_FisherK", "999", "999"},
  };
  for (const Case& c : cases) {
    Radio(c.method)->click();
    TypeAndLeave(Field(c.field), QString::fromLatin1(c.typed));
    EXPECT_EQ(Field(c.field)->text(), QString::fromLatin1(c.left))
        << c.field << " typed " << c.typed;
  }
  // Options keep the text of the last value each field was left with, here the third Shepard case
  // and the last Fisher case.
  EXPECT_EQ(dialog_.options().i_shepard_exp, "3.25");
  EXPECT_EQ(dialog_.options().i_fisher_k, "999");
}

TEST_F(DensityDialogTest, ConfirmingWithEnterCorrectsTheFieldBeingEdited) {
  // Shown and activated so the field can take focus and the Return key reaches the dialog's
  // default action.
  dialog_.show();
  dialog_.activateWindow();
  Tabs()->setCurrentIndex(1);
  QLineEdit* field = Field("i_ShepardExp");
  field->setFocus();
  field->clear();
  // The text needs both corrections, decimal comma and minimum; the stored "1.001" proves both ran
  // before the dialog closed.
  KeyClicks(field, QStringLiteral("0,5"));
  KeyClick(field, Qt::Key_Return);
  // The field never lost focus, so only accepting with Return could have applied the correction.
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_EQ(dialog_.options().i_shepard_exp, "1.001");
}

TEST_F(DensityDialogTest, FieldsRefuseKeysOutsideTheirRange) {
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
  };
  // Each shown text is what is left after refused keys are dropped: "45" keeps "4" since 45
  // exceeds 40, "401" keeps "40", "-2" drops the minus and "1.2.3" drops the second point.
  const Case cases[] = {
      {"CosineExp", "1000", "100"},  // the fourth digit would exceed 999
      {"CosineExp", "2x5", "25"},   {"CircleAngle", "45", "4"},
      {"CircleArea", "401", "40"},  {"I_AverageAngle", "41", "4"},
      {"i_ShepardExp", "-2", "2"},  {"i_ShepardExp", "1.2.3", "1.23"},
  };
  // Averaging is switched on once so its angle field is enabled for its case.
  Check("i_Average")->click();
  for (const Case& c : cases) {
    // Picks the method that enables the field; the two interpolation fields are already enabled by
    // the defaults and by the averaging check, so CosineSums serves them only as a fallback.
    const char* radio = std::string(c.field) == "CircleAngle" ? "CircleCount"
                        : std::string(c.field) == "CircleArea"
                            ? "CircleCountArea"
                            : "CosineSums";
    Radio(radio)->click();
    QLineEdit* field = Field(c.field);
    field->clear();
    KeyClicks(field, QString::fromLatin1(c.typed));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.shown))
        << c.field << " typed " << c.typed;
  }
}

TEST_F(DensityDialogTest, EmptyOrTooSmallFieldsReturnToTheirLastValue) {
  // Fields without a correction of their own never keep a value outside
  // their range.
  Radio("CircleCount")->click();
  // 0 is below the angle's minimum of 1; with no correction of its own the field goes back to its
  // last value, the default 10.
  TypeAndLeave(Field("CircleAngle"), QStringLiteral("0"));
  EXPECT_EQ(Field("CircleAngle")->text(), QStringLiteral("10"));
  Radio("CosineSums")->click();
  // Empty text is treated like an out-of-range value and brings back 20.
  TypeAndLeave(Field("CosineExp"), QString());
  EXPECT_EQ(Field("CosineExp")->text(), QStringLiteral("20"));
  EXPECT_EQ(dialog_.options().circle_angle, "10");
  EXPECT_EQ(dialog_.options().cosine_exp, "20");
}

TEST_F(DensityDialogTest, CancelRestoresEveryOptionAndOkKeepsTheEdits) {
  // Start differs from the defaults in both the density method and the interpolation weighting, so
  // the restore covers both radio groups.
  DensityOptions start;
  start.circle_count = true;
  start.cosine_sums = false;
  start.circle_angle = "15";
  start.quality = 2;
  start.intervals = 7;
  start.i_fisher = true;
  start.i_shepard = false;
  start.greyscale = true;
  start.contour_line_width = 1;
  // setOptions fills the controls as well as the stored options, as the checks that follow show.
  dialog_.setOptions(start);
  EXPECT_EQ(dialog_.options(), start);
  EXPECT_TRUE(Radio("CircleCount")->isChecked());
  EXPECT_TRUE(GroupItem("Quality", 2)->isChecked());

  // Touches every kind of control once; it is run twice, for the Cancel round and then the OK
  // round.
  const auto edit_everything = [this] {
    Radio("FisherDistr")->click();
    TypeAndLeave(Field("FisherK"), QStringLiteral("55"));
    Check("ScaleMUD")->click();
    Radio("i_Shepard")->click();
    TypeAndLeave(Field("i_ShepardExp"), QStringLiteral("3"));
    Check("i_Average")->click();
    TypeAndLeave(Field("I_AverageAngle"), QStringLiteral("25"));
    GroupItem("Quality", 0)->click();
    Find<QSpinBox>("Intervals")->setValue(12);
    Check("Mult125")->click();
    GroupItem("contourfrom", 1)->click();
    GroupItem("ContourLineWidth", 2)->click();
    Check("filled")->click();
    Check("greyscale")->click();
    Check("BlackLines")->click();
    Check("ScaleBar")->click();
  };

  dialog_.show();
  edit_everything();
  // Built from start, so fields the edits leave alone, such as circle_angle "15", must survive.
  DensityOptions edited = start;
  edited.circle_count = false;
  edited.fisher_distr = true;
  edited.fisher_k = "55";
  edited.scale_mud = true;
  edited.i_shepard = true;
  edited.i_fisher = false;
  edited.i_shepard_exp = "3";
  edited.i_average = true;
  edited.i_average_angle = "25";
  edited.quality = 0;
  edited.intervals = 12;
  edited.mult125 = true;
  edited.contourfrom = 1;
  edited.contour_line_width = 2;
  edited.filled = true;
  // Greyscale ends false because start had it on and the click toggles it.
  edited.greyscale = false;
  edited.black_lines = true;
  edited.scale_bar = true;
  EXPECT_EQ(dialog_.options(), edited);
  dialog_.reject();
  EXPECT_EQ(dialog_.options(), start);
  // The controls show the restored options again.
  EXPECT_TRUE(Radio("CircleCount")->isChecked());
  EXPECT_FALSE(Radio("FisherDistr")->isChecked());
  // start never set fisher_k, so the restored field shows its default 20, not the typed 55.
  EXPECT_EQ(Field("FisherK")->text(), QStringLiteral("20"));
  EXPECT_TRUE(GroupItem("Quality", 2)->isChecked());
  EXPECT_EQ(Find<QSpinBox>("Intervals")->value(), 7);
  EXPECT_FALSE(Check("ScaleBar")->isChecked());
  // Cancel also drops the flag that the method change had set.
  EXPECT_FALSE(dialog_.PeekOptionsChanged());

  dialog_.show();
  edit_everything();
  // The second showing repeats the same edits from the restored state, so OK must yield the same
  // edited options.
  dialog_.accept();
  EXPECT_EQ(dialog_.options(), edited);
}

TEST_F(DensityDialogTest, OptionsChangedFlag) {
  // Cleared when shown; set by a change of method, not by the intervals.
  dialog_.show();
  EXPECT_FALSE(dialog_.PeekOptionsChanged());
  // Neither the interval count nor filling counts as a change for the flag.
  Find<QSpinBox>("Intervals")->setValue(4);
  Check("filled")->click();
  EXPECT_FALSE(dialog_.PeekOptionsChanged());
  Radio("FisherDistr")->click();
  EXPECT_TRUE(dialog_.PeekOptionsChanged());
  EXPECT_TRUE(dialog_.PeekOptionsChanged());  // peek leaves it set
  dialog_.accept();
  // Take returns the flag's value and clears it, unlike Peek.
  EXPECT_TRUE(dialog_.TakeOptionsChanged());
  EXPECT_FALSE(dialog_.PeekOptionsChanged());  // take clears it

  // Each of these sets it on its own.
  const auto set_by = [this](const char* what, const auto& change) {
    dialog_.show();
    change();
    EXPECT_TRUE(dialog_.PeekOptionsChanged()) << what;
    dialog_.accept();
  };
  set_by("Quality", [this] { GroupItem("Quality", 1)->click(); });
  set_by("contourfrom", [this] { GroupItem("contourfrom", 1)->click(); });
  set_by("ScaleMUD", [this] { Check("ScaleMUD")->click(); });
  set_by("Mult125", [this] { Check("Mult125")->click(); });
  set_by("i_Average", [this] { Check("i_Average")->click(); });
  set_by("i_Fisher", [this] { Radio("i_Fisher")->click(); });
  set_by("FisherK",
         [this] { TypeAndLeave(Field("FisherK"), QStringLiteral("30")); });

  // A flag left set by the last showing is cleared by the next one.
  EXPECT_TRUE(dialog_.PeekOptionsChanged());
  dialog_.show();
  EXPECT_FALSE(dialog_.PeekOptionsChanged());
  dialog_.reject();
}

TEST_F(DensityDialogTest, IntervalsAreBoldWhileMultiplesOf125AreOn) {
  QLabel* label = Find<QLabel>("IntervalsLabel");
  QSpinBox* intervals = Find<QSpinBox>("Intervals");
  EXPECT_FALSE(label->font().bold());
  EXPECT_FALSE(intervals->font().bold());
  Check("Mult125")->click();
  EXPECT_TRUE(label->font().bold());
  EXPECT_TRUE(intervals->font().bold());
  Check("Mult125")->click();
  // The label turns plain again when the check box is cleared.
  EXPECT_FALSE(label->font().bold());

  DensityOptions options;
  options.mult125 = true;
  // Loading options with mult125 on applies the bold font too, not only a click.
  dialog_.setOptions(options);
  EXPECT_TRUE(label->font().bold());
}

TEST_F(DensityDialogTest, SwatchesShowTheColourRamp) {
  const auto anchors = [this] {
    std::vector<QColor> colours;
    // Three swatches give a first and last colour each, six in all, in ramp order.
    for (const char* name : {"GradFill1", "GradFill2", "GradFill3"}) {
      const GradientSwatch* swatch =
          dialog_.findChild<GradientSwatch*>(QString::fromLatin1(name));
      // A missing swatch returns a short list, so the comparison fails instead of dereferencing
      // null.
      if (swatch == nullptr) return colours;
      colours.push_back(swatch->first_colour());
      colours.push_back(swatch->last_colour());
    }
    return colours;
  };
  // Blue, green, yellow, red; the segments meet at the inner anchors.
  EXPECT_EQ(anchors(),
            (std::vector<QColor>{QColor(0, 0, 255), QColor(0, 128, 0),
                                 QColor(0, 128, 0), QColor(255, 255, 0),
                                 QColor(255, 255, 0), QColor(255, 0, 0)}));
  // Greyscale replaces the ramp with white to black in even steps of 85: 255, 170, 85, 0.
  Check("greyscale")->click();
  EXPECT_EQ(anchors(),
            (std::vector<QColor>{QColor(255, 255, 255), QColor(170, 170, 170),
                                 QColor(170, 170, 170), QColor(85, 85, 85),
                                 QColor(85, 85, 85), QColor(0, 0, 0)}));
}

TEST_F(DensityDialogTest, KeepsTheStatistics) {
  // The values pass through unchanged, so exact double equality is used below.
  dialog_.SetStatistics(0.25, 7.3, 2.380952);
  EXPECT_EQ(dialog_.minimum(), 0.25);
  EXPECT_EQ(dialog_.maximum(), 7.3);
  EXPECT_EQ(dialog_.uniform_density(), 2.380952);
}

}  // namespace
}  // namespace vornet::app

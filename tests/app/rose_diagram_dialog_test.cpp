/*
 * Drives TRoseDiagramDlg through its named child widgets as a user would. It checks the captions
 * and items of every list, and checks the defaults against a default RoseOptions. It follows how a
 * new class count or selected value refills the bin shift list and resets the bin choice, and
 * which typed counts are refused. It also covers how bin start and bin shift take turns being
 * active, how style and gliding sector enable other controls, and how Cancel restores while OK
 * keeps the options. The fixture's member order makes the test application exist before the dialog
 * is built.
 */
#include "app/rose_diagram_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <string>

#include "app/app_fixture.h"
#include "app/colour_palette_box.h"
#include "app/qstring_printer.h"

namespace vornet::app {
namespace {

using document::RoseOptions;

// Fixture giving each test a fresh dialog, with helpers that find widgets by object name and act
// on them the way mouse and keyboard do.
class RoseDialogTest : public ::testing::Test {
 protected:
  QComboBox* Combo(const char* name) {
    auto* combo = dialog_.findChild<QComboBox*>(QString::fromLatin1(name));
    // A missing widget records a failure that names it, and null is still returned; callers use
    // the result directly.
    EXPECT_NE(combo, nullptr) << name;
    return combo;
  }
  QToolButton* Button(const char* name) {
    auto* button = dialog_.findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }

  // Picks an item as the user does with the mouse.
  static void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    // setCurrentIndex emits no activated signals, since Qt sends those only for a user's pick, so
    // both are emitted by hand to reach whatever the dialog connects to them.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
  }
  // Deletes the class field's text, types a new one and leaves the field.
  void TypeClasses(const QString& text) {
    // Classes is an editable combo box, and its line edit receives the typing.
    QLineEdit* edit = Combo("Classes")->lineEdit();
    edit->selectAll();
    // Selecting all and one Backspace empty the field through key events, as a user would.
    KeyClick(edit, Qt::Key_Backspace);
    KeyClicks(edit, text);
    // Leaving the field by Tab is sent as a focus-out event; the refusal and refill tests look at
    // the dialog only after it.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &leave);
  }
  static QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }

  // Declared before dialog_, and members are initialised in declaration order, so the application
  // exists when the dialog is constructed.
  QApplication& app_ = TestApplication();
  TRoseDiagramDlg dialog_;
};

TEST_F(RoseDialogTest, CaptionsItemsAndDefaults) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Rose diagram options"));
  const struct {
    const char* name;
    std::vector<const char*> items;
  } lists[] = {
      {"SelValue", {"Dip direction", "Strike direction"}},
      {"Classes",
       {"180", "120", "72", "60", "36", "30", "24", "18", "12", "8", "4", "2"}},
      {"BinStart", {"Start with 0°", "Center on 0°"}},
      {"BinShift",
       {"-0°", "-1°", "-2°", "-3°", "-4°", "-5°", "-6°", "-7°", "-8°", "-9°"}},
      {"GlideSec",
       {"No gliding sector", "Gliding sector", "G. s. smoothed weak",
        "G. s. smoothed strong", "G. s. smoothed v. strong"}},
      {"LineWidth", {"light", "medium", "bold"}},
      {"AngGridStyle",
       {"No angular grid", "Dotted angular grid", "Solid angular grid"}},
      {"AngBetRay", {"10", "22.5", "45", "90"}},
      {"RadGridStyle", {"No radial grid", "Dotted circles", "Solid circles"}},
      {"NoRadGridLines",
       {"1 radial grid line (1/2)", "3 radial grid lines (1/4)",
        "4 radial grid lines (1/5)", "9 radial grid lines (1/10)"}},
      {"InnerCircle",
       {"No inner circle", "1/4 inner circle", "1/3 inner circle",
        "1/2 inner circle", "2/3 inner circle", "3/4 inner circle"}},
      {"RadScal", {"linear scaling", "\"equal area\" scaling"}},
  };
  for (const auto& list : lists) {
    QStringList expected;
    for (const char* item : list.items) expected << QString::fromUtf8(item);
    EXPECT_EQ(Items(Combo(list.name)), expected) << list.name;
  }
  QStringList labels;
  for (const QLabel* label : dialog_.findChildren<QLabel*>()) {
    labels << label->text();
  }
  for (const char* text :
       {"Selected value:", "Classes:", "Bin:", "Bin shift:", "Style",
        "Fill colour:", "Line colour:", "Line width:", "Angular grid style:",
        "Angle between rays [°]:", "Angular grid colour:", "Radial grid style:",
        "Number of radial grid lines:", "Radial grid colour:", "Inner circle:",
        "Radial scale:"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
  }
  for (const char* name :
       {"Fillcolor", "LineColor", "AngGridColor", "RadGridColor"}) {
    auto* box = dialog_.findChild<ColourPaletteBox*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    // Each of the four colour boxes holds the 20 palette colours and starts on black.
    EXPECT_EQ(box->count(), 20) << name;
    EXPECT_EQ(box->Colour(), document::kColourBlack) << name;
  }

  // A fresh dialog shows exactly the default options.
  EXPECT_EQ(dialog_.options(), RoseOptions());
  // The default class count of 36 is a list item, and the radial grid line count starts on its
  // second item.
  EXPECT_EQ(Combo("Classes")->currentText(), QStringLiteral("36"));
  EXPECT_EQ(Combo("NoRadGridLines")->currentIndex(), 1);
  EXPECT_TRUE(Button("Rose1")->isChecked());
  EXPECT_FALSE(Button("Rose2")->isChecked());
}

TEST_F(RoseDialogTest, ChangingClassesRefillsTheBinShiftList) {
  struct Case {
    int sel_value;
    const char* classes;  // typed into the field
    int items;            // round(360 / c), or round(180 / c) for strikes
  };
  // Whole-circle counts divide 360: 72 gives 5, 360 gives 1 (only -0°), 9 gives 40 and 2 gives
  // 180. Strike counts divide 180: 36 gives 5.
  const Case cases[] = {
      {0, "72", 5},  {0, "7", 51},  // 51.43 items
      {0, "360", 1}, {1, "36", 5},  // strike classes share 180 degrees
      {1, "8", 22},                 // 22.5 rounds half to even
      {0, "9", 40},  {0, "2", 180},
  };
  for (const Case& c : cases) {
    // The selected value is picked only when it differs, because picking it also resets the bin
    // choice, as the next test shows.
    if (Combo("SelValue")->currentIndex() != c.sel_value) {
      Choose(Combo("SelValue"), c.sel_value);
    }
    // A shift in use and a centred start are both reset.
    Choose(Combo("BinStart"), 1);
    // The last shift item is the largest shift, so each case starts with a nonzero shift that the
    // new count must reset.
    Choose(Combo("BinShift"), Combo("BinShift")->count() - 1);
    TypeClasses(QString::fromLatin1(c.classes));
    const QComboBox* shift = Combo("BinShift");
    ASSERT_EQ(shift->count(), c.items) << c.classes;
    // The last item is one degree less than the item count: 72 classes give 5 items, the last
    // being -4°.
    EXPECT_EQ(shift->itemText(c.items - 1), QStringLiteral("-") +
                                                QString::number(c.items - 1) +
                                                QStringLiteral("°"));
    EXPECT_EQ(shift->currentIndex(), 0) << c.classes;
    EXPECT_EQ(Combo("BinStart")->currentText(),
              QStringLiteral("Start with 0°"));
    // Every case text is a whole number, so stoi reads the same count the dialog should hold.
    EXPECT_EQ(dialog_.options().classes, std::stoi(c.classes));
    EXPECT_EQ(dialog_.options().bin_shift, 0);
    EXPECT_EQ(dialog_.options().bin_start, 0);
    // With both shift and start back at 0, the start list is the active choice again.
    EXPECT_FALSE(dialog_.options().bin_shift_active()) << c.classes;
  }

  // Picking a list item works the same way.
  Choose(Combo("Classes"), 0);  // 180 classes of 2 degrees
  EXPECT_EQ(dialog_.options().classes, 180);
  // 180 classes of 2° give 360 / 180 = 2 shift items, -0° and -1°.
  EXPECT_EQ(Combo("BinShift")->count(), 2);
}

TEST_F(RoseDialogTest, ChangingTheSelectedValueResetsTheBinChoice) {
  // Index 3 is -3°, and picking it makes the shift the active choice.
  Choose(Combo("BinShift"), 3);
  EXPECT_TRUE(dialog_.options().bin_shift_active());
  Choose(Combo("SelValue"), 1);
  EXPECT_EQ(Combo("BinShift")->count(), 5);  // 36 strike classes of 5°
  EXPECT_EQ(Combo("BinShift")->currentIndex(), 0);
  EXPECT_FALSE(dialog_.options().bin_shift_active());
  EXPECT_EQ(dialog_.options().sel_value, 1);
}

TEST_F(RoseDialogTest, TypedClassCountsThatAreNoWholeNumberAreRefused) {
  // 40 classes give 360 / 40 = 9 shift items, which the loop checks stay unchanged.
  TypeClasses(QStringLiteral("40"));
  Choose(Combo("BinShift"), 2);
  // Zero, letters, a fraction, 1000 and an empty field are each refused: the field shows 40 again
  // and no option moves.
  for (const char* text : {"0", "abc", "7.5", "1000", ""}) {
    TypeClasses(QString::fromLatin1(text));
    EXPECT_EQ(Combo("Classes")->currentText(), QStringLiteral("40")) << text;
    EXPECT_EQ(dialog_.options().classes, 40) << text;
    // Nothing changed, so the bin choice stays.
    EXPECT_EQ(dialog_.options().bin_shift, 2) << text;
    EXPECT_EQ(Combo("BinShift")->count(), 9) << text;
  }
}

TEST_F(RoseDialogTest, EnterInTheClassFieldTakesTheCountAndConfirms) {
  dialog_.show();
  dialog_.activateWindow();
  QLineEdit* edit = Combo("Classes")->lineEdit();
  // Focus and an empty field make the line edit the target of the key presses that follow.
  edit->setFocus();
  edit->clear();
  KeyClicks(edit, QStringLiteral("20"));
  // Return does two things: it takes the typed 20 (360 / 20 = 18 shift items) and accepts the
  // dialog, which closes with Accepted.
  KeyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_EQ(dialog_.options().classes, 20);
  EXPECT_EQ(Combo("BinShift")->count(), 18);
}

TEST_F(RoseDialogTest, BinStartAndBinShiftAlternateInItalics) {
  QComboBox* start = Combo("BinStart");
  QComboBox* shift = Combo("BinShift");
  // The start is active at first: the shift is shown in italics.
  EXPECT_FALSE(start->font().italic());
  EXPECT_TRUE(shift->font().italic());
  // Picking a shift makes it the active choice, and the start list turns italic.
  Choose(shift, 3);
  EXPECT_TRUE(start->font().italic());
  EXPECT_FALSE(shift->font().italic());
  EXPECT_EQ(dialog_.options().bin_shift, 3);
  EXPECT_TRUE(dialog_.options().bin_shift_active());
  // Picking a start takes the active choice back and clears bin_shift_active, while bin_shift
  // keeps its value of 3 only as shown.
  Choose(start, 1);
  EXPECT_FALSE(start->font().italic());
  EXPECT_TRUE(shift->font().italic());
  EXPECT_EQ(dialog_.options().bin_start, 1);
  EXPECT_FALSE(dialog_.options().bin_shift_active());
}

TEST_F(RoseDialogTest, StyleAndGlidingSectorEnableTheirControls) {
  QComboBox* glide = Combo("GlideSec");
  QComboBox* start = Combo("BinStart");
  QComboBox* shift = Combo("BinShift");
  // The gliding sector list is enabled only in style 2, and the dialog starts in style 1.
  EXPECT_FALSE(glide->isEnabled());  // style 1
  Button("Rose2")->click();
  EXPECT_TRUE(Button("Rose2")->isChecked());
  EXPECT_FALSE(Button("Rose1")->isChecked());
  EXPECT_EQ(dialog_.options().style(), 2);
  EXPECT_TRUE(glide->isEnabled());
  EXPECT_TRUE(start->isEnabled());

  // Any gliding sector, here items 1 and 4, disables both bin lists; item 0 enables them again.
  Choose(glide, 1);  // "Gliding sector"
  EXPECT_FALSE(start->isEnabled());
  EXPECT_FALSE(shift->isEnabled());
  Choose(glide, 4);
  EXPECT_FALSE(start->isEnabled());
  Choose(glide, 0);  // "No gliding sector"
  EXPECT_TRUE(start->isEnabled());
  EXPECT_TRUE(shift->isEnabled());

  // Back to style 1 with a gliding sector chosen: the choice is off, and
  // with it the gliding sector, so the bins are chosen again.
  Choose(glide, 2);
  Button("Rose1")->click();
  EXPECT_EQ(dialog_.options().style(), 1);
  EXPECT_FALSE(glide->isEnabled());
  EXPECT_TRUE(start->isEnabled());
  EXPECT_TRUE(shift->isEnabled());
  EXPECT_EQ(dialog_.options().glide_sec, 2);  // remembered for style 2
}

TEST_F(RoseDialogTest, CancelRestoresEveryOptionAndOkKeepsTheEdits) {
  RoseOptions start;
  start.classes = 24;
  start.bin_shift = 4;
  start.bin_select = 1;
  start.rose1 = false;
  start.rose2 = true;
  start.glide_sec = 0;
  start.fillcolor = 0x000000FF;  // red
  start.inner_circle = 3;
  dialog_.setOptions(start);
  EXPECT_EQ(dialog_.options(), start);
  // 24 classes give 360 / 24 = 15 shift items, and index 4 is the loaded shift.
  EXPECT_EQ(Combo("BinShift")->count(), 15);
  EXPECT_EQ(Combo("BinShift")->currentIndex(), 4);
  EXPECT_TRUE(Button("Rose2")->isChecked());

  // Changes every control once, so the comparison below covers each option. Picking a bin start
  // sets bin_shift and bin_select back to 0.
  const auto edit_everything = [this] {
    Choose(Combo("SelValue"), 1);
    TypeClasses(QStringLiteral("12"));
    Choose(Combo("BinStart"), 1);
    Button("Rose1")->click();
    Choose(Combo("Fillcolor"), 12);  // blue
    Choose(Combo("LineColor"), 9);
    Choose(Combo("LineWidth"), 2);
    Choose(Combo("AngGridStyle"), 2);
    Choose(Combo("AngBetRay"), 3);
    Choose(Combo("AngGridColor"), 4);
    Choose(Combo("RadGridStyle"), 1);
    Choose(Combo("NoRadGridLines"), 3);
    Choose(Combo("RadGridColor"), 7);
    Choose(Combo("InnerCircle"), 5);
    Choose(Combo("RadScal"), 1);
  };
  dialog_.show();
  edit_everything();
  // Starts from `start`, so options that no edit touches, such as glide_sec, keep their loaded
  // values.
  RoseOptions edited = start;
  edited.sel_value = 1;
  edited.classes = 12;
  edited.bin_start = 1;
  edited.bin_shift = 0;
  edited.bin_select = 0;
  edited.rose1 = true;
  edited.rose2 = false;
  edited.fillcolor = 0x00FF0000;       // blue
  edited.line_color = 0x000000FF;      // red
  edited.ang_grid_color = 0x00800000;  // navy
  edited.rad_grid_color = 0x00808080;  // grey
  edited.line_width = 2;
  edited.ang_grid_style = 2;
  edited.ang_bet_ray = 3;
  edited.rad_grid_style = 1;
  edited.no_rad_grid_lines = 3;
  edited.inner_circle = 5;
  edited.rad_scal = 1;
  EXPECT_EQ(dialog_.options(), edited);
  // reject brings back every option held when the dialog was shown, and the list widgets' state
  // with them.
  dialog_.reject();
  EXPECT_EQ(dialog_.options(), start);
  EXPECT_EQ(Combo("Classes")->currentText(), QStringLiteral("24"));
  EXPECT_EQ(Combo("BinShift")->count(), 15);
  EXPECT_EQ(Combo("BinShift")->currentIndex(), 4);
  EXPECT_TRUE(Button("Rose2")->isChecked());
  EXPECT_EQ(Combo("InnerCircle")->currentIndex(), 3);

  // Shown again from the restored options, the same edits give the same result, and accept keeps
  // it.
  dialog_.show();
  edit_everything();
  dialog_.accept();
  EXPECT_EQ(dialog_.options(), edited);
}

TEST_F(RoseDialogTest, KeepsAColourThatIsNotInThePalette) {
  RoseOptions options;
  // A colour outside the 20-colour palette, which the box must still show and return.
  options.rad_grid_color = 0x00123456;
  dialog_.setOptions(options);
  dialog_.show();
  dialog_.accept();
  // The colour survives show and accept unchanged.
  EXPECT_EQ(dialog_.options().rad_grid_color, 0x00123456u);
  // Loading a palette colour drops the extra item again.
  dialog_.setOptions(RoseOptions());
  EXPECT_EQ(Combo("RadGridColor")->count(), 20);
}

TEST_F(RoseDialogTest, KeepsATypedClassCount) {
  RoseOptions options;
  // 37 is not an item of the Classes list, yet it is shown as text and kept; 360 / 37 gives 10
  // shift items.
  options.classes = 37;
  dialog_.setOptions(options);
  EXPECT_EQ(Combo("Classes")->currentText(), QStringLiteral("37"));
  EXPECT_EQ(Combo("BinShift")->count(), 10);  // round(9.73)
  dialog_.show();
  dialog_.accept();
  EXPECT_EQ(dialog_.options(), options);
}

}  // namespace
}  // namespace vornet::app

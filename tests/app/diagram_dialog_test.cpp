/*
 * Tests the diagram properties dialog: its captions and defaults, how tick and label check boxes
 * enable and clear one another, which captions the zero-label radios give, what OK and Cancel
 * leave in the options and the net view, how the angle offset entry turns the view, and its
 * preview. EditWith queues the user's actions on a zero-delay timer and then calls Edit, so those
 * actions run only once Edit processes events with the dialog open, and they end by closing it.
 * The other tests drive the dialog directly, loading options with Load and reading options().
 * Unusual supplies options away from the defaults so restores are visible. A last test checks the
 * net command caption for each projection.
 */
#include "app/diagram_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/colour_palette_box.h"
#include "app/diagram_preview.h"
#include "render/net.h"

namespace vornet::app {
namespace {

using render::DiagramOptions;

class DiagramDialogTest : public ::testing::Test {
 protected:
  // Like Radio and Combo, reports a missing box as a failure naming it and returns the null to the
  // caller.
  QCheckBox* Check(const char* name) {
    auto* box = dialog_.findChild<QCheckBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  QRadioButton* Radio(const char* name) {
    auto* radio = dialog_.findChild<QRadioButton*>(QString::fromLatin1(name));
    EXPECT_NE(radio, nullptr) << name;
    return radio;
  }
  QComboBox* Combo(const char* name) {
    auto* combo = dialog_.findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(combo, nullptr) << name;
    return combo;
  }
  // Returns null without a failure; callers check it where it matters.
  QSpinBox* AngleOffset() {
    return dialog_.findChild<QSpinBox*>(QStringLiteral("angleoffset"));
  }
  QPushButton* Button(const char* name) {
    return dialog_.findChild<QPushButton*>(QString::fromLatin1(name));
  }

  // Runs Edit; `user` acts on the open dialog and closes it.
  TDiagramDlg::Outcome EditWith(DiagramOptions& options, render::NetView* view,
                                const std::function<void()>& user) {
    // The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
    // first; the interval of 0 makes it fire on the first pass of the event loop that Edit enters.
    QTimer::singleShot(0, &dialog_, user);
    return dialog_.Edit(options, view);
  }

  // Checked and enabled state of one check box.
  struct CheckState {
    const char* name;
    bool checked;
    bool enabled;
  };
  // Checks both states of each listed box; the step text in the message tells which step of a
  // sequence failed.
  void ExpectChecks(const std::vector<CheckState>& expected,
                    const std::string& step) {
    for (const CheckState& e : expected) {
      QCheckBox* box = Check(e.name);
      EXPECT_EQ(box->isChecked(), e.checked) << step << ": " << e.name;
      EXPECT_EQ(box->isEnabled(), e.enabled) << step << ": " << e.name;
    }
  }

  // The application comes before the dialog that needs it.
  QApplication& app_ = TestApplication();
  // Declared after app_, since members are built in declaration order.
  TDiagramDlg dialog_;
};

// Every field away from its default.
DiagramOptions Unusual() {
  DiagramOptions o;
  o.tick_1 = true;
  o.tick_234 = true;
  o.tick_c = false;
  o.label_1 = true;
  o.label_234 = false;
  o.label_legend = false;
  o.diagram_line_width = 2;
  o.grid_style = render::kGrid5Deg;
  // Colours are stored with red in the low byte and blue in the third, so 0x80 alone is a dark
  // red.
  o.grid_color10 = 0x00000080;  // maroon
  o.grid_color = 0x00FF0000;    // blue
  // Exactly one of the three zero-label radios is set.
  o.zero_radio = false;
  o.n_radio = true;
  o.z_radio = false;
  o.tick_10 = true;
  o.tick_10cross = true;
  return o;
}

TEST_F(DiagramDialogTest, ShowsTheCaptionsAndDefaults) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Diagram properties"));
  const struct {
    const char* name;
    const char* caption;
    bool checked;
  } kChecks[] = {
      {"Tick_1", "0°", true},
      {"Tick_234", "90° / 180° / 270°", true},
      {"Tick_10", "10°, 20°, 30°, 40...", false},
      {"Tick_10cross", "cross hair (10°, 20°...)", false},
      {"Tick_C", "central", true},
      {"Label_1", "0°", true},
      {"Label_234", "90° / 180° / 270°", true},
      {"Label_Legend", "Legend", true},
  };
  for (const auto& c : kChecks) {
    QCheckBox* box = Check(c.name);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(box->isChecked(), c.checked) << c.name;
    EXPECT_TRUE(box->isEnabled()) << c.name;
  }
  EXPECT_EQ(Radio("zero_radio")->text(), QStringLiteral("0°"));
  EXPECT_EQ(Radio("N_radio")->text(), QStringLiteral("N"));
  EXPECT_EQ(Radio("Z_radio")->text(), QStringLiteral("Z"));
  EXPECT_TRUE(Radio("zero_radio")->isChecked());

  const auto items = [](QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
  };
  EXPECT_EQ(items(Combo("DiagramLineWidth")),
            (QStringList{"light", "medium", "bold"}));
  // Index 0 is the light width; the grid style starts on its third entry, 10°.
  EXPECT_EQ(Combo("DiagramLineWidth")->currentIndex(), 0);
  EXPECT_EQ(items(Combo("GridStyle")),
            (QStringList{QStringLiteral("2 °"), QStringLiteral("5 °"),
                         QStringLiteral("10 °")}));
  EXPECT_EQ(Combo("GridStyle")->currentIndex(), 2);

  auto* grid10 =
      dialog_.findChild<ColourPaletteBox*>(QStringLiteral("GridColor10"));
  auto* grid = dialog_.findChild<ColourPaletteBox*>(QStringLiteral("GridColor"));
  ASSERT_NE(grid10, nullptr);
  ASSERT_NE(grid, nullptr);
  // Equal red, green and blue bytes give the greys.
  EXPECT_EQ(grid10->Colour(), 0x00808080u);  // grey (128, 128, 128)
  EXPECT_EQ(grid->Colour(), 0x00C0C0C0u);    // silver (192, 192, 192)
  EXPECT_EQ(grid->count(), 20);

  ASSERT_NE(AngleOffset(), nullptr);
  // The offset field allows -999 to 999 and starts at 0.
  EXPECT_EQ(AngleOffset()->minimum(), -999);
  EXPECT_EQ(AngleOffset()->maximum(), 999);
  EXPECT_EQ(AngleOffset()->value(), 0);

  EXPECT_EQ(Button("OKBtn")->text(), QStringLiteral("OK"));
  EXPECT_EQ(Button("CancelBtn")->text(), QStringLiteral("&Cancel"));
  // Relies on DiagramOptions equality covering every field.
  EXPECT_EQ(dialog_.options(), DiagramOptions{});
}

TEST_F(DiagramDialogTest, ClearingAndSettingCheckBoxesDrivesTheirDependants) {
  // Each step clicks one box, as the user does; the expected states are
  // read off the dependency rules: Tick_1 -> Tick_234, Label_1;
  // Tick_234 -> Label_234, Tick_10, Tick_10cross; Label_1 -> Label_234;
  // Label_234 enabled only while Tick_234 and Label_1 are both set.
  Check("Tick_10")->click();
  Check("Tick_10cross")->click();
  ExpectChecks({{"Tick_10", true, true}, {"Tick_10cross", true, true}},
               "ticks on");

  // Clearing Tick_234 also unchecks its dependants and disables them, and disables Label_234 since
  // it needs Tick_234.
  Check("Tick_234")->click();  // clear
  ExpectChecks({{"Tick_1", true, true},
                {"Tick_234", false, true},
                {"Tick_10", false, false},
                {"Tick_10cross", false, false},
                {"Label_1", true, true},
                {"Label_234", false, false}},
               "Tick_234 cleared");
  // Setting it again re-enables the dependants but does not bring back their earlier checks.
  Check("Tick_234")->click();  // set again: enabled, not ticked
  ExpectChecks({{"Tick_234", true, true},
                {"Tick_10", false, true},
                {"Tick_10cross", false, true},
                {"Label_234", false, true}},
               "Tick_234 set");

  Check("Label_1")->click();  // clear
  ExpectChecks({{"Label_1", false, true}, {"Label_234", false, false}},
               "Label_1 cleared");
  // Label_234 waits for Label_1 even when Tick_234 comes back.
  Check("Tick_234")->click();
  Check("Tick_234")->click();
  ExpectChecks({{"Tick_234", true, true}, {"Label_234", false, false}},
               "Tick_234 again without Label_1");
  Check("Label_1")->click();
  ExpectChecks({{"Label_1", true, true}, {"Label_234", false, true}},
               "Label_1 set");
  // Label_234 and Tick_10 are set here so the next step shows the Tick_1 chain clearing checked
  // boxes too.
  Check("Label_234")->click();
  Check("Tick_10")->click();

  Check("Tick_1")->click();  // clear: the whole chain goes
  ExpectChecks({{"Tick_1", false, true},
                {"Tick_234", false, false},
                {"Tick_10", false, false},
                {"Tick_10cross", false, false},
                {"Label_1", false, false},
                {"Label_234", false, false},
                {"Tick_C", true, true},
                {"Label_Legend", true, true}},
               "Tick_1 cleared");
  // Only the direct dependants come back enabled; the second level stays disabled because Tick_234
  // and Label_1 are unchecked.
  Check("Tick_1")->click();
  ExpectChecks({{"Tick_1", true, true},
                {"Tick_234", false, true},
                {"Label_1", false, true},
                {"Tick_10", false, false},
                {"Tick_10cross", false, false},
                {"Label_234", false, false}},
               "Tick_1 set");

  // The edited values follow the boxes.
  const DiagramOptions& o = dialog_.options();
  EXPECT_TRUE(o.tick_1);
  EXPECT_FALSE(o.tick_234);
  EXPECT_FALSE(o.label_1);
  EXPECT_FALSE(o.label_234);
  EXPECT_FALSE(o.tick_10);
  EXPECT_FALSE(o.tick_10cross);
}

TEST_F(DiagramDialogTest, LoadedClearedBoxesDisableTheirDependants) {
  DiagramOptions options;
  options.tick_234 = false;
  options.label_234 = false;
  // Load applies the dependency rules to the loaded values, not only clicks do.
  dialog_.Load(options, 0.0);
  ExpectChecks({{"Tick_1", true, true},
                {"Tick_234", false, true},
                {"Label_1", true, true},
                {"Label_234", false, false},
                {"Tick_10", false, false},
                {"Tick_10cross", false, false}},
               "Tick_234 off");

  // Reset to defaults so only the cleared fields differ from the first load.
  options = DiagramOptions{};
  options.tick_1 = false;
  options.tick_234 = false;
  options.label_1 = false;
  options.label_234 = false;
  dialog_.Load(options, 0.0);
  // Tick_C lies outside the chain and keeps its state.
  ExpectChecks({{"Tick_234", false, false},
                {"Label_1", false, false},
                {"Label_234", false, false},
                {"Tick_C", true, true}},
               "Tick_1 off");
}

TEST_F(DiagramDialogTest, ZeroLabelRadiosSetTheLabelCaptions) {
  const struct {
    const char* radio;
    const char* label_1;
    const char* label_234;
    bool zero, n, z;
  } kCases[] = {
      {"N_radio", "N", "90° / 180° / 270°", false, true, false},
      {"Z_radio", "Z", "X", false, false, true},
      {"zero_radio", "0°", "90° / 180° / 270°", true, false, false},
  };
  // Cases run in order; the last one returns to zero mode, which must restore both captions
  // changed by Z mode.
  for (const auto& c : kCases) {
    Radio(c.radio)->click();
    EXPECT_EQ(Check("Label_1")->text(), QString::fromUtf8(c.label_1))
        << c.radio;
    EXPECT_EQ(Check("Label_234")->text(), QString::fromUtf8(c.label_234))
        << c.radio;
    EXPECT_EQ(Radio("zero_radio")->isChecked(), c.zero) << c.radio;
    EXPECT_EQ(Radio("N_radio")->isChecked(), c.n) << c.radio;
    EXPECT_EQ(Radio("Z_radio")->isChecked(), c.z) << c.radio;
    const DiagramOptions& o = dialog_.options();
    EXPECT_EQ(o.zero_radio, c.zero) << c.radio;
    EXPECT_EQ(o.n_radio, c.n) << c.radio;
    EXPECT_EQ(o.z_radio, c.z) << c.radio;
  }

  // Opening in Z mode shows the Z captions at once.
  DiagramOptions z_mode;
  z_mode.zero_radio = false;
  z_mode.z_radio = true;
  // Loading options in Z mode sets the captions at once, without a click.
  dialog_.Load(z_mode, 0.0);
  EXPECT_TRUE(Radio("Z_radio")->isChecked());
  EXPECT_EQ(Check("Label_1")->text(), QStringLiteral("Z"));
  EXPECT_EQ(Check("Label_234")->text(), QStringLiteral("X"));
}

TEST_F(DiagramDialogTest, OkReturnsTheEditedOptions) {
  DiagramOptions options;
  render::NetView view;
  const TDiagramDlg::Outcome outcome = EditWith(options, &view, [this] {
    Check("Tick_C")->click();
    Check("Label_Legend")->click();
    Check("Tick_10")->click();
    Radio("N_radio")->click();
    Combo("DiagramLineWidth")->setCurrentIndex(1);
    Combo("GridStyle")->setCurrentIndex(0);
    // Palette index 9 gives 0x000000FF and index 12 gives 0x00FF0000, as the expected options
    // below show.
    dialog_.findChild<ColourPaletteBox*>(QStringLiteral("GridColor10"))
        ->setCurrentIndex(9);  // red
    dialog_.findChild<ColourPaletteBox*>(QStringLiteral("GridColor"))
        ->setCurrentIndex(12);  // blue
    Button("OKBtn")->click();
  });
  EXPECT_TRUE(outcome.accepted);
  // The offset field was left untouched, so OK reports no rotation.
  EXPECT_FALSE(outcome.view_rotated);

  DiagramOptions expected;
  expected.tick_c = false;
  expected.label_legend = false;
  expected.tick_10 = true;
  expected.zero_radio = false;
  expected.n_radio = true;
  expected.diagram_line_width = 1;
  expected.grid_style = render::kGrid2Deg;
  expected.grid_color10 = 0x000000FF;  // red in the low byte
  expected.grid_color = 0x00FF0000;
  EXPECT_EQ(options, expected);
  EXPECT_EQ(view.angle_offset, -90.0);
}

TEST_F(DiagramDialogTest, CancelRestoresEveryValueHeldWhenShown) {
  const DiagramOptions loaded = Unusual();
  DiagramOptions options = loaded;
  render::NetView view;
  // The field shows the offset plus 90, so -60 shows 30.
  view.angle_offset = -60.0;  // view rotation 30
  const auto change_everything = [this] {
    // Two clicks leave Tick_1 set but clear its dependants, so Cancel must restore their checks
    // too.
    Check("Tick_1")->click();
    Check("Tick_1")->click();
    Check("Tick_C")->click();
    Check("Label_Legend")->click();
    Radio("Z_radio")->click();
    Combo("DiagramLineWidth")->setCurrentIndex(0);
    Combo("GridStyle")->setCurrentIndex(2);
    dialog_.findChild<ColourPaletteBox*>(QStringLiteral("GridColor10"))
        ->setCurrentIndex(3);
    dialog_.findChild<ColourPaletteBox*>(QStringLiteral("GridColor"))
        ->setCurrentIndex(4);
    AngleOffset()->setValue(-120);
  };

  const TDiagramDlg::Outcome outcome = EditWith(options, &view, [&] {
    change_everything();
    // Guards the test's meaning: if the edits changed nothing, the restore check below would prove
    // nothing.
    ASSERT_NE(dialog_.options(), loaded);
    Button("CancelBtn")->click();
  });
  EXPECT_FALSE(outcome.accepted);
  EXPECT_FALSE(outcome.view_rotated);
  EXPECT_EQ(options, loaded);
  // Cancel leaves the caller's view untouched as well as the options.
  EXPECT_EQ(view.angle_offset, -60.0);

  // The controls show the opening values again, as Esc leaves them too.
  EXPECT_EQ(dialog_.options(), loaded);
  // 30 again, that is -60 plus 90.
  EXPECT_EQ(AngleOffset()->value(), 30);
  EXPECT_TRUE(Radio("N_radio")->isChecked());
  EXPECT_EQ(Check("Label_1")->text(), QStringLiteral("N"));
  // These boxes were cleared by the Tick_1 toggle and come back checked and enabled as loaded.
  ExpectChecks({{"Tick_234", true, true},
                {"Tick_10", true, true},
                {"Tick_10cross", true, true},
                {"Label_1", true, true},
                {"Tick_C", false, true}},
               "after Cancel");
  // The combo index is compared with the grid style value, so the two must stay in the same order.
  EXPECT_EQ(Combo("GridStyle")->currentIndex(), render::kGrid5Deg);

  change_everything();
  dialog_.reject();  // Esc and the window's close box end here too
  EXPECT_EQ(dialog_.options(), loaded);
  EXPECT_EQ(AngleOffset()->value(), 30);
}

TEST_F(DiagramDialogTest, AngleOffsetEntryTurnsTheViewOnlyWhenChanged) {
  // offset: the chart's angle offset when the dialog opens; entry: what
  // the user leaves in the field (nullopt: untouched). The expected
  // offsets are wrap(entry - 90) into [-180, 180], worked by hand.
  const struct {
    double offset;
    int shown;
    std::optional<int> entry;
    double expected_offset;
    bool rotated;
  } kCases[] = {
      {-90.0, 0, std::nullopt, -90.0, false},
      {-90.0, 0, 0, -90.0, false},
      // A fractional rotation (Ctrl + keypad) shows rounded and survives
      // an untouched OK exactly.
      {-77.7, 12, std::nullopt, -77.7, false},
      {-90.0, 0, 45, -45.0, true},
      {-60.0, 30, 31, -59.0, true},
      {-90.0, 0, 999, -171.0, true},    // 909 = 2 * 360 + 189 -> -171
      {-90.0, 0, -999, -9.0, true},     // -1089 = -3 * 360 - 9
      {100.0, -170, 190, 100.0, true},  // a full turn more, same view
  };
  for (const auto& c : kCases) {
    DiagramOptions options;
    render::NetView view;
    view.angle_offset = c.offset;
    // The lambda captures c by reference; it runs inside Edit, during this iteration, while c is
    // still valid.
    const TDiagramDlg::Outcome outcome = EditWith(options, &view, [&] {
      EXPECT_EQ(AngleOffset()->value(), c.shown) << c.offset;
      EXPECT_TRUE(AngleOffset()->isEnabled());
      if (c.entry) AngleOffset()->setValue(*c.entry);
      Button("OKBtn")->click();
    });
    EXPECT_TRUE(outcome.accepted);
    // Rotation is reported whenever the entry differs from the shown value, not when the offset
    // ends up different.
    EXPECT_EQ(outcome.view_rotated, c.rotated) << c.offset << " " << c.shown;
    // A tolerance because the stored offset comes from subtraction and wrapping of doubles.
    EXPECT_NEAR(view.angle_offset, c.expected_offset, 1e-9)
        << c.offset << " " << c.shown;
  }

  // Entries beyond the field's range stop at its ends.
  AngleOffset()->setValue(1500);
  EXPECT_EQ(AngleOffset()->value(), 999);
  AngleOffset()->setValue(-1500);
  EXPECT_EQ(AngleOffset()->value(), -999);

  // Without a project window the field is off and OK changes no view.
  DiagramOptions options;
  // Passing no view disables the offset field.
  const TDiagramDlg::Outcome outcome = EditWith(options, nullptr, [this] {
    EXPECT_FALSE(AngleOffset()->isEnabled());
    Button("OKBtn")->click();
  });
  EXPECT_TRUE(outcome.accepted);
  EXPECT_FALSE(outcome.view_rotated);
}

TEST_F(DiagramDialogTest, PreviewDrawsTheEditedFrame) {
  auto* preview =
      dialog_.findChild<DiagramPreview*>(QStringLiteral("DiagramPreview"));
  ASSERT_NE(preview, nullptr);
  // Sized to its hint so the grab has a known size; grab renders the widget even while the dialog
  // is hidden.
  preview->resize(preview->sizeHint());
  // The chart's centre is at half the smaller side; the sample items stay
  // away from it, so only the centre cross can darken it.
  const int centre = std::min(preview->width(), preview->height()) / 2;
  const auto centre_grey = [&] {
    // qGray turns the grabbed pixel into one brightness from 0 to 255; below 100 counts as dark,
    // above 200 as light.
    return qGray(preview->grab().toImage().pixel(centre, centre));
  };
  ASSERT_TRUE(Check("Tick_C")->isChecked());
  EXPECT_LT(centre_grey(), 100);
  Check("Tick_C")->click();
  // The preview's options follow the dialog as soon as the box changes.
  EXPECT_FALSE(preview->options().tick_c);
  EXPECT_GT(centre_grey(), 200);

  Radio("Z_radio")->click();
  EXPECT_TRUE(preview->options().z_radio);
  AngleOffset()->setValue(40);
  // The preview takes the field's value, 40, as its rotation, not the view's offset of value minus
  // 90.
  EXPECT_EQ(preview->view_rotation(), 40.0);
}

TEST(NetCommandCaption, NamesTheNetOfTheProjection) {
  // Each projection has its own net caption; the & marks the keyboard mnemonic.
  EXPECT_EQ(NetCommandCaption(core::Projection::kEqualAngle),
            QStringLiteral("&Wulff net"));
  EXPECT_EQ(NetCommandCaption(core::Projection::kEqualArea),
            QStringLiteral("&Schmidt net"));
}

}  // namespace
}  // namespace vornet::app

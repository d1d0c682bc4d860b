/*
 * Tests the preferences dialog on its own and the Preferences command of the main frame, driving
 * both through Qt widgets found by object name. Controls looks the widgets up, so each test reads
 * and clicks them by name; lookups that fail record a failure that names the widget. EditWith
 * queues the user's clicks with a zero-delay timer so they run inside the event loop that Edit
 * starts; the returned bool tells OK from a dismissal. PreferencesCommandTest runs the command the
 * same way in a TMainForm and checks, by reading the settings file after each close, which keys an
 * exit writes or deletes.
 */
#include "app/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/VN_MAIN.h"
#include "app/app_fixture.h"
#include "io/settings.h"
#include "io/settings_store.h"

namespace vornet::app {
namespace {

using document::Preferences;
using document::StoreSettings;

// Finds the controls of a preferences dialog by their object names.
class Controls {
 public:
  // Holds a reference, so the dialog must outlive this object; in the fixture c_ is declared after
  // dialog_ for that reason.
  explicit Controls(TPreferencesDlg& dialog) : dialog_(dialog) {}

  // The radio's object name is the group name followed by its index, so Radio("Projection", 1)
  // looks for "Projection1" inside the group box named "Projection".
  QRadioButton* Radio(const char* group, int index) const {
    auto* box = dialog_.findChild<QGroupBox*>(QString::fromLatin1(group));
    EXPECT_NE(box, nullptr) << group;
    auto* radio = box->findChild<QRadioButton*>(QString::fromLatin1(group) +
                                                QString::number(index));
    EXPECT_NE(radio, nullptr) << group << index;
    return radio;
  }
  QCheckBox* Check(const char* name) const {
    auto* box = dialog_.findChild<QCheckBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  QSpinBox* Number(const char* name) const {
    auto* field = dialog_.findChild<QSpinBox*>(QString::fromLatin1(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  // Unlike the lookups above, this and Button record no failure when nothing is found, so callers
  // that depend on the result assert it themselves.
  QListWidget* StoreList() const {
    return dialog_.findChild<QListWidget*>(QStringLiteral("StoreSettings"));
  }
  QPushButton* Button(const char* name) const {
    return dialog_.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // The texts of the labels that stand for `widget`, in creation order.
  QStringList CaptionsOf(const QWidget* widget) const {
    QStringList texts;
    for (const QLabel* label : dialog_.findChildren<QLabel*>()) {
      // A label counts only when its buddy is exactly `widget`; a widget that no label names gives
      // an empty list.
      if (label->buddy() == widget) texts.push_back(label->text());
    }
    return texts;
  }

 private:
  TPreferencesDlg& dialog_;
};

class PreferencesDialogTest : public ::testing::Test {
 protected:
  bool EditWith(Preferences& preferences, StoreSettings& store,
                const std::function<void()>& user) {
    // The callback is only posted here and runs once Edit has shown the dialog and is processing
    // events; every caller's callback ends by pressing OK, Cancel or Escape so that Edit can
    // return.
    QTimer::singleShot(0, &dialog_, user);
    // The result is true only for OK; the tests below expect `preferences` and `store` to be
    // written back only in that case.
    return dialog_.Edit(preferences, store);
  }

  // The application comes before the dialog that needs it.
  QApplication& app_ = TestApplication();
  TPreferencesDlg dialog_;
  Controls c_{dialog_};
};

TEST_F(PreferencesDialogTest, ShowsItsPagesCaptionsAndDefaults) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Preferences"));
  auto* pages = dialog_.findChild<QTabWidget*>();
  ASSERT_NE(pages, nullptr);
  // Exactly three tabs, so the page indices 0 to 2 used in the table below are all valid.
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(0), QStringLiteral("Default"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("Settings"));
  EXPECT_EQ(pages->tabText(2), QStringLiteral("Miscellaneous"));

  // Each row gives a radio group's object name, its box title, the texts of its radios in index
  // order, and the tab that holds it.
  const struct {
    const char* group;
    const char* title;
    std::vector<const char*> items;
    int page;
  } kGroups[] = {
      {"DefaultInput",
       "Data type:",
       {"Clar notation (azimut, dip)", "Azimut / pole distance (phi, rho)"},
       0},
      {"Projection", "Projection:", {"equal angle", "equal area"}, 0},
      {"SaveDataOpt",
       "If data table is sorted",
       {"save the sorted table", "unsort data before saving",
        "ask before saving data"},
       1},
  };
  for (const auto& g : kGroups) {
    auto* box = dialog_.findChild<QGroupBox*>(QString::fromLatin1(g.group));
    ASSERT_NE(box, nullptr) << g.group;
    EXPECT_EQ(box->title(), QString::fromLatin1(g.title));
    // isAncestorOf matches at any depth, so the box may sit inside further layout widgets of the
    // page.
    EXPECT_TRUE(pages->widget(g.page)->isAncestorOf(box)) << g.group;
    // Comparing the counts rules out extra radios beyond the listed items.
    EXPECT_EQ(box->findChildren<QRadioButton*>().size(),
              static_cast<qsizetype>(g.items.size()));
    for (std::size_t i = 0; i < g.items.size(); ++i) {
      EXPECT_EQ(c_.Radio(g.group, static_cast<int>(i))->text(),
                QString::fromLatin1(g.items[i]));
    }
    // Every group starts at its first item.
    EXPECT_TRUE(c_.Radio(g.group, 0)->isChecked()) << g.group;
  }

  EXPECT_EQ(c_.Check("SaveConf")->text(), QStringLiteral("Save settings"));
  EXPECT_TRUE(pages->widget(1)->isAncestorOf(c_.Check("SaveConf")));
  QListWidget* list = c_.StoreList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(pages->widget(1)->isAncestorOf(list));
  const char* kGroupNames[] = {"Diagram properties",
                               "Displacement vector",
                               "Density distribution",
                               "Rose diagram",
                               "U-stage",
                               "EBSD"};
  // One list entry per stored group, in the order the index-based checks below rely on (for
  // example, item 2 is density and item 5 is EBSD).
  ASSERT_EQ(list->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list->item(i)->text(), QString::fromLatin1(kGroupNames[i]));
    EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
  }

  // The miscellaneous page: captions of two lines, "&&" showing one "&".
  QWidget* misc = pages->widget(2);
  EXPECT_EQ(c_.Check("QuickRotate")->text(),
            QStringLiteral("Rotate data using shortcut "));
  EXPECT_EQ(c_.CaptionsOf(c_.Check("QuickRotate")),
            QStringList{QStringLiteral("keys (no confirmation!)")});
  EXPECT_EQ(c_.Check("Warnings")->text(), QStringLiteral("Display warning &&"));
  EXPECT_EQ(c_.CaptionsOf(c_.Check("Warnings")),
            QStringList{QStringLiteral("information messages")});
  // Two buddy labels split the caption over two lines, and the comparison fixes their order.
  EXPECT_EQ(c_.CaptionsOf(c_.Number("MaxMouse")),
            (QStringList{QStringLiteral("Mouse selection"),
                         QStringLiteral("(maximum Angle):")}));
  EXPECT_EQ(c_.CaptionsOf(c_.Number("max_UnDo")),
            (QStringList{QStringLiteral("Maximum number of"),
                         QStringLiteral("UnDo steps")}));
  // The degree sign is a separate label on the page, not a buddy of the angle field, so it is
  // searched for among all labels there.
  bool degree_sign = false;
  for (const QLabel* label : misc->findChildren<QLabel*>()) {
    degree_sign |= label->text() == QString::fromUtf8("\u00B0");
  }
  EXPECT_TRUE(degree_sign);
  for (const char* name : {"QuickRotate", "Warnings"}) {
    EXPECT_TRUE(misc->isAncestorOf(c_.Check(name))) << name;
  }
  for (const char* name : {"MaxMouse", "max_UnDo"}) {
    EXPECT_TRUE(misc->isAncestorOf(c_.Number(name))) << name;
  }

  EXPECT_EQ(c_.Button("OKBtn")->text(), QStringLiteral("&Ok"));
  EXPECT_EQ(c_.Button("CancelBtn")->text(), QStringLiteral("&Cancel"));

  // Defaults: no tick but rotation shortcuts, 10 degrees, 10 undo steps.
  EXPECT_FALSE(c_.Check("SaveConf")->isChecked());
  EXPECT_TRUE(c_.Check("QuickRotate")->isChecked());
  EXPECT_FALSE(c_.Check("Warnings")->isChecked());
  EXPECT_EQ(c_.Number("MaxMouse")->value(), 10);
  EXPECT_EQ(c_.Number("max_UnDo")->value(), 10);
  // Reading the untouched controls back must give default-constructed values, which ties the
  // control defaults to the struct defaults.
  EXPECT_EQ(dialog_.preferences(), Preferences{});
  EXPECT_EQ(dialog_.store_settings(), StoreSettings{});
}

TEST_F(PreferencesDialogTest, GroupListIsUsableOnlyWhileSaveSettingsIsTicked) {
  QListWidget* list = c_.StoreList();
  // Disabled from the start because "Save settings" starts unticked.
  EXPECT_FALSE(list->isEnabled());
  c_.Check("SaveConf")->click();
  EXPECT_TRUE(list->isEnabled());
  // The check state is set directly instead of clicking the item.
  list->item(2)->setCheckState(Qt::Checked);
  c_.Check("SaveConf")->click();
  EXPECT_FALSE(list->isEnabled());
  // The group keeps its tick while the list is out of use.
  EXPECT_TRUE(dialog_.store_settings().groups[2]);
  EXPECT_FALSE(dialog_.store_settings().save_settings);

  StoreSettings store;
  store.save_settings = true;
  // Load sets the list's enabled state from save_settings alone, without a click on the check box.
  dialog_.Load(Preferences{}, store);
  EXPECT_TRUE(list->isEnabled());
  store.save_settings = false;
  dialog_.Load(Preferences{}, store);
  EXPECT_FALSE(list->isEnabled());
}

TEST_F(PreferencesDialogTest, NumbersStayWithinTheirRanges) {
  // Each case loads `set` into one field and expects the spin box to show `shown`: the angle is
  // held to 1..180 and the undo count to 0..99, so -7 shows as 1 and 100 as 99.
  const struct {
    const char* field;
    int set;
    int shown;
  } kCases[] = {
      {"MaxMouse", 0, 1},     {"MaxMouse", 1, 1},   {"MaxMouse", 180, 180},
      {"MaxMouse", 181, 180}, {"MaxMouse", -7, 1},  {"max_UnDo", -1, 0},
      {"max_UnDo", 0, 0},     {"max_UnDo", 99, 99}, {"max_UnDo", 100, 99},
  };
  for (const auto& c : kCases) {
    Preferences preferences;
    (std::string(c.field) == "MaxMouse" ? preferences.mouse_select_angle
                                        : preferences.max_undo) = c.set;
    dialog_.Load(preferences, StoreSettings{});
    EXPECT_EQ(c_.Number(c.field)->value(), c.shown) << c.field << c.set;
  }

  // A number typed and confirmed with OK counts, brought into its range.
  Preferences preferences;
  StoreSettings store;
  const bool accepted = EditWith(preferences, store, [this] {
    QSpinBox* angle = c_.Number("MaxMouse");
    // The text is only typed into the spin box editor, never confirmed with Enter; pressing OK
    // must still take it, so "0" comes back as 1, the lowest allowed angle.
    angle->findChild<QLineEdit*>()->setText(QStringLiteral("0"));
    QSpinBox* undo = c_.Number("max_UnDo");
    undo->findChild<QLineEdit*>()->setText(QStringLiteral("3"));
    c_.Button("OKBtn")->click();
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(preferences.mouse_select_angle, 1);
  EXPECT_EQ(preferences.max_undo, 3);
}

TEST_F(PreferencesDialogTest, OkKeepsEveryEditAndPassesTheFoldersThrough) {
  Preferences preferences;
  preferences.open_directory = "/data/open";
  preferences.import_directory = "/data/import";
  preferences.save_directory = "/data/save";
  StoreSettings store;
  // The callback moves every control away from its default, so any field the dialog failed to read
  // back would show up in the comparison.
  const bool accepted = EditWith(preferences, store, [this] {
    c_.Radio("DefaultInput", 1)->click();
    c_.Radio("Projection", 1)->click();
    c_.Check("SaveConf")->click();
    c_.StoreList()->item(0)->setCheckState(Qt::Checked);
    c_.StoreList()->item(5)->setCheckState(Qt::Checked);
    c_.Radio("SaveDataOpt", 2)->click();
    c_.Check("QuickRotate")->click();
    c_.Number("MaxMouse")->setValue(25);
    c_.Check("Warnings")->click();
    c_.Number("max_UnDo")->setValue(0);
    c_.Button("OKBtn")->click();
  });
  EXPECT_TRUE(accepted);
  Preferences expected;
  expected.default_input = 1;
  expected.default_projection = 1;
  // The callback touches no folder, so the folders must come back exactly as they went in.
  expected.open_directory = "/data/open";
  expected.import_directory = "/data/import";
  expected.save_directory = "/data/save";
  expected.quick_rotate = false;
  expected.mouse_select_angle = 25;
  expected.warnings = true;
  expected.save_data_options = 2;
  expected.max_undo = 0;
  EXPECT_EQ(preferences, expected);
  StoreSettings expected_store;
  expected_store.save_settings = true;
  // Only items 0 and 5 were ticked in the callback; all other groups stay false.
  expected_store.groups = {true, false, false, false, false, true};
  EXPECT_EQ(store, expected_store);
}

TEST_F(PreferencesDialogTest, CancelAndEscapeRestoreTheValuesHeldWhenShown) {
  // The loaded values differ from the defaults, so a dismissal that reset to defaults instead of
  // restoring them would fail.
  Preferences loaded;
  loaded.default_input = 1;
  loaded.save_data_options = 1;
  loaded.quick_rotate = false;
  loaded.mouse_select_angle = 45;
  loaded.warnings = true;
  loaded.max_undo = 5;
  StoreSettings loaded_store;
  loaded_store.save_settings = true;
  loaded_store.groups = {false, true, false, true, false, false};

  // Both ways of leaving without OK must behave alike, so the same edits and checks run once for
  // each.
  const std::array<std::function<void()>, 2> kDismissals = {
      [this] { c_.Button("CancelBtn")->click(); },
      [this] { KeyClick(&dialog_, Qt::Key_Escape); }};
  for (const auto& dismiss : kDismissals) {
    Preferences preferences = loaded;
    StoreSettings store = loaded_store;
    const bool accepted = EditWith(preferences, store, [this, &dismiss] {
      c_.Radio("DefaultInput", 0)->click();
      c_.Radio("Projection", 1)->click();
      // This flips ticks in both directions: item 1 was loaded ticked and item 4 unticked.
      c_.StoreList()->item(1)->setCheckState(Qt::Unchecked);
      c_.StoreList()->item(4)->setCheckState(Qt::Checked);
      // Unticking "Save settings" disables the list; after the dismissal it must be enabled again.
      c_.Check("SaveConf")->click();
      c_.Radio("SaveDataOpt", 0)->click();
      c_.Check("QuickRotate")->click();
      c_.Number("MaxMouse")->setValue(170);
      c_.Check("Warnings")->click();
      c_.Number("max_UnDo")->setValue(99);
      dismiss();
    });
    // A dismissal reports false and leaves both of the caller's structs untouched.
    EXPECT_FALSE(accepted);
    EXPECT_EQ(preferences, loaded);
    EXPECT_EQ(store, loaded_store);
    // The controls show the values again, list state included.
    EXPECT_EQ(dialog_.preferences(), loaded);
    EXPECT_EQ(dialog_.store_settings(), loaded_store);
    EXPECT_TRUE(c_.Radio("DefaultInput", 1)->isChecked());
    EXPECT_TRUE(c_.StoreList()->isEnabled());
    // 45 is the loaded angle, not the 170 typed before the dismissal.
    EXPECT_EQ(c_.Number("MaxMouse")->value(), 45);
  }
}

// --- The command in the frame ------------------------------------------------

class PreferencesCommandTest : public AppTest {
 protected:
  FramePaths Paths() const {
    // The second path is the settings file that StoredKeys reads after each frame has closed.
    return {UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"};
  }

  // Runs Edit > Preferences in `frame`; `answer` edits the shown dialog
  // and closes it.
  static void RunPreferences(TMainForm& frame,
                             const std::function<void(Controls&)>& answer) {
    // Set only if the timer callback really found a visible dialog; an ASSERT inside the lambda
    // returns from the lambda alone, so this flag is what tells the caller the answer ran.
    bool answered = false;
    QTimer::singleShot(0, &frame, [&] {
      auto* dialog = frame.findChild<TPreferencesDlg*>();
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->isVisible());
      answered = true;
      Controls controls(*dialog);
      answer(controls);
    });
    // trigger shows the dialog modally and returns only after `answer` has closed it, so the
    // zero-delay callback has run by the next line.
    frame.action(QStringLiteral("Preferences"))->trigger();
    EXPECT_TRUE(answered);
  }

  // Which keys the settings file holds: "Default" and the six groups.
  std::vector<bool> StoredKeys() const {
    // Reads the file afresh each time, so the result reflects what the last frame wrote when it
    // closed.
    io::FileSettingsStore store(Dir() / "settings.reg");
    EXPECT_TRUE(store.Read().ok());
    // Index 0 is the "Default" key; index i + 1 is group i of kSettingsGroupNames, in that order.
    std::vector<bool> keys = {store.KeyExists(io::SettingsKeyPath("Default"))};
    for (const std::string_view group : document::kSettingsGroupNames) {
      keys.push_back(store.KeyExists(io::SettingsKeyPath(group)));
    }
    return keys;
  }
};

TEST_F(PreferencesCommandTest, SitsInTheEditMenuWithItsHint) {
  TMainForm frame(Paths(), &prompter_);
  QAction* command = frame.action(QStringLiteral("Preferences"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), QStringLiteral("Pre&ferences"));
  EXPECT_EQ(command->statusTip(), QStringLiteral("Show & edit preferences"));
  EXPECT_TRUE(command->isEnabled());
  bool in_edit_menu = false;
  // The command may belong to several menus and toolbars; it is enough that one of them is the
  // Edit menu.
  for (QObject* owner : command->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) {
      in_edit_menu |= menu->title() == QStringLiteral("&Edit");
    }
  }
  EXPECT_TRUE(in_edit_menu);
}

TEST_F(PreferencesCommandTest, StoreTicksDecideWhatTheExitWrites) {
  // First start: nothing stored, nothing ticked; ticking "Save settings"
  // and two groups stores the preferences and exactly those groups.
  {
    TMainForm frame(Paths(), &prompter_);
    frame.show();
    RunPreferences(frame, [](Controls& c) {
      EXPECT_FALSE(c.Check("SaveConf")->isChecked());
      EXPECT_FALSE(c.StoreList()->isEnabled());
      c.Check("SaveConf")->click();
      c.StoreList()->item(2)->setCheckState(Qt::Checked);  // density
      c.StoreList()->item(3)->setCheckState(Qt::Checked);  // rose
      c.Check("Warnings")->click();
      c.Button("OKBtn")->click();
    });
    EXPECT_TRUE(frame.settings().store.save_settings);
    EXPECT_TRUE(frame.settings().preferences.warnings);
    ASSERT_TRUE(frame.close());
  }
  // Default is stored, and ticking list items 2 and 3 (density, rose) sets positions 3 and 4; the
  // other four groups are absent.
  EXPECT_EQ(StoredKeys(),
            (std::vector<bool>{true, false, false, true, true, false, false}));

  // Next start: the ticks come back from what is stored; clearing the
  // density tick deletes that group's key at exit.
  {
    TMainForm frame(Paths(), &prompter_);
    frame.show();
    EXPECT_TRUE(frame.settings().preferences.warnings);
    RunPreferences(frame, [](Controls& c) {
      EXPECT_TRUE(c.Check("SaveConf")->isChecked());
      EXPECT_TRUE(c.StoreList()->isEnabled());
      EXPECT_EQ(c.StoreList()->item(2)->checkState(), Qt::Checked);
      EXPECT_EQ(c.StoreList()->item(3)->checkState(), Qt::Checked);
      EXPECT_EQ(c.StoreList()->item(0)->checkState(), Qt::Unchecked);
      c.StoreList()->item(2)->setCheckState(Qt::Unchecked);
      c.Button("OKBtn")->click();
    });
    ASSERT_TRUE(frame.close());
  }
  // Clearing item 2 removes position 3, while the rose group at position 4 and "Default" stay
  // stored.
  EXPECT_EQ(StoredKeys(),
            (std::vector<bool>{true, false, false, false, true, false, false}));

  // Clearing "Save settings" deletes the preferences and every group.
  {
    TMainForm frame(Paths(), &prompter_);
    frame.show();
    RunPreferences(frame, [](Controls& c) {
      c.Check("SaveConf")->click();
      c.Button("OKBtn")->click();
    });
    ASSERT_TRUE(frame.close());
  }
  // With "Save settings" cleared, all seven keys are gone, including the groups that were still
  // ticked.
  EXPECT_EQ(StoredKeys(), std::vector<bool>(7, false));
  // None of the three runs asked the user anything.
  EXPECT_TRUE(prompter_.prompts.empty());
}

TEST_F(PreferencesCommandTest, CancelInTheFrameKeepsTheSettings) {
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  // A copy taken before the dialog, so the comparison after Cancel detects any change at all.
  const document::Settings before = frame.settings();
  RunPreferences(frame, [](Controls& c) {
    c.Check("SaveConf")->click();
    c.Radio("DefaultInput", 1)->click();
    c.Number("max_UnDo")->setValue(0);
    c.Button("CancelBtn")->click();
  });
  EXPECT_EQ(frame.settings(), before);
  ASSERT_TRUE(frame.close());
  // Nothing ticked: the exit stored nothing.
  EXPECT_EQ(StoredKeys(), std::vector<bool>(7, false));
}

TEST_F(PreferencesCommandTest, OkReachesNewWindowsAndTheUndoDepthOfOpenOnes) {
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  // Opens one project window before the preferences change, to see what the change does to a
  // window that already exists.
  frame.action(QStringLiteral("FileNew1"))->trigger();
  TVNTChild* open = frame.ActiveChild();
  ASSERT_NE(open, nullptr);
  RunPreferences(frame, [](Controls& c) {
    c.Radio("DefaultInput", 1)->click();
    c.Radio("Projection", 1)->click();
    c.Number("max_UnDo")->setValue(0);
    c.Button("OKBtn")->click();
  });
  // The open window keeps its notation and projection but takes no more
  // undo snapshots.
  EXPECT_EQ(open->project().notation, core::Notation::kClar);
  EXPECT_EQ(open->project().projection, core::Projection::kEqualAngle);
  open->findChild<QLineEdit*>(QStringLiteral("Azimut"))
      ->setText(QStringLiteral("120"));
  open->findChild<QLineEdit*>(QStringLiteral("Dip"))
      ->setText(QStringLiteral("30"));
  // Adding a row would normally give an undo step; with the depth now 0, UnDo1 stays disabled.
  open->ExecuteCommand(QStringLiteral("AddData"));
  ASSERT_EQ(open->project().table.row_count(), 1);
  EXPECT_FALSE(frame.action(QStringLiteral("UnDo1"))->isEnabled());

  frame.action(QStringLiteral("FileNew1"))->trigger();
  TVNTChild* created = frame.ActiveChild();
  ASSERT_NE(created, open);
  // The new window takes its notation and projection from index 1 of each radio group, and its
  // undo depth from the new preferences.
  EXPECT_EQ(created->project().notation, core::Notation::kPoleDistance);
  EXPECT_EQ(created->project().projection, core::Projection::kEqualArea);
  EXPECT_EQ(created->project().max_undo, 0);
}

}  // namespace
}  // namespace vornet::app

/*
 * Tests the main frame TMainForm by triggering its named actions. A ScriptedPrompter records every
 * prompt and hands back the answers and file names the test queued, so each answer has to be
 * queued before the action that asks for it. Every frame is built on the fixture's paths for its
 * undo directory, settings file and .hdo file. The tests follow window creation, view switching,
 * undo, opening, copying and saving on close, and recovery from undo files left by a run that
 * never exited. They also follow the settings round trip and command-line switches, checking the
 * effects through action states, window titles, project tables and files on disk.
 */
#include "app/VN_MAIN.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <string>

#include "app/VN_CHILDWIN.h"
#include "app/app_fixture.h"
#include "io/settings.h"
#include "io/settings_store.h"
#include "testing/paths.h"

namespace vornet::app {
namespace {

using Kind = ScriptedPrompter::Kind;

class FrameTest : public AppTest {
 protected:
  // Gives the frame its undo directory, its settings.reg file and its Vornet.hdo file, all under
  // the fixture's Dir(). The first test checks that the undo directory and the .hdo file appear on
  // construction.
  FramePaths Paths() const {
    return {UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"};
  }

  // Adds one table row through the child's own editor: it fills the Azimut edit, sets Dip to 30
  // and runs AddData. Each call marks the project modified and leaves an "Add/Modify" undo step.
  static void AddRow(TVNTChild* child, const char* azimuth) {
    child->findChild<QLineEdit*>(QStringLiteral("Azimut"))
        ->setText(QString::fromLatin1(azimuth));
    child->findChild<QLineEdit*>(QStringLiteral("Dip"))
        ->setText(QStringLiteral("30"));
    child->ExecuteCommand(QStringLiteral("AddData"));
  }
};

TEST_F(FrameTest, OpensWithEmptyMdiAreaAndQuitsCleanly) {
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  ASSERT_NE(frame.mdi_area(), nullptr);
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Vornet"));
  EXPECT_TRUE(std::filesystem::is_directory(UndoDir()));
  // Only the first 22 bytes are compared, so only the start of the written header is pinned.
  EXPECT_EQ(testing::ReadFileBytes(Dir() / "Vornet.hdo").substr(0, 22),
            "Header 1:;default 1;ex");
  // Without a project window the window commands are off.
  for (const char* name : {"FileSave1", "FileSaveAs1", "StereoData1"}) {
    EXPECT_FALSE(frame.action(QString::fromLatin1(name))->isEnabled()) << name;
  }

  // File > Exit closes the frame, which ends the event loop; a clean exit
  // removes the undo directory.
  QTimer::singleShot(0, frame.action(QStringLiteral("FileExit1")),
                     &QAction::trigger);
  // exec runs the event loop until the queued FileExit1 trigger closes the frame. The trigger is
  // queued with a zero delay before exec, so it fires inside the loop, and exec returns 0.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_FALSE(std::filesystem::exists(UndoDir()));
  EXPECT_TRUE(prompter_.prompts.empty());
}

TEST_F(FrameTest, UntitledNamesCountToNineHundredNinetyNineAndWrap) {
  TMainForm frame(Paths(), &prompter_);
  EXPECT_EQ(frame.NextUntitledName(), QStringLiteral("Untitled 1"));
  // This loop uses up names 2 through 998. The next call therefore yields 999, and the one after
  // it wraps back to 1.
  for (int i = 2; i < 999; ++i) frame.NextUntitledName();
  EXPECT_EQ(frame.NextUntitledName(), QStringLiteral("Untitled 999"));
  EXPECT_EQ(frame.NextUntitledName(), QStringLiteral("Untitled 1"));
}

TEST_F(FrameTest, NewWindowRoutesViewCommands) {
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  frame.action(QStringLiteral("FileNew1"))->trigger();
  TVNTChild* child = frame.ActiveChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->windowTitle(), QStringLiteral("Untitled 1"));
  QAction* text = frame.action(QStringLiteral("TextData1"));
  QAction* stereo = frame.action(QStringLiteral("StereoData1"));
  QAction* lower = frame.action(QStringLiteral("LowerHemisphere1"));
  EXPECT_TRUE(text->isChecked());
  // LowerHemisphere1 applies only to the stereo view, so it stays off while the text view is
  // checked.
  EXPECT_FALSE(lower->isEnabled());
  EXPECT_FALSE(frame.action(QStringLiteral("FileSaveAs1"))->isEnabled());

  stereo->trigger();
  EXPECT_EQ(child->project().view, document::View::kStereo);
  EXPECT_TRUE(stereo->isChecked());
  EXPECT_FALSE(text->isChecked());
  EXPECT_TRUE(lower->isEnabled());
  EXPECT_TRUE(lower->isChecked());

  AddRow(child, "10");
  // Save as turns on once the untitled window holds a modified row.
  EXPECT_TRUE(frame.action(QStringLiteral("FileSaveAs1"))->isEnabled());
  // No file yet: Save stays off until Save as gave one.
  EXPECT_FALSE(frame.action(QStringLiteral("FileSave1"))->isEnabled());
  EXPECT_EQ(frame.action(QStringLiteral("UnDo1"))->text(),
            QStringLiteral("&UnDo (Add/Modify)"));
  // Undoing the only step empties the table, drops the "(Add/Modify)" suffix from the caption and
  // disables the action.
  frame.action(QStringLiteral("UnDo1"))->trigger();
  EXPECT_EQ(child->project().table.row_count(), 0);
  EXPECT_EQ(frame.action(QStringLiteral("UnDo1"))->text(),
            QStringLiteral("&UnDo"));
  EXPECT_FALSE(frame.action(QStringLiteral("UnDo1"))->isEnabled());
}

TEST_F(FrameTest, OpenModifyAndSaveOnClose) {
  const std::filesystem::path file = WriteFile("quarry.txt", kThreeItems);
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  prompter_.files.push_back(QString::fromStdString(file.string()));
  frame.action(QStringLiteral("FileOpen1"))->trigger();
  ASSERT_EQ(prompter_.TextsOf(Kind::kOpenFile).size(), 1u);
  // The filter string the open dialog receives is pinned exactly, including its order.
  EXPECT_EQ(
      prompter_.TextsOf(Kind::kOpenFile)[0],
      QStringLiteral("All Files (*.*);;Vornet Text (*.txt);;Vornet (*.vnt)"));
  TVNTChild* child = frame.ActiveChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->windowTitle(), QStringLiteral("quarry.txt"));
  ASSERT_EQ(child->project().table.row_count(), 3);
  EXPECT_FALSE(child->project().modified);
  EXPECT_FALSE(frame.action(QStringLiteral("FileSave1"))->isEnabled());

  AddRow(child, "200");
  EXPECT_TRUE(frame.action(QStringLiteral("FileSave1"))->isEnabled());
  // The Yes answer must be queued before Close, because the "Save data file?" question is answered
  // from the queue while the trigger runs.
  prompter_.answers.push_back(Prompter::Answer::kYes);
  frame.action(QStringLiteral("FileClose1"))->trigger();
  // Closing only schedules deletion of the subwindow; delivering DeferredDelete here removes it
  // before the window list is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(prompter_.TextsOf(Kind::kQuestion).size(), 1u);
  EXPECT_EQ(prompter_.TextsOf(Kind::kQuestion)[0],
            QStringLiteral("quarry.txt\n\nSave data file?"));
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  EXPECT_TRUE(prompter_.TextsOf(Kind::kSaveFile).empty());  // saved in place

  TVNTChild* again =
      frame.OpenProjectWindow(QString::fromStdString(file.string()));
  ASSERT_NE(again, nullptr);
  // Four rows means the three rows from kThreeItems plus the one added above, so the close really
  // wrote the file.
  EXPECT_EQ(again->project().table.row_count(), 4);
}

TEST_F(FrameTest, SelectedRowsCopyToANewUntitledWindow) {
  const std::filesystem::path file = WriteFile("quarry.txt", kThreeItems);
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  TVNTChild* source =
      frame.OpenProjectWindow(QString::fromStdString(file.string()));
  ASSERT_NE(source, nullptr);
  QAction* copy = frame.action(QStringLiteral("CopySelToProject"));
  // Copying needs a selection, so the action stays off until a row is selected.
  EXPECT_FALSE(copy->isEnabled());
  auto* table = source->findChild<QTableView*>(QStringLiteral("TextDataView"));
  // Selecting the second item copies just that row. The copy is checked by its column 6 text,
  // "striation".
  table->selectRow(1);
  EXPECT_TRUE(copy->isEnabled());
  copy->trigger();
  TVNTChild* copied = frame.ActiveChild();
  ASSERT_NE(copied, source);
  EXPECT_EQ(copied->windowTitle(), QStringLiteral("Untitled 1"));
  ASSERT_EQ(copied->project().table.row_count(), 1);
  EXPECT_EQ(copied->project().table.Cell(1, 6), "striation");
  // The copy starts modified in a fresh untitled window, and the source keeps its three rows.
  EXPECT_TRUE(copied->project().modified);
  EXPECT_EQ(source->project().table.row_count(), 3);
}

TEST_F(FrameTest, ProjectFileWithoutHeaderOpensNoWindow) {
  // A .VNT file whose content lacks the project header is refused with a single information
  // prompt, and no subwindow is created.
  const std::filesystem::path file = WriteFile("notes.VNT", "Hello\r\n");
  TMainForm frame(Paths(), &prompter_);
  EXPECT_EQ(frame.OpenProjectWindow(QString::fromStdString(file.string())),
            nullptr);
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  ASSERT_EQ(prompter_.prompts.size(), 1u);
  EXPECT_EQ(prompter_.prompts[0].kind, Kind::kInformation);
  EXPECT_EQ(prompter_.prompts[0].text,
            QStringLiteral("notes.VNT is not a Vornet project file."));
}

TEST_F(FrameTest, MissingFileOpensAnEmptyWindowUnderItsName) {
  TMainForm frame(Paths(), &prompter_);
  const QString name = QString::fromStdString((Dir() / "gone.txt").string());
  // A path that does not exist still opens an empty window, titled with the full path and with no
  // prompt.
  TVNTChild* child = frame.OpenProjectWindow(name);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->windowTitle(), name);
  EXPECT_EQ(child->project().table.row_count(), 0);
  EXPECT_TRUE(prompter_.prompts.empty());
}

TEST_F(FrameTest, CancelInASaveQuestionCancelsTheExit) {
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  frame.action(QStringLiteral("FileNew1"))->trigger();
  frame.action(QStringLiteral("FileNew1"))->trigger();
  // Only the second window is modified, so each close attempt asks exactly one question.
  AddRow(frame.ActiveChild(), "10");  // the second window is modified
  prompter_.answers.push_back(Prompter::Answer::kCancel);
  // Cancel aborts the whole close: close() returns false, both windows remain and the undo
  // directory is kept.
  EXPECT_FALSE(frame.close());
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(frame.mdi_area()->subWindowList().size(), 2);
  EXPECT_TRUE(std::filesystem::exists(UndoDir()));

  // With No the close goes through, bringing the question count to two over both attempts, and the
  // undo directory is removed.
  prompter_.answers.push_back(Prompter::Answer::kNo);
  EXPECT_TRUE(frame.close());
  EXPECT_EQ(prompter_.TextsOf(Kind::kQuestion).size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(UndoDir()));
}

TEST_F(FrameTest, UndoFilesLeftByACrashAreRestored) {
  {
    // A run that ends without its exit: the undo files stay.
    TMainForm crashed(Paths(), &prompter_);
    crashed.action(QStringLiteral("FileNew1"))->trigger();
    AddRow(crashed.ActiveChild(), "10");
    AddRow(crashed.ActiveChild(), "20");
  }
  ASSERT_FALSE(std::filesystem::is_empty(UndoDir()));

  TMainForm frame(Paths(), &prompter_);
  prompter_.answers.push_back(Prompter::Answer::kYes);
  // StartUp with no arguments finds the leftover undo files and asks about restoring them. The
  // queued Yes brings back a single untitled, modified window.
  frame.StartUp({});
  ASSERT_EQ(prompter_.TextsOf(Kind::kQuestion).size(), 1u);
  EXPECT_EQ(prompter_.TextsOf(Kind::kQuestion)[0],
            QStringLiteral("Vornet was terminated abnormally!\n"
                           "Restore from the latest undo information?"));
  ASSERT_EQ(frame.mdi_area()->subWindowList().size(), 1);
  auto* child =
      qobject_cast<TVNTChild*>(frame.mdi_area()->subWindowList()[0]->widget());
  EXPECT_EQ(child->windowTitle(), QStringLiteral("Untitled 1"));
  // The newest snapshot was taken before the second row was added.
  EXPECT_EQ(child->project().table.row_count(), 1);
  EXPECT_TRUE(child->project().modified);
}

TEST_F(FrameTest, SettingsAreReadWhenShownAndWrittenAtExit) {
  const std::filesystem::path file = WriteFile("quarry.txt", kThreeItems);
  {
    // The settings are written before the frame exists, with save_settings on and default_input 1,
    // so the frame reads them when shown.
    io::FileSettingsStore store(Dir() / "settings.reg");
    document::Settings saved;
    saved.store.save_settings = true;
    saved.preferences.default_input = 1;  // azimuth/pole distance
    ASSERT_TRUE(io::SaveSettings(store, saved).ok());
  }
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  EXPECT_EQ(frame.settings().preferences.default_input, 1);
  frame.action(QStringLiteral("FileNew1"))->trigger();
  // default_input 1 gives new windows pole-distance notation.
  EXPECT_EQ(frame.ActiveChild()->project().notation,
            core::Notation::kPoleDistance);
  // The open dialog's folder is remembered.
  prompter_.files.push_back(QString::fromStdString(file.string()));
  frame.action(QStringLiteral("FileOpen1"))->trigger();
  // Closing writes the settings back, including the folder of the file that was just opened.
  ASSERT_TRUE(frame.close());

  io::FileSettingsStore store(Dir() / "settings.reg");
  ASSERT_TRUE(store.Read().ok());
  document::Settings loaded;
  io::LoadSettings(store, loaded);
  EXPECT_EQ(loaded.preferences.default_input, 1);
  EXPECT_EQ(std::filesystem::path(loaded.preferences.open_directory),
            file.parent_path());
}

TEST_F(FrameTest, CommandLineOpensFilesAndRunsSwitches) {
  const std::filesystem::path file = WriteFile("quarry.txt", kThreeItems);
  TMainForm frame(Paths(), &prompter_);
  frame.show();
  // Looks for a visible top-level widget named Logo, the splash, which show() brings up.
  const auto splash_shown = [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("Logo") &&
          widget->isVisible()) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(splash_shown());
  // A view switch with no window yet changes nothing.
  frame.StartUp({QStringLiteral("/vpr")});
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());

  // The file opens first and /VPR then switches its window to stereo, so switches apply to the
  // window opened before them. Both /vpr and /VPR are accepted, and the unknown /nonsense is
  // ignored without any prompt.
  frame.StartUp({QString::fromStdString(file.string()), QStringLiteral("/VPR"),
                 QStringLiteral("/nonsense")});
  EXPECT_FALSE(splash_shown());  // an opened file closes it
  TVNTChild* child = frame.ActiveChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->project().table.row_count(), 3);
  EXPECT_EQ(child->project().view, document::View::kStereo);
  EXPECT_TRUE(prompter_.prompts.empty());
}

}  // namespace
}  // namespace vornet::app

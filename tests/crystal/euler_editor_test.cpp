/*
 * Tests EulerEditor, which keeps the crystal phases and rows of Euler angles behind an editing
 * dialog. The tests cover naming and adding phases, Laue-group constraints on the cell fields, and
 * deleting phases with their rows. They also cover opening and saving .Euler files, importing .cry
 * files and transferring the result into EulerData. states() reports which controls are enabled,
 * and each test drives the editor through its public calls in order. TempDir gives each file test
 * its own directory and removes it afterwards.
 */
#include "crystal/euler_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/project.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

class TempDir {
 public:
  // The directory name ends with document::NewUndoStem().
  TempDir()
      : path_(std::filesystem::temp_directory_path() /
              ("vornet-editor-" + document::NewUndoStem())) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // remove_all with an error_code reports a failed removal there instead of throwing, so the
    // destructor cannot throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path File(const std::string& name,
                             const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    // The temporary ofstream is closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void AddPhase(EulerEditor& editor, const std::string& name, int laue) {
  editor.EditName(name);
  editor.SelectLaueGroup(laue);
  ASSERT_TRUE(editor.NewPhase().ok()) << name;
}

TEST(EulerEditor, NewChecksTheTrimmedName) {
  EulerEditor editor;
  EXPECT_EQ(editor.RowHeader(0), "1");
  EXPECT_FALSE(editor.states().table);
  // "Fe", "Ore", "ab" after trimming, and "" are all refused while "Iron" is accepted. By these
  // cases, a trimmed name needs at least four characters.
  for (const char* name : {"Fe", "Ore", "  ab  ", ""}) {
    editor.EditName(name);
    EXPECT_FALSE(editor.states().new_phase) << name;
    EXPECT_EQ(editor.NewPhase(),
              core::Status(core::StatusCode::kRefused, "Name too short!"));
  }
  // The name is stored trimmed: "  Iron " becomes "Iron".
  editor.EditName("  Iron ");
  EXPECT_TRUE(editor.states().new_phase);
  ASSERT_TRUE(editor.NewPhase().ok());
  EXPECT_EQ(editor.phases()[0].name, "Iron");
  EXPECT_EQ(editor.selected_phase(), 0);
  // The only phase labels the single row; the table and buttons open up.
  EXPECT_EQ(editor.RowHeader(0), "1 Iron");
  EXPECT_TRUE(editor.states().table);
  EXPECT_TRUE(editor.states().add_row);
  EXPECT_TRUE(editor.states().save_as);
  // Save stays disabled here, while after Open in OpenSaveAndTransfer it is enabled.
  EXPECT_FALSE(editor.states().save);
  editor.EditName("Iron");
  EXPECT_EQ(editor.NewPhase(),
            core::Status(core::StatusCode::kRefused, "Name exists!"));
  // A cell that is no lattice is refused too.
  editor.EditName("Broken");
  // An a of 0 gives no lattice, so New refuses and the phase count stays 1.
  editor.EditCell(0, 1, 1, 90, 90, 90);
  EXPECT_EQ(editor.NewPhase().code(), core::StatusCode::kRefused);
  EXPECT_EQ(editor.phases().size(), 1u);
}

TEST(EulerEditor, LaueConstraintsTieTheFields) {
  EulerEditor editor;
  editor.SelectLaueGroup(7);  // -3m: hexagonal axes
  // Laue group 7 forces b = a, alpha = 90 and gamma = 120, whatever was typed.
  editor.EditCell(0.4913, 0.9, 0.5405, 80, 80, 80);
  EXPECT_EQ(editor.fields().b, 0.4913);
  EXPECT_EQ(editor.fields().gamma, 120);
  EXPECT_EQ(editor.fields().alpha, 90);
  // Switching to group 11 sets c = a and gamma back to 90.
  editor.SelectLaueGroup(11);
  EXPECT_EQ(editor.fields().c, 0.4913);
  EXPECT_EQ(editor.fields().gamma, 90);
  editor.SelectLaueGroup(1);  // axis b: alpha = gamma = 90, beta free
  editor.EditCell(0.5, 0.6, 0.7, 100, 110, 100);
  EXPECT_EQ(editor.fields().beta, 110);
  EXPECT_EQ(editor.fields().alpha, 90);
  editor.SelectLaueGroup(40);  // outside the list: 0
  EXPECT_EQ(editor.fields().laue_index, 0);
}

TEST(EulerEditor, DeleteRemovesRowsAndRenumbersPhases) {
  EulerEditor editor;
  AddPhase(editor, "Alpha phase long name", 11);
  AddPhase(editor, "Beta", 9);
  AddPhase(editor, "Gamma", 3);
  editor.SelectPhase(1);
  editor.AddRow();  // Beta
  editor.SelectPhase(2);
  editor.AddRow();  // Gamma
  editor.AddRow();  // Gamma
  // Angles are clamped: 400 becomes 360 and -5 becomes 0.
  editor.SetAngle(3, 0, 400);
  editor.SetAngle(3, 1, -5);
  EXPECT_EQ(editor.rows()[3].angles, (EulerAngles{360, 0, 0}));
  // Long phase names are shortened in the row header, as "Alpha phase ..".
  EXPECT_EQ(editor.RowHeader(0), "1 Alpha phase ..");
  EXPECT_EQ(editor.RowHeader(1), "2 Beta");

  editor.SelectPhase(1);
  std::string asked;
  // Declining the question leaves every phase in place, and DeletePhase returns false.
  EXPECT_FALSE(editor.DeletePhase([&](std::string_view q) {
    asked = q;
    return false;
  }));
  EXPECT_EQ(asked,
            "Do you realy want to delete this crystal phase\r\nand the "
            "assigned sets of Euler angles?");
  EXPECT_EQ(editor.phases().size(), 3u);
  // Deleting Beta removes its row and moves Gamma's phase index from 2 down to 1. The selection
  // resets to -1.
  EXPECT_TRUE(editor.DeletePhase([](std::string_view) { return true; }));
  ASSERT_EQ(editor.phases().size(), 2u);
  EXPECT_EQ(editor.selected_phase(), -1);
  ASSERT_EQ(editor.rows().size(), 3u);
  EXPECT_EQ(editor.rows()[0].phase, 0);
  EXPECT_EQ(editor.rows()[1].phase, 1);  // Gamma moved down
  EXPECT_EQ(editor.RowHeader(2), "3 Gamma");

  // Deleting the phase of every row keeps the last row.
  editor.SelectPhase(1);
  // With a null callback the delete goes ahead without a question.
  editor.DeletePhase(nullptr);
  editor.SelectPhase(0);
  editor.DeletePhase(nullptr);
  EXPECT_TRUE(editor.phases().empty());
  ASSERT_EQ(editor.rows().size(), 1u);
  EXPECT_EQ(editor.RowHeader(0), "1");
  EXPECT_FALSE(editor.states().table);
  EXPECT_FALSE(editor.states().add_row);
  EXPECT_FALSE(editor.states().save_as);
}

TEST(EulerEditor, OpenSaveAndTransfer) {
  TempDir dir;
  EulerEditor editor;
  // Two phases, a data line pointing past them, a malformed line.
  const auto file =
      dir.File("in.Euler",
               "Vornet,Euler,1\r\n"
               "//{CP;Pyrite;0;0.5417;0.5417;0.5417;90;90;90;10;}\r\n"
               "//{CP;Iron;1;0.2866;0.2866;0.2866;90;90;90;11;}\r\n"
               "0 12.5 45 300.25\r\n"
               "3 1 2 3\r\n"
               "bad line\r\n");
  const EulerEditor::FileResult opened = editor.Open(file);
  // Open reports no message for the out-of-range or malformed line, and ends with two rows.
  EXPECT_TRUE(opened.messages.empty());
  ASSERT_EQ(editor.phases().size(), 2u);
  EXPECT_EQ(editor.selected_phase(), 0);
  ASSERT_EQ(editor.rows().size(), 2u);
  EXPECT_EQ(editor.rows()[1].phase, 1);
  EXPECT_EQ(editor.RowHeader(1), "2 Iron");
  EXPECT_TRUE(editor.states().save);
  EXPECT_EQ(editor.file_name(), file);

  const auto copy = dir.path() / "copy.Euler";
  ASSERT_TRUE(editor.SaveAs(copy).ok());
  EulerEditor again;
  again.Open(copy);
  EXPECT_EQ(again.phases(), editor.phases());
  EXPECT_EQ(again.rows(), editor.rows());
  EXPECT_EQ(again.phases()[0].laue_group, 10);  // m-3 survives

  EulerData data;
  data.panel.memo = "old";
  // TransferTo clears the memo and sets phase_index to 0. Rows become text cells numbered "1:"
  // with phases counted from 1 and angles at two decimals.
  ASSERT_TRUE(editor.TransferTo(data).ok());
  ASSERT_EQ(data.phases.size(), 2u);
  EXPECT_EQ(data.phases[1].laue_group, 11);
  // An a_star / b_star ratio of 1 shows the reciprocal cell was computed for the cubic Pyrite
  // cell.
  EXPECT_NEAR(data.phases[0].a_star / data.phases[0].b_star, 1.0, 1e-12);
  EXPECT_EQ(data.panel.memo, "");
  EXPECT_EQ(data.panel.phase_index, 0);
  ASSERT_EQ(data.rows.size(), 2u);
  EXPECT_EQ(data.rows[0].cells[0], "1:");
  EXPECT_EQ(data.rows[0].cells[1], "1");
  EXPECT_EQ(data.rows[0].cells[4], "12.50");
  EXPECT_EQ(data.rows[0].cells[6], "300.25");
  EXPECT_EQ(data.rows[1].cells[1], "2");
  EXPECT_EQ(data.info_text.substr(0, 18), "\r\rPhase=1\rName=Pyr");
}

TEST(EulerEditor, OpenWithoutPhasesMakesDefaultAndWrongHeaderIsIgnored) {
  TempDir dir;
  EulerEditor editor;
  AddPhase(editor, "Keep me", 0);
  // A file without the header line is ignored, and the phases stay as they were.
  editor.Open(dir.File("other.txt", "Something else\n0 1 2 3\n"));
  ASSERT_EQ(editor.phases().size(), 1u);
  EXPECT_EQ(editor.phases()[0].name, "Keep me");

  // A file with the header but no phase lines gets a phase named "Default", and the row's phase 5
  // ends as 0.
  editor.Open(dir.File("rows.Euler", "Vornet,Euler,1\n5 1 2 3\n"));
  ASSERT_EQ(editor.phases().size(), 1u);
  EXPECT_EQ(editor.phases()[0].name, "Default");
  EXPECT_EQ(editor.rows(), (std::vector<EulerTableRow>{{0, {1, 2, 3}}}));

  const EulerEditor::FileResult missing =
      editor.Open(dir.path() / "missing.Euler");
  // A failed open reports "File access error" and leaves the phases unchanged.
  EXPECT_EQ(missing.status.message(), "File access error");
  EXPECT_EQ(editor.phases()[0].name, "Default");
}

TEST(EulerEditor, ImportCryRunsNew) {
  TempDir dir;
  EulerEditor editor;
  // The .cry text gives a version line, a name, a blank line, the Laue group, then the cell.
  // Lengths are stored divided by ten, so 5.405 becomes 0.5405.
  const auto cry = dir.File("q.cry",
                            "Ver9\nQuartz\n\n7\n    4.913    4.913    5.405"
                            "   90.000   90.000  120.000\n");
  const EulerEditor::FileResult r = editor.ImportCry(cry);
  ASSERT_EQ(r.messages.size(), 1u);
  // The untested version gives one warning message, but the import still goes on.
  EXPECT_EQ(r.messages[0].status.message(), "Ver9: CRY-Version not tested!");
  ASSERT_EQ(editor.phases().size(), 1u);
  EXPECT_EQ(editor.phases()[0].laue_group, 7);
  EXPECT_DOUBLE_EQ(editor.phases()[0].c, 0.5405);
  // A second import of the same phase runs into New's name check.
  const EulerEditor::FileResult twice = editor.ImportCry(cry);
  EXPECT_EQ(twice.status.message(), "Name exists!");
  EXPECT_EQ(editor.phases().size(), 1u);
}

TEST(EulerEditor, TransferNeedsValidPhases) {
  EulerEditor editor;
  EulerData data;
  // With no phases, TransferTo refuses.
  EXPECT_EQ(editor.TransferTo(data).code(), core::StatusCode::kRefused);
}

}  // namespace
}  // namespace vornet::crystal

/*
 * Tests the undo mechanism. TakeUndoSnapshot writes the project's table to a file in
 * undo_directory, named undo_stem plus a three-digit counter, and appends a (file name, label)
 * entry to undo_table. UndoLast reads the newest entry back into the table, then drops that entry
 * and its file. UndoCaption shows the newest label. The fixture gives each test a fresh temporary
 * directory and a fixed stem, so file names can be predicted. Other tests pin the exact snapshot
 * byte layout, show that damaged files are rejected with nothing changed, and show that crash
 * restore picks each project's newest file by modification time.
 */
#include "document/undo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "document/project.h"
#include "document/table.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

// All cells of every row in shown order, columns 0..C.
std::vector<std::vector<std::string>> Rows(const Table& table) {
  // Rows are numbered from 1, so the loop runs 1..row_count inclusive; an empty table gives an
  // empty vector.
  std::vector<std::vector<std::string>> rows;
  for (int row = 1; row <= table.row_count(); ++row) {
    rows.push_back(table.RowCells(row));
  }
  return rows;
}

// Extra columns run from kFirstExtraColumn through column_count inclusive, so a table without
// extras yields nothing; tests compare these definitions before and after a restore.
std::vector<ExtraColumn> ExtraColumns(const Table& table) {
  std::vector<ExtraColumn> columns;
  for (int column = Table::kFirstExtraColumn; column <= table.column_count();
       ++column) {
    columns.push_back(table.extra_column(column));
  }
  return columns;
}

// Tests tell rows apart by their comment cell, so this is the usual way to check row order after
// an undo or sort.
std::vector<std::string> Comments(const Table& table) {
  std::vector<std::string> comments;
  for (int row = 1; row <= table.row_count(); ++row) {
    comments.emplace_back(table.Cell(row, Table::kCommentColumn));
  }
  return comments;
}

// Binary mode keeps CR LF and other bytes exactly as given; the stream is flushed and closed when
// it leaves scope, before any test reads the file.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A row as a command would add it; the comment names the row.
int AppendItem(Table& table, const std::string& azimuth,
               const std::string& comment) {
  // Every cell except azimuth and comment is fixed, so rows differ only in sort key and comment.
  const int row = table.AppendRow();
  table.SetCell(row, Table::kRecordColumn, "N=C,M=0300000000FF0000");
  table.SetCell(row, Table::kFirstAngleColumn, azimuth);
  table.SetCell(row, Table::kSecondAngleColumn, " 45.00");
  table.SetCell(row, Table::kTypeColumn, "Planar");
  table.SetCell(row, Table::kMarkColumn, "3:");
  table.SetCell(row, Table::kCommentColumn, comment);
  return row;
}

class UndoTest : public ::testing::Test {
 protected:
  // The random suffix keeps concurrent runs from sharing a directory; the fixed stem makes
  // snapshot names Stem() plus ".NNN".
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vornet_undo_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    project_.undo_directory = dir_;
    project_.undo_stem = "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}";
  }
  // Removes any snapshot files a test left behind, together with the directory.
  void TearDown() override { fs::remove_all(dir_); }

  int AddRow(const std::string& azimuth, const std::string& comment) {
    return AppendItem(project_.table, azimuth, comment);
  }

  // Snapshot, then the change: what every table-changing command does.
  void Change(const std::string& label, const std::string& comment) {
    // An ASSERT failure here only returns from this helper, not from the calling test.
    ASSERT_TRUE(TakeUndoSnapshot(project_, label).ok());
    AddRow(" 10.00", comment);
  }

  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no defined order, so names are sorted before being compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string Stem() const { return project_.undo_stem; }

  fs::path dir_;
  Project project_;
};

// Both disabled cases still report success but record nothing: no entry, no file, and the counter
// stays 0.
TEST_F(UndoTest, NoSnapshotWithMaxUndoZeroOrWhileSuspended) {
  project_.max_undo = 0;
  EXPECT_TRUE(TakeUndoSnapshot(project_, "Add/Modify").ok());
  project_.max_undo = 10;
  project_.undo_suspended = true;
  EXPECT_TRUE(TakeUndoSnapshot(project_, "Add/Modify").ok());

  EXPECT_TRUE(project_.undo_table.empty());
  EXPECT_EQ(project_.undo_counter, 0);
  EXPECT_TRUE(FileNames().empty());
  EXPECT_EQ(UndoCaption(project_), "&UnDo");
  // Nothing to undo: nothing happens.
  AddRow(" 10.00", "kept");
  // With undo_table empty, UndoLast succeeds without touching the table, so the row added after
  // the attempts stays.
  EXPECT_TRUE(UndoLast(project_).ok());
  EXPECT_EQ(project_.table.row_count(), 1);
}

// The counter starts at 0, so the snapshots go to .000, .001 and .002. With max_undo 2 the third
// one drops the oldest entry and deletes .000. Each undo then restores the table as it was just
// before that step.
TEST_F(UndoTest, LimitTwoKeepsTheTwoNewestSteps) {
  project_.max_undo = 2;
  Change("Add/Modify", "first");
  Change("Delete/Cut", "second");
  Change("Paste", "third");

  ASSERT_EQ(project_.undo_table.size(), 2u);
  EXPECT_EQ(FileNames(),
            (std::vector<std::string>{Stem() + ".001", Stem() + ".002"}));
  EXPECT_EQ(UndoCaption(project_), "&UnDo (Paste)");

  ASSERT_TRUE(UndoLast(project_).ok());
  EXPECT_EQ(Comments(project_.table),
            (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(UndoCaption(project_), "&UnDo (Delete/Cut)");

  ASSERT_TRUE(UndoLast(project_).ok());
  EXPECT_EQ(Comments(project_.table), std::vector<std::string>{"first"});
  EXPECT_EQ(UndoCaption(project_), "&UnDo");
  EXPECT_TRUE(project_.undo_table.empty());
  EXPECT_TRUE(FileNames().empty());
}

// The counter names the file and then advances. 7 gives .007 and becomes 8. 255 gives .255 and
// wraps to 0, so the next snapshot is .000 and the counter becomes 1.
TEST_F(UndoTest, FileNamesCountUpAndWrapAfter255) {
  project_.undo_counter = 7;
  ASSERT_TRUE(TakeUndoSnapshot(project_, "Add/Modify").ok());
  EXPECT_EQ(project_.undo_table.back(),
            (UndoEntry{(dir_ / (Stem() + ".007")).string(), "Add/Modify"}));
  EXPECT_EQ(project_.undo_counter, 8);

  project_.undo_counter = 255;
  ASSERT_TRUE(TakeUndoSnapshot(project_, "a").ok());
  ASSERT_TRUE(TakeUndoSnapshot(project_, "b").ok());
  EXPECT_EQ(project_.undo_counter, 1);
  EXPECT_EQ(FileNames(),
            (std::vector<std::string>{Stem() + ".000", Stem() + ".007",
                                      Stem() + ".255"}));
  EXPECT_EQ(project_.undo_table.back().file_name,
            (dir_ / (Stem() + ".000")).string());
}

// Rows go in as b(20), a(5), c(30); the descending sort shows c, b, a, and d is appended unsorted,
// so the table shows c, b, a, d with row 2 selected.
TEST_F(UndoTest, UndoOfAChangeWhileSortedRestoresAndSortsAgain) {
  AddRow(" 20.00", "b");
  AddRow("  5.00", "a");
  AddRow(" 30.00", "c");
  project_.table.Sort(Table::kFirstAngleColumn, /*descending=*/true);
  // Added after the sort: stays at the end until the next sort.
  AddRow(" 25.00", "d");
  project_.table.SetSelected(2, true);
  const auto before = Rows(project_.table);

  // The snapshot must not disturb the live table's sort or selection.
  ASSERT_TRUE(TakeUndoSnapshot(project_, "Add/Modify").ok());
  // The snapshot leaves the caller's table as it was.
  EXPECT_EQ(Rows(project_.table), before);
  EXPECT_EQ(project_.table.sort_column(), Table::kFirstAngleColumn);
  EXPECT_TRUE(project_.table.sort_descending());
  EXPECT_TRUE(project_.table.IsSelected(2));
  EXPECT_EQ(project_.table.SelectedCount(), 1);

  project_.table.DeleteRow(1);
  // Undo reloads the rows and applies the saved sort again, so d moves to its sorted place (30,
  // 25, 20, 5); the project's own sort fields are set to match.
  ASSERT_TRUE(UndoLast(project_).ok());
  EXPECT_EQ(Comments(project_.table),
            (std::vector<std::string>{"c", "d", "b", "a"}));
  EXPECT_EQ(project_.table.sort_column(), Table::kFirstAngleColumn);
  EXPECT_TRUE(project_.table.sort_descending());
  EXPECT_EQ(project_.sort_column, Table::kFirstAngleColumn);
  EXPECT_TRUE(project_.sort_direction);
  // Unsort gives back insertion order b, a, c, d, so the snapshot kept insertion order and not the
  // shown order.
  project_.table.Unsort();
  EXPECT_EQ(Comments(project_.table),
            (std::vector<std::string>{"b", "a", "c", "d"}));
}

// The two extra columns become columns 7 and 8, and each gets a value in a different row.
TEST_F(UndoTest, ExtraColumnsComeBackWithTheirDefinitions) {
  AddRow(" 10.00", "one");
  AddRow(" 20.00", "two");
  Table& table = project_.table;
  table.AddExtraColumn({"Rock", "granite;gneiss;schist", false, 120});
  table.AddExtraColumn({"Depth m", "", true, 64});
  table.SetCell(1, 7, "gneiss");
  table.SetCell(2, 8, "12.5");
  table.set_column_width(Table::kCommentColumn, 333);
  const auto rows = Rows(table);
  const auto columns = ExtraColumns(table);
  ASSERT_EQ(columns.size(), 2u);

  ASSERT_TRUE(TakeUndoSnapshot(project_, "Delete column").ok());
  table.DeleteExtraColumn(7);
  table.SetCell(1, 7, "changed");
  table.set_column_width(Table::kCommentColumn, 400);
  // Deleting column 7 and editing a cell are both undone: the cell values and the extra column
  // definitions come back.
  ASSERT_TRUE(UndoLast(project_).ok());

  EXPECT_EQ(Rows(project_.table), rows);
  EXPECT_EQ(ExtraColumns(project_.table), columns);
  // Widths of the fixed columns belong to the window, not to the snapshot.
  EXPECT_EQ(project_.table.column_width(Table::kCommentColumn), 400);
}

// Undo replaces only the table. The global comment, the labels and the modified flag keep their
// current values, the density data is marked stale, and the text and stereo views stay while every
// other view switches to text.
TEST_F(UndoTest, UndoKeepsCommentLabelsAndModifiedAndShowsATableView) {
  struct Case {
    View before;
    View after;
  };
  const std::vector<Case> cases = {
      {View::kText, View::kText},          {View::kStereo, View::kStereo},
      {View::kDensityStereo, View::kText}, {View::kRoseDiagram, View::kText},
      {View::kGlobalComment, View::kText}, {View::kEuler, View::kText},
  };
  for (const Case& c : cases) {
    Project project;
    project.undo_directory = dir_;
    project.global_comment = {"line 1", "line 2"};
    render::ChartLabel label;
    label.text = "label text";
    project.labels = {label};
    ASSERT_TRUE(TakeUndoSnapshot(project, "Paste").ok());
    project.table.AppendRow();
    project.global_comment.push_back("line 3");
    project.labels.clear();
    // Flags are cleared after the snapshot so the test can see whether undo sets them.
    project.modified = false;
    project.density_stale = false;
    project.view = c.before;

    ASSERT_TRUE(UndoLast(project).ok());
    EXPECT_EQ(project.table.row_count(), 0);
    EXPECT_EQ(project.global_comment,
              (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    EXPECT_TRUE(project.labels.empty());
    EXPECT_FALSE(project.modified);
    EXPECT_TRUE(project.density_stale);
    EXPECT_EQ(project.view, c.after) << static_cast<int>(c.before);
  }
}

TEST_F(UndoTest, UndoEndsExtraCellEditing) {
  ASSERT_TRUE(TakeUndoSnapshot(project_, "Edit/Modify property columns").ok());
  AddRow(" 10.00", "edited");
  project_.cell_edit = {true, true, true, 1, 7};

  // Undo must leave no cell editor open on a row or column that may no longer exist; all three
  // editing flags are cleared.
  ASSERT_TRUE(UndoLast(project_).ok());
  EXPECT_EQ(project_.table.row_count(), 0);
  EXPECT_FALSE(project_.cell_edit.property_editing);
  EXPECT_FALSE(project_.cell_edit.chooser_open);
  EXPECT_FALSE(project_.cell_edit.typing);
}

// The snapshot of a small table, written out by hand from the file layout:
// two rows added as 10 then 30 and shown sorted by column 2 descending
// (so the file's insertion order differs from the shown order), one
// extra column, an e acute (U+00E9, byte E9) in a comment.
TEST_F(UndoTest, SnapshotBytesFollowTheFileLayout) {
  Table& table = project_.table;
  int row = table.AppendRow();
  table.SetRowCells(
      row, {"N=C,M=01", "", " 10.00", " 20.00", "Linear", "1:", "caf\xC3\xA9"});
  row = table.AppendRow();
  table.SetRowCells(row,
                    {"N=P,M=02", "", " 30.00", "120.00", "Planar", "2:", ""});
  table.AddExtraColumn({"Rock", "granite;gneiss", true, 120});
  table.SetCell(1, 7, "gneiss");
  table.Sort(Table::kFirstAngleColumn, /*descending=*/true);

  // Layout: a header line; four little-endian 32-bit ints (sort column, descending flag, C, R);
  // each row in insertion order as six lines, with column 1 left out; each extra column as name,
  // options, editable int and width int; then the extra cells of each row. U+00E9 is stored as the
  // single byte E9.
  const std::string expected =
      "VornetUnDoAll\r\n"
      "\x02\x00\x00\x00"  // sort column 2
      "\x01\x00\x00\x00"  // descending
      "\x07\x00\x00\x00"  // C = 7
      "\x02\x00\x00\x00"  // R = 2
      "N=C,M=01\r\n 10.00\r\n 20.00\r\nLinear\r\n1:\r\ncaf\xE9\r\n"
      "N=P,M=02\r\n 30.00\r\n120.00\r\nPlanar\r\n2:\r\n\r\n"
      "Rock\r\ngranite;gneiss\r\n"
      "\x01\x00\x00\x00"  // editable
      "\x78\x00\x00\x00"  // width 120
      "gneiss\r\n\r\n"s;
  // WriteUndoSnapshot returns the bytes that TakeUndoSnapshot puts into the file.
  EXPECT_EQ(WriteUndoSnapshot(table), expected);

  ASSERT_TRUE(TakeUndoSnapshot(project_, "Add/Modify").ok());
  EXPECT_EQ(testing::ReadFileBytes(project_.undo_table.back().file_name),
            expected);

  // And the same bytes read back as the sorted table.
  Table read;
  // Reading applies the stored sort again, so the rows compare equal to the sorted live table.
  ASSERT_TRUE(ReadUndoSnapshot(expected, read).ok());
  EXPECT_EQ(Rows(read), Rows(table));
  EXPECT_EQ(ExtraColumns(read), ExtraColumns(table));
  EXPECT_EQ(read.sort_column(), 2);
}

// In the plain items a character above U+00FF keeps only its low byte, so a cell may end in a
// stray CR or LF. An exact round trip shows the file carries more than those bytes.
TEST_F(UndoTest, TextsAboveU00FFSurviveUndo) {
  // Euro sign U+20AC, c caron U+010D (its low byte is CR), C dot U+010A
  // (its low byte is LF), Omega U+03A9.
  AddRow(" 10.00", "5 \xE2\x82\xAC, \xC4\x8D");
  AddRow(" 20.00", "\xC4\x8A");
  project_.table.AddExtraColumn({"\xCE\xA9", "\xCE\xA9;x", false, 100});
  project_.table.SetCell(2, 7, "\xE2\x82\xAC");
  const auto rows = Rows(project_.table);
  const auto columns = ExtraColumns(project_.table);

  ASSERT_TRUE(TakeUndoSnapshot(project_, "Paste").ok());
  // The items themselves hold one byte per character (0xAC for the euro
  // sign), so readers of the plain layout see the same rows.
  const std::string bytes =
      testing::ReadFileBytes(project_.undo_table.back().file_name);
  // U+010D becomes the byte 0D (CR), written just before the real CR LF that ends the line.
  EXPECT_NE(bytes.find("5 \xAC, \x0D\r\n"), std::string::npos);

  project_.table.ClearRows();
  ASSERT_TRUE(UndoLast(project_).ok());
  EXPECT_EQ(Rows(project_.table), rows);
  EXPECT_EQ(ExtraColumns(project_.table), columns);
}

// Each case corrupts one field of the well-formed file at the end. A wrong header gives
// kFormatError and bad counts give kCorrupt, with the same message. After any failure the table,
// its sort, the undo entry, the stale flag and the file must all be as they were.
TEST_F(UndoTest, DamagedFilesChangeNothing) {
  const std::string header = "VornetUnDoAll\r\n";
  // Sort column -1 and ascending, which reads as unsorted.
  const std::string unsorted = "\xFF\xFF\xFF\xFF\x00\x00\x00\x00"s;
  // Six lines of three bytes each, 18 bytes: one row of a six-column table.
  const std::string one_row = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    core::StatusCode code;
  };
  const std::vector<Case> cases = {
      {"empty file", "", core::StatusCode::kFormatError},
      {"other header", "Vornet\r\n" + unsorted, core::StatusCode::kFormatError},
      {"negative rows",
       header + unsorted + "\x06\x00\x00\x00\xFF\xFF\xFF\xFF"s + one_row,
       core::StatusCode::kCorrupt},
      {"huge rows",
       header + unsorted + "\x06\x00\x00\x00\xFF\xFF\xFF\x7F"s + one_row,
       core::StatusCode::kCorrupt},
      // 24 lines cannot fit in the 18 bytes left, even with LF alone.
      {"rows beyond the file",
       header + unsorted + "\x06\x00\x00\x00\x04\x00\x00\x00"s + one_row,
       core::StatusCode::kCorrupt},
      {"fewer than six columns",
       header + unsorted + "\x05\x00\x00\x00\x01\x00\x00\x00"s + one_row,
       core::StatusCode::kCorrupt},
      {"negative columns",
       header + unsorted + "\x00\x00\x00\x80\x01\x00\x00\x00"s + one_row,
       core::StatusCode::kCorrupt},
      {"huge columns",
       header + unsorted + "\xFF\xFF\xFF\x7F\x01\x00\x00\x00"s + one_row,
       core::StatusCode::kCorrupt},
      {"wide trailer pointing past the lines",
       header + unsorted + "\x06\x00\x00\x00\x01\x00\x00\x00"s + one_row +
           "VornetUnDoWide\r\n\x01\x00\x00\x00\x06\x00\x00\x00x\r\n"s,
       core::StatusCode::kCorrupt},
      {"wide trailer with a huge count",
       header + unsorted + "\x06\x00\x00\x00\x01\x00\x00\x00"s + one_row +
           "VornetUnDoWide\r\n\xFF\xFF\xFF\x7F"s,
       core::StatusCode::kCorrupt},
  };
  for (const Case& c : cases) {
    Project project;
    project.undo_directory = dir_;
    const int row = project.table.AppendRow();
    project.table.SetCell(row, Table::kCommentColumn, "kept");
    project.table.Sort(Table::kCommentColumn, false);
    project.density_stale = false;
    const auto rows = Rows(project.table);
    const fs::path file = dir_ / "{damaged}.000";
    WriteFile(file, c.bytes);
    project.undo_table.push_back({file.string(), "Paste"});

    const core::Status status = UndoLast(project);
    // The code shows which check fired, while the message text is the same for all of them.
    EXPECT_EQ(status, core::Status(c.code, "Undo file damaged!")) << c.name;
    EXPECT_EQ(Rows(project.table), rows) << c.name;
    EXPECT_EQ(project.table.sort_column(), Table::kCommentColumn) << c.name;
    EXPECT_EQ(project.undo_table.size(), 1u) << c.name;
    EXPECT_FALSE(project.density_stale) << c.name;
    EXPECT_TRUE(fs::exists(file)) << c.name;
  }

  // The well-formed file the cases were made from restores.
  Table table;
  // C = 6 and R = 1 read fine; column 1 is not stored, so it comes back empty.
  ASSERT_TRUE(
      ReadUndoSnapshot(
          header + unsorted + "\x06\x00\x00\x00\x01\x00\x00\x00"s + one_row,
          table)
          .ok());
  EXPECT_EQ(Rows(table), (std::vector<std::vector<std::string>>{
                             {"a", "", "b", "c", "d", "e", "f"}}));
}

// A missing file is an I/O error, not a damaged file, and the entry stays so it can be tried
// again.
TEST_F(UndoTest, MissingOrUnwritableFilesAreReported) {
  project_.undo_table.push_back({(dir_ / "{gone}.000").string(), "Paste"});
  EXPECT_EQ(UndoLast(project_),
            core::Status(core::StatusCode::kIoError, "File access error!"));
  EXPECT_EQ(project_.undo_table.size(), 1u);

  // The undo directory is a file: no snapshot, no entry.
  Project project;
  project.undo_directory = dir_ / "not a directory";
  WriteFile(project.undo_directory, "x");
  const core::Status status = TakeUndoSnapshot(project, "Paste");
  EXPECT_EQ(status.code(), core::StatusCode::kIoError);
  EXPECT_TRUE(project.undo_table.empty());
  EXPECT_EQ(project.undo_counter, 0);
}

// Snapshots are grouped by stem and the newest modification time wins in each group. When two
// times tie, the later name wins, so .255 beats .254, while a.002 loses to a.001 because it is
// older. Files that are not snapshots are ignored.
TEST_F(UndoTest, CrashRestorePicksTheNewestSnapshotOfEachProject) {
  // Two projects that were open when the program ended abnormally.
  const std::string a = "{AAAAAAAA-0000-4000-8000-000000000001}";
  const std::string b = "{BBBBBBBB-0000-4000-8000-000000000002}";
  // Times are set relative to now so that age decides, not the counter in the name.
  const auto now = fs::file_time_type::clock::now();
  const auto write = [&](const std::string& name, const std::string& comment,
                         int age_s) {
    Table table;
    AppendItem(table, " 10.00", comment);
    // Each file holds a one-row table whose comment tells which file was restored.
    WriteFile(dir_ / name, WriteUndoSnapshot(table));
    fs::last_write_time(dir_ / name, now - std::chrono::seconds(age_s));
  };
  write(a + ".000", "a old", 30);
  write(a + ".001", "a newest", 10);
  write(a + ".002", "a older, later name", 20);
  write(b + ".254", "b tie, earlier name", 5);
  write(b + ".255", "b tie, later name", 5);
  write(b + ".000", "b old", 50);
  WriteFile(dir_ / "~chart.wmf", "not a snapshot");

  const std::vector<fs::path> files = FindCrashRestoreFiles(dir_);
  ASSERT_EQ(files,
            (std::vector<fs::path>{dir_ / (a + ".001"), dir_ / (b + ".255")}));

  std::vector<std::string> restored;
  for (const fs::path& file : files) {
    Project project;  // a new, untitled window
    project.undo_directory = dir_;
    // A restore marks the project modified, starts with no undo history, moves the counter to 1
    // and deletes the file it read.
    ASSERT_TRUE(RestoreFromUndoFile(project, file).ok());
    EXPECT_TRUE(project.modified);
    EXPECT_TRUE(project.undo_table.empty());
    EXPECT_EQ(UndoCaption(project), "&UnDo");
    EXPECT_EQ(project.undo_counter, 1);
    EXPECT_FALSE(fs::exists(file));
    restored.emplace_back(project.table.Cell(1, Table::kCommentColumn));
  }
  EXPECT_EQ(restored,
            (std::vector<std::string>{"a newest", "b tie, later name"}));
  // The snapshots not picked stay until a normal exit.
  EXPECT_EQ(FileNames().size(), 5u);
  // A missing directory gives an empty list, not an error.
  EXPECT_TRUE(FindCrashRestoreFiles(dir_ / "absent").empty());
}

// A file with the wrong header fails with kFormatError before anything is applied: the new project
// stays unmodified and the file stays on disk.
TEST_F(UndoTest, FailedRestoreLeavesTheNewProjectUntouched) {
  const fs::path file = dir_ / "{damaged}.003";
  WriteFile(file, "not an undo file\r\n");
  const core::Status status = RestoreFromUndoFile(project_, file);
  EXPECT_EQ(status.code(), core::StatusCode::kFormatError);
  EXPECT_FALSE(project_.modified);
  EXPECT_TRUE(project_.undo_table.empty());
  EXPECT_EQ(project_.undo_counter, 0);
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace vornet::document

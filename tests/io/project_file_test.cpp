/*
 * Checks the project file. It is a "Vornet" header line, little-endian 32-bit integers for
 * version, notation and counts, and cell texts as CR LF lines. After the cells come extra column
 * items, one global comment line and the labels in hex text. The exact-byte tests compose and read
 * one hand-built project in both directions. The others cover version 1 files, cell reading rules,
 * foreign headers, damaged counts, sort options, characters the file cannot store, and access
 * errors. A foreign or damaged file leaves the target project as it was. A successful write clears
 * modified and sets file_name.
 */
#include "io/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/project.h"
#include "document/table.h"
#include "render/chart_label.h"
#include "testing/printers.h"

namespace vornet::io {
namespace {

using document::Preferences;
using document::Project;
using document::Table;

using namespace std::string_literals;

// A label and its text form, written out by hand field by field: radius
// 1.5 -> 15000 = 3A98, angle 90 -> 900 = 0384, 12 pt = 000C, bold "1000",
// black text 00000000 on white 00FFFFFF, black frame 00000000, frame on
// "1", light 0, all views 0, "Arial" 41 72 69 61 6C, text "N" 4E,
// rotating "1", reserved "0".
constexpr char kLabelText[] =
    "3A980384000C10000000000000FFFFFF00000000100417269616C#4E#10";

// Fields not set here keep ChartLabel's defaults. Those defaults must give the colours, frame and
// font written out in kLabelText, because the composed bytes are compared with it.
render::ChartLabel OneLabel() {
  render::ChartLabel label;
  label.text = "N";
  label.radius = 1.5;
  label.angle = 90.0;
  label.font_size = 12;
  label.bold = true;
  label.rotates = 1;
  return label;
}

// One Clar Planar row with an extra column, a global comment of two
// lines and one label; the bytes below are written out by hand from the
// file layout (integers little-endian, lines ended by CR LF).
Project OneRowProject() {
  Project project;
  // The bytes below show the items: header, entry list, a not-editable flag (0) and a width of 120
  // pixels.
  project.table.AddExtraColumn({"Size:", " ;large;small", false, 120});
  const int row = project.table.AppendRow();
  project.table.SetRowCells(
      row, {"N=C,M=1100000000000000000400", "", "120.00", " 45.00", "Planar",
            "1:", "fault F1", "large"});
  project.global_comment = {"Site 4", "Q3"};
  project.labels = {OneLabel()};
  return project;
}

// The row's empty column 1 has no line. C = 7 counts the eight columns less that one, and seven
// cell lines follow. The global comment joins its lines with ",", quoting "Site 4", which has a
// blank, but not "Q3".
const std::string kOneRowFile =
    "Vornet\r\n"
    "\x02\x00\x00\x00"  // version 2
    "\x00\x00\x00\x00"  // Clar's notation
    "\x07\x00\x00\x00"  // C = 7
    "\x01\x00\x00\x00"  // R = 1
    "N=C,M=1100000000000000000400\r\n"
    "120.00\r\n"
    " 45.00\r\n"
    "Planar\r\n"
    "1:\r\n"
    "fault F1\r\n"
    "Size:\r\n"
    " ;large;small\r\n"
    "\x00\x00\x00\x00"  // not editable
    "\x78\x00\x00\x00"  // 120 pixels
    "large\r\n"
    "\"Site 4\",Q3\r\n"
    "\x01\x00\x00\x00"  // one label
    "3A980384000C10000000000000FFFFFF00000000100417269616C#4E#10\r\n"s;

TEST(ProjectFile, WritesTheExactBytes) {
  Project project = OneRowProject();
  std::vector<UnstorableText> unstorable;
  EXPECT_EQ(ComposeProjectFile(project, Preferences{}, nullptr, &unstorable),
            kOneRowFile);
  // Every text here fits a single byte, so nothing is reported.
  EXPECT_TRUE(unstorable.empty());
}

TEST(ProjectFile, ReadsTheExactBytes) {
  Project project;
  const ReadReport report = ReadProjectBytes(project, kOneRowFile);
  ASSERT_TRUE(report.ok()) << report.status.message();
  const Project expected = OneRowProject();
  ASSERT_EQ(project.table.row_count(), 1);
  EXPECT_EQ(project.table.RowCells(1), expected.table.RowCells(1));
  // Index 7 is the extra column, which follows the standard columns 0 to 6.
  EXPECT_EQ(project.table.extra_column(7), expected.table.extra_column(7));
  EXPECT_EQ(project.global_comment, expected.global_comment);
  EXPECT_EQ(project.labels, expected.labels);
  EXPECT_EQ(project.notation, core::Notation::kClar);
  // A project just read counts as unmodified.
  EXPECT_FALSE(project.modified);
}

TEST(ProjectFile, DamagedLabelIsKeptInTheGlobalCommentAndReported) {
  // The label cut after two characters of its font name.
  const std::string cut = std::string(kLabelText).substr(0, 47);
  std::string file = kOneRowFile;
  file.replace(file.find(kLabelText), std::string(kLabelText).size(), cut);
  Project project;
  const ReadReport report = ReadProjectBytes(project, file);
  ASSERT_TRUE(report.ok()) << report.status.message();
  EXPECT_EQ(project.table.row_count(), 1);
  EXPECT_TRUE(project.labels.empty());
  // The damaged label line is not dropped. It is kept in the global comment, wrapped as "//{L" ...
  // "}". The message parts are separated by "\r".
  EXPECT_EQ(project.global_comment,
            (std::vector<std::string>{"Site 4", "Q3", "//{L" + cut + "}"}));
  EXPECT_EQ(report.refused_lines,
            (std::vector<LineProblem>{
                {0,
                 "Label line damaged!\rLabel 1: The label's font name is not "
                 "ended by \"#\".\rThe line is kept in the global comment."}}));
}

// Version 1 has no column count: the notation is followed directly by R, and the six standard
// columns are implied. An empty global comment line reads as no lines at all, not as one empty
// line.
TEST(ProjectFile, ReadsVersionOneWithoutExtraColumnItems) {
  const std::string file =
      "Vornet\r\n"
      "\x01\x00\x00\x00"  // version 1
      "\x01\x00\x00\x00"  // azimuth/pole distance
      "\x01\x00\x00\x00"  // R = 1
      "N=P,M=1000000000000000000400\r\n 10.00\r\n120.00\r\nLinear\r\n1:\r\n\r\n"
      "\r\n"                // empty global comment
      "\x00\x00\x00\x00"s;  // no labels
  Project project;
  const ReadReport report = ReadProjectBytes(project, file);
  ASSERT_TRUE(report.ok()) << report.status.message();
  EXPECT_EQ(project.table.column_count(), 6);
  ASSERT_EQ(project.table.row_count(), 1);
  EXPECT_EQ(project.table.Cell(1, 3), "120.00");
  EXPECT_EQ(project.notation, core::Notation::kPoleDistance);
  // The column 2 header follows the notation, which is "Phi:" for pole distance.
  EXPECT_EQ(project.table.Header(2), "Phi:");
  EXPECT_TRUE(project.global_comment.empty());
}

TEST(ProjectFile, ReadingRules) {
  // Cells longer than 255 characters are cut; CR and control characters
  // other than TAB are dropped; Latin-1 bytes become their characters.
  const std::string long_cell(300, 'x');
  // The 16 bytes after the header line are version 2, notation 0, C = 6 and R = 1.
  const std::string file =
      "Vornet\r\n"
      "\x02\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x01\x00\x00\x00"s +
      long_cell + "\r\n a\x01" +
      "b\tc\r\n\xB0\r\nPlanar\r\n1:\r\nd\xE9j\xE0\r\n";
  Project project;
  ASSERT_TRUE(ReadProjectBytes(project, file).ok());
  // 300 'x' are cut to 255. The \x01 in " a\x01b\tc" is dropped while the TAB stays. 0xB0, 0xE9
  // and 0xE0 are read as Latin-1 characters.
  EXPECT_EQ(project.table.Cell(1, 0), std::string(255, 'x'));
  EXPECT_EQ(project.table.Cell(1, 2), " ab\tc");
  EXPECT_EQ(project.table.Cell(1, 3), "\u00b0");
  EXPECT_EQ(project.table.Cell(1, 6), "d\u00e9j\u00e0");
}

TEST(ProjectFile, ForeignHeaderReadsNothing) {
  for (const std::string header : {"vornet", "Vornet2", "VornetUnDoAll", ""}) {
    Project project;
    project.global_comment = {"keep"};
    // substr(8) drops the real header line. Only an exact "Vornet" counts, so a wrong case, a
    // suffix or an empty header all give not_a_project_file with an ok status and an untouched
    // project.
    const ReadReport report =
        ReadProjectBytes(project, header + "\r\n" + kOneRowFile.substr(8));
    EXPECT_TRUE(report.not_a_project_file) << header;
    EXPECT_TRUE(report.status.ok());
    EXPECT_EQ(project.table.row_count(), 0);
    EXPECT_EQ(project.global_comment, (std::vector<std::string>{"keep"}));
  }
}

// Replaces the integer at `offset` of the one-row file.
std::string WithInt(int offset, std::uint32_t value) {
  std::string file = kOneRowFile;
  for (int i = 0; i < 4; ++i) {
    file[static_cast<size_t>(offset + i)] =
        static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  return file;
}

TEST(ProjectFile, DamagedCountsAreRefusedWithoutChangingTheProject) {
  // The header line takes bytes 0 to 7, version 8 to 11, notation 12 to 15, then C and R.
  constexpr int kColumnCountAt = 16;
  constexpr int kRowCountAt = 20;
  // Before the label line of 61 bytes, which has room for 61 labels.
  const int label_count_at = static_cast<int>(kOneRowFile.size()) - 4 - 61;
  struct Case {
    int offset;
    std::uint32_t value;
    const char* message;
  } cases[] = {
      {kRowCountAt, 0xFFFFFFFBu,
       "Project file damaged!\rThe row count -5 does not fit the file."},
      {kRowCountAt, 0x7FFFFFFFu,
       "Project file damaged!\rThe row count 2147483647 does not fit the "
       "file."},
      {kRowCountAt, 40u,
       "Project file damaged!\rThe row count 40 does not fit the file."},
      {kColumnCountAt, 0xFFFFFFFFu,
       "Project file damaged!\rThe column count -1 does not fit the file."},
      {kColumnCountAt, 3u,
       "Project file damaged!\rThe column count 3 does not fit the file."},
      {kColumnCountAt, 100000u,
       "Project file damaged!\rThe column count 100000 does not fit the "
       "file."},
      {label_count_at, 0x80000000u,
       "Project file damaged!\rThe label count -2147483648 does not fit the "
       "file."},
      {label_count_at, 62u,
       "Project file damaged!\rThe label count 62 does not fit the file."},
  };
  for (const Case& c : cases) {
    // Each case starts from a modified, named project, so any overwrite by a failing read would
    // show up below.
    Project project = OneRowProject();
    project.file_name = "/data/old.vnt";
    project.modified = true;
    const ReadReport report =
        ReadProjectBytes(project, WithInt(c.offset, c.value));
    EXPECT_EQ(report.status,
              core::Status(core::StatusCode::kFormatError, c.message));
    const Project untouched = OneRowProject();
    EXPECT_EQ(project.table.row_count(), 1);
    EXPECT_EQ(project.table.RowCells(1), untouched.table.RowCells(1));
    EXPECT_EQ(project.global_comment, untouched.global_comment);
    EXPECT_EQ(project.labels, untouched.labels);
    EXPECT_EQ(project.file_name, "/data/old.vnt");
    EXPECT_TRUE(project.modified);
  }
}

TEST(ProjectFile, SortedTableSavedSortedReadsBackInThatOrderUnsorted) {
  Project project;
  for (const char* azimuth : {"300.00", "100.00", "200.00"}) {
    const int row = project.table.AppendRow();
    project.table.SetRowCells(row, {"N=C,M=1100000000000000000400", "", azimuth,
                                    " 10.00", "Planar", "1:", ""});
  }
  // Sorting by column 2 in descending order gives the order noted here.
  project.table.Sort(2, true);  // 300, 200, 100
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "vornet_pf_sorted.vnt";
  // The default Preferences write the rows in the table's shown, sorted order.
  Preferences save_sorted;  // "save the sorted table"
  const WriteReport written =
      WriteProjectFile(project, path, save_sorted, nullptr);
  ASSERT_TRUE(written.ok());
  EXPECT_FALSE(project.modified);
  EXPECT_EQ(project.file_name, path.string());

  Project read;
  ASSERT_TRUE(ReadProjectFile(read, path).ok());
  // The read table has no sort column: the sorted order on disk becomes its insertion order.
  EXPECT_EQ(read.table.sort_column(), -1);
  std::vector<std::string> order;
  for (int row = 1; row <= 3; ++row)
    order.emplace_back(read.table.Cell(row, 2));
  EXPECT_EQ(order, (std::vector<std::string>{"300.00", "200.00", "100.00"}));
  // Unsorting changes nothing now: the file order is the insertion order.
  read.table.Unsort();
  EXPECT_EQ(read.table.Cell(1, 2), "300.00");
  EXPECT_EQ(read.file_name, path.string());
  EXPECT_TRUE(read.file_writable);

  // "unsort data before saving" writes the insertion order and sorts the
  // table again afterwards.
  Preferences unsort;
  // This option writes the insertion order 300, 100, 200. The table in memory is sorted again
  // afterwards, so it still shows 300, 200.
  unsort.save_data_options = 1;
  ASSERT_TRUE(WriteProjectFile(project, path, unsort, nullptr).ok());
  EXPECT_EQ(project.table.Cell(1, 2), "300.00");
  EXPECT_EQ(project.table.Cell(2, 2), "200.00");
  Project insertion;
  ASSERT_TRUE(ReadProjectFile(insertion, path).ok());
  EXPECT_EQ(insertion.table.Cell(1, 2), "300.00");
  EXPECT_EQ(insertion.table.Cell(2, 2), "100.00");
  std::filesystem::remove(path);
}

TEST(ProjectFile, UnstorableCharactersAreReported) {
  Project project = OneRowProject();
  project.table.SetCell(1, 6, "\u20ac and \u00e9");  // euro is above U+00FF
  project.global_comment.push_back("\u2192");
  project.labels[0].text = "\u20ac\u00e9";
  std::vector<UnstorableText> unstorable;
  const std::string bytes =
      ComposeProjectFile(project, Preferences{}, nullptr, &unstorable);
  // Project files store Latin-1, so é (U+00E9) fits and € does not. Each place is reported with
  // its first character that cannot be stored.
  EXPECT_EQ(unstorable,
            (std::vector<UnstorableText>{{0, "row 1, column 6", "\u20ac"},
                                         {0, "global comment line 3", "\u2192"},
                                         {0, "label 1", "\u20ac"}}));
  // U+00E9 is stored as the byte E9, and as the code E9 in a label, where
  // the euro sign becomes "?" 3F.
  EXPECT_NE(bytes.find(" and \xE9\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("#3FE9#10\r\n"), std::string::npos);
}

TEST(ProjectFile, FileAccessErrors) {
  Project project = OneRowProject();
  project.modified = true;
  const WriteReport written = WriteProjectFile(
      project, "/nonexistent/dir/x.vnt", Preferences{}, nullptr);
  EXPECT_EQ(written.status,
            core::Status(core::StatusCode::kIoError, "File access error"));
  // A failed write leaves modified set, and the failed read below leaves the row in place.
  EXPECT_TRUE(project.modified);
  const ReadReport read = ReadProjectFile(project, "/nonexistent/dir/x.vnt");
  EXPECT_EQ(read.status,
            core::Status(core::StatusCode::kIoError, "File access error!"));
  EXPECT_EQ(project.table.row_count(), 1);
}

}  // namespace
}  // namespace vornet::io

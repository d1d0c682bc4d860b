/*
 * Tests the text data file format in both directions. ReadTextDataBytes and ReadTextDataFile split
 * input at CR, LF or CRLF and sort each line into a table row, a global comment line, an
 * extra-column line or a chart label; refusals are reported by their input line position.
 * ComposeTextDataFile and WriteTextDataFile turn a Project back into Windows-1252 bytes with CRLF
 * breaks. Round-trip tests compare read-after-write content. Preferences steer both sides:
 * default_input changes how bare lines are read, and save_data_options decides, possibly through a
 * yes/no callback, whether a sorted table is written in insertion order.
 */
#include "io/text_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/item_entry.h"
#include "document/project.h"
#include "document/table.h"
#include "render/chart_label.h"
#include "render/mark.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::io {
namespace {

using document::Preferences;
using document::Project;
using document::Table;

// Mark texts of the default mark as a Linear and as a Planar (the item
// type is the second hexadecimal digit).
constexpr char kLinearMark[] = "1000000000000000000400";
// Tests build expected record cells by appending one of these two mark texts to the notation
// prefix, so they must match what the default mark writes for each item type.
constexpr char kPlanarMark[] = "1100000000000000000400";

// Label text forms written out by hand, field by field:
//   radius 1.5 -> 15000 = 3A98, angle 90 -> 900 = 0384, 12 pt = 000C, bold
//   and italic "1100", red text 000000FF on white 00FFFFFF in a blue frame
//   00FF0000, frame on "1", width "bold" 2, stereogram only 1, "Arial"
//   41 72 69 61 6C, text "N" CR LF "S" 4E 0D 0A 53, rotating "1", "0".
constexpr char kRotatingLabel[] =
    "3A980384000C1100000000FF00FFFFFF00FF0000121417269616C#4E0D0A53#10";
//   radius 0, angle 1 -> 000A, 10 pt, plain, black on white, black frame
//   colour, no frame "0", light 0, all views 0, "Arial", text "A", and
//   without the last two digits: a screen-fixed label.
constexpr char kOlderFormLabel[] =
    "0000000A000A00000000000000FFFFFF00000000000417269616C#41#";

// Builds the ChartLabel that kRotatingLabel must parse to; fields not set here keep their
// ChartLabel defaults, and label equality compares every field, so this function and the text
// constant must change together.
render::ChartLabel RotatingLabel() {
  render::ChartLabel label;
  label.text = "N\r\nS";
  label.radius = 1.5;
  label.angle = 90.0;
  label.font_size = 12;
  label.bold = true;
  label.italic = true;
  label.text_colour = render::kRed;
  label.background_colour = render::kWhite;
  label.frame_colour = render::kBlue;
  label.frame_width = 2;
  label.view = render::kLabelStereogramView;
  label.rotates = 1;
  return label;
}

// Counterpart of kOlderFormLabel; rotates keeps its default, which reading the text without its
// two closing digits must also yield, and writing it back appends "00".
render::ChartLabel OlderFormLabel() {
  render::ChartLabel label;
  label.text = "A";
  label.angle = 1.0;
  label.font_size = 10;
  label.no_frame = true;
  return label;
}

// Keeps the filled project and the report together so one read can be checked on both sides.
struct Loaded {
  Project project;
  ReadReport report;
};

// Reads from memory into a fresh Project, passing the default mark as the mark rows get when their
// line carries no record.
Loaded ReadText(std::string_view bytes, const Preferences& prefs = {}) {
  Loaded loaded;
  loaded.report =
      ReadTextDataBytes(loaded.project, bytes, prefs, render::DefaultMark());
  return loaded;
}

// Rows are counted from 1; the cells run record, (unchecked), first angle, second angle, type
// name, symbol as "n:", comment, then any extra columns from 7 on.
std::vector<std::string> Row(const Table& table, int row) {
  return table.RowCells(row);
}

// The name prefix keeps files of these tests apart from others in the temp directory.
std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("vornet_tdf_" + name);
}

// The simplest data line: two angles and a type letter, read as Clar notation. Angles come out
// with two decimals in six characters, so 45 becomes " 45.00". Reading leaves the project
// unmodified and undo not suspended.
TEST(TextDataFile, SingleClarLineGivesOnePlanarRowWithDefaultMark) {
  const Loaded loaded = ReadText("120 45 P");
  ASSERT_TRUE(loaded.report.ok());
  EXPECT_TRUE(loaded.report.refused_lines.empty());
  const Table& table = loaded.project.table;
  ASSERT_EQ(table.row_count(), 1);
  EXPECT_EQ(Row(table, 1),
            (std::vector<std::string>{std::string("N=C,M=") + kPlanarMark, "",
                                      "120.00", " 45.00", "Planar", "1:", ""}));
  EXPECT_TRUE(loaded.project.global_comment.empty());
  EXPECT_EQ(loaded.project.notation, core::Notation::kClar);
  EXPECT_FALSE(loaded.project.modified);
  EXPECT_FALSE(loaded.project.undo_suspended);
  EXPECT_EQ(loaded.project.current_mark, render::DefaultMark());
}

TEST(TextDataFile, LineKindsAndTheirEdgeCases) {
  // Mixes data lines, comment lines and label lines with their edge cases; the trailing remarks
  // give the reason for each.
  const Loaded loaded = ReadText(
      "Site 4\r\n"
      "12 34 text\r\n"              // four items, no type letter
      "30 40 ne p fault plane\r\n"  // NE does not fit strike 30
      "60 40 EE L\r\n"              // quadrant E
      "120 45 P a  b\r\n"           // double space removed
      "between rows\n"              // LF alone ends a line too
      "//{L" +
      std::string(kRotatingLabel) +
      "}\r\n"
      "//{L" +
      kOlderFormLabel +
      "}  \r\n"                   // blanks after the brace
      "//{Lno closing brace\r\n"  // no label: kept, reported
      "//{L" +
      kOlderFormLabel);  // no closing brace: still a label
  const Project& project = loaded.project;
  // Lines that are not data or labels become global comment lines in input order, including a
  // label line too short to parse.
  EXPECT_EQ(project.global_comment,
            (std::vector<std::string>{"Site 4", "12 34 text", "between rows",
                                      "//{Lno closing brace"}));
  ASSERT_EQ(loaded.report.refused_lines.size(), 2u);
  EXPECT_EQ(loaded.report.refused_lines[0],
            (LineProblem{3,
                         "Planar\r30  40  NE\rThis is not a valid dip "
                         "direction!\r(Check dip Quadrant)"}));
  EXPECT_EQ(loaded.report.refused_lines[1],
            (LineProblem{9,
                         "Label line damaged!\rThe label text is too short "
                         "(16 characters, 43 at least).\rThe line is kept in "
                         "the global comment."}));
  // Only "60 40 EE L" and "120 45 P a  b" give rows; EE is reduced to the quadrant E in the
  // record.
  ASSERT_EQ(project.table.row_count(), 2);
  EXPECT_EQ(project.table.Cell(1, 0),
            std::string("N=S,DipDir=E,M=") + kLinearMark);
  EXPECT_EQ(project.table.Cell(1, 4), "Linear");
  EXPECT_EQ(project.table.Cell(2, 6), "ab");
  // The label without a closing brace at end of input still parses, so the older form appears
  // twice.
  EXPECT_EQ(project.labels,
            (std::vector<render::ChartLabel>{RotatingLabel(), OlderFormLabel(),
                                             OlderFormLabel()}));
  // The last data line was Clar's; the panel is reset after reading.
  EXPECT_EQ(project.notation, core::Notation::kClar);
  // After reading, the entry panel holds first text "0" and type Linear.
  EXPECT_EQ(project.panel.first_text, "0");
  EXPECT_EQ(project.panel.type, core::ItemType::kLinear);
}

// Line numbers of refused lines count every kind of line break; TABs and
// other control bytes inside a line end nothing.
TEST(TextDataFile, LineBreaksOfEveryKindAndControlBytesWithinLines) {
  const Loaded loaded = ReadText(
      "10 20 L first line is long enough\r\n"  // 1
      "\r\n"                                  // 2 (empty)
      "12 x\tTAB\x0B\x0C inside a global comment line\n"  // 3
      "30 40 NE P refused\r"                  // 4
      "50 60 P\tcomment\twith\ttabs\r\n"      // 5
      "\n"                                    // 6 (empty)
      "70 80 SW P refused too\r\n"            // 7
      "90 10 L last");                         // 8, no break at the end
  ASSERT_EQ(loaded.report.refused_lines.size(), 2u);
  EXPECT_EQ(loaded.report.refused_lines[0].line_number, 4);
  EXPECT_EQ(loaded.report.refused_lines[1].line_number, 7);
  const Table& table = loaded.project.table;
  ASSERT_EQ(table.row_count(), 3);
  EXPECT_EQ(table.Cell(1, 6), "first line is long enough");
  // TABs inside a row's comment are dropped, not turned into spaces.
  EXPECT_EQ(table.Cell(2, 6), "commentwithtabs");
  // The last line is read even though no break follows it.
  EXPECT_EQ(table.Cell(3, 2), " 90.00");
  // Lines refused by Add are reported, not kept.
  EXPECT_EQ(loaded.project.global_comment,
            (std::vector<std::string>{
                "", "12 x\tTAB\x0B\x0C inside a global comment line", ""}));
}

TEST(TextDataFile, ExtraColumnLines) {
  // A row line before any row is ignored. The header line strips quotes, so "\"Loc\"ality:"
  // becomes "Locality:", and F and T in the flags line become false and true.
  const Loaded loaded = ReadText(
      "//{PR}\tignored before the first row\r\n"
      "//{PH}\tSize:\t\"Loc\"ality:\r\n"
      "//{PF}\t ;large;small\tnone\r\n"
      "//{PW}\t120\t80\r\n"
      "//{PE}\tF\tT\r\n"
      "120 45 P\r\n"
      "//{PR}\t{}\tx\r\n"
      "121 45 P\r\n");
  ASSERT_TRUE(loaded.report.ok());
  const Table& table = loaded.project.table;
  ASSERT_EQ(table.column_count(), 8);
  // ExtraColumn holds header, value list, flag and width, in that order.
  EXPECT_EQ(table.extra_column(7),
            (document::ExtraColumn{"Size:", " ;large;small", false, 120}));
  EXPECT_EQ(table.extra_column(8),
            (document::ExtraColumn{"Locality:", "none", true, 80}));
  ASSERT_EQ(table.row_count(), 2);
  // "{}" stands for an empty cell.
  EXPECT_EQ(table.Cell(1, 7), "");
  EXPECT_EQ(table.Cell(1, 8), "x");
  // A row without "//{PR}" keeps the defaults Add gave it.
  EXPECT_EQ(table.Cell(2, 7), "");
  // Without a row line, row 2's column 8 holds "none", its value list, while column 7 stays empty;
  // the two columns differ in their flag.
  EXPECT_EQ(table.Cell(2, 8), "none");
}

TEST(TextDataFile, ExtraColumnLineWidensAndDropsEmptyFields) {
  // A row line with no header line creates the columns itself. Empty fields, both "\t\t" and a
  // quoted empty string, are dropped; quotes around 'b' are stripped.
  const Loaded loaded = ReadText("120 45 P\r\n//{PR}\ta\t\t'b'\t\"\"\r\n");
  const Table& table = loaded.project.table;
  ASSERT_EQ(table.column_count(), 8);  // two fields survive
  EXPECT_EQ(table.Cell(1, 7), "a");
  EXPECT_EQ(table.Cell(1, 8), "b");
  // Columns created this way get width 100.
  EXPECT_EQ(table.extra_column(7).width, 100);
}

TEST(TextDataFile, ExtraColumnCountIsBounded) {
  // Writes five more headers than the limit into one header line.
  std::string line = "//{PH}";
  for (int i = 0; i < kMaxTextFileExtraColumns + 5; ++i) line += "\th";
  // Columns stop at the limit and the header line is reported, but reading goes on and the
  // following row is still added.
  const Loaded loaded = ReadText(line + "\r\n120 45 P\r\n");
  EXPECT_EQ(loaded.project.table.extra_column_count(),
            kMaxTextFileExtraColumns);
  ASSERT_EQ(loaded.report.refused_lines.size(), 1u);
  EXPECT_EQ(loaded.report.refused_lines[0].line_number, 1);
  EXPECT_EQ(loaded.project.table.row_count(), 1);
}

TEST(TextDataFile, RowLineAfterRefusedDataLineIsNotWrittenOntoThePreviousRow) {
  // A row line applies only to the row read just before it. After a refused data line it is
  // neither applied to row 1 nor reported.
  const Loaded loaded = ReadText(
      "120 45 P\r\n"
      "//{PR}\tx\ty\r\n"
      "30 40 NE P\r\n"  // refused
      "//{PR}\tu\tv\r\n");
  ASSERT_EQ(loaded.project.table.row_count(), 1);
  EXPECT_EQ(loaded.project.table.Cell(1, 7), "x");
  EXPECT_EQ(loaded.project.table.Cell(1, 8), "y");
  EXPECT_EQ(loaded.report.refused_lines.size(), 1u);
}

TEST(TextDataFile, BadWidthFieldIsReportedAndReadingGoesOn) {
  // One bad width is reported in full, yet the other width on the same line is still applied.
  const Loaded loaded =
      ReadText("//{PH}\tA:\tB:\r\n//{PW}\twide\t90\r\n120 45 P\r\n");
  ASSERT_EQ(loaded.report.refused_lines.size(), 1u);
  EXPECT_EQ(loaded.report.refused_lines[0],
            (LineProblem{2, "'wide' is not a valid integer value"}));
  // Column 7 keeps the width 100 it had before the bad field.
  EXPECT_EQ(loaded.project.table.column_width(7), 100);
  EXPECT_EQ(loaded.project.table.column_width(8), 90);
  EXPECT_EQ(loaded.project.table.row_count(), 1);
}

TEST(TextDataFile, PoleDistancePreference) {
  // With default_input 1, bare lines are read as azimuth and pole distance.
  Preferences prefs;
  prefs.default_input = 1;
  const Loaded loaded = ReadText("10 200 L\r\n120 40 NE P\r\n", prefs);
  ASSERT_EQ(loaded.project.table.row_count(), 1);
  // rho 200 is brought back to 160 with phi turned by 180 (by hand).
  EXPECT_EQ(loaded.project.table.Cell(1, 2), "190.00");
  EXPECT_EQ(loaded.project.table.Cell(1, 3), "160.00");
  EXPECT_EQ(loaded.project.notation, core::Notation::kPoleDistance);
  // The angle headers follow the notation read.
  EXPECT_EQ(loaded.project.table.Header(2), "Phi:");
  // The bare strike/dip line is refused with the warning and kept.
  EXPECT_EQ(loaded.report.refused_lines,
            (std::vector<LineProblem>{
                {2,
                 "Unformatted strike/dip data!\rDefault data type is "
                 "azimut/pole distance."}}));
  EXPECT_EQ(loaded.project.global_comment,
            (std::vector<std::string>{"120 40 NE P"}));
}

TEST(TextDataFile, RecordSelectsNotationAndMark) {
  // Under the pole-distance preference a record still decides; the mark
  // carries symbol 5 and a red fill.
  Preferences prefs;
  prefs.default_input = 1;
  // The braced record names N=S, so strike/dip wins over the pole-distance preference, and the
  // symbol column shows the mark's symbol as "5:".
  const Loaded loaded = ReadText(
      " 30.00  40.00 SE P {N=S,DipDir=SE,M=51000000FF000000000400}\r\n", prefs);
  ASSERT_TRUE(loaded.report.refused_lines.empty());
  const Table& table = loaded.project.table;
  ASSERT_EQ(table.row_count(), 1);
  EXPECT_EQ(table.Cell(1, 0), "N=S,DipDir=SE,M=51000000FF000000000400");
  EXPECT_EQ(table.Cell(1, 5), "5:");
  EXPECT_EQ(loaded.project.notation, core::Notation::kStrikeDip);
}

// A project built through Add with every kind of content a file keeps.
Project RichProject() {
  // The two extra columns are added first, so every row appended after them gets columns 7 and 8.
  Project project;
  Table& table = project.table;
  table.AddExtraColumn({"Size:", " ;large;small", false, 120});
  table.AddExtraColumn({"Site:", "Q3", true, 90});

  render::Mark circles = render::DefaultMark();
  circles.symbol = 3;
  circles.circles = true;
  circles.circle_set[10] = true;
  circles.circle_set[90] = true;
  render::Mark vector = render::DefaultMark();
  vector.symbol = 7;
  vector.vector = true;
  vector.vector_kind = 1;

  struct Entry {
    core::Notation notation;
    const char* first;
    const char* second;
    core::ItemType type;
    const char* quadrant;
    const char* comment;
    render::Mark mark;
  };
  // The entries cover all three notations and both item types. They include a comment with braces,
  // a non-ASCII comment that Windows-1252 can store, and marks with circles and with a vector.
  const Entry entries[] = {
      {core::Notation::kClar, "120", "45", core::ItemType::kPlanar, "",
       "fault plane F1", circles},
      {core::Notation::kClar, "128", "44", core::ItemType::kLinear, "",
       "striation {on} F1", vector},
      {core::Notation::kStrikeDip, "120", "40", core::ItemType::kPlanar, "NE",
       "", render::DefaultMark()},
      {core::Notation::kStrikeDip, "60", "40", core::ItemType::kLinear, "E",
       "lineation", render::DefaultMark()},
      {core::Notation::kPoleDistance, "10", "120", core::ItemType::kLinear, "",
       "pole \u00b0 caf\u00e9", render::DefaultMark()},
  };
  for (const Entry& e : entries) {
    document::ItemEntry entry;
    entry.notation = e.notation;
    entry.first_text = e.first;
    entry.second_text = e.second;
    entry.type = e.type;
    entry.quadrant = e.quadrant;
    entry.comment = e.comment;
    entry.mark = e.mark;
    const document::AppendedItemRow added =
        document::AppendItemRow(table, entry);
    EXPECT_TRUE(added.status.ok()) << added.status.message();
  }
  // Gives row 1 its own extra cells and empties row 3's column 8, which is then written as "{}".
  table.SetCell(1, 7, "large");
  table.SetCell(1, 8, "wall 2");
  table.SetCell(3, 8, "");
  project.global_comment = {"Quarry Q3", "", "measured 2026"};
  project.labels = {RotatingLabel(), OlderFormLabel()};
  return project;
}

// Compares only what a file keeps: cells, extra-column definitions, global comment and labels.
// File name and flags are left out. The size checks are assertions so the loops never index past a
// shorter table.
void ExpectSameContent(const Project& a, const Project& b) {
  ASSERT_EQ(a.table.row_count(), b.table.row_count());
  ASSERT_EQ(a.table.column_count(), b.table.column_count());
  for (int row = 1; row <= a.table.row_count(); ++row) {
    EXPECT_EQ(a.table.RowCells(row), b.table.RowCells(row)) << "row " << row;
  }
  for (int c = 7; c <= a.table.column_count(); ++c) {
    EXPECT_EQ(a.table.extra_column(c), b.table.extra_column(c)) << c;
  }
  EXPECT_EQ(a.global_comment, b.global_comment);
  EXPECT_EQ(a.labels, b.labels);
}

TEST(TextDataFile, WriteReadRoundTripKeepsEverything) {
  Project original = RichProject();
  const std::filesystem::path path = TempPath("round_trip.txt");
  // A null callback means no question can be asked; the default preference writes without one.
  const WriteReport written =
      WriteTextDataFile(original, path, Preferences{}, nullptr);
  ASSERT_TRUE(written.ok()) << written.status.message();
  EXPECT_TRUE(written.unstorable.empty());
  // A successful write records the path, marks the file writable and clears modified.
  EXPECT_EQ(original.file_name, path.string());
  EXPECT_TRUE(original.file_writable);
  EXPECT_FALSE(original.modified);

  Project read;
  const ReadReport report =
      ReadTextDataFile(read, path, Preferences{}, render::DefaultMark());
  ASSERT_TRUE(report.ok());
  EXPECT_TRUE(report.refused_lines.empty());
  ExpectSameContent(original, read);
  EXPECT_EQ(read.file_name, path.string());
  EXPECT_TRUE(read.file_writable);
  std::filesystem::remove(path);
}

TEST(TextDataFile, WrittenLinesHaveTheDocumentedForm) {
  Project project = RichProject();
  // Composes the bytes in memory; the two null arguments mean no question callback and no
  // collection of unstorable text.
  const std::string bytes =
      ComposeTextDataFile(project, Preferences{}, nullptr, nullptr);
  // Global comment first, then the column lines, then rows, then labels.
  const std::string expected_start =
      "Quarry Q3\r\n\r\nmeasured 2026\r\n"
      "//{PH}\tSize:\tSite:\r\n"
      "//{PF}\t ;large;small\tQ3\r\n"
      "//{PW}\t120\t90\r\n"
      "//{PE}\tF\tT\r\n";
  EXPECT_EQ(bytes.substr(0, expected_start.size()), expected_start);
  // A strike/dip row carries its quadrant; an empty cell is "{}"; the
  // circle prefix is not written (the mark in the record holds it).
  EXPECT_NE(bytes.find("120.00  40.00 NE P {N=S,DipDir=NE,M=" +
                       std::string(kPlanarMark) + "}\r\n//{PR}\t{}\t{}\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("120.00  45.00 P fault plane F1 {N=C,M="),
            std::string::npos);
  // The degree sign and e acute are written as the single bytes B0 and E9.
  EXPECT_NE(bytes.find(" 10.00 120.00 L pole \xB0 caf\xE9 {N=P,M="),
            std::string::npos);
  // The older form is written with its two digits.
  const std::string expected_end = "//{L" + std::string(kRotatingLabel) +
                                   "}\r\n//{L" + kOlderFormLabel + "00}\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - expected_end.size()), expected_end);
}

TEST(TextDataFile, GlobalCommentLinesBetweenRowsMoveToTheTop) {
  // Comment lines read from between rows are all written above the rows, so they read back in
  // their original order as one block.
  Loaded first = ReadText("top\r\n120 45 P\r\nmiddle\r\n121 45 P\r\nend\r\n");
  const std::string bytes =
      ComposeTextDataFile(first.project, Preferences{}, nullptr, nullptr);
  const Loaded second = ReadText(bytes);
  EXPECT_EQ(second.project.global_comment,
            (std::vector<std::string>{"top", "middle", "end"}));
  EXPECT_EQ(second.project.table.row_count(), 2);
}

TEST(TextDataFile, UnstorableCharactersAreReplacedAndReported) {
  // Puts text Windows-1252 cannot store into every place the writer checks: global comment, value
  // list, row comment, extra cell and label.
  Project project;
  project.global_comment = {"plain", "arrow \u2192 and euro \u20ac"};
  project.table.AddExtraColumn({"Note:", "it's", true, 100});
  document::ItemEntry entry;
  entry.first_text = "120";
  entry.second_text = "45";
  entry.type = core::ItemType::kPlanar;
  entry.comment = "\u03b1 plane";
  ASSERT_TRUE(document::AppendItemRow(project.table, entry).status.ok());
  project.table.SetCell(1, 7, "a\tb");
  project.labels.push_back(OlderFormLabel());
  project.labels.back().text = "\u2192 caf\u00e9";

  std::vector<UnstorableText> unstorable;
  const std::string bytes =
      ComposeTextDataFile(project, Preferences{}, nullptr, &unstorable);
  // An arrow becomes "?", while the euro sign is stored as byte 80.
  EXPECT_NE(bytes.find("arrow ? and euro \x80\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("P ? plane {"), std::string::npos);
  // An apostrophe in a value list is dropped and a TAB in an extra cell becomes a space.
  EXPECT_NE(bytes.find("//{PF}\tits\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("//{PR}\ta b\r\n"), std::string::npos);
  // Label characters are codes of two digits: "?" 3F, "e" acute E9.
  EXPECT_NE(bytes.find("417269616C#3F20636166E9#00}\r\n"), std::string::npos);
  // Each entry gives the output line, the place and the characters that were lost. Output lines
  // run: 1 and 2 the global comment, 3 to 6 the column lines, 7 the row, 8 its row line, 9 the
  // label.
  EXPECT_EQ(unstorable,
            (std::vector<UnstorableText>{{2, "global comment line 2", "\u2192"},
                                         {4, "column value lists", "'"},
                                         {7, "row 1", "\u03b1"},
                                         {8, "row 1, extra cells", "\t"},
                                         {9, "label 1", "\u2192"}}));
}

// The writer reports output that a reader would take as UTF-8, even though every character can be
// stored.
TEST(TextDataFile, OutputThatWouldReadBackAsUtf8IsReported) {
  // "Ã©" is C3 A9 in Windows-1252, which is also "é" in UTF-8.
  Project project;
  project.global_comment = {"\u00c3\u00a9t\u00e9"};
  std::vector<UnstorableText> unstorable;
  const std::string bytes =
      ComposeTextDataFile(project, Preferences{}, nullptr, &unstorable);
  // The lone E9 makes the whole output invalid UTF-8, so nothing is reported.
  EXPECT_EQ(bytes, "\xC3\xA9t\xE9\r\n");  // not UTF-8: E9 ends it
  EXPECT_TRUE(unstorable.empty());

  project.global_comment = {"\u00c3\u00a9t"};
  EXPECT_EQ(ComposeTextDataFile(project, Preferences{}, nullptr, &unstorable),
            "\xC3\xA9t\r\n");
  // Without it the bytes are valid UTF-8; the position is 0 because the whole file is meant, and
  // the characters are the ones that form the UTF-8 sequence.
  EXPECT_EQ(unstorable,
            (std::vector<UnstorableText>{
                {0, "whole file (reads back as UTF-8)", "\u00c3\u00a9"}}));

  // The Windows-1252 text "ï»¿" at the start is a byte order mark.
  unstorable.clear();
  project.global_comment = {"\u00ef\u00bb\u00bf 10 20 P", "\u00e9"};
  EXPECT_EQ(ComposeTextDataFile(project, Preferences{}, nullptr, &unstorable),
            "\xEF\xBB\xBF 10 20 P\r\n\xE9\r\n");
  // The start is reported on its own, even though the E9 on the next line keeps the rest of the
  // file from being UTF-8.
  EXPECT_EQ(unstorable,
            (std::vector<UnstorableText>{
                {1, "start of file (reads back as a byte order mark)",
                 "\u00ef\u00bb\u00bf"}}));
}

TEST(TextDataFile, UnsortStep) {
  // Three rows in insertion order 300, 100, 200, then sorted on the first angle.
  Loaded loaded = ReadText("300 10 P\r\n100 20 P\r\n200 30 P\r\n");
  Project& project = loaded.project;
  project.table.Sort(2, false);  // shown order 100, 200, 300
  // Takes the first six characters of each output line; this works because the project has no
  // comment, column or label lines.
  auto first_angles = [](const std::string& bytes) {
    std::vector<std::string> angles;
    for (size_t pos = 0; pos < bytes.size();) {
      angles.push_back(bytes.substr(pos, 6));
      pos = bytes.find("\r\n", pos) + 2;
    }
    return angles;
  };
  const std::vector<std::string> sorted = {"100.00", "200.00", "300.00"};
  const std::vector<std::string> insertion = {"300.00", "100.00", "200.00"};

  struct Case {
    int option;
    bool answer;
    std::vector<std::string> file_order;
    int questions;
  } cases[] = {
      {0, true, sorted, 0},      // save the sorted table
      {1, false, insertion, 0},  // unsort before saving
      {2, true, insertion, 1},   // ask: Yes
      {2, false, sorted, 1},     // ask: No
  };
  for (const Case& c : cases) {
    Preferences prefs;
    prefs.save_data_options = c.option;
    int questions = 0;
    const std::string bytes = ComposeTextDataFile(
        project, prefs,
        [&] {
          ++questions;
          return c.answer;
        },
        nullptr);
    EXPECT_EQ(first_angles(bytes), c.file_order) << "option " << c.option;
    EXPECT_EQ(questions, c.questions);
    // The table is shown sorted again afterwards.
    EXPECT_EQ(project.table.sort_column(), 2);
    EXPECT_EQ(project.table.Cell(1, 2), "100.00");
  }
  // The question comes at every save, sorted table or not.
  project.table.Unsort();
  Preferences ask;
  ask.save_data_options = 2;
  int questions = 0;
  ComposeTextDataFile(
      project, ask, [&] { return ++questions > 0; }, nullptr);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(project.table.sort_column(), -1);
}

TEST(TextDataFile, FileAccessErrors) {
  // A failed read leaves the project's content untouched and does not leave undo suspended.
  Project project;
  project.global_comment = {"keep"};
  const ReadReport read =
      ReadTextDataFile(project, "/nonexistent/dir/file.txt", Preferences{},
                       render::DefaultMark());
  EXPECT_EQ(read.status,
            core::Status(core::StatusCode::kIoError, "File access error!"));
  EXPECT_EQ(project.global_comment, (std::vector<std::string>{"keep"}));
  EXPECT_FALSE(project.undo_suspended);

  project.modified = true;
  const WriteReport written = WriteTextDataFile(
      project, "/nonexistent/dir/file.txt", Preferences{}, nullptr);
  // A failed write keeps the modified flag and records no file name; the write message has no "!",
  // unlike the read message.
  EXPECT_EQ(written.status,
            core::Status(core::StatusCode::kIoError, "File access error"));
  EXPECT_TRUE(project.modified);
  EXPECT_TRUE(project.file_name.empty());
}

TEST(TextDataFile, ExampleFileRoundTrip) {
  // A shipped example with 11 rows and two comment lines must read without refusals.
  const std::filesystem::path example =
      testing::SourceDir() / "examples" / "fault-slip-demo.txt";
  Project first;
  const ReadReport report =
      ReadTextDataFile(first, example, Preferences{}, render::DefaultMark());
  ASSERT_TRUE(report.ok()) << report.status.message();
  EXPECT_TRUE(report.refused_lines.empty());
  EXPECT_EQ(first.table.row_count(), 11);
  ASSERT_EQ(first.global_comment.size(), 2u);

  const std::string bytes =
      ComposeTextDataFile(first, Preferences{}, nullptr, nullptr);
  const Loaded second = ReadText(bytes);
  ExpectSameContent(first, second.project);
  Project again = second.project;
  // Composing the twice-read project must give the same bytes as the first write, so the format is
  // stable after one pass.
  EXPECT_EQ(ComposeTextDataFile(again, Preferences{}, nullptr, nullptr), bytes);
}

}  // namespace
}  // namespace vornet::io

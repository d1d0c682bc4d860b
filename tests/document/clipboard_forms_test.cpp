/*
 * Tests the two clipboard texts made from a table's selected rows, the parsing of the program's
 * own form, and pasting that form back into a project. SmallTable is the shared source, and
 * kOwnForm and kPlainForm are its two texts written out by hand. PasteRows inserts the parsed rows
 * and PasteItemAt turns one copied row to a chart position. Both refuse a source whose columns or
 * notation family differ from the destination's, and the tests check the row counts, the modified
 * and density-stale flags and the undo labels that result.
 */
#include "document/clipboard_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

using testing::AllRows;
using testing::AppendRowText;
using testing::ClarLinear;
using testing::ClarPlanar;
using testing::kLinearMark;
using testing::kPlanarMark;
using testing::RowText;
using testing::RowTextOf;
using testing::ScratchProject;

// Three rows and one extra column whose header holds a space; rows 1 and 2
// are selected. Row 2 has an empty comment and an empty extra cell.
Table SmallTable() {
  Table table;
  table.AddExtraColumn({"Size class:", "big;small", false, 100});
  AppendRowText(table, ClarPlanar("120.00", " 30.00", "the \"A\" bed"));
  AppendRowText(table, ClarLinear("  5.00", " 45.50"));
  AppendRowText(table, ClarLinear(" 10.00", " 10.00", "not copied"));
  table.SetCell(1, 7, "big");
  table.SetCell(3, 7, "small");
  table.SetSelected(1, true);
  table.SetSelected(2, true);
  return table;
}

// Both forms of SmallTable(), written out by hand.
const std::string kOwnForm =
    "7\r\n"
    "Comment:\t\"Size class:\"\r\n"
    "N=C,M=1100000000000000000400\t120.00\t\" 30.00\"\tPlanar\t1:\t"
    "\"the \"\"A\"\" bed\"\tbig\r\n"
    "N=C,M=1000000000000000000400\t\"  5.00\"\t\" 45.50\"\tLinear\t1:\t"
    "\" \"\t\" \"\r\n";
// The plain form uses display headers for the notation, trims and never quotes its values, writes
// empty cells as nothing and ends without a final line break.
const std::string kPlainForm =
    "Azimut:\tDip/Plunge:\tType:\tComment:\tSize class:\r\n"
    "120.00\t30.00\tPlanar\tthe \"A\" bed\tbig\r\n"
    "5.00\t45.50\tLinear\t\t";

TEST(ClipboardForms, BothFormsOfTheSelectedRows) {
  const Table table = SmallTable();
  EXPECT_EQ(OwnClipboardText(table), kOwnForm);
  EXPECT_EQ(PlainClipboardText(table), kPlainForm);
  // CopySelectedRows returns the same two texts that the separate functions produce.
  const std::optional<ClipboardForms> forms = CopySelectedRows(table);
  ASSERT_TRUE(forms.has_value());
  EXPECT_EQ(forms->own, kOwnForm);
  EXPECT_EQ(forms->plain, kPlainForm);
}

TEST(ClipboardForms, PlainFormUsesThePoleDistanceHeaders) {
  Table table;
  // The plain headers follow the table's header notation, here Phi and Rho instead of Azimut and
  // Dip/Plunge.
  table.set_header_notation(core::Notation::kPoleDistance);
  AppendRowText(
      table, {"N=P,M=" + kLinearMark, " 10.00", "120.00", "Linear", "1:", "x"});
  table.SetSelected(1, true);
  EXPECT_EQ(PlainClipboardText(table),
            "Phi:\tRho:\tType:\tComment:\r\n10.00\t120.00\tLinear\tx");
}

TEST(ClipboardForms, CopyWithoutSelectionGivesNothing) {
  Table table = SmallTable();
  table.ClearSelection();
  // With no row selected there is nothing to copy, so no forms are returned.
  EXPECT_FALSE(CopySelectedRows(table).has_value());
}

TEST(ClipboardForms, ParsesTheOwnForm) {
  const OwnClipboardContent content = ParseOwnClipboardText(kOwnForm);
  // The column count is the leading number, and the headers come from the second line with their
  // quotes removed.
  EXPECT_EQ(content.column_count, 7);
  EXPECT_EQ(content.headers,
            (std::vector<std::string>{"Comment:", "Size class:"}));
  ASSERT_EQ(content.rows.size(), 2u);
  EXPECT_EQ(content.rows[0], (std::vector<std::string>{
                                 "N=C,M=" + kPlanarMark, "120.00", " 30.00",
                                 "Planar", "1:", "the \"A\" bed", "big"}));
  // Parsing does not trim, so the quoted single space of the empty comment is kept until paste
  // time.
  EXPECT_EQ(content.rows[1][5], " ");
  // Lone LF line ends and a missing final break read the same.
  const OwnClipboardContent lf =
      ParseOwnClipboardText("7\nComment:\tSize:\nN=C\t1.00\t2.00");
  EXPECT_EQ(lf.column_count, 7);
  ASSERT_EQ(lf.rows.size(), 1u);
  // A row may have fewer fields than the column count; here it has three of the seven.
  EXPECT_EQ(lf.rows[0], (std::vector<std::string>{"N=C", "1.00", "2.00"}));
}

TEST(ClipboardForms, CopyThenPasteWithNothingSelectedAppendsCopies) {
  ScratchProject scratch;
  Project& project = scratch.project;
  project.table = SmallTable();
  const std::string own = CopySelectedRows(project.table)->own;
  project.table.ClearSelection();
  // Cleared beforehand so the check below shows that the paste itself marks the density as stale.
  project.density_stale = false;

  const CommandResult result = PasteRows(project, own);

  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_TRUE(result.changed);
  // Nothing is selected, so the two copied rows are appended after the existing three as rows 4
  // and 5.
  ASSERT_EQ(project.table.row_count(), 5);
  // Pasted cells are trimmed; a cell copied as a single space is empty.
  EXPECT_EQ(RowTextOf(project.table, 4),
            (RowText{"N=C,M=" + kPlanarMark, "120.00", "30.00", "Planar",
                     "1:", "the \"A\" bed"}));
  EXPECT_EQ(
      RowTextOf(project.table, 5),
      (RowText{"N=C,M=" + kLinearMark, "5.00", "45.50", "Linear", "1:", ""}));
  EXPECT_EQ(project.table.Cell(4, 7), "big");
  EXPECT_EQ(project.table.Cell(5, 7), "");
  EXPECT_TRUE(project.modified);
  EXPECT_TRUE(project.density_stale);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Paste"});
}

TEST(ClipboardForms, PasteInsertsBeforeTheSelectedRow) {
  ScratchProject scratch;
  Project& project = scratch.project;
  Table source;
  for (const char* comment : {"p1", "p2", "p3"}) {
    source.SetSelected(
        AppendRowText(source, ClarLinear("1.00", "2.00", comment)), true);
  }
  for (const char* comment : {"r1", "r2", "r3", "r4", "r5", "r6"}) {
    AppendRowText(project.table, ClarLinear("3.00", "4.00", comment));
  }
  // Row 5 is the insertion point, so the pasted rows come after r4 and push r5 and r6 down.
  project.table.SetSelected(5, true);

  ASSERT_TRUE(PasteRows(project, OwnClipboardText(source)).ok());

  std::vector<std::string> comments;
  for (int row = 1; row <= project.table.row_count(); ++row) {
    comments.emplace_back(project.table.Cell(row, Table::kCommentColumn));
  }
  EXPECT_EQ(comments, (std::vector<std::string>{"r1", "r2", "r3", "r4", "p1",
                                                "p2", "p3", "r5", "r6"}));
}

TEST(ClipboardForms, PasteRefusesOtherColumnsOrNotationFamily) {
  Table source;
  source.AddExtraColumn({"Size:", "", true, 100});
  AppendRowText(
      source, {"N=P,M=" + kLinearMark, " 10.00", "120.00", "Linear", "1:", ""});
  source.SetSelected(1, true);
  const std::string own = OwnClipboardText(source);
  // The two refusal texts, used below as expected messages.
  const std::string columns = kColumnsDifferMessage;
  const std::string format = kInputFormatDifferMessage;
  EXPECT_EQ(
      columns,
      "Data properties columns of source and destination project differ!");
  EXPECT_EQ(format,
            "Data input format of source and destination project differ!");

  struct Case {
    const char* what;
    const char* header;  // of the destination's extra column; null: none
    core::Notation notation;
    std::vector<std::string> messages;
  } cases[] = {
      {"same columns and family", "Size:", core::Notation::kPoleDistance, {}},
      {"other header", "Site:", core::Notation::kPoleDistance, {columns}},
      {"no extra column", nullptr, core::Notation::kPoleDistance, {columns}},
      {"other family", "Size:", core::Notation::kClar, {format}},
      {"both", "Site:", core::Notation::kStrikeDip, {columns, format}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchProject scratch;
    Project& project = scratch.project;
    if (c.header != nullptr) {
      project.table.AddExtraColumn({c.header, "", true, 100});
    }
    project.NotationExecute(c.notation);
    const CommandResult result = PasteRows(project, own);
    std::vector<std::string> messages;
    for (const CommandMessage& m : result.messages) {
      EXPECT_EQ(m.kind, MessageKind::kInformation);
      messages.push_back(m.status.message());
    }
    EXPECT_EQ(messages, c.messages);
    // A refused paste adds no row and leaves modified false, yet still records a "Paste" undo
    // step.
    EXPECT_EQ(project.table.row_count(), c.messages.empty() ? 1 : 0);
    EXPECT_EQ(project.modified, c.messages.empty());
    EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Paste"});
  }
}

TEST(ClipboardForms, PasteOfOtherTextPastesNothing) {
  // Texts without a valid count, with a count but no row, with a count too large for an integer or
  // with a NUL row must all leave the table and the modified flag unchanged.
  for (const std::string& text : std::vector<std::string>{
           "", "hello world", "6", "6\r\n", "6\r\nComment:\r\n",
           "abc\r\nx\r\ny",
           "99999999999999999999999\r\nComment:\r\nN=C\t1\t2\r\n",
           std::string("6\r\nComment:\r\n\0\r\n", 17)}) {
    SCOPED_TRACE(text);
    Project project;
    AppendRowText(project.table, ClarLinear("1.00", "2.00"));
    const std::vector<RowText> before = AllRows(project.table);
    PasteRows(project, text);
    EXPECT_EQ(AllRows(project.table), before);
    EXPECT_FALSE(project.modified);
  }
}

TEST(ClipboardForms, PasteFillsMissingFieldsWithEmptyCells) {
  Project project;
  project.table.AddExtraColumn({"Size:", "", true, 100});
  const CommandResult result =
      PasteRows(project, "7\r\nComment:\tSize:\r\nN=C\t\" 1.00\"\t2.00\r\n");
  ASSERT_TRUE(result.ok()) << result.status().message();
  ASSERT_EQ(project.table.row_count(), 1);
  EXPECT_EQ(RowTextOf(project.table, 1),
            (RowText{"N=C", "1.00", "2.00", "", "", ""}));
  EXPECT_EQ(project.table.Cell(1, 7), "");
}

// Equal-angle chart radius of a centre distance of 45 degrees:
// tan(22.5 deg) = sqrt(2) - 1.
constexpr double kRadius45 = 0.41421356237309503;

// PasteItemAt takes the chart angle and the equal-angle radius and rewrites the copied row's
// angles for that point. Type, group, comment and notation marker are kept, so a strike/dip row
// pasted into a Clar project stays strike/dip, with strike 120 and dip direction SW.
TEST(ClipboardForms, PasteItemAtTurnsTheRowToTheChartPosition) {
  // Chart angle 30, centre distance 45: in the lower hemisphere the
  // direction (30, 135), pointing down; in upper and lower (30, 45).
  struct Case {
    const char* what;
    RowText copied;
    core::Notation notation;
    RowText pasted;
  } cases[] = {
      {"Clar Linear: trend 30, plunge 45", ClarLinear(" 10.00", " 10.00", "L"),
       core::Notation::kClar, ClarLinear(" 30.00", " 45.00", "L")},
      {"Clar Planar: upward normal 210 / 45",
       ClarPlanar(" 10.00", " 10.00", "P"), core::Notation::kClar,
       ClarPlanar("210.00", " 45.00", "P")},
      {"strike/dip Planar: dip direction 210 is SW, strike 120",
       {"N=S,DipDir=N,M=" + kPlanarMark, " 80.00", " 40.00", "Planar",
        "1:", ""},
       core::Notation::kClar,
       {"N=S,DipDir=SW,M=" + kPlanarMark, "120.00", " 45.00", "Planar",
        "1:", ""}},
      {"pole distance: phi and rho as they are",
       {"N=P,M=" + kLinearMark, " 10.00", "120.00", "Linear", "1:", ""},
       core::Notation::kPoleDistance,
       {"N=P,M=" + kLinearMark, " 30.00", " 45.00", "Linear", "1:", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table source;
    source.SetSelected(AppendRowText(source, c.copied), true);
    ScratchProject scratch;
    Project& project = scratch.project;
    project.NotationExecute(c.notation);
    AppendRowText(project.table, ClarLinear("1.00", "2.00"));

    // The destination's existing row is not selected, so the new row is appended as row 2.
    const CommandResult result =
        PasteItemAt(project, OwnClipboardText(source), 30.0, kRadius45);

    ASSERT_TRUE(result.ok()) << result.status().message();
    ASSERT_EQ(project.table.row_count(), 2);
    EXPECT_EQ(RowTextOf(project.table, 2), c.pasted);
    EXPECT_TRUE(project.modified);
    EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Paste item at"});
  }
}

TEST(ClipboardForms, PasteItemAtStopsOnOtherFamilyOrCorruptRow) {
  Table source;
  // A plunge of 95 is refused below as corrupt data.
  source.SetSelected(AppendRowText(source, ClarLinear(" 10.00", " 95.00")),
                     true);
  const std::string corrupt = OwnClipboardText(source);

  ScratchProject other_family;
  other_family.project.NotationExecute(core::Notation::kPoleDistance);
  // In a project of another notation family the paste does nothing and reports nothing: the result
  // is ok and no undo step is recorded.
  const CommandResult silent =
      PasteItemAt(other_family.project, corrupt, 30.0, kRadius45);
  EXPECT_TRUE(silent.ok());
  EXPECT_EQ(other_family.project.table.row_count(), 0);
  EXPECT_TRUE(other_family.UndoLabels().empty());

  ScratchProject same_family;
  const CommandResult refused =
      PasteItemAt(same_family.project, corrupt, 30.0, kRadius45);
  // When the family matches, the bad row is read and refused with one warning, and no row is
  // added.
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].kind, MessageKind::kWarning);
  EXPECT_EQ(refused.messages[0].status.message(), "Data corrupt!");
  EXPECT_EQ(same_family.project.table.row_count(), 0);
  EXPECT_FALSE(same_family.project.modified);

  // Text that is not in the own form is ignored without a message.
  EXPECT_TRUE(PasteItemAt(same_family.project, "garbage", 0.0, 0.5).ok());
  EXPECT_EQ(same_family.project.table.row_count(), 0);
}

}  // namespace
}  // namespace vornet::document

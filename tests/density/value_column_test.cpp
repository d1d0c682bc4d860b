/*
 * Tests how a table column is checked before it is used as weights for a weighted density or as
 * contour data. ColumnTable builds a table whose single extra column holds the given cells, and
 * ColumnCells reads them back. Each test passes such a table to CheckValueColumn and compares the
 * ok flag, the memo lines and the cells left in the table. ParseValueCell, which decides whether
 * one cell is a number, is tested on its own, and it accepts a decimal comma as well as a point.
 */
#include "density/value_column.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/table.h"

namespace vornet::density {
namespace {

using document::ExtraColumn;
using document::Table;

// A table whose only extra column (7) is `header` with one row per cell.
Table ColumnTable(const std::string& header,
                  const std::vector<std::string>& cells) {
  Table table;
  ExtraColumn column;
  column.header = header;
  table.AddExtraColumn(column);
  for (const std::string& cell : cells) {
    // AppendRow returns the index of the new row, so each cell lands in its own row.
    const int row = table.AppendRow();
    table.SetCell(row, Table::kFirstExtraColumn, cell);
  }
  return table;
}

std::vector<std::string> ColumnCells(const Table& table) {
  std::vector<std::string> cells;
  // Rows are numbered from 1 to row_count inclusive, so the first appended cell is read first.
  for (int row = 1; row <= table.row_count(); ++row) {
    cells.emplace_back(table.Cell(row, Table::kFirstExtraColumn));
  }
  return cells;
}

TEST(ParseValueCell, AcceptsWhatAFloatReaderAccepts) {
  // Each expected double is exactly representable (1.5, 0.25, 1000 and so on), which lets the loop
  // below compare with EXPECT_EQ instead of a tolerance.
  const struct {
    const char* text;
    double value;
  } numbers[] = {
      {"1.5", 1.5},   {"1,5", 1.5},    {"  2  ", 2.0},  {"-3", -3.0},
      {"+4", 4.0},    {"1e3", 1000.0}, {"2.5E-1", 0.25}, {".5", 0.5},
      {"5.", 5.0},    {"-0,25", -0.25}, {"0", 0.0},
  };
  for (const auto& c : numbers) {
    const std::optional<double> value = ParseValueCell(c.text);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
  // Refused are blank text, words, non-finite or overflowing values such as "1e999", hex, repeated
  // separators, doubled or detached signs, inner spaces, a bare exponent and trailing units;
  // surrounding spaces pass but a leading tab does not.
  const char* const refused[] = {"",     " ",     "abc",    "nan",  "inf",
                                 "-inf", "1e999", "0x10",   "1.2.3", "1,000.5",
                                 "+-1",  "--1",   "++1",    "1 5",  "1e",
                                 "\t1",  "5 kg",  "- 5"};
  for (const char* text : refused) {
    EXPECT_FALSE(ParseValueCell(text).has_value()) << '"' << text << '"';
  }
}

TEST(ValueColumn, CaptionsHeadersAndInitialMemo) {
  EXPECT_EQ(ColumnDialogCaption(ColumnDialogMode::kWeighted),
            "Weighted density");
  EXPECT_EQ(ColumnDialogCaption(ColumnDialogMode::kContourData),
            "Contour data");
  EXPECT_STREQ(kNoColumnSelectedMemo, "No column selected.");

  Table table = ColumnTable("Weight", {});
  ExtraColumn age;
  age.header = "Age";
  table.AddExtraColumn(age);
  // Headers come back in the order the extra columns were added, and a table without extra columns
  // gives an empty list.
  EXPECT_EQ(ValueColumnHeaders(table),
            (std::vector<std::string>{"Weight", "Age"}));
  EXPECT_TRUE(ValueColumnHeaders(Table()).empty());
}

TEST(ValueColumn, BadCellsAreListedAndLeaveTheColumnAlone) {
  // Traced per row: 1 "2" passes, 2 "abc" and 6 "" fail to parse, 3 "0" and 5 "-1" are not above
  // zero, and 4 "1,5" is a valid number.
  const std::vector<std::string> cells = {"2", "abc", "0", "1,5", "-1", ""};
  {
    Table table = ColumnTable("Weight", cells);
    const ValueColumnCheck check = CheckValueColumn(
        table, Table::kFirstExtraColumn, ColumnDialogMode::kWeighted);
    EXPECT_FALSE(check.ok_enabled);
    EXPECT_EQ(check.memo, (std::vector<std::string>{
                              "Column Weight selected.",
                              "Row 2: \"abc\" is not a valid FP number!",
                              "Row 3: \"0\" value <= 0!",
                              "Row 5: \"-1\" value <= 0!",
                              "Row 6: \"\" is not a valid FP number!",
                          }));
    // The check failed, so "1,5" keeps its comma: the column is only rewritten when every cell
    // passes.
    EXPECT_EQ(ColumnCells(table), cells);
  }
  {
    // Contour data takes zero and negative numbers.
    Table table = ColumnTable("Weight", cells);
    const ValueColumnCheck check = CheckValueColumn(
        table, Table::kFirstExtraColumn, ColumnDialogMode::kContourData);
    EXPECT_FALSE(check.ok_enabled);
    // In contour mode only cells that fail to parse are listed, so rows 3 and 5 drop out of the
    // memo.
    EXPECT_EQ(check.memo, (std::vector<std::string>{
                              "Column Weight selected.",
                              "Row 2: \"abc\" is not a valid FP number!",
                              "Row 6: \"\" is not a valid FP number!",
                          }));
  }
}

TEST(ValueColumn, GoodColumnIsRewrittenWithPoints) {
  {
    Table table = ColumnTable("W", {"2", "1,5", " 3e-1"});
    const ValueColumnCheck check = CheckValueColumn(
        table, Table::kFirstExtraColumn, ColumnDialogMode::kWeighted);
    EXPECT_TRUE(check.ok_enabled);
    // A passing column gives a blank line after the selection line; "All values > 0." appears only
    // in weighted mode.
    EXPECT_EQ(check.memo,
              (std::vector<std::string>{"Column W selected.", "",
                                        "All elements are FP numbers.",
                                        "All values > 0."}));
    // Only the comma becomes a point; " 3e-1" keeps its leading space and exponent, so valid cells
    // are not reformatted.
    EXPECT_EQ(ColumnCells(table),
              (std::vector<std::string>{"2", "1.5", " 3e-1"}));
  }
  {
    Table table = ColumnTable("Depth", {"0", "-2,5"});
    const ValueColumnCheck check = CheckValueColumn(
        table, Table::kFirstExtraColumn, ColumnDialogMode::kContourData);
    EXPECT_TRUE(check.ok_enabled);
    EXPECT_EQ(check.memo,
              (std::vector<std::string>{"Column Depth selected.", "",
                                        "All elements are FP numbers."}));
    EXPECT_EQ(ColumnCells(table), (std::vector<std::string>{"0", "-2.5"}));
  }
}

TEST(ValueColumn, ColumnThatIsNoExtraColumnSelectsNothing) {
  // Column 0, the comment column and 8, which lies past the single extra column at 7, are not
  // extra columns and yield only the no-column memo.
  for (const int column : {0, Table::kCommentColumn, 8}) {
    Table table = ColumnTable("W", {"1", "2"});
    const ValueColumnCheck check =
        CheckValueColumn(table, column, ColumnDialogMode::kWeighted);
    EXPECT_FALSE(check.ok_enabled) << column;
    EXPECT_EQ(check.memo, (std::vector<std::string>{"No column selected."}))
        << column;
  }
}

}  // namespace
}  // namespace vornet::density

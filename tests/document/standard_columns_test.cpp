#include "document/standard_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornet::document {
namespace {

const std::vector<StandardColumn> kLines = {
    {" Grain size: ", " medium ", " extra large ", "large", "  "},
    {"'Colour'", "red", "green"},
    {"Locality:"},
};

TEST(StandardColumns, ChoicesAreTheTrimmedHeadersAfterAnEmptyEntry) {
  EXPECT_EQ(
      StandardColumnChoices(kLines),
      (std::vector<std::string>{"", "Grain size:", "'Colour'", "Locality:"}));
  EXPECT_EQ(StandardColumnChoices({}), std::vector<std::string>{""});
}

TEST(StandardColumns, ChoosingFillsTheAddPage) {
  ColumnFields fields{"old", "old", {"old"}, true, 200};
  ApplyStandardColumn(kLines, "Grain size:", fields);
  // Header and default as they stand, options trimmed; the blank entry
  // gives no option. Width and restriction are not part of a line.
  EXPECT_EQ(
      fields,
      (ColumnFields{
          " Grain size: ", " medium ", {"extra large", "large"}, true, 200}));

  // The choice shows the quotes; the match ignores them on both sides.
  ApplyStandardColumn(kLines, "'Colour'", fields);
  EXPECT_EQ(fields.header, "'Colour'");
  EXPECT_EQ(fields.default_content, "red");
  EXPECT_EQ(fields.options, std::vector<std::string>{"green"});

  ApplyStandardColumn(kLines, "Locality:", fields);
  EXPECT_EQ(fields.header, "Locality:");
  EXPECT_EQ(fields.default_content, "");
  EXPECT_TRUE(fields.options.empty());

  // The empty entry, or a name no line has, only clears the fields.
  for (const char* choice : {"", "Unknown"}) {
    ApplyStandardColumn(kLines, choice, fields);
    EXPECT_EQ(fields, (ColumnFields{"", "", {}, true, 200})) << choice;
  }
}

TEST(StandardColumns, GridHasRoomForOneMoreColumnAndRow) {
  StandardColumnGrid grid(kLines);
  // Fixed row and column, three lines plus one empty column; five entries
  // of the longest line plus one empty row.
  EXPECT_EQ(grid.column_count(), 5);
  EXPECT_EQ(grid.row_count(), 7);
  EXPECT_EQ(grid.Cell(0, 0), "");
  EXPECT_EQ(grid.Cell(0, 1), "Column 1:");
  EXPECT_EQ(grid.Cell(0, 4), "Column 4:");
  const char* names[] = {"Header:",   "Default:",  "Option 1:",
                         "Option 2:", "Option 3:", "Option 4:"};
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(grid.Cell(row, 0), names[row - 1]);
  }
  EXPECT_EQ(grid.Cell(1, 2), "'Colour'");
  EXPECT_EQ(grid.Cell(3, 2), "green");
  EXPECT_EQ(grid.Cell(4, 2), "");
  EXPECT_EQ(grid.Cell(1, 4), "");

  grid.Select(2, 2);  // inside: nothing grows
  EXPECT_EQ(grid.column_count(), 5);
  EXPECT_EQ(grid.row_count(), 7);
  grid.Select(6, 4);  // last row and last column: both grow
  EXPECT_EQ(grid.column_count(), 6);
  EXPECT_EQ(grid.row_count(), 8);
  EXPECT_EQ(grid.Cell(0, 5), "Column 5:");
  EXPECT_EQ(grid.Cell(7, 0), "Option 5:");

  // An empty file gives one empty column with the header row only.
  StandardColumnGrid empty;
  EXPECT_EQ(empty.column_count(), 2);
  EXPECT_EQ(empty.row_count(), 2);
  EXPECT_TRUE(empty.Lines().empty());
}

TEST(StandardColumns, SaveWritesNamedColumnsWithoutSeparatorsInEntries) {
  StandardColumnGrid grid(kLines);
  grid.Select(1, 4);  // a new column 5 opens
  grid.SetCell(1, 4, "Rock;type");
  grid.SetCell(2, 4, "gra;nite");
  grid.Select(6, 4);             // the last row: a row 7 opens
  grid.SetCell(6, 4, "basalt");  // after three empty option rows
  grid.SetCell(1, 3, "");        // a column without header is dropped
  grid.SetCell(2, 3, "orphan");
  grid.SetCell(2, 2, "");  // an empty default is still written

  EXPECT_EQ(grid.Lines(),
            (std::vector<StandardColumn>{
                {" Grain size: ", " medium ", " extra large ", "large", "  "},
                {"'Colour'", "", "green"},
                {"Rocktype", "granite", "basalt"},
            }));
}

TEST(StandardColumns, EditsOutsideTheEditableCellsAreIgnored) {
  StandardColumnGrid grid(kLines);
  grid.SetCell(0, 1, "caption");
  grid.SetCell(1, 0, "name");
  grid.SetCell(9, 9, "far");
  grid.Select(-1, 40);
  EXPECT_EQ(grid.Cell(0, 1), "Column 1:");
  EXPECT_EQ(grid.Cell(1, 0), "Header:");
  EXPECT_EQ(grid.column_count(), 5);
  EXPECT_EQ(grid.row_count(), 7);
  EXPECT_EQ(grid.Lines().size(), 3u);
}

}  // namespace
}  // namespace vornet::document

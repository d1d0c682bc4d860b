/*
 * Tests ConvertNotation, which rewrites rows between strike/dip notation (N=S with a DipDir
 * quadrant) and Clar notation (N=C). MakeTable writes each RowText into columns 0, 2, 3 and 4 of a
 * new row, and Rows reads them back, so a whole table can be compared at once. Rows in other
 * notations, such as pole distance (N=P), stay as they are. A selected-only run touches just the
 * selected rows. A corrupt row among those converted makes the call fail with no row changed.
 */
#include "document/convert_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/printers.h"

namespace vornet::document {
namespace {

// Mark texts of the default mark as a Linear and as a Planar.
const std::string kLinearMark = "M=1000000000000000000400";
const std::string kPlanarMark = "M=1100000000000000000400";

struct RowText {
  std::string record, first, second, type;
  friend bool operator==(const RowText&, const RowText&) = default;
};

void PrintTo(const RowText& r, std::ostream* os) {
  *os << "{" << r.record << " | " << r.first << " | " << r.second << " | "
      << r.type << "}";
}

// Rows are appended in order, so the first RowText becomes row 1; column 1 is left empty.
Table MakeTable(const std::vector<RowText>& rows) {
  Table table;
  for (const RowText& r : rows) {
    const int row = table.AppendRow();
    table.SetCell(row, 0, r.record);
    table.SetCell(row, 2, r.first);
    table.SetCell(row, 3, r.second);
    table.SetCell(row, 4, r.type);
  }
  return table;
}

// Table rows are numbered from 1 to row_count(), not from 0.
std::vector<RowText> Rows(const Table& table) {
  std::vector<RowText> rows;
  for (int row = 1; row <= table.row_count(); ++row) {
    rows.push_back(
        {std::string(table.Cell(row, 0)), std::string(table.Cell(row, 2)),
         std::string(table.Cell(row, 3)), std::string(table.Cell(row, 4))});
  }
  return rows;
}

TEST(ConvertNotation, StrikeDipPlanarToClarAndBack) {
  // Strike 80 dipping N: dip direction 350 (80 + 270), dip 40.
  Table table = MakeTable(
      {{"N=S,DipDir=N," + kPlanarMark, " 80.00", " 40.00", "Planar"}});
  ASSERT_TRUE(ConvertNotation(table, NotationConversion::kStrikeDipToClar,
                              false, render::DefaultMark())
                  .ok());
  EXPECT_EQ(Rows(table), (std::vector<RowText>{{"N=C," + kPlanarMark, "350.00",
                                                " 40.00", "Planar"}}));

  ASSERT_TRUE(ConvertNotation(table, NotationConversion::kClarToStrikeDip,
                              false, render::DefaultMark())
                  .ok());
  // DipDir comes after the existing entries: N, M, DipDir.
  EXPECT_EQ(Rows(table),
            (std::vector<RowText>{{"N=S," + kPlanarMark + ",DipDir=N", " 80.00",
                                   " 40.00", "Planar"}}));
}

TEST(ConvertNotation, LinearsAndOtherNotations) {
  Table table = MakeTable({
      {"N=C," + kLinearMark, "300.00", " 60.00", "Linear"},
      {"N=P," + kLinearMark, " 10.00", "120.00", "Linear"},
      {"N=S,DipDir=N," + kLinearMark, "135.00", " 20.00", "Linear"},
  });
  const std::vector<RowText> before = Rows(table);
  ASSERT_TRUE(ConvertNotation(table, NotationConversion::kClarToStrikeDip,
                              false, render::DefaultMark())
                  .ok());
  // Only row 1, the Clar row, changes; the pole-distance and strike/dip rows keep their cells.
  std::vector<RowText> expected = before;
  // Trend 300 lies in the NW sector; the reduced trend is 300 - 180.
  expected[0] = {"N=S," + kLinearMark + ",DipDir=NW", "120.00", " 60.00",
                 "Linear"};
  EXPECT_EQ(Rows(table), expected);

  // Converting back restores row 1 and also converts row 3, which the first pass skipped as it was
  // already strike/dip.
  ASSERT_TRUE(ConvertNotation(table, NotationConversion::kStrikeDipToClar,
                              false, render::DefaultMark())
                  .ok());
  expected[0] = {"N=C," + kLinearMark, "300.00", " 60.00", "Linear"};
  // Reduced trend 135 plunging N: trend -45, written as 315.
  expected[2] = {"N=C," + kLinearMark, "315.00", " 20.00", "Linear"};
  EXPECT_EQ(Rows(table), expected);
}

TEST(ConvertNotation, SelectedRowsOnly) {
  Table table = MakeTable({
      {"N=C," + kPlanarMark, "350.00", " 40.00", "Planar"},
      {"N=C," + kPlanarMark, "350.00", " 40.00", "Planar"},
      {"N=C", " 10.00", " 95.00", "Planar"},  // corrupt but not selected
  });
  // Only row 2 is selected. Row 3's second angle of 95 is outside the Clar range, yet it must not
  // stop the run because it is not converted.
  table.SetSelected(2, true);
  ASSERT_TRUE(ConvertNotation(table, NotationConversion::kClarToStrikeDip, true,
                              render::DefaultMark())
                  .ok());
  EXPECT_EQ(table.Cell(1, 0), "N=C," + kPlanarMark);
  EXPECT_EQ(table.Cell(2, 0), "N=S," + kPlanarMark + ",DipDir=N");
  // Dip direction 350 goes back to strike 80 dipping N, as in the first test.
  EXPECT_EQ(table.Cell(2, 2), " 80.00");
}

TEST(ConvertNotation, CorruptRowChangesNothing) {
  Table table = MakeTable({
      {"N=C," + kPlanarMark, "350.00", " 40.00", "Planar"},
      {"N=P", " 10.00", "195.00", "Planar"},  // rho beyond 180
      {"N=C," + kPlanarMark, " 20.00", " 40.00", "Planar"},
  });
  const std::vector<RowText> before = Rows(table);
  // Starts at -1 so the check proves the call wrote it; row 2 is the N=P row with rho 195.
  int failed_row = -1;
  EXPECT_EQ(ConvertNotation(table, NotationConversion::kClarToStrikeDip, false,
                            render::DefaultMark(), &failed_row),
            core::Status(core::StatusCode::kCorrupt, "Data corrupt!"));
  EXPECT_EQ(failed_row, 2);
  // Row 1 comes before the corrupt row, yet it is unchanged too, so no earlier conversion is kept
  // after a failure.
  EXPECT_EQ(Rows(table), before);
}

}  // namespace
}  // namespace vornet::document

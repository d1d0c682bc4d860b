/*
 * Tests CollectPlotItems, which turns each table row into a plot item in table order. Each item
 * carries a phi/rho direction, axis, planar and selected flags, and its mark. A single row that
 * fails decoding makes the status Corrupt and empties the list.
 */
#include "document/plot_items.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/printers.h"

namespace vornet::document {
namespace {

// Tolerance, in degrees, for comparing phi and rho.
constexpr double kTolDeg = 1e-9;

// Appends a row and fills its record, both angle cells and the type cell; the row number AppendRow
// returns counts from 1.
void AddRow(Project& project, const std::string& record,
            const std::string& first, const std::string& second,
            const std::string& type) {
  Table& table = project.table;
  const int row = table.AppendRow();
  table.SetCell(row, Table::kRecordColumn, record);
  table.SetCell(row, Table::kFirstAngleColumn, first);
  table.SetCell(row, Table::kSecondAngleColumn, second);
  table.SetCell(row, Table::kTypeColumn, type);
}

TEST(PlotItems, RowsInTableOrder) {
  Project project;
  // A red circle mark (symbol 3, Planar, fill and line 000000FF).
  AddRow(project, "N=C,M=31000000FF000000FF0400", " 120.00", " 45.00",
         "Planar");
  // Strike 135 with the line plunging "N": trend -45, i.e. 315.
  AddRow(project, "N=S,DipDir=N,M=1000000000000000000400", " 135.00", " 30.00",
         "Linear");
  AddRow(project, "N=P,M=1000000000000000000400", "  10.00", " 120.00",
         "Linear");
  // Rows count from 1, so this selects only the third, pole distance row.
  project.table.SetSelected(3, true);

  const PlotItemsResult result = CollectPlotItems(project);
  ASSERT_TRUE(result.status.ok());
  ASSERT_EQ(result.items.size(), 3u);

  const render::PlotItem& plane = result.items[0];
  // A Clar Planar keeps its dip direction and dip as phi and rho: 120/45 stays 120/45.
  EXPECT_NEAR(plane.direction.phi, 120, kTolDeg);
  EXPECT_NEAR(plane.direction.rho, 45, kTolDeg);
  EXPECT_TRUE(plane.axis);
  EXPECT_TRUE(plane.planar);
  EXPECT_FALSE(plane.selected);
  EXPECT_EQ(plane.mark.symbol, 3);
  EXPECT_EQ(plane.mark.fill_colour, render::kRed);

  const render::PlotItem& line = result.items[1];
  EXPECT_NEAR(line.direction.phi, 315, kTolDeg);
  // A Linear plunge of 30 gives rho 120, that is 90 plus the plunge.
  EXPECT_NEAR(line.direction.rho, 120, kTolDeg);
  EXPECT_TRUE(line.axis);
  EXPECT_FALSE(line.planar);

  const render::PlotItem& vector = result.items[2];
  EXPECT_NEAR(vector.direction.phi, 10, kTolDeg);
  EXPECT_NEAR(vector.direction.rho, 120, kTolDeg);
  EXPECT_FALSE(vector.axis);  // notation "P": a directed vector
  EXPECT_TRUE(vector.selected);
}

TEST(PlotItems, CorruptRowEmptiesTheList) {
  Project project;
  AddRow(project, "N=C,M=1000000000000000000400", " 120.00", " 45.00",
         "Planar");
  AddRow(project, "N=C,M=1000000000000000000400", " 120.00", " 95.00",
         "Linear");  // a Clar dip above 90
  // A dip of 95 is out of range for Clar, and this one bad row also discards the item already
  // built from row 1.
  const PlotItemsResult result = CollectPlotItems(project);
  EXPECT_EQ(result.status.code(), core::StatusCode::kCorrupt);
  EXPECT_EQ(result.status.message(), "Data corrupt!");
  EXPECT_TRUE(result.items.empty());
}

TEST(PlotItems, EmptyTable) {
  // An empty table is not an error; it simply yields no items.
  const PlotItemsResult result = CollectPlotItems(Project{});
  EXPECT_TRUE(result.status.ok());
  EXPECT_TRUE(result.items.empty());
}

}  // namespace
}  // namespace vornet::document

/*
 * Builds a listing from a two-row table and checks that each listing row carries its cell texts,
 * its mark and, for strike/dip records only, the dip quadrant named in the record.
 */
#include "document/table_listing_source.h"

#include <gtest/gtest.h>

#include "document/command_fixture.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::document {
namespace {

using testing::AppendRowText;

TEST(TableListingSource, RowsCarryTheirCellsMarkAndStrikeDipQuadrant) {
  Project project;
  Table& table = project.table;
  render::Mark triangle;
  triangle.symbol = 5;
  triangle.item_type = 1;
  // The record names strike/dip notation with dip quadrant NW and holds the triangle mark, which
  // the listing must read back.
  AppendRowText(table,
                {"N=S,DipDir=NW,M=" + render::MarkToText(triangle), " 20.00",
                 " 30.00", "Planar", render::MarkToText(triangle), "bedding"});
  AppendRowText(table, {"N=C", "120.00", " 45.00", "Linear", "", ""});
  render::Mark fallback;
  fallback.symbol = 9;

  const render::ListingTable listing =
      ListingTableOf(table, "field.txt", fallback);
  EXPECT_EQ(listing.caption, "field.txt");
  ASSERT_EQ(listing.headers.size(),
            static_cast<std::size_t>(table.column_count()));
  // Listing headers are offset by one from Table::Header, so index 1 holds the text of column 2.
  EXPECT_EQ(listing.headers[1], table.Header(2));
  EXPECT_EQ(listing.column_widths, table.ColumnWidths());
  ASSERT_EQ(listing.rows.size(), 2u);

  const render::ListingRow& strike_dip = listing.rows[0];
  EXPECT_TRUE(strike_dip.strike_dip);
  EXPECT_EQ(strike_dip.dip_quadrant, "NW");
  EXPECT_EQ(strike_dip.mark, triangle);
  EXPECT_EQ(strike_dip.cells[1], " 20.00");
  EXPECT_EQ(strike_dip.cells[5], "bedding");

  // This record has no mark, so the listing falls back to the mark passed to ListingTableOf.
  const render::ListingRow& clar = listing.rows[1];
  EXPECT_FALSE(clar.strike_dip);
  EXPECT_EQ(clar.mark, fallback);  // the record holds no mark
  EXPECT_EQ(clar.cells[3], "Linear");
}

}  // namespace
}  // namespace vornet::document

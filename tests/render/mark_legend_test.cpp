/*
 * CountMarkForLegend folds marks into a list of entries keyed by symbol, item type, fill and line
 * colour, adding to a matching entry's count or appending a new entry, while size and vector flag
 * play no part.
 */
#include "render/mark_legend.h"

#include <gtest/gtest.h>

#include <vector>

namespace vornet::render {
namespace {

TEST(MarkLegend, CountsByKeyOfSymbolTypeAndColours) {
  Mark cross;  // symbol 1, Linear, black
  Mark big_cross = cross;
  big_cross.size = 9;  // size is not part of the key
  big_cross.vector = true;
  Mark planar_cross = cross;
  planar_cross.item_type = 1;
  Mark red_cross = cross;
  red_cross.line_colour = kRed;

  std::vector<MarkLegendEntry> legend;
  for (const Mark& mark : {cross, planar_cross, big_cross, red_cross, cross}) {
    CountMarkForLegend(legend, mark);
  }
  const std::vector<MarkLegendEntry> expected = {
      {1, 0, kBlack, kBlack, 3},
      {1, 1, kBlack, kBlack, 1},
      {1, 0, kBlack, kRed, 1},
  };
  EXPECT_EQ(legend, expected);
}

}  // namespace
}  // namespace vornet::render

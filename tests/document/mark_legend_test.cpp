/*
 * Checks that CountMarkForLegend folds marks into legend entries keyed by symbol, item type and
 * both colours, so size and the vector flag don't split an entry.
 */
#include "document/mark_legend.h"

#include <gtest/gtest.h>

#include <vector>

namespace vornet::document {
namespace {

TEST(MarkLegend, CountsByKeyOfSymbolTypeAndColours) {
  render::Mark cross;  // symbol 1, Linear, black
  render::Mark big_cross = cross;
  big_cross.size = 9;  // size is not part of the key
  big_cross.vector = true;
  render::Mark planar_cross = cross;
  planar_cross.item_type = 1;
  render::Mark red_cross = cross;
  red_cross.line_colour = render::kRed;

  // Three marks share the plain cross key and count 3; the planar and red crosses each open their
  // own entry, kept in the order first seen.
  std::vector<MarkLegendEntry> legend;
  for (const render::Mark& mark :
       {cross, planar_cross, big_cross, red_cross, cross}) {
    CountMarkForLegend(legend, mark);
  }
  const std::vector<MarkLegendEntry> expected = {
      {1, 0, render::kBlack, render::kBlack, 3},
      {1, 1, render::kBlack, render::kBlack, 1},
      {1, 0, render::kBlack, render::kRed, 1},
  };
  EXPECT_EQ(legend, expected);
}

}  // namespace
}  // namespace vornet::document

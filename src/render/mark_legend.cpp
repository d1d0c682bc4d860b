/*
 * Tallies plotted marks into legend entries: a linear scan finds the entry matching symbol, item
 * type, fill and line colour and increments it, or appends a new entry with count 1.
 */
#include "render/mark_legend.h"

namespace vornet::render {

void CountMarkForLegend(std::vector<MarkLegendEntry>& legend,
                        const Mark& mark) {
  for (MarkLegendEntry& entry : legend) {
    if (entry.symbol == mark.symbol && entry.item_type == mark.item_type &&
        entry.fill_colour == mark.fill_colour &&
        entry.line_colour == mark.line_colour) {
      ++entry.count;
      return;
    }
  }
  legend.push_back(
      {mark.symbol, mark.item_type, mark.fill_colour, mark.line_colour, 1});
}

}  // namespace vornet::render

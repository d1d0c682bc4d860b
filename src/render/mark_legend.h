#ifndef VORNET_RENDER_MARK_LEGEND_H_
#define VORNET_RENDER_MARK_LEGEND_H_

#include <cstdint>
#include <vector>

#include "render/colour.h"
#include "render/mark.h"

namespace vornet::render {

// One line of a stereogram's mark legend: the items plotted with one kind
// of mark, told apart by symbol, item type, fill colour and line colour
// (size, border and the options do not make a new entry).
struct MarkLegendEntry {
  std::uint8_t symbol = 0;
  std::uint8_t item_type = 0;  // 0 Linear, 1 Planar
  Colour fill_colour = kBlack;
  Colour line_colour = kBlack;
  int count = 0;

  friend bool operator==(const MarkLegendEntry&,
                         const MarkLegendEntry&) = default;
};

// Counts one plotted item: adds 1 to the entry with the mark's key, or
// appends an entry with count 1 (entries keep the order in which their
// marks were first met). The plot clears the legend before it decodes the
// rows.
void CountMarkForLegend(std::vector<MarkLegendEntry>& legend, const Mark& mark);

}  // namespace vornet::render

#endif  // VORNET_RENDER_MARK_LEGEND_H_

#ifndef VORNET_DOCUMENT_MARK_LEGEND_H_
#define VORNET_DOCUMENT_MARK_LEGEND_H_

#include <cstdint>
#include <vector>

#include "render/colour.h"
#include "render/mark.h"

namespace vornet::document {

// One line of a stereogram's mark legend: the items plotted with one kind
// of mark, told apart by symbol, item type, fill colour and line colour
// (size, border and the options do not make a new entry).
struct MarkLegendEntry {
  std::uint8_t symbol = 0;
  std::uint8_t item_type = 0;  // 0 Linear, 1 Planar
  render::Colour fill_colour = render::kBlack;
  render::Colour line_colour = render::kBlack;
  int count = 0;

  friend bool operator==(const MarkLegendEntry&,
                         const MarkLegendEntry&) = default;
};

// Counts one plotted item: adds 1 to the entry with the mark's key, or
// appends an entry with count 1 (entries keep the order in which their
// marks were first met). The plot clears the legend before it decodes the
// rows.
void CountMarkForLegend(std::vector<MarkLegendEntry>& legend,
                        const render::Mark& mark);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_MARK_LEGEND_H_

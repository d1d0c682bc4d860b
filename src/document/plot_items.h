#ifndef VORNET_DOCUMENT_PLOT_ITEMS_H_
#define VORNET_DOCUMENT_PLOT_ITEMS_H_

#include <vector>

#include "core/status.h"
#include "document/project.h"
#include "render/plot_item.h"

namespace vornet::document {

struct PlotItemsResult {
  // kCorrupt with "Data corrupt!" when a row cannot be decoded; the items
  // are then empty and the caller clears the chart.
  core::Status status;
  std::vector<render::PlotItem> items;  // one per row, table order
};

// The rows of the project's table as the stereogram plots them, decoded
// with the project's projection and default mark. Directions are
// normalised (phi in [0, 360), rho in [0, 180]); an item is an axis unless
// its notation is "P"; `planar` is column 4 reading "Planar"; `selected`
// is the row's selected flag.
PlotItemsResult CollectPlotItems(const Project& project);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_PLOT_ITEMS_H_

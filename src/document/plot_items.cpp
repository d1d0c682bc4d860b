#include "document/plot_items.h"

#include "core/notation.h"
#include "core/spherical.h"
#include "document/decode_item.h"

namespace vornet::document {

PlotItemsResult CollectPlotItems(const Project& project) {
  PlotItemsResult result;
  const Table& table = project.table;
  const int rows = table.row_count();
  result.items.reserve(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    DecodedItem decoded =
        DecodeItem(table, row, project.projection, project.default_mark);
    if (!decoded.status.ok()) {
      // A corrupt row is never drawn, and neither is anything else: the
      // chart is cleared as the message is shown.
      result.status = decoded.status;
      result.items.clear();
      return result;
    }
    render::PlotItem& item = result.items.emplace_back();
    // Strike/dip rows decode to azimuths down to -90, rows without a known
    // notation to unchecked numbers; the plot works on normalised ones.
    item.direction = core::NormalizePhiRho(decoded.direction);
    item.mark = decoded.mark;
    item.axis = decoded.notation != core::Notation::kPoleDistance;
    item.planar = table.Cell(row, 4) == "Planar";
    item.selected = table.IsSelected(row);
  }
  return result;
}

}  // namespace vornet::document

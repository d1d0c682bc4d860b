/*
 * Turns a point dragged on the stereogram into a sphere direction and selects the table rows whose
 * decoded items fall within a small circle of a given opening. In axis notations the circle around
 * the opposite direction counts as well. After the rows are marked, the panel is reloaded from the
 * selection.
 */
#include "document/circle_selection.h"

#include "core/spherical.h"
#include "document/decode_item.h"
#include "document/entry_commands.h"

namespace vornet::document {

core::Direction CircleDirectionOf(double chart_angle, double theta,
                                  core::Hemisphere hemisphere) {
  if (hemisphere == core::Hemisphere::kLower) {
    // In the lower view, theta 30 becomes 150.
    return {chart_angle, 180.0 - theta};
  }
  return {chart_angle, theta};
}

void SelectInCircle(Project& project, core::Direction centre, double opening,
                    bool adding) {
  Table& table = project.table;
  // Every notation except pole distance treats items as axes.
  const bool axes = project.notation != core::Notation::kPoleDistance;
  const core::Direction opposite = core::OppositeDirection(centre);
  for (int row = 1; row <= table.row_count(); ++row) {
    // The row is cleared before it is decoded, so rows that fail to decode end deselected unless
    // adding.
    if (!adding) table.SetSelected(row, false);
    const DecodedItem item =
        DecodeItem(table, row, project.projection, project.default_mark);
    if (!item.status.ok()) continue;
    const bool inside =
        core::AngleBetween(item.direction, centre) <= opening ||
        (axes && core::AngleBetween(item.direction, opposite) <= opening);
    if (inside) table.SetSelected(row, true);
  }
  SelectionChanged(project);
}

}  // namespace vornet::document

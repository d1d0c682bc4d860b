#ifndef VORNET_RENDER_PLOT_ITEM_H_
#define VORNET_RENDER_PLOT_ITEM_H_

#include "core/direction.h"
#include "render/mark.h"

namespace vornet::render {

// What the stereogram needs of one table row, in table order. Built by the
// document from the decoded row, so that the renderer never reads the
// table itself.
struct PlotItem {
  // (phi, rho) in degrees: phi in [0, 360), rho in [0, 180] from the zenith.
  // A Linear is its downward direction, a Planar its upward normal.
  core::Direction direction;
  Mark mark;
  // An axis (notations "C" and "S") has two real ends and is drawn at
  // whichever lies in the hemisphere shown; a directed vector (notation
  // "P") only at its own end.
  bool axis = true;
  // Column 4 reads "Planar": the row can be the partner plane of a
  // displacement vector below it. The mark's item type is not used for
  // this.
  bool planar = false;
  // The row is selected in the table (highlighted while a circle-selection
  // tool is active).
  bool selected = false;

  friend bool operator==(const PlotItem&, const PlotItem&) = default;
};

}  // namespace vornet::render

#endif  // VORNET_RENDER_PLOT_ITEM_H_

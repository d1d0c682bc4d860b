#ifndef VORNET_DOCUMENT_POINTER_ADD_H_
#define VORNET_DOCUMENT_POINTER_ADD_H_

#include "core/direction.h"
#include "document/command_result.h"
#include "document/project.h"

namespace vornet::document {

// Adding items at positions picked on the stereogram: at the pointer (the
// menu position M), at the press point P1, or at P3, the pole of the great
// circle through P1 and P2. Positions are display coordinates: phi the
// chart angle, rho the centre distance theta (degrees).

// Undo label of one pointer add.
inline constexpr char kAddDataLabel[] = "Add data";

enum class PointerAdd {
  kLinear,              // "linear" / "linear (P2)": Linear at M
  kLinearP3,            // "linear (P3)"
  kPlanar,              // "planar" / "planar (P2)": Planar with pole at M
  kPlanarDipDirection,  // "planar (dip direction)": dip line at M
  kPlanarP3,            // "planar (P3)"
  kLinearP2PlanarP3,    // Planar at P3, then Linear at M
  kLinearP1P2PlanarP3,  // Planar at P3, Linear at M, Linear at P1
};

struct PointerPositions {
  core::Direction m;      // the menu position
  double m_radius = 0.0;  // its chart radius: nothing is added beyond 1
  core::Direction p1;
  core::Direction p3;
};

// One entry, one undo step: the snapshot "Add data" is taken first and
// the single adds inside take none of their own. Nothing happens when M
// lies outside the primitive. With `great_circle` (the entries ending in
// "with great circle") each Planar gets the great circle (entry 90) and
// the circles flag in current_mark before it is added.
//
// Adding one item at (a, d): the panel type becomes Linear or Planar
// (ChangePanelType); rho = 180 - d in the lower view, else d; the fields
// take azimuth and dip in the input notation (Clar: NormalizeOrientation;
// strike/dip: StrikeQuadrant with its quadrant button; azimuth / pole
// distance: phi and rho) rounded to 9 decimals, the comment is cleared,
// the item is added, and both fields go back to "0".
CommandResult AddAtPointer(Project& project, PointerAdd entry,
                           bool great_circle,
                           const PointerPositions& positions);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_POINTER_ADD_H_

#ifndef VORNET_CRYSTAL_SYMMETRY_ELEMENTS_H_
#define VORNET_CRYSTAL_SYMMETRY_ELEMENTS_H_

#include <string_view>
#include <vector>

#include "crystal/structure.h"

namespace vornet::crystal {

// The symmetry elements that "Add symmetry elements" draws for each of the
// 45 point-group settings: axes as symmetry-equivalent directions and
// mirror planes as symmetry-equivalent planes, each with a fixed mark.

enum class SymmetryElement {
  kFourFold,
  kMirror,
  kTwoFold,
  kThreeFold,
  kMinusFour,
  kMinusThree,
  kMinusSix,
  kSixFold,
};

// The mark text (render/mark.h form) of an element: axes are blue
// symbols of size 10 (4: diamond, 2: spindle, 3: triangle, 6: hexagon;
// the inversion axes -4, -3, -6 with white fill), a mirror plane is drawn
// as its great circle in red without symbol.
std::string_view SymmetryElementMarkText(SymmetryElement element);

struct SymmetryElementEntry {
  SymmetryElement element;
  TIndex indices;
  bool plane;  // mirror planes are planes; axes are directions
};

// The elements of point group `point_group` (0..44) in the order they
// are appended; none for 1, -1 and for an index outside 0..44.
std::vector<SymmetryElementEntry> SymmetryElementsOf(int point_group);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_SYMMETRY_ELEMENTS_H_

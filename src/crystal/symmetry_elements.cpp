/*
 * Holds two fixed tables: the mark text for each kind of symmetry element, and the list of
 * elements drawn for each point-group index. Each entry pairs an element kind with an index triple
 * and a plane flag, which the Mirror helper always sets and Axis never does, so mirrors go out as
 * planes and axes as directions. Lists are returned by value in their append order.
 */
#include "crystal/symmetry_elements.h"

#include <string_view>
#include <vector>

namespace vornet::crystal {

std::string_view SymmetryElementMarkText(SymmetryElement element) {
  // The switch names every enumerator; the empty string after it is returned only for a value
  // outside the enum.
  switch (element) {
    case SymmetryElement::kFourFold:
      return "5000FF000000FF00000A00";
    case SymmetryElement::kMirror:
      return "01000000000000000004010000FF00000000000FF00015A";
    case SymmetryElement::kTwoFold:
      return "A000FF000000FF00000A00";
    case SymmetryElement::kThreeFold:
      return "6000FF000000FF00000A00";
    case SymmetryElement::kMinusFour:
      return "D000FFFFFF00FF00000A00";
    case SymmetryElement::kMinusThree:
      return "C000FFFFFF00FF00000A00";
    case SymmetryElement::kMinusSix:
      return "E000FFFFFF00FF00000A00";
    case SymmetryElement::kSixFold:
      return "9000FF000000FF00000A00";
  }
  return "";
}

namespace {

using E = SymmetryElement;

// The triple is kept as given, so [0 0 -1] stays a separate direction from [0 0 1].
SymmetryElementEntry Axis(E element, int u, int v, int w) {
  return {element, {u, v, w}, false};
}
// Takes the indices (h k l) of the mirror plane; the element kind is always kMirror.
SymmetryElementEntry Mirror(int h, int k, int l) {
  return {E::kMirror, {h, k, l}, true};
}

}  // namespace

// Indices 0 and 1, negative values and values above 44 all reach the default and give an empty
// list.
std::vector<SymmetryElementEntry> SymmetryElementsOf(int point_group) {
  switch (point_group) {
    // Some settings list one axis in both senses, here [0 1 0] and [0 -1 0], each as its own
    // entry; others, such as 4 or -3, list a single sense.
    case 2:  // 2, axis b
      return {Axis(E::kTwoFold, 0, 1, 0), Axis(E::kTwoFold, 0, -1, 0)};
    case 3:  // 2, axis c
      return {Axis(E::kTwoFold, 0, 0, 1), Axis(E::kTwoFold, 0, 0, -1)};
    case 4:  // m, axis b
      return {Mirror(0, 1, 0)};
    case 5:  // m, axis c
      return {Mirror(0, 0, 1)};
    case 6:  // 2/m, axis b
      // Axis and mirror of 2/m share the triple [0 1 0]; one is drawn as a direction, the other as
      // a plane.
      return {Axis(E::kTwoFold, 0, 1, 0), Mirror(0, 1, 0)};
    case 7:  // 2/m, axis c
      return {Axis(E::kTwoFold, 0, 0, 1), Mirror(0, 0, 1)};
    case 8:  // 222
      return {Axis(E::kTwoFold, 1, 0, 0), Axis(E::kTwoFold, 0, 1, 0),
              Axis(E::kTwoFold, 0, 0, 1)};
    case 9:  // mm2
      return {Axis(E::kTwoFold, 0, 0, 1), Mirror(1, 0, 0), Mirror(0, 1, 0)};
    case 10:  // mmm
      return {Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 0, 1, 0),
              Axis(E::kTwoFold, 0, 0, 1),
              Mirror(1, 0, 0),
              Mirror(0, 1, 0),
              Mirror(0, 0, 1)};
    case 11:  // 4
      return {Axis(E::kFourFold, 0, 0, 1)};
    case 12:  // -4
      return {Axis(E::kMinusFour, 0, 0, 1), Axis(E::kMinusFour, 0, 0, -1)};
    case 13:  // 4/m
      return {Axis(E::kFourFold, 0, 0, 1), Mirror(0, 0, 1)};
    case 14:  // 422
      // The two kinds of two-fold axis, along [1 0 0] and [1 1 0], get one entry each.
      return {Axis(E::kFourFold, 0, 0, 1), Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 1, 1, 0)};
    case 15:  // 4mm
      return {Axis(E::kFourFold, 0, 0, 1), Axis(E::kFourFold, 0, 0, -1),
              Mirror(1, 0, 0), Mirror(1, 1, 0)};
    case 16:  // -42m
      return {Axis(E::kMinusFour, 0, 0, 1), Mirror(1, 1, 0),
              Axis(E::kTwoFold, 1, 0, 0)};
    case 17:  // -4m2
      return {Axis(E::kMinusFour, 0, 0, 1), Mirror(1, 0, 0),
              Axis(E::kTwoFold, 1, 1, 0)};
    case 18:  // 4/mmm
      return {Axis(E::kFourFold, 0, 0, 1),
              Mirror(1, 0, 0),
              Mirror(1, 1, 0),
              Mirror(0, 0, 1),
              Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 1, 1, 0)};
    case 19:  // 3
      return {Axis(E::kThreeFold, 0, 0, 1), Axis(E::kThreeFold, 0, 0, -1)};
    case 20:  // 3 (Rhomb.)
      return {Axis(E::kThreeFold, 1, 1, 1), Axis(E::kThreeFold, -1, -1, -1)};
    case 21:  // -3
      return {Axis(E::kThreeFold, 0, 0, 1)};
    case 22:  // -3 (Rhomb.)
      return {Axis(E::kThreeFold, 1, 1, 1)};
    case 23:  // 321
      return {Axis(E::kThreeFold, 0, 0, 1), Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 1, 1, 0)};
    case 24:  // 312
      // Against 321 above, the two-fold axes move from [1 0 0] and [1 1 0] to [2 1 0] and [1 2 0].
      return {Axis(E::kThreeFold, 0, 0, 1), Axis(E::kTwoFold, 2, 1, 0),
              Axis(E::kTwoFold, 1, 2, 0)};
    case 25:  // 32 (Rhomb.)
      // The rhombohedral settings put the three-fold axis on [1 1 1] and their two-fold axes and
      // mirrors on [1 -1 0] type triples.
      return {Axis(E::kThreeFold, 1, 1, 1), Axis(E::kTwoFold, 1, -1, 0),
              Axis(E::kTwoFold, -1, 1, 0)};
    case 26:  // 3m1
      return {Axis(E::kThreeFold, 0, 0, 1), Axis(E::kThreeFold, 0, 0, -1),
              Mirror(1, 1, 0)};
    case 27:  // 31m
      return {Axis(E::kThreeFold, 0, 0, 1), Axis(E::kThreeFold, 0, 0, -1),
              Mirror(1, 0, 0)};
    case 28:  // 3m (Rhomb.)
      return {Axis(E::kThreeFold, 1, 1, 1), Axis(E::kThreeFold, -1, -1, -1),
              Mirror(1, -1, 0)};
    case 29:  // -3m1
      return {Axis(E::kThreeFold, 0, 0, 1), Mirror(1, 1, 0),
              Axis(E::kTwoFold, 1, 0, 0)};
    case 30:  // -31m
      return {Axis(E::kThreeFold, 0, 0, 1), Axis(E::kTwoFold, 2, 1, 0),
              Mirror(1, 0, 0)};
    case 31:  // -3m (Rhomb.)
      // Unlike -3 (Rhomb.) above, which lists [1 1 1] once, this setting lists both senses of the
      // three-fold axis.
      return {Axis(E::kThreeFold, 1, 1, 1), Axis(E::kThreeFold, -1, -1, -1),
              Axis(E::kTwoFold, 1, -1, 0), Mirror(1, -1, 0)};
    case 32:  // 6
      return {Axis(E::kSixFold, 0, 0, 1)};
    case 33:  // -6
      return {Axis(E::kMinusSix, 0, 0, 1)};
    case 34:  // 6/m
      return {Axis(E::kSixFold, 0, 0, 1), Mirror(0, 0, 1)};
    case 35:  // 622
      return {Axis(E::kSixFold, 0, 0, 1), Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 2, 1, 0)};
    case 36:  // 6mm
      return {Axis(E::kSixFold, 0, 0, 1), Axis(E::kSixFold, 0, 0, -1),
              Mirror(1, 0, 0), Mirror(1, 1, 0)};
    case 37:  // -6m2
      // -6m2 and -62m swap the triple families: two-fold axes on [2 1 0] and [1 2 0] with the
      // mirror on (1 1 0) here, two-fold axes on [1 0 0] and [1 1 0] with the mirror on (1 0 0)
      // below.
      return {Axis(E::kMinusSix, 0, 0, 1), Axis(E::kTwoFold, 2, 1, 0),
              Axis(E::kTwoFold, 1, 2, 0), Mirror(1, 1, 0)};
    case 38:  // -62m
      return {Axis(E::kMinusSix, 0, 0, 1), Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 1, 1, 0), Mirror(1, 0, 0)};
    case 39:  // 6/mmm
      return {Axis(E::kSixFold, 0, 0, 1),
              Axis(E::kTwoFold, 1, 0, 0),
              Axis(E::kTwoFold, 2, 1, 0),
              Mirror(1, 0, 0),
              Mirror(1, 1, 0),
              Mirror(0, 0, 1)};
    case 40:  // 23
      // The cubic lists hold one triple per kind of axis, such as [1 1 1] and [1 -1 1] for the
      // three-fold axes, not every equivalent axis.
      return {Axis(E::kThreeFold, 1, 1, 1), Axis(E::kThreeFold, 1, -1, 1),
              Axis(E::kTwoFold, 1, 0, 0)};
    case 41:  // m-3
      return {Axis(E::kMinusThree, 1, 1, 1), Axis(E::kTwoFold, 1, 0, 0),
              Mirror(1, 0, 0)};
    case 42:  // 432
      return {Axis(E::kFourFold, 1, 0, 0), Axis(E::kThreeFold, 1, 1, 1),
              Axis(E::kTwoFold, 1, 1, 0)};
    case 43:  // -43m
      return {Axis(E::kMinusFour, 1, 0, 0), Axis(E::kThreeFold, 1, 1, 1),
              Axis(E::kThreeFold, 1, -1, 1), Mirror(1, 1, 0)};
    case 44:  // m-3m
      // m-3m has the axis triples of 432, with its three-fold axis of the inversion kind -3, plus
      // mirrors on (1 1 0) and (1 0 0).
      return {Axis(E::kFourFold, 1, 0, 0), Axis(E::kMinusThree, 1, 1, 1),
              Axis(E::kTwoFold, 1, 1, 0), Mirror(1, 1, 0), Mirror(1, 0, 0)};
    default:
      return {};
  }
}

}  // namespace vornet::crystal

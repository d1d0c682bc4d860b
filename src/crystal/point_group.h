#ifndef VORNET_CRYSTAL_POINT_GROUP_H_
#define VORNET_CRYSTAL_POINT_GROUP_H_

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "crystal/structure.h"

namespace vornet::crystal {

// The 45 point-group settings of the crystal data editor (combo
// `Pointgroup`): the 32 crystallographic point groups, monoclinic groups
// with the unique axis b or c, trigonal groups in hexagonal axes (three
// indices) and in rhombohedral axes ("(Rhomb.)"), and the two orientations
// of -42m/-4m2, 321/312, 3m1/31m, -3m1/-31m and -6m2/-62m. Each stands for
// the full group of its standard setting (International Tables for
// Crystallography, Vol. A, Table 10.1.2.2), generated as the closure of a
// few generators.

inline constexpr int kPointGroupCount = 45;

// The combo's item texts, in order (index 0..44).
extern const std::array<std::string_view, kPointGroupCount> kPointGroupNames;

// Whether `index` is a valid point-group index 0..44.
inline bool IsPointGroupIndex(int index) {
  return index >= 0 && index < kPointGroupCount;
}

// A symmetry operation acting on direction triples: (u', v', w') =
// m (u, v, w). All operations of these groups have integer matrices with
// determinant +1 or -1.
using IntMatrix3 = std::array<std::array<int, 3>, 3>;

struct SymmetryOperation {
  IntMatrix3 direction;  // acts on [u v w]
  IntMatrix3 plane;      // acts on (h k l): inverse transpose of `direction`

  friend bool operator==(const SymmetryOperation&,
                         const SymmetryOperation&) = default;
};

// The operations of point group `index` (identity first), or none for an
// index outside 0..44. Computed once and kept for the program's life.
std::span<const SymmetryOperation> PointGroupOperations(int index);

// Which form of the operations applies.
enum class IndexKind { kDirection, kPlane };

TIndex Apply(const SymmetryOperation& op, const TIndex& index, IndexKind kind);

// The distinct triples that the group's operations make of `index`,
// sorted by their text form (IndexText, byte order), duplicates removed.
// An index outside 0..44 gives none.
std::vector<TIndex> SymmetryEquivalents(const TIndex& index, int point_group,
                                        IndexKind kind);

// Lattice constraints of a setting: which cell values are fixed to a
// value or tied to another field.
enum class LatticeSystem {
  kTriclinic,     // all six free
  kMonoclinicB,   // alpha = gamma = 90
  kMonoclinicC,   // alpha = beta = 90
  kOrthorhombic,  // alpha = beta = gamma = 90
  kTetragonal,    // alpha = beta = gamma = 90, b = a
  kRhombohedral,  // b = c = a, beta = gamma = alpha
  kHexagonal,     // alpha = beta = 90, gamma = 120, b = a
  kCubic,         // alpha = beta = gamma = 90, b = c = a
};

LatticeSystem PointGroupLattice(int point_group);

// Sets the fixed and tied fields of `phase` for `system`, keeping a and
// alpha (the fields that drive the tied ones).
void ApplyLatticeConstraints(LatticeSystem system, TStructure& phase);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_POINT_GROUP_H_

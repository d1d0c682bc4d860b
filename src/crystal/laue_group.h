#ifndef VORNET_CRYSTAL_LAUE_GROUP_H_
#define VORNET_CRYSTAL_LAUE_GROUP_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "crystal/point_group.h"
#include "crystal/structure.h"

namespace vornet::crystal {

// The eleven Laue groups in their two numberings:
//   editor index 0..11: the Euler data editor's combo `Lauegroup`, which
//     lists both monoclinic settings (1 axis b, 2 axis c);
//   project number 1..11: a project's phase list and the EBSD files, where
//     both monoclinic settings are number 2 and beta decides the unique
//     axis (beta within kMonoclinicBetaToleranceDeg of 90: axis c).

inline constexpr int kLaueEditorCount = 12;

extern const std::array<std::string_view, kLaueEditorCount>
    kLaueGroupEditorNames;

// Beta within this many degrees of 90 makes a monoclinic phase of project
// number 2 one with the unique axis c.
inline constexpr double kMonoclinicBetaToleranceDeg = 0.000001;

// Editor index to project number: 0 -> 1, 1 -> 2, others unchanged.
int LaueProjectNumber(int editor_index);

// The token of an editor index in ".Euler" files: "1", "2b", "2c", "3" ..
// "11". An index outside 0..11 gives its decimal text.
std::string LaueToken(int editor_index);

// Reads a token: "2b" -> 1, "2c" -> 2, an integer greater than 2 -> that
// number, anything else (including "1", "2", negative and non-numeric
// text) -> 0. Numbers above 11 are kept as read; the editor clamps them
// (ClampLaueEditorIndex).
int LaueIndexFromToken(std::string_view token);

// An editor index limited to 0..11 (0 for anything outside).
int ClampLaueEditorIndex(int editor_index);

// The point group (0..44) whose operations give the equivalents of a
// phase with project Laue number `laue_number` and cell angle `beta`; -1
// for a number outside 1..11.
int LauePointGroup(int laue_number, double beta);

// Lattice constraints of an editor Laue index (point_group.h).
LatticeSystem LaueLattice(int editor_index);

// The Laue-group equivalents of `index` for project Laue number
// `laue_number`: the images under the matching point group, each +/- pair
// represented by its canonical member (w > 0; or w = 0 and v > 0; or
// w = v = 0 and u > 0), sorted by text form, duplicates removed. Trigonal
// and hexagonal groups work in three-index hexagonal axes; planes use the
// plane form of the operations. A number outside 1..11 gives none.
std::vector<TIndex> LaueEquivalents(const TIndex& index, int laue_number,
                                    double beta, IndexKind kind);

// The canonical member of the pair {index, -index}.
TIndex CanonicalSign(const TIndex& index);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_LAUE_GROUP_H_

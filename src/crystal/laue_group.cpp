/*
 * Translates between the editor's Laue index, the project Laue number and the ".Euler" token, maps
 * these to point groups and lattice systems, and lists Laue-equivalent indices. LaueEquivalents
 * picks a point group with LauePointGroup, applies each of its operations from point_group, folds
 * each image and its negative into one member with CanonicalSign, then sorts and merges the
 * results by text form.
 */
#include "crystal/laue_group.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace vornet::crystal {

const std::array<std::string_view, kLaueEditorCount> kLaueGroupEditorNames = {
    "1:   -1",
    "2a: 2/m (mon. axcis b)",
    "2b: 2/m (mon. axcis c)",
    "3:   mmm",
    "4:   4/m",
    "5:   4/mmm",
    "6:   -3",
    "7:   -3m",
    "8:   6/m",
    "9:   6/mmm",
    "10: m-3",
    "11: m-3m",
};

namespace {

// Point groups of the Laue classes by project number 1..11 (the
// monoclinic entry is the axis-b setting; axis c is decided by beta).
constexpr std::array<int, 12> kLauePointGroups = {-1, 1,  6,  10, 13, 18,
                                                  21, 29, 34, 39, 41, 44};
// Project number 2 with beta within the tolerance of 90 uses this setting (2/m axis c) instead of
// the table's entry 6.
constexpr int kMonoclinicAxisCPointGroup = 7;

}  // namespace

// Editor indices 1 and 2 both become project number 2; the monoclinic axis is then carried only by
// beta.
int LaueProjectNumber(int editor_index) {
  if (editor_index == 0) return 1;
  if (editor_index == 1) return 2;
  return editor_index;
}

std::string LaueToken(int editor_index) {
  if (editor_index == 0) return "1";
  if (editor_index == 1) return "2b";
  if (editor_index == 2) return "2c";
  return std::to_string(editor_index);
}

// Inverse of LaueToken for editor indices 0..11: "1" fails the value > 2 test and so gives 0,
// matching LaueToken(0). One leading '+' is allowed; trailing text, an empty token or a number too
// large for int gives 0.
int LaueIndexFromToken(std::string_view token) {
  if (token == "2b") return 1;
  if (token == "2c") return 2;
  int value = 0;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return 0;
  return value > 2 ? value : 0;
}

int ClampLaueEditorIndex(int editor_index) {
  return editor_index >= 0 && editor_index < kLaueEditorCount ? editor_index
                                                              : 0;
}

// Example: number 2 with beta 90.0000005 differs from 90 by 5e-7, within 1e-6, so point group 7;
// with beta 95 it takes table entry 6.
int LauePointGroup(int laue_number, double beta) {
  if (laue_number < 1 || laue_number > 11) return -1;
  if (laue_number == 2 &&
      std::fabs(beta - 90.0) <= kMonoclinicBetaToleranceDeg) {
    return kMonoclinicAxisCPointGroup;
  }
  return kLauePointGroups[static_cast<std::size_t>(laue_number)];
}

// Takes an editor index, not a project number: 0 and anything outside 1..11 are triclinic.
LatticeSystem LaueLattice(int editor_index) {
  switch (editor_index) {
    case 1:
      return LatticeSystem::kMonoclinicB;
    case 2:
      return LatticeSystem::kMonoclinicC;
    case 3:
      return LatticeSystem::kOrthorhombic;
    case 4:
    case 5:
      return LatticeSystem::kTetragonal;
    case 6:
    case 7:
    case 8:
    case 9:
      return LatticeSystem::kHexagonal;
    case 10:
    case 11:
      return LatticeSystem::kCubic;
    default:
      return LatticeSystem::kTriclinic;
  }
}

// Example: (1, -2, 0) has w = 0 and v < 0, so it becomes (-1, 2, 0); (0, 0, 0) is kept as it is.
TIndex CanonicalSign(const TIndex& index) {
  const bool keep = index.w > 0 || (index.w == 0 && index.v > 0) ||
                    (index.w == 0 && index.v == 0 && index.u >= 0);
  return keep ? index : TIndex{-index.u, -index.v, -index.w};
}

std::vector<TIndex> LaueEquivalents(const TIndex& index, int laue_number,
                                    double beta, IndexKind kind) {
  const int point_group = LauePointGroup(laue_number, beta);
  if (point_group < 0) return {};
  // Keyed by IndexText so that sorting and the merging of equal images both work on the text form,
  // which is the order callers receive.
  std::vector<std::pair<std::string, TIndex>> keyed;
  for (const SymmetryOperation& op : PointGroupOperations(point_group)) {
    const TIndex image = CanonicalSign(Apply(op, index, kind));
    keyed.emplace_back(IndexText(image), image);
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  keyed.erase(std::unique(keyed.begin(), keyed.end(),
                          [](const auto& x, const auto& y) {
                            return x.first == y.first;
                          }),
              keyed.end());
  std::vector<TIndex> result;
  result.reserve(keyed.size());
  for (auto& entry : keyed) result.push_back(entry.second);
  return result;
}

}  // namespace vornet::crystal

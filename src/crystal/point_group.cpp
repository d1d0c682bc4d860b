/*
 * Defines the 45 point-group settings and turns each into its full list of operations.
 * GeneratorsOf names a few generator matrices per setting in direction form; Closure multiplies
 * them out into the whole group and pairs every matrix with its inverse transpose, the form that
 * acts on plane indices. AllOperations does this once for all settings on first use, and
 * PointGroupOperations, Apply and SymmetryEquivalents read from that table. PointGroupLattice and
 * ApplyLatticeConstraints map a setting to its cell constraints and write them into a phase.
 */
#include "crystal/point_group.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

namespace vornet::crystal {

// Array position is the index passed to GeneratorsOf and PointGroupOperations; the number before
// the colon is only the display label.
const std::array<std::string_view, kPointGroupCount> kPointGroupNames = {
    "1:  1",
    "2:   -1",
    "3a: 2 (mon. axcis b)",
    "3b: 2 (mon. axcis c)",
    "4a: m (mon. axcis b)",
    "4b: m (mon. axcis c)",
    "5a: 2/m (mon. axcis b)",
    "5b: 2/m (mon. axcis c)",
    "6:   222",
    "7:   mm2",
    "8:   mmm",
    "9:   4",
    "10:  -4",
    "11:  4/m",
    "12:  422",
    "13:  4mm",
    "14a: -42m",
    "14b: -4m2",
    "15:  4/mmm",
    "16a: 3",
    "16b: 3 (Rhomb.)",
    "17a: -3",
    "17b: -3 (Rhomb.)",
    "18a: 321",
    "18b: 312",
    "18c: 32 (Rhomb.)",
    "19a: 3m1",
    "19b: 31m",
    "19c: 3m (Rhomb.)",
    "20a: -3m1",
    "20b: -31m",
    "20c: -3m (Rhomb.)",
    "21:  6",
    "22:  -6",
    "23:  6/m",
    "24:  622",
    "25:  6mm",
    "26a: -6m2",
    "26b: -62m",
    "27:  6/mmm",
    "28:  23",
    "29:  m-3",
    "30:  432",
    "31:  -43m",
    "32:  m-3m",
};

namespace {

// Generators in direction form, written as the images of (u, v, w).
// Each row of a matrix gives one new index as a combination of u, v, w.
constexpr IntMatrix3 kInversion = {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
// Example: kTwoB takes (1, 2, 3) to (-1, 2, -3), a two-fold turn about the second axis.
constexpr IntMatrix3 kTwoB = {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
constexpr IntMatrix3 kTwoC = {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
constexpr IntMatrix3 kMirrorB = {{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
constexpr IntMatrix3 kMirrorC = {{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
constexpr IntMatrix3 kFour = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};  // -v,u,w
constexpr IntMatrix3 kMinusFour = {
    {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}}};  // v,-u,-w
// Hexagonal axes.
constexpr IntMatrix3 kThree = {
    {{0, -1, 0}, {1, -1, 0}, {0, 0, 1}}};  // -v,u-v,w
constexpr IntMatrix3 kMinusThree = {
    {{0, 1, 0}, {-1, 1, 0}, {0, 0, -1}}};  // v,-u+v,-w
constexpr IntMatrix3 kTwoX = {
    {{1, -1, 0}, {0, -1, 0}, {0, 0, -1}}};  // u-v,-v,-w
constexpr IntMatrix3 kTwoY = {
    {{-1, 1, 0}, {0, 1, 0}, {0, 0, -1}}};  // -u+v,v,-w
constexpr IntMatrix3 kMirrorX = {
    {{-1, 1, 0}, {0, 1, 0}, {0, 0, 1}}};  // -u+v,v,w
constexpr IntMatrix3 kMirrorY = {
    {{1, -1, 0}, {0, -1, 0}, {0, 0, 1}}};                          // u-v,-v,w
// Example: kSix takes (1, 0, 0) to (1, 1, 0) and then to (0, 1, 0), so two steps equal one step of
// kThree, which takes (1, 0, 0) straight to (0, 1, 0).
constexpr IntMatrix3 kSix = {{{1, -1, 0}, {1, 0, 0}, {0, 0, 1}}};  // u-v,u,w
constexpr IntMatrix3 kMinusSix = {
    {{-1, 1, 0}, {-1, 0, 0}, {0, 0, -1}}};  // -u+v,-u,-w
constexpr IntMatrix3 kSwapTwo = {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}};  // v,u,-w
constexpr IntMatrix3 kSwapMirror = {
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};  // v,u,w
constexpr IntMatrix3 kMinusSwapMirror = {
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}}};  // -v,-u,w
// Rhombohedral and cubic axes.
constexpr IntMatrix3 kCycle = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}};  // w,u,v
// kCycle permutes the three axes, the three-fold turn of rhombohedral and cubic axes; kMinusCycle
// is that turn followed by inversion.
constexpr IntMatrix3 kMinusCycle = {
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}};  // -w,-u,-v
constexpr IntMatrix3 kMinusSwap = {
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}}};  // -v,-u,-w

// Generators per setting (International Tables for Crystallography,
// Vol. A, generators of the standard settings).
std::vector<IntMatrix3> GeneratorsOf(int index) {
  // Index 0 and any unknown index get no generators, so Closure yields the identity alone. The
  // order of the generators changes only the order in which Closure finds elements, not the group.
  switch (index) {
    case 0:
      return {};
    case 1:
      return {kInversion};
    case 2:
      return {kTwoB};
    case 3:
      return {kTwoC};
    case 4:
      return {kMirrorB};
    case 5:
      return {kMirrorC};
    case 6:
      return {kInversion, kTwoB};
    case 7:
      return {kInversion, kTwoC};
    case 8:
      return {kTwoC, kTwoB};
    case 9:
      return {kTwoC, kMirrorB};
    case 10:
      return {kTwoC, kTwoB, kInversion};
    case 11:
      return {kFour};
    case 12:
      return {kMinusFour};
    case 13:
      return {kFour, kInversion};
    case 14:
      return {kFour, kTwoB};
    case 15:
      return {kFour, kMirrorB};
    case 16:
      return {kMinusFour, kTwoB};
    case 17:
      return {kMinusFour, kMirrorB};
    case 18:
      return {kFour, kTwoB, kInversion};
    case 19:
      return {kThree};
    case 20:
      return {kCycle};
    case 21:
      return {kMinusThree};
    case 22:
      return {kMinusCycle};
    case 23:
      return {kThree, kTwoX};
    case 24:
      return {kThree, kTwoY};
    case 25:
      return {kCycle, kMinusSwap};
    case 26:
      return {kThree, kMirrorX};
    case 27:
      return {kThree, kMirrorY};
    case 28:
      return {kCycle, kSwapMirror};
    case 29:
      return {kMirrorX, kMinusThree};
    case 30:
      return {kTwoY, kMinusThree};
    case 31:
      return {kMinusSwap, kMinusCycle};
    case 32:
      return {kSix};
    case 33:
      return {kMinusSix};
    case 34:
      return {kSix, kInversion};
    case 35:
      return {kSix, kSwapTwo};
    case 36:
      return {kSix, kSwapMirror};
    case 37:
      return {kMinusSwapMirror, kMinusSix};
    case 38:
      return {kSwapMirror, kMinusSix};
    case 39:
      return {kSix, kMirrorX, kInversion};
    case 40:
      return {kTwoC, kCycle};
    case 41:
      return {kTwoC, kMinusCycle};
    case 42:
      return {kCycle, kSwapTwo};
    case 43:
      return {kCycle, kMinusSwapMirror};
    case 44:
      return {kSwapTwo, kMinusCycle};
    default:
      return {};
  }
}

constexpr IntMatrix3 kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Row-by-column product a times b; in Closure, Product(g, e) applies e first and then g.
IntMatrix3 Product(const IntMatrix3& a, const IntMatrix3& b) {
  IntMatrix3 p{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      int sum = 0;
      for (int k = 0; k < 3; ++k) sum += a[i][k] * b[k][j];
      p[i][j] = sum;
    }
  }
  return p;
}

// Inverse transpose of a unimodular integer matrix: the cofactor matrix
// divided by the determinant (+1 or -1).
IntMatrix3 InverseTranspose(const IntMatrix3& m) {
  IntMatrix3 cof{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Cyclic row and column indices give the signed cofactor directly, with no separate
      // (-1)^(i+j) factor.
      const int r1 = (i + 1) % 3, r2 = (i + 2) % 3;
      const int c1 = (j + 1) % 3, c2 = (j + 2) % 3;
      cof[i][j] = m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
    }
  }
  // Expansion along the first row. Example for kThree: the first cofactor row is (-1, -1, 0) and
  // det = 1, so the plane form gives h' = -h - k while the direction form gives u' = -v.
  const int det =
      m[0][0] * cof[0][0] + m[0][1] * cof[0][1] + m[0][2] * cof[0][2];
  // All generators have determinant +1 or -1 and products keep that, so every closure element
  // meets this check.
  assert(det == 1 || det == -1);
  for (auto& row : cof) {
    for (int& x : row) x *= det;  // x / det for det = +-1
  }
  return cof;
}

// The closure of the generators under multiplication. A crystallographic
// point group has at most 48 elements, so the search is tiny.
std::vector<SymmetryOperation> Closure(const std::vector<IntMatrix3>& gens) {
  // Grows the list breadth-first: each element, old or new, is multiplied by every generator and
  // any unseen product is appended; the loop stops once it reaches the end without adding. The
  // group is finite, so this ends, and inverses appear as powers of the generators. The identity
  // stays first.
  std::vector<IntMatrix3> elements = {kIdentity};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    for (const IntMatrix3& g : gens) {
      const IntMatrix3 p = Product(g, elements[i]);
      if (std::find(elements.begin(), elements.end(), p) == elements.end()) {
        elements.push_back(p);
      }
    }
  }
  std::vector<SymmetryOperation> ops;
  ops.reserve(elements.size());
  for (const IntMatrix3& m : elements) ops.push_back({m, InverseTranspose(m)});
  return ops;
}

const std::array<std::vector<SymmetryOperation>, kPointGroupCount>&
AllOperations() {
  // Built on the first call (a function-local static is initialised once, even across threads) and
  // never deleted, so the spans handed out stay valid for the program's life.
  static const auto* const table = [] {
    auto* t = new std::array<std::vector<SymmetryOperation>, kPointGroupCount>;
    for (int i = 0; i < kPointGroupCount; ++i)
      (*t)[i] = Closure(GeneratorsOf(i));
    return t;
  }();
  return *table;
}

TIndex ApplyMatrix(const IntMatrix3& m, const TIndex& x) {
  // Component i is row i of the matrix times (u, v, w).
  return {m[0][0] * x.u + m[0][1] * x.v + m[0][2] * x.w,
          m[1][0] * x.u + m[1][1] * x.v + m[1][2] * x.w,
          m[2][0] * x.u + m[2][1] * x.v + m[2][2] * x.w};
}

}  // namespace

std::span<const SymmetryOperation> PointGroupOperations(int index) {
  if (!IsPointGroupIndex(index)) return {};
  return AllOperations()[static_cast<std::size_t>(index)];
}

TIndex Apply(const SymmetryOperation& op, const TIndex& index, IndexKind kind) {
  return ApplyMatrix(kind == IndexKind::kDirection ? op.direction : op.plane,
                     index);
}

// Works like LaueEquivalents without sign folding, so an image and its negative both stay: point
// group 1 (-1) on (1, 2, 3) gives (1, 2, 3) and (-1, -2, -3).
std::vector<TIndex> SymmetryEquivalents(const TIndex& index, int point_group,
                                        IndexKind kind) {
  std::vector<std::pair<std::string, TIndex>> keyed;
  for (const SymmetryOperation& op : PointGroupOperations(point_group)) {
    const TIndex image = Apply(op, index, kind);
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
  for (auto& [text, triple] : keyed) result.push_back(triple);
  return result;
}

LatticeSystem PointGroupLattice(int point_group) {
  // Rhombohedral settings 20, 22, 25, 28 and 31 lie inside the hexagonal range 19..39, so they are
  // matched here before the range tests below.
  switch (point_group) {
    case 0:
    case 1:
      return LatticeSystem::kTriclinic;
    case 2:
    case 4:
    case 6:
      return LatticeSystem::kMonoclinicB;
    case 3:
    case 5:
    case 7:
      return LatticeSystem::kMonoclinicC;
    case 8:
    case 9:
    case 10:
      return LatticeSystem::kOrthorhombic;
    case 20:
    case 22:
    case 25:
    case 28:
    case 31:
      return LatticeSystem::kRhombohedral;
    default:
      break;
  }
  if (point_group >= 11 && point_group <= 18) return LatticeSystem::kTetragonal;
  if (point_group >= 40 && point_group <= 44) return LatticeSystem::kCubic;
  if (point_group >= 19 && point_group <= 39) return LatticeSystem::kHexagonal;
  return LatticeSystem::kTriclinic;
}

// Example, tetragonal: a = 3.2, b = 3.5 gives b = 3.2 and all angles 90, with c untouched.
// Rhombohedral copies alpha into beta and gamma; hexagonal leaves c free.
void ApplyLatticeConstraints(LatticeSystem system, TStructure& phase) {
  switch (system) {
    case LatticeSystem::kTriclinic:
      break;
    case LatticeSystem::kMonoclinicB:
      phase.alpha = phase.gamma = 90.0;
      break;
    case LatticeSystem::kMonoclinicC:
      phase.alpha = phase.beta = 90.0;
      break;
    case LatticeSystem::kOrthorhombic:
      phase.alpha = phase.beta = phase.gamma = 90.0;
      break;
    case LatticeSystem::kTetragonal:
      phase.alpha = phase.beta = phase.gamma = 90.0;
      phase.b = phase.a;
      break;
    case LatticeSystem::kRhombohedral:
      phase.b = phase.c = phase.a;
      phase.beta = phase.gamma = phase.alpha;
      break;
    case LatticeSystem::kHexagonal:
      phase.alpha = phase.beta = 90.0;
      phase.gamma = 120.0;
      phase.b = phase.a;
      break;
    case LatticeSystem::kCubic:
      phase.alpha = phase.beta = phase.gamma = 90.0;
      phase.b = phase.c = phase.a;
      break;
  }
}

}  // namespace vornet::crystal

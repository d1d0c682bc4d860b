/*
 * Checks the point group tables against independent facts: operation counts and inversion against
 * the 32 classical groups, closure, and the plane matrix as the inverse transpose of the direction
 * matrix. It also checks length preservation in a cell of each group's lattice system, hand-listed
 * equivalents, the hexagonal three-fold on planes, and the lattice system and cell constraints per
 * setting. Indices 0 to 44 select a setting, and kSymbols maps each one to its symbol, so settings
 * that differ only in axes share one kOrders entry.
 */
#include "crystal/point_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "crystal/structure.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

// Relative tolerance on vector lengths compared in the metric test.
constexpr double kLengthTol = 1e-12;

// Hermann-Mauguin symbol of each of the 45 settings, written by hand from
// the entry texts, and the orders of the 32 crystallographic point groups
// (International Tables for Crystallography, Vol. A, Table 10.1.2.2).
const std::array<const char*, kPointGroupCount> kSymbols = {
    "1",     "-1",   "2",    "2",     "m",   "m",   "2/m", "2/m",  "222",
    "mm2",   "mmm",  "4",    "-4",    "4/m", "422", "4mm", "-42m", "-42m",
    "4/mmm", "3",    "3",    "-3",    "-3",  "32",  "32",  "32",   "3m",
    "3m",    "3m",   "-3m",  "-3m",   "-3m", "6",   "-6",  "6/m",  "622",
    "6mm",   "-6m2", "-6m2", "6/mmm", "23",  "m-3", "432", "-43m", "m-3m"};

// Keyed by symbol rather than by setting, so the 45 settings look up 32 orders; the first test
// asserts that the map has exactly 32 keys.
const std::map<std::string, int> kOrders = {
    {"1", 1},     {"-1", 2},     {"2", 2},    {"m", 2},    {"2/m", 4},
    {"222", 4},   {"mm2", 4},    {"mmm", 8},  {"4", 4},    {"-4", 4},
    {"4/m", 8},   {"422", 8},    {"4mm", 8},  {"-42m", 8}, {"4/mmm", 16},
    {"3", 3},     {"-3", 6},     {"32", 6},   {"3m", 6},   {"-3m", 12},
    {"6", 6},     {"-6", 6},     {"6/m", 12}, {"622", 12}, {"6mm", 12},
    {"-6m2", 12}, {"6/mmm", 24}, {"23", 12},  {"m-3", 24}, {"432", 24},
    {"-43m", 24}, {"m-3m", 48}};

// Centrosymmetric classes (the 11 Laue classes).
const std::set<std::string> kCentro = {"-1",    "2/m", "mmm", "4/m",
                                       "4/mmm", "-3",  "-3m", "6/m",
                                       "6/mmm", "m-3", "m-3m"};

// Cofactor expansion along the first row; a point group operation must give +1 (a proper rotation)
// or -1 (a rotation combined with inversion).
int Determinant(const IntMatrix3& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Plain matrix product, row i of a times column j of b, used for the closure and inverse-transpose
// checks.
IntMatrix3 Product(const IntMatrix3& a, const IntMatrix3& b) {
  IntMatrix3 p{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) p[i][j] += a[i][k] * b[k][j];
  return p;
}

TEST(PointGroup, OrdersMatchTheCrystallographicPointGroups) {
  ASSERT_EQ(kOrders.size(), 32u);
  for (int g = 0; g < kPointGroupCount; ++g) {
    SCOPED_TRACE(kPointGroupNames[g]);
    const auto ops = PointGroupOperations(g);
    // The expected count comes through the symbol: for example, setting 44 (m-3m) must have 48
    // operations and setting 31 (-3m) must have 12.
    EXPECT_EQ(static_cast<int>(ops.size()), kOrders.at(kSymbols[g]));
    const IntMatrix3 minus = {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
    const bool has_inversion = std::any_of(
        ops.begin(), ops.end(),
        [&](const SymmetryOperation& op) { return op.direction == minus; });
    // The inversion -I must be present exactly when the symbol is one of the 11 centrosymmetric
    // classes.
    EXPECT_EQ(has_inversion, kCentro.count(kSymbols[g]) == 1);
  }
  // Indices outside 0..44 give no operations.
  EXPECT_TRUE(PointGroupOperations(-1).empty());
  EXPECT_TRUE(PointGroupOperations(45).empty());
}

TEST(PointGroup, OperationsFormAGroupWithPlaneFormAsInverseTranspose) {
  const IntMatrix3 identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int g = 0; g < kPointGroupCount; ++g) {
    SCOPED_TRACE(kPointGroupNames[g]);
    const auto ops = PointGroupOperations(g);
    ASSERT_FALSE(ops.empty());
    // The identity must come first, and the three-fold test below also takes ops[1] by position.
    EXPECT_EQ(ops[0].direction, identity);
    for (const SymmetryOperation& a : ops) {
      const int det = Determinant(a.direction);
      EXPECT_TRUE(det == 1 || det == -1);
      // plane^T * direction = identity: (h k l) . [u v w] is invariant.
      IntMatrix3 pt{};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) pt[i][j] = a.plane[j][i];
      EXPECT_EQ(Product(pt, a.direction), identity);
      for (const SymmetryOperation& b : ops) {
        // Only closure under products is tested. A finite set of invertible matrices closed under
        // products already contains each inverse, so closure plus the identity check proves a
        // group.
        const IntMatrix3 ab = Product(a.direction, b.direction);
        EXPECT_TRUE(std::any_of(
            ops.begin(), ops.end(),
            [&](const SymmetryOperation& op) { return op.direction == ab; }));
      }
    }
  }
}

// Each operation must be an isometry of a cell of its lattice system:
// the length of u a + v b + w c is kept. This catches a generator written
// for the wrong axes (a hexagonal mirror in cubic form, say).
TEST(PointGroup, OperationsAreIsometriesOfTheirLattice) {
  for (int g = 0; g < kPointGroupCount; ++g) {
    SCOPED_TRACE(kPointGroupNames[g]);
    // A deliberately general triclinic cell; ApplyLatticeConstraints then forces it into the
    // group's lattice system, so only the constraints that system needs are in effect.
    TStructure cell;
    cell.a = 0.51;
    cell.b = 0.73;
    cell.c = 0.94;
    cell.alpha = 77.0;
    cell.beta = 84.0;
    cell.gamma = 101.0;
    ApplyLatticeConstraints(PointGroupLattice(g), cell);
    ASSERT_TRUE(ComputeReciprocal(cell).ok());
    const CrystalBasis basis = MakeCrystalBasis(cell);
    // Beyond the axes, mixed triples such as 1 2 3 and -2 1 1 catch operations that are right on
    // each axis but mix the axes wrongly.
    for (const TIndex t : {TIndex{1, 0, 0}, TIndex{0, 1, 0}, TIndex{0, 0, 1},
                           TIndex{1, 2, 3}, TIndex{-2, 1, 1}}) {
      for (IndexKind kind : {IndexKind::kDirection, IndexKind::kPlane}) {
        auto vec = [&](const TIndex& x) {
          return kind == IndexKind::kDirection ? DirectionVector(basis, x)
                                               : PlaneNormalVector(basis, x);
        };
        auto length = [](core::Vec3 v) {
          return std::sqrt(v.north * v.north + v.east * v.east +
                           v.down * v.down);
        };
        const double before = length(vec(t));
        for (const SymmetryOperation& op : PointGroupOperations(g)) {
          // The tolerance is relative because the lengths differ by cell and triple.
          EXPECT_NEAR(length(vec(Apply(op, t, kind))), before,
                      kLengthTol * before);
        }
      }
    }
  }
}

// Formats each triple through IndexText so that lists compare as readable strings.
std::vector<std::string> Texts(const std::vector<TIndex>& triples) {
  std::vector<std::string> texts;
  for (const TIndex& t : triples) texts.push_back(IndexText(t));
  return texts;
}

// m-3m equivalents listed by hand: the six face normals, the eight body
// diagonals and the twelve face diagonals, sorted by their text.
TEST(PointGroup, CubicEquivalentsListedByHand) {
  // 44 is the m-3m setting, the last entry of kSymbols.
  constexpr int kMThreeM = 44;
  EXPECT_EQ(
      Texts(SymmetryEquivalents({1, 0, 0}, kMThreeM, IndexKind::kDirection)),
      (std::vector<std::string>{"-1 0 0", "0 -1 0", "0 0 -1", "0 0 1", "0 1 0",
                                "1 0 0"}));
  EXPECT_EQ(
      Texts(SymmetryEquivalents({1, 1, 1}, kMThreeM, IndexKind::kDirection)),
      (std::vector<std::string>{"-1 -1 -1", "-1 -1 1", "-1 1 -1", "-1 1 1",
                                "1 -1 -1", "1 -1 1", "1 1 -1", "1 1 1"}));
  EXPECT_EQ(Texts(SymmetryEquivalents({1, 1, 0}, kMThreeM, IndexKind::kPlane)),
            (std::vector<std::string>{"-1 -1 0", "-1 0 -1", "-1 0 1", "-1 1 0",
                                      "0 -1 -1", "0 -1 1", "0 1 -1", "0 1 1",
                                      "1 -1 0", "1 0 -1", "1 0 1", "1 1 0"}));
  // Point group 1 keeps the triple alone.
  EXPECT_EQ(Texts(SymmetryEquivalents({1, 1, 1}, 0, IndexKind::kDirection)),
            std::vector<std::string>{"1 1 1"});
  // 45 is one past the last setting, so no equivalents come back.
  EXPECT_TRUE(
      SymmetryEquivalents({1, 1, 1}, 45, IndexKind::kDirection).empty());
}

TEST(PointGroup, HexagonalThreeFoldActsOnPlanesInPlaneForm) {
  // The 3-fold (-v, u-v, w) on directions is (-h-k, h, l) on planes.
  const SymmetryOperation& three = PointGroupOperations(19)[1];
  EXPECT_EQ(Apply(three, {1, 2, 3}, IndexKind::kDirection),
            (TIndex{-2, -1, 3}));
  // For (1 2 3) the direction form gives (-2, 1-2, 3) = (-2 -1 3), and the plane form gives (-1-2,
  // 1, 3) = (-3 1 3).
  EXPECT_EQ(Apply(three, {1, 2, 3}, IndexKind::kPlane), (TIndex{-3, 1, 3}));
  // 6/mmm: the six {1 0 0} planes but also six <1 0 0> directions.
  EXPECT_EQ(Texts(SymmetryEquivalents({1, 0, 0}, 39, IndexKind::kPlane)),
            (std::vector<std::string>{"-1 0 0", "-1 1 0", "0 -1 0", "0 1 0",
                                      "1 -1 0", "1 0 0"}));
  // In direction form the six-fold turns [1 0 0] into [1 1 0], so this set of six differs from the
  // plane set above.
  EXPECT_EQ(Texts(SymmetryEquivalents({1, 0, 0}, 39, IndexKind::kDirection)),
            (std::vector<std::string>{"-1 -1 0", "-1 0 0", "0 -1 0", "0 1 0",
                                      "1 0 0", "1 1 0"}));
}

TEST(PointGroup, LatticeConstraints) {
  struct Case {
    int group;
    LatticeSystem system;
  };
  // Settings with the same symbol are split by axes: 2 and 6 take b as the unique axis and 7 takes
  // c, while 20 and 31 are rhombohedral and 19 and 30 are hexagonal.
  for (const Case& c :
       {Case{0, LatticeSystem::kTriclinic}, Case{1, LatticeSystem::kTriclinic},
        Case{2, LatticeSystem::kMonoclinicB},
        Case{6, LatticeSystem::kMonoclinicB},
        Case{7, LatticeSystem::kMonoclinicC},
        Case{9, LatticeSystem::kOrthorhombic},
        Case{11, LatticeSystem::kTetragonal},
        Case{18, LatticeSystem::kTetragonal},
        Case{19, LatticeSystem::kHexagonal},
        Case{20, LatticeSystem::kRhombohedral},
        Case{31, LatticeSystem::kRhombohedral},
        Case{30, LatticeSystem::kHexagonal},
        Case{39, LatticeSystem::kHexagonal}, Case{40, LatticeSystem::kCubic},
        Case{44, LatticeSystem::kCubic}}) {
    EXPECT_EQ(PointGroupLattice(c.group), c.system) << c.group;
  }
  // Every length and angle is distinct, so each assertion shows which values a system overwrites
  // and which it keeps.
  TStructure cell;
  cell.a = 2;
  cell.b = 3;
  cell.c = 4;
  cell.alpha = 70;
  cell.beta = 80;
  cell.gamma = 100;
  TStructure hex = cell;
  ApplyLatticeConstraints(LatticeSystem::kHexagonal, hex);
  // Hexagonal copies a into b (2), keeps c at 4, and sets alpha to 90 and gamma to 120.
  EXPECT_EQ(hex.b, 2);
  EXPECT_EQ(hex.c, 4);
  EXPECT_EQ(hex.alpha, 90);
  EXPECT_EQ(hex.gamma, 120);
  TStructure rhomb = cell;
  ApplyLatticeConstraints(LatticeSystem::kRhombohedral, rhomb);
  // Rhombohedral copies a into c, and alpha (70) into beta and gamma.
  EXPECT_EQ(rhomb.c, 2);
  EXPECT_EQ(rhomb.beta, 70);
  EXPECT_EQ(rhomb.gamma, 70);
  TStructure mono = cell;
  ApplyLatticeConstraints(LatticeSystem::kMonoclinicB, mono);
  // Monoclinic with unique axis b keeps beta at 80 and sets the other two angles to 90.
  EXPECT_EQ(mono.alpha, 90);
  EXPECT_EQ(mono.beta, 80);
  EXPECT_EQ(mono.gamma, 90);
}

}  // namespace
}  // namespace vornet::crystal

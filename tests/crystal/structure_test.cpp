#include "crystal/structure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/spherical.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

constexpr double kTolDeg = 1e-9;
constexpr double kTol = 1e-12;

double Dot(core::Vec3 x, core::Vec3 y) {
  return x.north * y.north + x.east * y.east + x.down * y.down;
}

double AngleDeg(core::Vec3 x, core::Vec3 y) {
  return std::acos(Dot(x, y) / std::sqrt(Dot(x, x) * Dot(y, y))) * 180.0 /
         3.14159265358979323846;
}

TStructure Cell(double a, double b, double c, double alpha, double beta,
                double gamma) {
  TStructure s;
  s.a = a;
  s.b = b;
  s.c = c;
  s.alpha = alpha;
  s.beta = beta;
  s.gamma = gamma;
  return s;
}

// Reciprocal cell of a triclinic cell checked against the defining
// relations a_i . a*_j = delta_ij (with the 1/V scaling): the basis built
// from the reciprocal values must be dual to the direct basis, and the
// direct basis must have the cell's lengths and angles.
TEST(Structure, TriclinicBasisIsDualAndHasTheCellGeometry) {
  TStructure s = Cell(0.5, 0.7, 0.9, 75.0, 85.0, 100.0);
  ASSERT_TRUE(ComputeReciprocal(s).ok());
  const CrystalBasis b = MakeCrystalBasis(s);
  EXPECT_NEAR(std::sqrt(Dot(b.a, b.a)), 0.5, kTol);
  EXPECT_NEAR(std::sqrt(Dot(b.b, b.b)), 0.7, kTol);
  EXPECT_NEAR(std::sqrt(Dot(b.c, b.c)), 0.9, kTol);
  EXPECT_NEAR(AngleDeg(b.b, b.c), 75.0, kTolDeg);
  EXPECT_NEAR(AngleDeg(b.a, b.c), 85.0, kTolDeg);
  EXPECT_NEAR(AngleDeg(b.a, b.b), 100.0, kTolDeg);
  const core::Vec3 direct[3] = {b.a, b.b, b.c};
  const core::Vec3 recip[3] = {b.a_star, b.b_star, b.c_star};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(Dot(direct[i], recip[j]), i == j ? 1.0 : 0.0, 1e-12)
          << i << " " << j;
    }
  }
  EXPECT_NEAR(AngleDeg(b.b_star, b.c_star), s.alpha_star, kTolDeg);
  EXPECT_NEAR(AngleDeg(b.a_star, b.b_star), s.gamma_star, kTolDeg);
}

TEST(Structure, CubicViewingTurnPutsCUpASouthBEast) {
  TStructure s = Cell(1, 1, 1, 90, 90, 90);
  ASSERT_TRUE(ComputeReciprocal(s).ok());
  const CrystalBasis b = MakeCrystalBasis(s);
  auto view = [&](TIndex t) {
    return core::VectorToOrientation(
        ViewingTurn(DirectionVector(b, t), 44, s.alpha));
  };
  EXPECT_NEAR(view({0, 0, 1}).rho, 0.0, kTolDeg);    // centre, up
  EXPECT_NEAR(view({1, 0, 0}).phi, 180.0, kTolDeg);  // south
  EXPECT_NEAR(view({1, 0, 0}).rho, 90.0, kTolDeg);
  EXPECT_NEAR(view({0, 1, 0}).phi, 90.0, kTolDeg);  // east
  // Plane (0 0 -1) has its normal down.
  EXPECT_NEAR(core::VectorToOrientation(
                  ViewingTurn(PlaneNormalVector(b, {0, 0, -1}), 44, 90))
                  .rho,
              180.0, kTolDeg);
}

TEST(Structure, RhombohedralTurnBringsOneOneOneUp) {
  for (double alpha : {60.0, 45.0, 100.0}) {
    TStructure s = Cell(1, 1, 1, alpha, alpha, alpha);
    ASSERT_TRUE(ComputeReciprocal(s).ok());
    const core::Vec3 v =
        ViewingTurn(DirectionVector(MakeCrystalBasis(s), {1, 1, 1}), 20, alpha);
    EXPECT_NEAR(core::VectorToOrientation(v).rho, 0.0, 1e-7) << alpha;
  }
}

TEST(Structure, CellsThatDescribeNoLatticeAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    TStructure cell;
    const char* why;
  };
  for (const Case& c : {
           Case{Cell(0, 1, 1, 90, 90, 90), "zero length"},
           Case{Cell(1, -1, 1, 90, 90, 90), "negative length"},
           Case{Cell(1, 1, inf, 90, 90, 90), "infinite length"},
           Case{Cell(1, 1, 1, 0, 90, 90), "angle 0"},
           Case{Cell(1, 1, 1, 90, 180, 90), "angle 180"},
           Case{Cell(1, 1, 1, 90, 90, nan), "NaN angle"},
           // alpha + beta = gamma: the three axes are coplanar.
           Case{Cell(1, 1, 1, 30, 40, 70), "coplanar"},
           // alpha + beta + gamma > 360: arccos argument beyond -1.
           Case{Cell(1, 1, 1, 150, 150, 150), "angle sum above 360"},
       }) {
    TStructure s = c.cell;
    const TStructure before = s;
    const core::Status status = ComputeReciprocal(s);
    EXPECT_EQ(status.code(), core::StatusCode::kRefused) << c.why;
    EXPECT_FALSE(status.message().empty());
    EXPECT_EQ(s.a_star, before.a_star) << c.why;
    EXPECT_EQ(s.gamma_star, before.gamma_star) << c.why;
  }
  // The rhombohedral turn needs alpha below 120.
  EXPECT_EQ(ValidateForPointGroup(Cell(1, 1, 1, 119, 119, 119), 20).code(),
            core::StatusCode::kOk);
  EXPECT_EQ(ValidateForPointGroup(Cell(1, 1, 1, 120, 120, 120), 20).code(),
            core::StatusCode::kRefused);
  // The same angle is fine for a setting in hexagonal axes... if the cell
  // is a lattice at all (120, 120, 120 is coplanar).
  EXPECT_EQ(ValidateForPointGroup(Cell(1, 1, 1, 110, 110, 110), 19).code(),
            core::StatusCode::kOk);
}

TEST(Structure, IndexText) {
  EXPECT_EQ(IndexText({2, -1, 0}), "2 -1 0");
  EXPECT_EQ(IndexText({-99, 99, 0}), "-99 99 0");
}

}  // namespace
}  // namespace vornet::crystal

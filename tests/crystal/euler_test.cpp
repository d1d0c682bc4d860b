/*
 * Checks the Bunge Euler conversions against independent constructions. For random angles,
 * EulerMatrix must equal the transpose of Z(phi2) X(Phi) Z(phi1), and EulerAnglesFromMatrix must
 * invert it away from Phi = 0. At gimbal lock the recovered angles must still reproduce the
 * matrix. Worked vectors fix the north/east/down sense of the result.
 */
#include "crystal/euler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "testing/printers.h"

namespace vornet::crystal {
namespace {

// kTol bounds matrix and vector entries, which lie in [-1, 1]; kTolDeg bounds recovered angles in
// degrees.
constexpr double kTol = 1e-12;
constexpr double kTolDeg = 1e-9;
constexpr double kPi = 3.14159265358979323846;

// Bunge's g as the product of three passive elementary rotations,
// g = Z(phi2) X(Phi) Z(phi1) (Bunge 1982, eq. 2.8); M is its transpose.
Matrix3 Z(double deg) {
  const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
  return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}
Matrix3 X(double deg) {
  const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
  return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}
Matrix3 Transpose(const Matrix3& m) {
  Matrix3 t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = m[j][i];
  return t;
}

void ExpectMatrixNear(const Matrix3& a, const Matrix3& b) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[i][j], b[i][j], kTol) << i << j;
}

TEST(Euler, MatrixIsTransposeOfBungeProductOfElementaryRotations) {
  const unsigned seed = 20240611;
  // Printing the fixed seed lets a failing angle triple be reproduced.
  std::printf("seed %u\n", seed);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> turn(0.0, 360.0), tilt(0.0, 180.0);
  for (int i = 0; i < 50; ++i) {
    const EulerAngles e{turn(rng), tilt(rng), turn(rng)};
    const Matrix3 g = Multiply(Z(e.phi2), Multiply(X(e.big_phi), Z(e.phi1)));
    ExpectMatrixNear(EulerMatrix(e), Transpose(g));
  }
}

TEST(Euler, AnglesFromMatrixRoundTrip) {
  std::mt19937 rng(7);
  // Phi stays half a degree clear of 0 and 180, where phi1 and phi2 are not separately defined and
  // a correct inverse could return other angles for the same matrix.
  std::uniform_real_distribution<double> turn(0.0, 360.0), tilt(0.5, 179.5);
  for (int i = 0; i < 50; ++i) {
    const EulerAngles e{turn(rng), tilt(rng), turn(rng)};
    const EulerAngles back = EulerAnglesFromMatrix(EulerMatrix(e));
    EXPECT_NEAR(back.phi1, e.phi1, kTolDeg);
    EXPECT_NEAR(back.big_phi, e.big_phi, kTolDeg);
    EXPECT_NEAR(back.phi2, e.phi2, kTolDeg);
  }
  // Gimbal lock: only phi1 + phi2 is defined at Phi = 0.
  const EulerAngles locked = EulerAnglesFromMatrix(EulerMatrix({30, 0, 40}));
  EXPECT_NEAR(locked.phi1, 70.0, kTolDeg);
  // The whole sum 30 + 40 = 70 is expected in phi1, with phi2 exactly 0, and the matrix of the
  // recovered angles must still match the original.
  EXPECT_EQ(locked.phi2, 0.0);
  ExpectMatrixNear(EulerMatrix(locked), EulerMatrix({30, 0, 40}));
}

TEST(Euler, WorkedDirections) {
  // Phi = 90 turns the crystal c axis (0 0 1) into (0, -1, 0).
  const core::Vec3 v = Multiply(EulerMatrix({0, 90, 0}), core::Vec3{0, 0, 1});
  EXPECT_NEAR(v.north, 0, kTol);
  EXPECT_NEAR(v.east, -1, kTol);
  EXPECT_NEAR(v.down, 0, kTol);
  // The default origin transformation (270, 180, 0): [1 0 0] west,
  // [0 1 0] south, [0 0 1] up.
  const Matrix3 o = EulerMatrix({270, 180, 0});
  const core::Vec3 a = Multiply(o, core::Vec3{1, 0, 0});
  const core::Vec3 b = Multiply(o, core::Vec3{0, 1, 0});
  const core::Vec3 c = Multiply(o, core::Vec3{0, 0, 1});
  EXPECT_NEAR(a.east, -1, kTol);
  EXPECT_NEAR(b.north, -1, kTol);
  EXPECT_NEAR(c.down, -1, kTol);
}

}  // namespace
}  // namespace vornet::crystal

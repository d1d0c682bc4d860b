#include "analysis/eigen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>

#include "analysis/orientation_matrix.h"
#include "testing/printers.h"

namespace vornet::analysis {
namespace {

// Agreement with the closed-form solution, relative to the matrix scale.
constexpr double kTolerance = 1e-9;
// Random matrices whose eigenvalues lie closer than this are skipped: the
// eigenvectors of the reference lose accuracy as 1 / gap.
constexpr double kMinGap = 1e-3;
constexpr unsigned kSeed = 20240617;

double Dot(const core::Vec3& a, const core::Vec3& b) {
  return a.north * b.north + a.east * b.east + a.down * b.down;
}

// Reference: the characteristic cubic solved in closed form by the
// trigonometric method (Smith 1961, "Eigenvalues of a symmetric 3 x 3
// matrix", Comm. ACM 4), decreasing.
std::array<double, 3> ClosedFormEigenvalues(const Matrix3& a) {
  const double p1 = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
  const double q = (a[0][0] + a[1][1] + a[2][2]) / 3.0;
  const double p2 = (a[0][0] - q) * (a[0][0] - q) +
                    (a[1][1] - q) * (a[1][1] - q) +
                    (a[2][2] - q) * (a[2][2] - q) + 2.0 * p1;
  const double p = std::sqrt(p2 / 6.0);
  Matrix3 b;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) b[i][j] = (a[i][j] - (i == j ? q : 0.0)) / p;
  }
  const double det = b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) -
                     b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                     b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
  const double r = std::clamp(det / 2.0, -1.0, 1.0);
  const double angle = std::acos(r) / 3.0;
  const double e1 = q + 2.0 * p * std::cos(angle);
  const double e3 =
      q + 2.0 * p * std::cos(angle + 2.0 * std::numbers::pi / 3.0);
  return {e1, 3.0 * q - e1 - e3, e3};
}

// Reference eigenvector: the longest cross product of two rows of
// A - lambda I (each row is orthogonal to the eigenvector).
core::Vec3 NullVector(const Matrix3& a, double lambda) {
  Matrix3 m = a;
  for (int i = 0; i < 3; ++i) m[i][i] -= lambda;
  core::Vec3 best;
  double best_length = -1.0;
  const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& pair : pairs) {
    const auto& u = m[pair[0]];
    const auto& v = m[pair[1]];
    const core::Vec3 c = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                          u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(Dot(c, c));
    if (length > best_length) {
      best_length = length;
      best = {c.north / length, c.east / length, c.down / length};
    }
  }
  return best;
}

TEST(DecomposeSymmetric, AgreesWithClosedFormOnRandomMatrices) {
  std::printf("random symmetric matrices, seed %u\n", kSeed);
  std::mt19937 rng(kSeed);
  std::uniform_real_distribution<double> element(-10.0, 10.0);
  int compared = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    Matrix3 a;
    for (int i = 0; i < 3; ++i) {
      for (int j = i; j < 3; ++j) a[i][j] = a[j][i] = element(rng);
    }
    const std::array<double, 3> expected = ClosedFormEigenvalues(a);
    if (expected[0] - expected[1] < kMinGap ||
        expected[1] - expected[2] < kMinGap) {
      continue;
    }
    ++compared;
    const EigenDecomposition result = DecomposeSymmetric(a);
    ASSERT_TRUE(result.converged) << "trial " << trial;
    const double scale = std::max(std::abs(expected[0]), std::abs(expected[2]));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(result.values[i], expected[i], kTolerance * scale)
          << "trial " << trial << ", eigenvalue " << i + 1;
      // Unit length, and parallel to the reference (either sign).
      const core::Vec3 reference = NullVector(a, expected[i]);
      EXPECT_NEAR(Dot(result.vectors[i], result.vectors[i]), 1.0, kTolerance);
      EXPECT_NEAR(std::abs(Dot(result.vectors[i], reference)), 1.0, kTolerance)
          << "trial " << trial << ", eigenvector " << i + 1;
    }
  }
  EXPECT_GT(compared, 1500);
}

TEST(DecomposeSymmetric, OrientationMatrixOfUnitVectorsSumsToN) {
  // Three orthonormal vectors and a fourth along the first: T has the
  // eigenvalues 2, 1, 1 and trace n = 4.
  const double s = std::sqrt(0.5);
  const core::Vec3 vectors[] = {
      {s, s, 0.0}, {-s, s, 0.0}, {0.0, 0.0, 1.0}, {-s, -s, 0.0}};
  const EigenDecomposition result =
      DecomposeSymmetric(OrientationMatrix(vectors));
  ASSERT_TRUE(result.converged);
  EXPECT_NEAR(result.values[0], 2.0, kTolerance);
  EXPECT_NEAR(result.values[1], 1.0, kTolerance);
  EXPECT_NEAR(result.values[2], 1.0, kTolerance);
  EXPECT_NEAR(std::abs(Dot(result.vectors[0], {s, s, 0.0})), 1.0, kTolerance);
}

TEST(DecomposeSymmetric, DiagonalMatricesNeedNoRotation) {
  // Equal eigenvalues keep their diagonal order; the vectors are the axes.
  const Matrix3 identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  EigenDecomposition result = DecomposeSymmetric(identity);
  ASSERT_TRUE(result.converged);
  EXPECT_EQ(result.sweeps, 0);
  EXPECT_EQ(result.values, (std::array<double, 3>{1, 1, 1}));
  EXPECT_EQ(result.vectors[0], (core::Vec3{1, 0, 0}));
  EXPECT_EQ(result.vectors[2], (core::Vec3{0, 0, 1}));

  const Matrix3 diagonal = {{{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}};
  result = DecomposeSymmetric(diagonal);
  EXPECT_EQ(result.values, (std::array<double, 3>{3, 2, 1}));
  EXPECT_EQ(result.vectors[0], (core::Vec3{0, 1, 0}));

  result = DecomposeSymmetric(Matrix3{});
  ASSERT_TRUE(result.converged);
  EXPECT_EQ(result.values, (std::array<double, 3>{0, 0, 0}));
}

TEST(DecomposeSymmetric, NonFiniteElementsFail) {
  Matrix3 a = {{{1, 0.5, 0}, {0.5, 2, 0}, {0, 0, 3}}};
  a[0][1] = a[1][0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(DecomposeSymmetric(a).converged);
  a[0][1] = a[1][0] = 0.5;
  a[2][2] = std::numeric_limits<double>::infinity();
  const EigenDecomposition result = DecomposeSymmetric(a);
  EXPECT_FALSE(result.converged);
  EXPECT_EQ(result.values, (std::array<double, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace vornet::analysis

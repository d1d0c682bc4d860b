#include "analysis/eigen.h"

#include <algorithm>
#include <cmath>

namespace vornet::analysis {
namespace {

constexpr int kSize = 3;
// Sweeps that use the threshold 0.2 * (sum of |off-diagonal|) / n^2 to
// skip small elements; later sweeps rotate every non-zero element.
constexpr int kThresholdSweeps = 3;
// From this sweep on, an element below rounding of both diagonal elements
// (|d| + 100 |a| == |d|) is set to 0 without a rotation.
constexpr int kFirstZeroingSweep = 5;
constexpr double kNegligibleFactor = 100.0;

// One plane rotation of two elements, g = a[i][j] and h = a[k][l].
void Rotate(Matrix3& a, int i, int j, int k, int l, double s, double tau) {
  const double g = a[i][j];
  const double h = a[k][l];
  a[i][j] = g - s * (h + g * tau);
  a[k][l] = h + s * (g - h * tau);
}

double OffDiagonalSum(const Matrix3& a) {
  return std::abs(a[0][1]) + std::abs(a[0][2]) + std::abs(a[1][2]);
}

}  // namespace

EigenDecomposition DecomposeSymmetric(const Matrix3& input) {
  EigenDecomposition out;
  for (int i = 0; i < kSize; ++i) {
    for (int j = i; j < kSize; ++j) {
      if (!std::isfinite(input[i][j])) return out;
    }
  }

  Matrix3 a = input;
  Matrix3 v = {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
  std::array<double, kSize> d = {a[0][0], a[1][1], a[2][2]};
  std::array<double, kSize> b = d;
  std::array<double, kSize> z = {0.0, 0.0, 0.0};

  int sweep = 0;
  // Convergence is tested before each sweep and once after the last one.
  while (true) {
    const double sum = OffDiagonalSum(a);
    if (sum == 0.0) break;
    if (sweep == kMaxJacobiSweeps) return EigenDecomposition{};
    ++sweep;
    const double threshold =
        sweep <= kThresholdSweeps ? 0.2 * sum / (kSize * kSize) : 0.0;
    for (int p = 0; p < kSize - 1; ++p) {
      for (int q = p + 1; q < kSize; ++q) {
        const double g = kNegligibleFactor * std::abs(a[p][q]);
        if (sweep >= kFirstZeroingSweep &&
            std::abs(d[p]) + g == std::abs(d[p]) &&
            std::abs(d[q]) + g == std::abs(d[q])) {
          a[p][q] = 0.0;
        } else if (std::abs(a[p][q]) > threshold) {
          double h = d[q] - d[p];
          double t;
          if (std::abs(h) + g == std::abs(h)) {
            t = a[p][q] / h;
          } else {
            const double theta = 0.5 * h / a[p][q];
            t = 1.0 / (std::abs(theta) + std::sqrt(1.0 + theta * theta));
            if (theta < 0.0) t = -t;
          }
          const double c = 1.0 / std::sqrt(1.0 + t * t);
          const double s = t * c;
          const double tau = s / (1.0 + c);
          h = t * a[p][q];
          z[p] -= h;
          z[q] += h;
          d[p] -= h;
          d[q] += h;
          a[p][q] = 0.0;
          for (int j = 0; j < p; ++j) Rotate(a, j, p, j, q, s, tau);
          for (int j = p + 1; j < q; ++j) Rotate(a, p, j, j, q, s, tau);
          for (int j = q + 1; j < kSize; ++j) Rotate(a, p, j, q, j, s, tau);
          for (int j = 0; j < kSize; ++j) Rotate(v, j, p, j, q, s, tau);
        }
      }
    }
    for (int p = 0; p < kSize; ++p) {
      b[p] += z[p];
      d[p] = b[p];
      z[p] = 0.0;
    }
  }

  // Decreasing eigenvalues; a stable sort keeps equal ones in diagonal
  // order.
  std::array<int, kSize> order = {0, 1, 2};
  std::stable_sort(order.begin(), order.end(),
                   [&d](int x, int y) { return d[x] > d[y]; });
  out.converged = true;
  out.sweeps = sweep;
  for (int i = 0; i < kSize; ++i) {
    const int col = order[i];
    out.values[i] = d[col];
    out.vectors[i] = {v[0][col], v[1][col], v[2][col]};
  }
  return out;
}

}  // namespace vornet::analysis

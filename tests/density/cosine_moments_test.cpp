#include "density/cosine_moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "core/spherical.h"
#include "density/kernel_sums.h"

namespace vornet::density {
namespace {

// Sum of w (n . x)^m in 80-bit arithmetic, item by item.
double DirectSum(const KernelItems& items, Weighting weighting, int m,
                 const core::Vec3& n) {
  long double sum = 0.0L;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const long double c = static_cast<long double>(n.north) * items.x[k] +
                          static_cast<long double>(n.east) * items.y[k] +
                          static_cast<long double>(n.down) * items.z[k];
    const long double w =
        weighting == Weighting::kByValue ? items.values[k] : 1.0L;
    sum += w * std::pow(c, m);
  }
  return static_cast<double>(sum);
}

KernelItems RandomItems(unsigned seed, int count, double spread_deg) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> spread(0.0, spread_deg);
  std::uniform_real_distribution<double> value(0.5, 3.0);
  DensityItems items;
  for (int i = 0; i < count; ++i) {
    items.directions.push_back(
        core::NormalizePhiRho({200.0 + spread(rng), 60.0 + spread(rng)}));
    items.values.push_back(value(rng));
  }
  return PrepareKernelItems(items);
}

TEST(CosineMoments, TrustedValuesAgreeWithTheDirectSum) {
  // Trusted values must be within the promised tolerance; refusals are
  // allowed anywhere but must not be the rule for spread-out data.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> pole(0.0, 180.0);
  for (double spread : {10.0, 200.0}) {
    const KernelItems items = RandomItems(8, 500, spread);
    for (int m : {2, 4, 20, 40, 60}) {
      for (Weighting weighting : {Weighting::kUnit, Weighting::kByValue}) {
        const CosineMoments moments(m, items, weighting);
        int trusted = 0;
        for (int i = 0; i < 200; ++i) {
          const core::Vec3 n =
              core::OrientationToVector({azimuth(rng), pole(rng)});
          const std::optional<double> value =
              moments.Evaluate(n.north, n.east, n.down);
          if (!value) continue;
          ++trusted;
          const double expected = DirectSum(items, weighting, m, n);
          EXPECT_NEAR(*value, expected, 1e-11 * std::fabs(expected))
              << "spread " << spread << " m " << m;
        }
        if (spread > 100.0 && m <= 20) {
          EXPECT_GT(trusted, 150) << m;
        }
      }
    }
  }
}

TEST(CosineMoments, RefusesWhereTheTermsCancel) {
  // Weights +1 and -1 on two axes 1e-4 degrees apart: seen along them the
  // sum is 1 - cos(1e-4 deg)^20, about 3e-11, while each term is about 1;
  // no relative accuracy of 1e-11 can be promised there. With both weights
  // +1 the same node is fine.
  DensityItems pair;
  pair.directions = {{0.0, 90.0}, {0.0, 90.0001}};
  pair.values = {1.0, -1.0};
  const KernelItems cancelling = PrepareKernelItems(pair);
  EXPECT_FALSE(CosineMoments(20, cancelling, Weighting::kByValue)
                   .Evaluate(1.0, 0.0, 0.0)
                   .has_value());
  const std::optional<double> sum =
      CosineMoments(20, cancelling, Weighting::kUnit).Evaluate(1.0, 0.0, 0.0);
  ASSERT_TRUE(sum.has_value());
  const double c = core::OrientationToVector({0.0, 90.0001}).north;
  EXPECT_NEAR(*sum, 1.0 + std::pow(c, 20), 1e-14);
  // A node at 90 degrees to a single axis: the sum is 0, below any
  // relative bound.
  DensityItems one;
  one.directions = {{0.0, 90.0}};
  EXPECT_FALSE(CosineMoments(20, PrepareKernelItems(one), Weighting::kUnit)
                   .Evaluate(0.0, std::sqrt(0.5), std::sqrt(0.5))
                   .has_value());
}

TEST(CosineMoments, WorthwhileOnlyForEvenExponentsAndEnoughWork) {
  EXPECT_TRUE(CosineMoments::Worthwhile(20, 100000, 10201));
  EXPECT_FALSE(CosineMoments::Worthwhile(21, 100000, 10201));
  EXPECT_FALSE(CosineMoments::Worthwhile(62, 100000, 10201));
  EXPECT_FALSE(CosineMoments::Worthwhile(20, 3, 441));
}

}  // namespace
}  // namespace vornet::density

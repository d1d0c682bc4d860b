#include "density/von_mises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vornet::density {
namespace {

// Abramowitz and Stegun bound the error of 9.8.1 by 1.6e-7 absolute on
// I0 >= 1, and of 9.8.2 by 1.9e-7 on sqrt(x) e^-x I0(x) >= 0.3989, so
// the relative errors stay below these.
constexpr double kRelTolSmall = 1.6e-7;
constexpr double kRelTolLarge = 5e-7;

// Relative tolerance of sums of 360 kernel values against 1.
constexpr double kNormTol = 1e-6;

// I0(x) and e^-x I0(x) to 20 digits, from the arbitrary-precision
// Bessel function of mpmath (not the polynomial under test).
struct BesselCase {
  double x;
  double i0;
  double i0_scaled;
};
constexpr BesselCase kBesselCases[] = {
    {0.0, 1.0, 1.0},
    {0.5, 1.0634833707413235193, 0.64503527044915006811},
    {1.0, 1.2660658777520083356, 0.4657596075936404365},
    {2.0, 2.2795853023360672674, 0.30850832255367103953},
    {3.74, 9.0414968490127738623, 0.21477264861281858307},
    {3.75, 9.1189458608445666907, 0.21445705123004871846},
    {3.76, 9.1970993052144857772, 0.21414287242475974753},
    {5.0, 27.239871823604446895, 0.18354081260932835307},
    {10.0, 2815.7166284662544715, 0.12783333716342860732},
    {50.0, 2.9325537838493363267e+20, 0.05656162664745419253},
    {100.0, 1.0737517071310738235e+42, 0.039944379299096682648},
};

TEST(BesselI0, MatchesIndependentValuesOnBothSidesOfTheSeriesLimit) {
  for (const BesselCase& c : kBesselCases) {
    const double tol = c.x < 3.75 ? kRelTolSmall : kRelTolLarge;
    EXPECT_NEAR(BesselI0(c.x), c.i0, tol * c.i0) << "x = " << c.x;
    EXPECT_NEAR(BesselI0(-c.x), c.i0, tol * c.i0) << "x = -" << c.x;
    EXPECT_NEAR(BesselI0Scaled(c.x), c.i0_scaled, tol * c.i0_scaled)
        << "x = " << c.x;
  }
}

TEST(BesselI0, ScaledFormStaysFiniteWhereTheFunctionOverflows) {
  // e^-x I0(x) from mpmath: 0.015081295651531357587 at 700 and
  // 0.012617240455891256 at 1000, where I0 itself exceeds a double.
  EXPECT_NEAR(BesselI0Scaled(700.0), 0.015081295651531357587,
              kRelTolLarge * 0.0151);
  EXPECT_NEAR(BesselI0Scaled(1000.0), 0.012617240455891256,
              kRelTolLarge * 0.0127);
  EXPECT_TRUE(std::isinf(BesselI0(1000.0)));
}

TEST(VonMisesDensity,
     IntegratesToOneOverWholeDegreesForEveryUsedConcentration) {
  for (const double k : {10.0, 100.0, 1000.0}) {
    double sum = 0.0;
    for (int t = 0; t < 360; ++t) {
      const double f = VonMisesDensity(k, t);
      ASSERT_TRUE(std::isfinite(f)) << "K = " << k << ", t = " << t;
      sum += 2.0 * std::numbers::pi / 360.0 * f;
    }
    EXPECT_NEAR(sum, 1.0, kNormTol) << "K = " << k;

    const VonMisesKernel kernel = MakeVonMisesKernel(k);
    double kernel_sum = 0.0;
    for (const double v : kernel) kernel_sum += v;
    EXPECT_NEAR(kernel_sum, 1.0, kNormTol) << "K = " << k;
    // cos t = cos(360 - t): the kernel is symmetric.
    EXPECT_NEAR(kernel[1], kernel[359], 1e-12 * kernel[1]) << "K = " << k;
    EXPECT_NEAR(kernel[90], kernel[270], 1e-12 * kernel[90]) << "K = " << k;
  }
}

TEST(VonMisesDensity, PeakAndUniformLimitMatchClosedForms) {
  // f(K, 0) = 1 / (2 pi e^-K I0(K)), with mpmath's I0: 12.614084961627447
  // at K = 1000, 1.2450190742374472 at K = 10.
  EXPECT_NEAR(VonMisesDensity(1000.0, 0.0), 12.614084961627447,
              kRelTolLarge * 12.62);
  EXPECT_NEAR(VonMisesDensity(10.0, 0.0), 1.2450190742374472,
              kRelTolLarge * 1.25);
  // K = 0 is the uniform density 1 / (2 pi) at every angle.
  EXPECT_NEAR(VonMisesDensity(0.0, 123.0), 1.0 / (2.0 * std::numbers::pi),
              1e-15);
  // Far from the mean at K = 1000 the value underflows to 0, not NaN.
  EXPECT_EQ(VonMisesDensity(1000.0, 180.0), 0.0);
}

}  // namespace
}  // namespace vornet::density

/*
 * Checks the packed kernel math against the standard library. Exp is compared with std::exp down
 * through subnormals to exact zero, AngleDeg of a sine and cosine with atan2 in degrees, and
 * PowerOf for whole exponents with std::pow. Each helper broadcasts one argument to every lane and
 * reads lane 0 back through an aligned store. ExpOf also requires all lanes to agree bit for bit.
 */
#include "density/kernel_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "density/simd_pack.h"

namespace vornet::density::simd {
namespace {

// Tolerances are small multiples of double epsilon scaled by the expected value.
constexpr double kUlp = std::numeric_limits<double>::epsilon();

double FirstLane(Pack p) {
  alignas(16) double lanes[kLanes];
  Store(lanes, p);
  return lanes[0];
}

// Every lane gets the same argument; the lanes must agree bit for bit.
double ExpOf(double x) {
  alignas(16) double lanes[kLanes];
  Store(lanes, Exp(Broadcast(x)));
  for (double lane : lanes) EXPECT_EQ(lane, lanes[0]);
  return lanes[0];
}

TEST(KernelMath, ExpAgreesWithStdExpDownToUnderflow) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> wide(-760.0, 5.0);
  // Half the samples come from near 0, where exp is close to 1 and a wrong last bit is easiest to
  // see.
  std::uniform_real_distribution<double> narrow(-1.0, 1e-13);
  for (int i = 0; i < 20000; ++i) {
    const double x = i % 2 ? wide(rng) : narrow(rng);
    const double expected = std::exp(x);
    if (expected >= std::numeric_limits<double>::min()) {
      EXPECT_NEAR(ExpOf(x), expected, 2 * kUlp * expected) << x;
    } else {
      // Subnormal results: within one step of the subnormal spacing.
      EXPECT_NEAR(ExpOf(x), expected,
                  2 * std::numeric_limits<double>::denorm_min())
          << x;
    }
  }
  EXPECT_EQ(ExpOf(0.0), 1.0);
  // Arguments past the subnormal range must give exactly 0.
  EXPECT_EQ(ExpOf(-746.0), 0.0);
  EXPECT_EQ(ExpOf(-1998.0), 0.0);  // -2K at K = 999
  EXPECT_EQ(ExpOf(-1e300), 0.0);
}

TEST(KernelMath, AngleOfUnitVectorsAgreesWithAtan2) {
  // Unit vectors at every angle, with extra weight near 0, 90 and 180
  // degrees where the octant unfolding and the reduction switch.
  std::mt19937 rng(6);
  std::uniform_real_distribution<double> angle(0.0, 3.14159265358979323846);
  std::uniform_real_distribution<double> tiny(-1e-6, 1e-6);
  const double specials[] = {0.0,
                             3.14159265358979323846 / 8,
                             3.14159265358979323846 / 4,
                             3.14159265358979323846 / 2,
                             3 * 3.14159265358979323846 / 4,
                             3.14159265358979323846};
  for (int i = 0; i < 30000; ++i) {
    double t = angle(rng);
    // Every third sample sits within 1e-6 of a special angle; fabs keeps the samples near 0
    // non-negative.
    if (i % 3 == 0) t = std::fabs(specials[i % 6] + tiny(rng));
    const double s = std::sin(t);
    const double c = std::cos(t);
    const double expected = std::atan2(s, c) * 180.0 / 3.14159265358979323846;
    const double got = FirstLane(AngleDeg(Broadcast(s), Broadcast(c)));
    // The floor 1e-300 keeps the tolerance above zero where the expected angle is 0.
    EXPECT_NEAR(got, expected, 4 * kUlp * std::max(expected, 1e-300)) << t;
  }
  EXPECT_EQ(FirstLane(AngleDeg(Broadcast(0.0), Broadcast(1.0))), 0.0);
  EXPECT_EQ(FirstLane(AngleDeg(Broadcast(0.0), Broadcast(-1.0))), 180.0);
  // A zero vector must give 0.
  EXPECT_EQ(FirstLane(AngleDeg(Broadcast(0.0), Broadcast(0.0))), 0.0);
}

TEST(KernelMath, PowerOfBySquaring) {
  for (int e : {0, 1, 2, 3, 20, 21, 999}) {
    // The tolerance grows with e, since each squaring or multiply can add a rounding.
    EXPECT_NEAR(FirstLane(PowerOf(Broadcast(0.999), e)), std::pow(0.999, e),
                2 * e * kUlp * std::pow(0.999, e))
        << e;
  }
  EXPECT_EQ(FirstLane(PowerOf(Broadcast(0.0), 3)), 0.0);
  // A negative base with an odd exponent keeps its sign.
  EXPECT_EQ(FirstLane(PowerOf(Broadcast(-0.5), 3)), -0.125);
}

}  // namespace
}  // namespace vornet::density::simd

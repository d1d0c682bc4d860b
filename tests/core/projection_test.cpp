/*
 * Checks the stereonet radius functions and their inverses for equal-angle (tan of half the angle)
 * and equal-area (sqrt 2 times sin of half the angle) projections. The plain functions take
 * radians and the Deg versions degrees. Angles that are negative, NaN or infinite give radius 0,
 * and bad radii give angle 0. ChartPointToDirection combines the inverse with a hemisphere: for
 * the lower hemisphere the pole distance counts from the other end, so 180 minus the angle.
 */
#include "core/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "testing/printers.h"

namespace vornet::core {
namespace {

constexpr double kTolRadius = 1e-12;
constexpr double kTolDeg = 1e-9;
// pi / 2, so the radians functions can be checked against the 90-degree radius of 1.
constexpr double kHalfPi = 1.57079632679489661923;

TEST(Projection, RadiusHandValues) {
  struct Row {
    Projection projection;
    double theta_deg, radius;
  };
  // tan(theta / 2) and sqrt(2) sin(theta / 2), worked by hand.
  const Row rows[] = {
      {Projection::kEqualAngle, 0, 0},
      {Projection::kEqualAngle, 60, 0.5773502691896257},  // tan 30
      {Projection::kEqualAngle, 90, 1},
      {Projection::kEqualAngle, 120, 1.7320508075688772},  // tan 60
      {Projection::kEqualArea, 0, 0},
      {Projection::kEqualArea, 60, 0.7071067811865475},  // sqrt2 * 1/2
      {Projection::kEqualArea, 90, 1},
      {Projection::kEqualArea, 180, 1.4142135623730951},
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(ProjectedRadiusDeg(r.projection, r.theta_deg), r.radius,
                kTolRadius)
        << r.theta_deg;
  }
  for (Projection p : {Projection::kEqualAngle, Projection::kEqualArea}) {
    EXPECT_NEAR(ProjectedRadius(p, kHalfPi), 1.0, kTolRadius);
    // Negative, NaN and infinite angles all give radius 0 rather than a negative or non-finite
    // value.
    EXPECT_EQ(ProjectedRadius(p, -0.1), 0.0);
    EXPECT_EQ(ProjectedRadius(p, std::numeric_limits<double>::quiet_NaN()),
              0.0);
    EXPECT_EQ(ProjectedRadius(p, std::numeric_limits<double>::infinity()), 0.0);
  }
}

TEST(Projection, InverseHandValuesAndClamping) {
  // The density grid's corner radius 1.1.
  EXPECT_NEAR(AngleFromRadiusDeg(Projection::kEqualAngle, 1.1),
              95.45262198781253, kTolDeg);
  EXPECT_NEAR(AngleFromRadiusDeg(Projection::kEqualArea, 1.1),
              102.12235224478913, kTolDeg);
  EXPECT_NEAR(AngleFromRadius(Projection::kEqualArea, 1.0), kHalfPi, 1e-15);
  EXPECT_EQ(AngleFromRadius(Projection::kEqualAngle, -0.5), 0.0);
  EXPECT_EQ(AngleFromRadius(Projection::kEqualArea, -0.5), 0.0);
  EXPECT_EQ(AngleFromRadius(Projection::kEqualArea,
                            std::numeric_limits<double>::quiet_NaN()),
            0.0);
  // Beyond sqrt(2) the equal-area inverse is clamped to 180 degrees.
  EXPECT_NEAR(AngleFromRadiusDeg(Projection::kEqualArea, 2.0), 180.0, kTolDeg);
  // Looser tolerance because asin is steep near 1, so rounding in sqrt(2) moves the angle
  // noticeably.
  EXPECT_NEAR(AngleFromRadiusDeg(Projection::kEqualArea, std::sqrt(2.0)), 180.0,
              1e-6);
}

TEST(Projection, ProjectThenUnprojectRoundTrip) {
  for (Projection p : {Projection::kEqualAngle, Projection::kEqualArea}) {
    // Stops short of 180, where the equal-angle radius tan(90) grows without bound.
    for (double theta = 0.0; theta < 179.0; theta += 0.75) {
      EXPECT_NEAR(AngleFromRadiusDeg(p, ProjectedRadiusDeg(p, theta)), theta,
                  1e-9)
          << theta;
    }
  }
}

TEST(Projection, ChartPointToDirectionPerHemisphere) {
  const double r60 = 0.5773502691896257;  // equal angle, 60 degrees
  // Radius r60 is angle 60, which is pole distance 180 - 60 = 120 in the lower hemisphere and 60
  // in the upper and combined cases.
  EXPECT_NEAR(ChartPointToDirection(30, r60, Projection::kEqualAngle,
                                    Hemisphere::kLower)
                  .rho,
              120.0, kTolDeg);
  EXPECT_NEAR(ChartPointToDirection(30, r60, Projection::kEqualAngle,
                                    Hemisphere::kUpper)
                  .rho,
              60.0, kTolDeg);
  EXPECT_NEAR(ChartPointToDirection(30, r60, Projection::kEqualAngle,
                                    Hemisphere::kUpperLower)
                  .rho,
              60.0, kTolDeg);
  // On the rim (radius 1) both projections give 90, and the azimuth passes through unchanged.
  const Direction rim = ChartPointToDirection(
      215.5, 1.0, Projection::kEqualArea, Hemisphere::kLower);
  EXPECT_EQ(rim.phi, 215.5);
  EXPECT_NEAR(rim.rho, 90.0, kTolDeg);
  const Direction centre =
      ChartPointToDirection(0, 0, Projection::kEqualArea, Hemisphere::kLower);
  // The centre is angle 0, so the lower hemisphere puts it at pole distance 180.
  EXPECT_EQ(centre, (Direction{0, 180}));
}

}  // namespace
}  // namespace vornet::core

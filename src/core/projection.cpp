/*
 * Converts between a centre distance on the sphere and a radius on the unit chart disc for the two
 * projections, and turns a chart point into a direction. The degree forms only wrap the radian
 * forms through DegToRad and RadToDeg, so both share the same guards: negative or NaN input maps
 * to 0.
 */
#include "core/projection.h"

#include <cmath>

#include "core/tolerances.h"

namespace vornet::core {
namespace {

// With r = sqrt(2) sin(theta / 2), a centre distance of 90 degrees gives sqrt(2) sin 45 = 1, the
// primitive circle.
constexpr double kSqrt2 = 1.41421356237309504880168872420969808;

}  // namespace

double ProjectedRadius(Projection projection, double theta_rad) {
  // NaN and infinities are mapped to the centre as well.
  if (!(theta_rad >= 0.0) || !std::isfinite(theta_rad)) return 0.0;
  switch (projection) {
    case Projection::kEqualAngle:
      return std::tan(theta_rad / 2.0);
    case Projection::kEqualArea:
      return kSqrt2 * std::sin(theta_rad / 2.0);
  }
  // Reached only for a value outside the two enumerators.
  return 0.0;
}

double ProjectedRadiusDeg(Projection projection, double theta_deg) {
  return ProjectedRadius(projection, DegToRad(theta_deg));
}

double AngleFromRadius(Projection projection, double radius) {
  if (!(radius >= 0.0)) return 0.0;
  switch (projection) {
    case Projection::kEqualAngle:
      return 2.0 * std::atan(radius);
    case Projection::kEqualArea: {
      // Beyond sqrt(2) the equal-area disc has no inverse; clamp to the
      // antipode of the centre.
      const double s = radius / kSqrt2;
      return 2.0 * std::asin(s < 1.0 ? s : 1.0);
    }
  }
  return 0.0;
}

double AngleFromRadiusDeg(Projection projection, double radius) {
  return RadToDeg(AngleFromRadius(projection, radius));
}

Direction ChartPointToDirection(double chart_angle, double radius,
                                Projection projection, Hemisphere hemisphere) {
  const double theta = AngleFromRadiusDeg(projection, radius);
  const double phi = std::isfinite(chart_angle) ? chart_angle : 0.0;
  // In the lower view the centre is the nadir: a centre distance of 30 gives rho 150.
  if (hemisphere == Hemisphere::kLower) return {phi, 180.0 - theta};
  return {phi, theta};
}

}  // namespace vornet::core

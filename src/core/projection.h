#ifndef VORNET_CORE_PROJECTION_H_
#define VORNET_CORE_PROJECTION_H_

#include "core/direction.h"

namespace vornet::core {

// The two projections of the stereogram onto the unit disc. Both map the
// centre of the displayed hemisphere to radius 0 and a centre distance of
// 90 degrees to radius 1 (the primitive circle). Pixels live only in the
// chart geometry (render::Chart), never here.
enum class Projection {
  kEqualAngle,  // Wulff net, stereographic: r = tan(theta / 2)
  kEqualArea,   // Schmidt net, Lambert azimuthal: r = sqrt(2) sin(theta / 2)
};

// Which hemisphere a stereogram shows.
enum class Hemisphere { kLower, kUpper, kUpperLower };

// Chart radius of the centre distance theta (radians); theta < 0 and
// non-finite theta give 0.
double ProjectedRadius(Projection projection, double theta_rad);
double ProjectedRadiusDeg(Projection projection, double theta_deg);

// Centre distance of a chart radius; r < 0 and NaN give 0. Radii above 1 are
// valid (the density grid passes up to 1.1); no caller passes more than
// sqrt(2), and larger radii are clamped to the domain of the inverse.
double AngleFromRadius(Projection projection, double radius);     // radians
double AngleFromRadiusDeg(Projection projection, double radius);  // degrees

// Chart point (angle in degrees, radius) to the direction it shows: phi is
// the chart angle as given (a non-finite angle gives 0); the centre
// distance theta becomes rho in the upper and upper-and-lower views and
// rho = 180 - theta in the lower view.
Direction ChartPointToDirection(double chart_angle, double radius,
                                Projection projection, Hemisphere hemisphere);

}  // namespace vornet::core

#endif  // VORNET_CORE_PROJECTION_H_

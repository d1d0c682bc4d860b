#ifndef VORNET_CORE_SPHERICAL_H_
#define VORNET_CORE_SPHERICAL_H_

#include "core/direction.h"

namespace vornet::core {

// Normalisation, comparison, conversion and rotation of directions.
// All angles in degrees; directions as defined in core/direction.h.
// None of these helpers fails: degenerate input is handled by the
// thresholds of core/tolerances.h, and NaN or infinite input yields a
// defined finite value (0 for the offending angle), never NaN.

// "value mod period": add the period while the value is negative, then
// keep the fractional part of value / period times the period. Result in
// [0, period). Non-finite values, and a period that is not a positive
// finite number, give 0. Huge negative values are reduced in one exact
// step (no loop).
double ModPeriod(double value, double period);

// Azimuth into [0, 360).
double WrapAzimuth(double azimuth);

// rho into [0, 180] and phi into [0, 360); rho above 180 (after reduction
// mod 360) becomes 360 - rho and turns phi by 180.
Direction NormalizePhiRho(Direction d);

// The opposite direction (180 - rho, phi + 180), normalised.
Direction OppositeDirection(Direction d);

// Clar form of a direction treated as an axis: azimuth in [0, 360) (trend
// or dip direction) and inclination in [0, 90] (plunge or dip). An upward
// Linear is turned into its downward opposite; a Planar held by its
// downward normal is turned into its upward normal.
struct ClarOrientation {
  double azimuth = 0.0;
  double inclination = 0.0;
};
ClarOrientation NormalizeOrientation(Direction d, ItemType type);

// Strike/dip form of a direction: for a Planar the strike whose quadrant
// names the dip side, in [0, 180); for a Linear the trend reduced into
// [0, 180] (a trend of exactly 180 stays 180 with quadrant "S", which
// decodes back to 180); the inclination in [0, 90] and the quadrant code
// 1..8 ("NE", "SE", "SW", "NW", "N", "E", "S", "W").
struct StrikeOrientation {
  double azimuth = 0.0;
  double inclination = 0.0;
  int quadrant_code = 5;
};
StrikeOrientation StrikeQuadrant(Direction d, ItemType type);

// x limited to [-1, 1], so that rounding never leaves the domain of
// arccos and arcsin. NaN gives 1.
double ClampCosine(double x);

// Angle between two directed unit vectors, 0..180, to full precision also
// near 0 and 180 (exactly 0 for equal input). Callers that treat items as
// axes fold the result themselves.
double AngleBetween(Direction a, Direction b);

// (north, east, down) = (cos phi sin rho, sin phi sin rho, -cos rho).
Vec3 OrientationToVector(Direction d);

// Inverse of OrientationToVector for any vector, of any length; the zero
// vector and vectors with a non-finite component give (0, 0), a vertical
// vector phi 0 with rho 0 (up) or 180 (down).
Direction VectorToOrientation(Vec3 v);

// Turns `d` by `angle_deg` about `axis`, right-handed: seen from the
// sphere's centre looking toward the axis point, points turn clockwise
// for a positive angle. Special cases, tested in this order:
//   axis rho < 0.00001 (zenith):     (phi - angle, rho), normalised;
//   axis rho > 179.99999 (nadir):    (phi + angle, rho), normalised;
//   sin(axis rho) < 0.00001:         rho kept, phi -/+ angle2 (the angle,
//       negated when axis phi - phi lies in (-180, 0) or exceeds 180;
//       minus for an axis rho below 90), wrapped into [0, 360);
//   sin(angle to the axis) < 0.00001: `d` returned unchanged.
// Otherwise the rotated vector, normalised.
Direction RotateOrientation(Direction d, double angle_deg, Direction axis);

// The plane whose great circle passes through both directions, as a
// Planar direction (upward normal: dip direction, dip in [0, 90]), and the
// angle between the two points after both were moved into the upper
// hemisphere. Undefined (all zero) for coincident points or two zeniths.
struct PlaneThrough {
  bool defined = false;
  Direction plane;  // phi = dip direction, rho = dip
  double angle = 0.0;
};
PlaneThrough PlaneThroughPoints(Direction first, Direction second);

}  // namespace vornet::core

#endif  // VORNET_CORE_SPHERICAL_H_

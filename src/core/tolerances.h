#ifndef VORNET_CORE_TOLERANCES_H_
#define VORNET_CORE_TOLERANCES_H_

namespace vornet::core {

// Angular tolerance of the degenerate-case tests of the geometry helpers
// (axis or point at the zenith, coincident points, the nudge of exactly
// horizontal poles and exactly vertical axes), in degrees. Stored files and peers rely on exactly this threshold.
inline constexpr double kPoleToleranceDeg = 0.00001;

// Threshold on sin(angle) below which a rotation axis is taken as vertical
// or a point as lying on the axis (dimensionless).
inline constexpr double kSinTolerance = 0.00001;

// Tolerance on azimuths given as fractions of a half or full turn
// (phi / 180, phi / 360) when two points are tested for lying on one
// vertical plane (dimensionless; the same 0.00001 as the angular tests).
inline constexpr double kTurnFractionTolerance = 0.00001;

// pi to full precision; degrees become radians by x / 180 * pi.
inline constexpr double kPi = 3.14159265358979323846264338327950288;

inline constexpr double DegToRad(double degrees) {
  return degrees / 180.0 * kPi;
}
inline constexpr double RadToDeg(double radians) {
  return radians / kPi * 180.0;
}

}  // namespace vornet::core

#endif  // VORNET_CORE_TOLERANCES_H_

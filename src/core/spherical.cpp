#include "core/spherical.h"

#include <algorithm>
#include <cmath>

#include "core/tolerances.h"

namespace vornet::core {
namespace {

// Non-finite angles are read as 0 so that no NaN travels further.
double FiniteOr0(double x) { return std::isfinite(x) ? x : 0.0; }

Direction Sanitized(Direction d) {
  return {FiniteOr0(d.phi), FiniteOr0(d.rho)};
}

// Fractional part with the sign of x: x - trunc(x).
double Frac(double x) { return x - std::trunc(x); }

// Degrees to radians and back through the project-wide conversions.
double Rad(double deg) { return DegToRad(deg); }
double Deg(double rad) { return RadToDeg(rad); }

}  // namespace

double ModPeriod(double value, double period) {
  if (!std::isfinite(value) || !std::isfinite(period) || period <= 0.0) {
    return 0.0;
  }
  if (value < 0.0) {
    // "Add the period while negative" in one step. fmod is exact, and for
    // an integral period and |value| < 2^52 every single addition of the
    // loop is exact as well, so both give the same number; the loop would
    // not end for huge magnitudes.
    value = std::fmod(value, period);
    if (value < 0.0) value += period;
  }
  const double result = Frac(value / period) * period;
  // value / period may round up to the next integer; the fraction is then
  // 0. A result of exactly `period` cannot come out of the product, but
  // the half-open range is the contract, so it is guarded.
  return result < period ? result : 0.0;
}

double WrapAzimuth(double azimuth) { return ModPeriod(azimuth, 360.0); }

Direction NormalizePhiRho(Direction d) {
  double rho = ModPeriod(d.rho, 360.0);
  double phi = FiniteOr0(d.phi);
  if (rho > 180.0) {
    rho = 360.0 - rho;
    phi = phi + 180.0;
  }
  return {ModPeriod(phi, 360.0), rho};
}

Direction OppositeDirection(Direction d) {
  d = Sanitized(d);
  return NormalizePhiRho({d.phi + 180.0, 180.0 - d.rho});
}

ClarOrientation NormalizeOrientation(Direction d, ItemType type) {
  d = Sanitized(d);
  double x = type == ItemType::kLinear ? d.rho - 90.0 : d.rho;
  double phi = d.phi;
  x = ModPeriod(x, 180.0);
  if (x > 90.0) {
    x = 180.0 - x;
    phi = phi + 180.0;
  }
  return {ModPeriod(phi, 360.0), x};
}

StrikeOrientation StrikeQuadrant(Direction d, ItemType type) {
  const ClarOrientation clar = NormalizeOrientation(d, type);
  const double a = clar.azimuth;
  const bool planar = type == ItemType::kPlanar;
  StrikeOrientation out;
  out.inclination = clar.inclination;
  // Half-open sectors of 45 degrees centred on the eight quadrant words;
  // the Planar azimuth is the strike whose quadrant names the dip side.
  if (a < 22.5) {
    out.azimuth = planar ? a + 90.0 : a;
    out.quadrant_code = 5;
  } else if (a < 67.5) {
    out.azimuth = planar ? a + 90.0 : a;
    out.quadrant_code = 1;
  } else if (a < 112.5) {
    out.azimuth = planar ? (a < 90.0 ? a + 90.0 : a - 90.0) : a;
    out.quadrant_code = 6;
  } else if (a < 157.5) {
    out.azimuth = planar ? a - 90.0 : a;
    out.quadrant_code = 2;
  } else if (a < 202.5) {
    out.azimuth = planar ? a - 90.0 : (a > 180.0 ? a - 180.0 : a);
    out.quadrant_code = 7;
  } else if (a < 247.5) {
    out.azimuth = planar ? a - 90.0 : a - 180.0;
    out.quadrant_code = 3;
  } else if (a < 292.5) {
    out.azimuth = planar ? (a < 270.0 ? a - 90.0 : a - 270.0) : a - 180.0;
    out.quadrant_code = 8;
  } else if (a < 337.5) {
    out.azimuth = planar ? a - 270.0 : a - 180.0;
    out.quadrant_code = 4;
  } else {
    out.azimuth = planar ? a - 270.0 : a - 180.0;
    out.quadrant_code = 5;
  }
  return out;
}

double ClampCosine(double x) {
  if (std::isnan(x)) return 1.0;
  if (x > 1.0) return 1.0;
  if (x < -1.0) return -1.0;
  return x;
}

double AngleBetween(Direction a, Direction b) {
  // The cosine form cos rho1 cos rho2 + sin rho1 sin rho2 cos(dphi) loses
  // half its digits near 0 and 180 degrees (up to 1e-6 degrees: two equal
  // directions at rho 120 give 8.5e-7). atan2 of the cross and dot products
  // of the unit vectors is the same angle to full precision everywhere,
  // exactly 0 for equal input, and never leaves its domain.
  const Vec3 u = OrientationToVector(a);
  const Vec3 v = OrientationToVector(b);
  const double cross = std::hypot(u.east * v.down - u.down * v.east,
                                  u.down * v.north - u.north * v.down,
                                  u.north * v.east - u.east * v.north);
  const double dot = u.north * v.north + u.east * v.east + u.down * v.down;
  return Deg(std::atan2(cross, dot));
}

Vec3 OrientationToVector(Direction d) {
  d = Sanitized(d);
  const double phi = Rad(d.phi);
  const double rho = Rad(d.rho);
  return {std::cos(phi) * std::sin(rho), std::sin(phi) * std::sin(rho),
          -std::cos(rho)};
}

Direction VectorToOrientation(Vec3 v) {
  // hypot keeps the length finite for components up to the double range.
  const double length = std::hypot(v.north, v.east, v.down);
  if (!std::isfinite(length) || length == 0.0) return {0.0, 0.0};
  const double n = std::min(v.north / length, 1.0);
  const double e = std::min(v.east / length, 1.0);
  const double d = std::min(v.down / length, 1.0);
  if (n == 0.0 && e == 0.0) {
    return NormalizePhiRho({0.0, d >= 0.0 ? 180.0 : 0.0});
  }
  const double horizontal = std::hypot(n, e);
  double phi = Deg(std::acos(ClampCosine(n / horizontal)));
  if (e < 0.0) phi = 360.0 - phi;
  const double rho = 90.0 + Deg(std::atan(d / horizontal));
  return NormalizePhiRho({phi, rho});
}

Direction RotateOrientation(Direction d, double angle_deg, Direction axis) {
  d = Sanitized(d);
  axis = Sanitized(axis);
  const double angle = FiniteOr0(angle_deg);

  // Axis at the zenith or the nadir: a pure turn of the azimuth.
  if (axis.rho < kPoleToleranceDeg) {
    return NormalizePhiRho({d.phi - angle, d.rho});
  }
  if (axis.rho > 180.0 - kPoleToleranceDeg) {
    return NormalizePhiRho({d.phi + angle, d.rho});
  }
  // Axis within about 0.0006 degrees of the vertical (or given outside
  // [0, 180]): turned as a vertical axis, with the turn sense taken from
  // the side of the point relative to the axis azimuth. Stored results
  // depend on this exact rule.
  if (std::sin(Rad(axis.rho)) < kSinTolerance) {
    const double diff = axis.phi - d.phi;
    const double angle2 =
        ((diff > -180.0 && diff < 0.0) || diff > 180.0) ? -angle : angle;
    const double phi = axis.rho < 90.0 ? d.phi - angle2 : d.phi + angle2;
    return {WrapAzimuth(phi), d.rho};
  }
  // A point on the axis, or opposite it, stays where it is.
  if (std::sin(Rad(AngleBetween(d, axis))) < kSinTolerance) return d;

  // Rodrigues' rotation of the unit vector about the unit axis k:
  //   v' = v cos a + (k x v) sin a + k (k . v)(1 - cos a).
  // In the north-east-down frame this is right-handed, so a positive angle
  // turns clockwise for an observer at the centre looking along k; about
  // the zenith (k = up) it decreases the azimuth, as the special case does.
  const Vec3 v = OrientationToVector(d);
  const Vec3 k = OrientationToVector(axis);
  const double angle_rad = Rad(angle);
  const double c = std::cos(angle_rad);
  const double s = std::sin(angle_rad);
  const double kv = k.north * v.north + k.east * v.east + k.down * v.down;
  const Vec3 kxv = {k.east * v.down - k.down * v.east,
                    k.down * v.north - k.north * v.down,
                    k.north * v.east - k.east * v.north};
  const Vec3 r = {v.north * c + kxv.north * s + k.north * kv * (1.0 - c),
                  v.east * c + kxv.east * s + k.east * kv * (1.0 - c),
                  v.down * c + kxv.down * s + k.down * kv * (1.0 - c)};
  return VectorToOrientation(r);  // ends with NormalizePhiRho
}

PlaneThrough PlaneThroughPoints(Direction first, Direction second) {
  Direction p1 = Sanitized(first);
  Direction p2 = Sanitized(second);
  // Both points into the upper hemisphere: the plane through the centre
  // holds each point together with its opposite.
  if (p1.rho > 90.0) p1 = OppositeDirection(p1);
  if (p2.rho > 90.0) p2 = OppositeDirection(p2);

  PlaneThrough out;
  const bool same_point = std::abs(p1.rho - p2.rho) < kPoleToleranceDeg &&
                          std::abs(p1.phi - p2.phi) < kPoleToleranceDeg;
  const bool zenith1 = p1.rho < kPoleToleranceDeg;
  const bool zenith2 = p2.rho < kPoleToleranceDeg;
  if (same_point || (zenith1 && zenith2)) return out;  // undefined, all 0

  out.defined = true;
  if (zenith1 || zenith2) {
    // A vertical plane through the zenith and the other point.
    const Direction& other = zenith1 ? p2 : p1;
    out.plane = {ModPeriod(other.phi + 90.0, 360.0), 90.0};
    out.angle = other.rho;
    return out;
  }

  if (std::abs(Frac(p1.phi / 180.0) - Frac(p2.phi / 180.0)) <
      kTurnFractionTolerance) {
    // Both points on one vertical plane; its normal is horizontal.
    const double steeper_phi = p1.rho > p2.rho ? p1.phi : p2.phi;
    out.plane = {ModPeriod(steeper_phi + 90.0, 360.0), 90.0};
    const bool same_side =
        std::abs(Frac(p1.phi / 360.0) - Frac(p2.phi / 360.0)) <
        kTurnFractionTolerance;
    out.angle = same_side ? std::abs(p1.rho - p2.rho) : p1.rho + p2.rho;
    return out;
  }

  // Spherical triangle zenith - second point - first point: A is the angle
  // at the second point, q the distance of the great circle from the
  // zenith, B the azimuth offset from the second point's meridian to the
  // foot of the perpendicular from the zenith.
  const double rho1 = Rad(p1.rho);
  const double rho2 = Rad(p2.rho);
  const double delta = Rad(AngleBetween(p1, p2));
  const double a_rad = std::acos(
      ClampCosine((std::cos(rho1) - std::cos(delta) * std::cos(rho2)) /
                  (std::sin(delta) * std::sin(rho2))));
  const double q_rad = std::asin(ClampCosine(std::sin(a_rad) * std::sin(rho2)));
  const double b =
      Deg(std::asin(ClampCosine(std::cos(a_rad) / std::cos(q_rad))));
  const double dphi = p1.phi - p2.phi;
  double foot;
  if (p1.phi > 180.0) {
    foot = (dphi <= 0.0 || dphi >= 180.0) ? p2.phi - b : p2.phi + b;
  } else {
    foot = (dphi > 0.0 || dphi < -180.0) ? p2.phi + b : p2.phi - b;
  }
  out.plane = {ModPeriod(foot + 180.0, 360.0), 90.0 - Deg(q_rad)};
  out.angle = Deg(delta);
  return out;
}

}  // namespace vornet::core

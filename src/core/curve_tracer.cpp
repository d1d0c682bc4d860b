#include "core/curve_tracer.h"

#include <cmath>

#include "core/spherical.h"
#include "core/tolerances.h"

namespace vornet::core {
namespace {

// Bounds on any segment count handed in, so that doubling and the
// odd-count adjustment cannot overflow an int; real callers use 90..360.
// Negative counts read as 0; each tracer raises small counts to its own
// minimum.
constexpr int kMaxSegments = 1 << 20;

constexpr double kHalfPi = kPi / 2.0;

double FiniteOr0(double x) { return std::isfinite(x) ? x : 0.0; }

int LimitSegments(int n) {
  if (n < 0) return 0;
  return n > kMaxSegments ? kMaxSegments : n;
}

Direction FiniteOr0(Direction d) {
  return {std::isfinite(d.phi) ? d.phi : 0.0,
          std::isfinite(d.rho) ? d.rho : 0.0};
}

// Nearest integer, halves to even, independent of the FPU rounding mode.
double RoundHalfEven(double x) {
  const double lower = std::floor(x);
  const double diff = x - lower;
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// One half of a small circle: the points u = 1 .. t - 1 at chart angle
// axis_phi + sign * B, then the closing step at the far point.
void TraceSmallCircleHalf(PathSink& sink, Projection projection, bool solid,
                          double axis_phi, double axis_rho, double l_rad,
                          double e_rad, int t, double sign,
                          int dashed_draw_parity, bool close) {
  // Offset of the last point drawn inside; valid while `was_inside`.
  double last_inside_offset = 0.0;
  bool was_inside = false;
  for (int u = 1; u < t; ++u) {
    const double w = static_cast<double>(u) / t;
    double a_rad;
    double b;
    if (axis_rho <= kPoleToleranceDeg) {
      // Axis at the zenith: the circle is a circle about the centre.
      b = 180.0 - 180.0 * w;
      a_rad = e_rad;
    } else {
      // Spherical triangle zenith - axis - point: A is the point's
      // distance from the zenith, B the azimuth offset from the axis.
      a_rad = std::acos(
          ClampCosine(std::cos(l_rad) * std::cos(e_rad) +
                      std::sin(l_rad) * std::sin(e_rad) * std::cos(w * kPi)));
      b = RadToDeg(std::acos(
          ClampCosine((std::cos(e_rad) - std::cos(a_rad) * std::cos(l_rad)) /
                      (std::sin(a_rad) * std::sin(l_rad)))));
    }
    const double angle = axis_phi + sign * b;
    const double radius = ProjectedRadius(projection, a_rad);
    if (a_rad <= kHalfPi) {
      if (solid) {
        sink.LineTo(angle, radius);
        last_inside_offset = b;
        was_inside = true;
      } else if (u % 2 == dashed_draw_parity) {
        sink.LineTo(angle, radius);
      } else {
        sink.MoveTo(angle, radius);
      }
    } else if (solid && was_inside) {
      // Leaving the displayed hemisphere: end the curve on the primitive.
      sink.LineTo(axis_phi + sign * last_inside_offset, 1.0);
      was_inside = false;
    } else {
      sink.MoveTo(angle, radius);
    }
  }
  if (close) {
    const double far_radius = ProjectedRadius(projection, l_rad + e_rad);
    sink.LineTo(axis_phi, far_radius);
    sink.Line(axis_phi, far_radius, axis_phi, far_radius);
  }
}

}  // namespace

void TraceGreatCircle(PathSink& sink, Projection projection, int n, bool solid,
                      Direction pole) {
  const double pole_phi = FiniteOr0(pole.phi);
  double pole_rho = FiniteOr0(pole.rho);
  // A horizontal pole (vertical plane) is nudged so that the curve keeps a
  // defined azimuth at every point; it is then drawn as a diameter.
  if (pole_rho == 90.0) pole_rho = 90.0 - kPoleToleranceDeg;
  n = LimitSegments(n);
  if (n < 5) n = 5;
  if (n % 2 == 0) n += 1;

  // f: centre distance of the circle's point nearest the centre. Steep
  // planes (w near 0) space the parameter by arctan, so that points crowd
  // near the centre where the projected curve turns; flat ones evenly.
  const double f = std::abs(DegToRad(pole_rho) - kHalfPi);
  const double w = f / kHalfPi;
  for (int i = 0; i <= n; ++i) {
    const double ratio = static_cast<double>(i) / n;
    const double e = (4.0 * std::atan(ratio) - kHalfPi) * (1.0 - w) +
                     (kPi * i / n - kHalfPi) * w;
    const double theta = std::acos(ClampCosine(std::cos(f) * std::cos(e)));
    const double alpha = std::asin(ClampCosine(std::sin(e) / std::sin(theta)));
    const double angle = ModPeriod(pole_phi + 180.0 + RadToDeg(alpha), 360.0);
    const double radius = ProjectedRadius(projection, theta);
    if (i == 0 || (!solid && i % 2 == 0)) {
      sink.MoveTo(angle, radius);
    } else {
      sink.LineTo(angle, radius);
    }
  }
}

void TraceSmallCircle(PathSink& sink, Projection projection,
                      bool export_rendering, int n, bool solid,
                      double opening_deg, Direction axis) {
  n = LimitSegments(n);
  if (export_rendering) n *= 2;
  const double axis_phi = FiniteOr0(axis.phi);
  double axis_rho = FiniteOr0(axis.rho);
  if (axis_rho > 90.0) axis_rho = 180.0 - axis_rho;
  if (axis_rho == 0.0) axis_rho = kPoleToleranceDeg;
  const double l_rad = DegToRad(axis_rho);
  const double e_rad = DegToRad(std::abs(FiniteOr0(opening_deg)));

  int t = static_cast<int>(RoundHalfEven(std::sin(e_rad) * n));
  if (t < 12) t = 12;

  // Start at the circle's point nearest the centre, on the axis azimuth or,
  // when the circle encloses the centre, opposite it.
  double m = l_rad - e_rad;
  double start_phi = axis_phi;
  if (m < 0.0) {
    start_phi = ModPeriod(axis_phi + 180.0, 360.0);
    m = std::abs(m);
  }
  const double start_radius = ProjectedRadius(projection, m);
  const bool far_inside = l_rad + e_rad <= kHalfPi;
  const bool t_even = t % 2 == 0;

  sink.MoveTo(start_phi, start_radius);
  TraceSmallCircleHalf(sink, projection, solid, axis_phi, axis_rho, l_rad,
                       e_rad, t, -1.0, /*dashed_draw_parity=*/1,
                       far_inside && (solid || t_even));
  sink.MoveTo(start_phi, start_radius);
  TraceSmallCircleHalf(sink, projection, solid, axis_phi, axis_rho, l_rad,
                       e_rad, t, +1.0, /*dashed_draw_parity=*/0,
                       far_inside && (solid || !t_even));
}

void TraceArc(PathSink& sink, Projection projection, int n, bool solid,
              Direction first, Direction second) {
  first = FiniteOr0(first);
  second = FiniteOr0(second);
  const PlaneThrough plane = PlaneThroughPoints(second, first);
  const double angle = plane.angle;

  // Which sense of rotation about the pole leads from `second` toward
  // `first`: a small trial turn of `first` that moves it away from
  // `second` shows the positive sense.
  const double trial_angle = (angle > 90.0 ? 180.0 - angle : angle) / 16.0;
  const Direction trial = RotateOrientation(first, trial_angle, plane.plane);
  const double sign = AngleBetween(trial, second) > angle ? 1.0 : -1.0;

  n = LimitSegments(n);
  int k =
      static_cast<int>(RoundHalfEven((std::trunc(angle) + 1.0) * n / 180.0));
  // No caller asks for fewer than one step; a coincident pair or a tiny n
  // still gives one (zero-length) segment instead of a division by zero.
  if (k < 1) k = 1;
  const double step = sign * angle / k;

  sink.MoveTo(second.phi, ProjectedRadiusDeg(projection, second.rho));
  for (int i = 1; i <= k; ++i) {
    const Direction r = RotateOrientation(second, step * i, plane.plane);
    const double radius = ProjectedRadiusDeg(projection, r.rho);
    if (solid || i % 2 == 1) {
      sink.LineTo(r.phi, radius);
    } else {
      sink.MoveTo(r.phi, radius);
    }
  }
}

}  // namespace vornet::core

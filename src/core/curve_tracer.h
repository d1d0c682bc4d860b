#ifndef VORNET_CORE_CURVE_TRACER_H_
#define VORNET_CORE_CURVE_TRACER_H_

#include "core/direction.h"
#include "core/projection.h"

namespace vornet::core {

// Receiver of traced curves, in display coordinates: chart angle in
// degrees (0 north, clockwise) and chart radius (1 = primitive circle).
// render::Chart implements it; tests record the calls.
class PathSink {
 public:
  virtual ~PathSink() = default;
  virtual void MoveTo(double angle, double radius) = 0;
  virtual void LineTo(double angle, double radius) = 0;
  virtual void Line(double angle1, double radius1, double angle2,
                    double radius2) = 0;
};

// Half great circle in the displayed hemisphere of the plane with the
// given pole (pole rho and 180 - pole rho give the same curve). n below 5
// becomes 5, an even n becomes n + 1; n + 1 points are issued.
void TraceGreatCircle(PathSink& sink, Projection projection, int n, bool solid,
                      Direction pole);

// The part in the displayed hemisphere of the small circle of opening
// `opening_deg` about `axis` (an axis rho above 90 is taken as 180 - rho,
// i.e. `axis` is in display coordinates). `n` is the segment count per
// half circle; export rendering doubles it, and each half has at least
// 12 segments. A solid curve leaving the primitive ends on it (radius 1).
void TraceSmallCircle(PathSink& sink, Projection projection,
                      bool export_rendering, int n, bool solid,
                      double opening_deg, Direction axis);

// The shorter great-circle arc from `second` to `first`, both within the
// displayed hemisphere; `n` segments per 180 degrees of arc (at least one
// segment, so that coincident points give one zero-length step).
void TraceArc(PathSink& sink, Projection projection, int n, bool solid,
              Direction first, Direction second);

}  // namespace vornet::core

#endif  // VORNET_CORE_CURVE_TRACER_H_

#include "core/curve_tracer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/direction.h"
#include "core/projection.h"

namespace vornet::core {
namespace {

constexpr double kTestPi = 3.14159265358979323846;
constexpr double kTolDeg = 1e-7;
constexpr double kTolRadius = 1e-9;

struct Op {
  enum Kind { kMove, kLineTo, kLine } kind;
  double angle, radius;
  double angle2 = 0.0, radius2 = 0.0;
};

class RecordingSink : public PathSink {
 public:
  void MoveTo(double angle, double radius) override {
    ops.push_back({Op::kMove, angle, radius});
  }
  void LineTo(double angle, double radius) override {
    ops.push_back({Op::kLineTo, angle, radius});
  }
  void Line(double angle1, double radius1, double angle2,
            double radius2) override {
    ops.push_back({Op::kLine, angle1, radius1, angle2, radius2});
  }
  std::vector<Op> ops;
};

double TestRad(double deg) { return deg * kTestPi / 180.0; }

// The test's own inverse of the two projections, in degrees.
double TestTheta(Projection p, double r) {
  const double theta = p == Projection::kEqualAngle
                           ? 2.0 * std::atan(r)
                           : 2.0 * std::asin(std::min(r / std::sqrt(2.0), 1.0));
  return theta * 180.0 / kTestPi;
}

struct V {
  double n, e, d;
};
V ToV(double phi, double rho) {
  return {std::cos(TestRad(phi)) * std::sin(TestRad(rho)),
          std::sin(TestRad(phi)) * std::sin(TestRad(rho)),
          -std::cos(TestRad(rho))};
}
double Dot(V a, V b) { return a.n * b.n + a.e * b.e + a.d * b.d; }
double AngleDeg(V a, V b) {
  const V c{a.e * b.d - a.d * b.e, a.d * b.n - a.n * b.d,
            a.n * b.e - a.e * b.n};
  return std::atan2(std::sqrt(Dot(c, c)), Dot(a, b)) * 180.0 / kTestPi;
}
// Chart point read as a direction of the upper hemisphere view.
V ChartV(Projection p, const Op& op) {
  return ToV(op.angle, TestTheta(p, op.radius));
}

int Count(const std::vector<Op>& ops, Op::Kind kind) {
  return static_cast<int>(
      std::count_if(ops.begin(), ops.end(),
                    [kind](const Op& op) { return op.kind == kind; }));
}

TEST(CurveTracer, GreatCircleSegmentCountsAndPattern) {
  struct Row {
    int n, points;
  };
  // n below 5 becomes 5, an even n one more; n + 1 points are issued.
  const Row rows[] = {{180, 182}, {181, 182}, {4, 6}, {-3, 6}, {6, 8}, {5, 6}};
  for (const Row& r : rows) {
    RecordingSink solid;
    TraceGreatCircle(solid, Projection::kEqualArea, r.n, true, {40, 30});
    ASSERT_EQ(static_cast<int>(solid.ops.size()), r.points) << r.n;
    EXPECT_EQ(solid.ops[0].kind, Op::kMove);
    EXPECT_EQ(Count(solid.ops, Op::kLineTo), r.points - 1);

    RecordingSink dashed;
    TraceGreatCircle(dashed, Projection::kEqualArea, r.n, false, {40, 30});
    ASSERT_EQ(dashed.ops.size(), solid.ops.size());
    for (std::size_t i = 0; i < dashed.ops.size(); ++i) {
      EXPECT_EQ(dashed.ops[i].kind, i % 2 == 1 ? Op::kLineTo : Op::kMove)
          << "n " << r.n << " i " << i;
      EXPECT_EQ(dashed.ops[i].angle, solid.ops[i].angle);
      EXPECT_EQ(dashed.ops[i].radius, solid.ops[i].radius);
    }
  }
}

TEST(CurveTracer, GreatCirclePointsLieInThePlane) {
  for (Projection p : {Projection::kEqualAngle, Projection::kEqualArea}) {
    for (double pole_rho : {5.0, 30.0, 60.0, 89.0}) {
      RecordingSink sink;
      TraceGreatCircle(sink, p, 180, true, {40, pole_rho});
      const V pole = ToV(40, pole_rho);
      for (const Op& op : sink.ops) {
        EXPECT_NEAR(Dot(ChartV(p, op), pole), 0.0, 1e-9) << pole_rho;
        EXPECT_LE(op.radius, 1.0 + kTolRadius);
        EXPECT_GE(op.angle, 0.0);
        EXPECT_LT(op.angle, 360.0);
      }
      // Both ends on the primitive, on the strike line.
      EXPECT_NEAR(sink.ops.front().radius, 1.0, kTolRadius);
      EXPECT_NEAR(sink.ops.front().angle, 130.0, kTolDeg);
      EXPECT_NEAR(sink.ops.back().radius, 1.0, kTolRadius);
      EXPECT_NEAR(sink.ops.back().angle, 310.0, kTolDeg);

      // The pole's opposite rho draws the same curve.
      RecordingSink mirrored;
      TraceGreatCircle(mirrored, p, 180, true, {40, 180.0 - pole_rho});
      ASSERT_EQ(mirrored.ops.size(), sink.ops.size());
      for (std::size_t i = 0; i < sink.ops.size(); ++i) {
        EXPECT_NEAR(mirrored.ops[i].angle, sink.ops[i].angle, 1e-9);
        EXPECT_NEAR(mirrored.ops[i].radius, sink.ops[i].radius, 1e-12);
      }
    }
  }
}

TEST(CurveTracer, GreatCircleOfVerticalPlaneIsADiameter) {
  RecordingSink sink;
  TraceGreatCircle(sink, Projection::kEqualAngle, 180, true, {70, 90});
  ASSERT_EQ(sink.ops.size(), 182u);
  // Along the strike (from 160 to 340): signed distance along it, and off
  // it.
  double previous_along = 2.0;
  double nearest_centre = 1.0;
  for (const Op& op : sink.ops) {
    const double off = op.radius * std::sin(TestRad(op.angle - 160.0));
    const double along = op.radius * std::cos(TestRad(op.angle - 160.0));
    EXPECT_NEAR(off, 0.0, 1e-6);
    EXPECT_LT(along, previous_along + 1e-12);  // one straight pass
    previous_along = along;
    nearest_centre = std::min(nearest_centre, op.radius);
  }
  EXPECT_NEAR(sink.ops.front().radius, 1.0, kTolRadius);
  EXPECT_NEAR(sink.ops.front().angle, 160.0, kTolDeg);
  EXPECT_NEAR(sink.ops.back().radius, 1.0, kTolRadius);
  EXPECT_NEAR(sink.ops.back().angle, 340.0, kTolDeg);
  EXPECT_LT(nearest_centre, 0.02);  // it passes through the centre
}

TEST(CurveTracer, GreatCircleOfHorizontalPlaneIsThePrimitive) {
  RecordingSink sink;
  TraceGreatCircle(sink, Projection::kEqualArea, 180, true, {0, 0});
  for (const Op& op : sink.ops) EXPECT_NEAR(op.radius, 1.0, kTolRadius);
}

TEST(CurveTracer, SmallCircleAboutHorizontalAxisDrawnOnlyInside) {
  // Opening 10 about (0, 90): t = round(sin 10 * 180) = 31; the far point
  // (100 degrees from the centre) is outside, so no closing step.
  RecordingSink sink;
  TraceSmallCircle(sink, Projection::kEqualArea, false, 180, true, 10, {0, 90});
  ASSERT_EQ(sink.ops.size(), 2u + 2u * 30u);
  EXPECT_EQ(Count(sink.ops, Op::kLine), 0);
  EXPECT_EQ(sink.ops[0].kind, Op::kMove);
  EXPECT_EQ(sink.ops[31].kind, Op::kMove);  // back to the start
  EXPECT_EQ(sink.ops[0].angle, 0.0);
  EXPECT_NEAR(TestTheta(Projection::kEqualArea, sink.ops[0].radius), 80.0,
              kTolDeg);
  int ends_on_primitive = 0;
  for (std::size_t i = 1; i < sink.ops.size(); ++i) {
    const Op& op = sink.ops[i];
    if (op.kind != Op::kLineTo) continue;
    EXPECT_LE(op.radius, 1.0) << i;
    if (op.radius == 1.0) {
      // The clipped end: a radial step from the last inside point.
      ++ends_on_primitive;
      EXPECT_EQ(sink.ops[i - 1].kind, Op::kLineTo);
      EXPECT_EQ(op.angle, sink.ops[i - 1].angle);
      ASSERT_LT(i + 1, sink.ops.size());
      EXPECT_EQ(sink.ops[i + 1].kind, Op::kMove);
      EXPECT_GT(sink.ops[i + 1].radius, 1.0);
    } else {
      EXPECT_NEAR(AngleDeg(ChartV(Projection::kEqualArea, op), ToV(0, 90)),
                  10.0, kTolDeg);
    }
  }
  EXPECT_EQ(ends_on_primitive, 2);  // one per half
}

TEST(CurveTracer, SmallCirclePointsLieOnTheCircle) {
  // Axis (40, 30), opening 20: t = round(sin 20 * 180) = 62, both halves
  // close at the far point (50 degrees from the centre).
  for (Projection p : {Projection::kEqualAngle, Projection::kEqualArea}) {
    RecordingSink sink;
    TraceSmallCircle(sink, p, false, 180, true, 20, {40, 30});
    ASSERT_EQ(sink.ops.size(), 2u + 2u * 61u + 2u * 2u);
    const V axis = ToV(40, 30);
    for (const Op& op : sink.ops) {
      EXPECT_NEAR(AngleDeg(ChartV(p, op), axis), 20.0, kTolDeg);
    }
    // Closing: line-to the far point and a zero-length line there.
    const Op& close_line = sink.ops[sink.ops.size() - 1];
    const Op& close_to = sink.ops[sink.ops.size() - 2];
    EXPECT_EQ(close_to.kind, Op::kLineTo);
    EXPECT_EQ(close_to.angle, 40.0);
    EXPECT_NEAR(TestTheta(p, close_to.radius), 50.0, kTolDeg);
    EXPECT_EQ(close_line.kind, Op::kLine);
    EXPECT_EQ(close_line.angle, close_line.angle2);
    EXPECT_EQ(close_line.radius, close_line.radius2);
    EXPECT_EQ(close_line.radius, close_to.radius);
    // First half at axis phi - B (west of 40), second at axis phi + B.
    EXPECT_LT(sink.ops[1].angle, 40.0);
    EXPECT_GT(sink.ops[2 + 61 + 2].angle, 40.0);
  }
}

TEST(CurveTracer, SmallCircleSegmentCountsAndExportDoubling) {
  struct Row {
    double opening;
    Direction axis;
    bool export_rendering;
    int t;
  };
  const Row rows[] = {
      {30, {0, 0}, false, 90},   // round(0.5 * 180); axis nudged off 0
      {30, {0, 0}, true, 180},   // export doubles N
      {1, {0, 0}, false, 12},    // round(3.14) raised to 12
      {-30, {0, 0}, false, 90},  // the opening's sign does not matter
  };
  for (const Row& r : rows) {
    RecordingSink sink;
    TraceSmallCircle(sink, Projection::kEqualAngle, r.export_rendering, 180,
                     true, r.opening, r.axis);
    // Two starts, t - 1 points per half, closing line-to and zero line.
    EXPECT_EQ(static_cast<int>(sink.ops.size()), 2 + 2 * (r.t - 1) + 4)
        << r.opening;
    // About the (nudged) zenith the circle is a circle about the centre.
    const double radius = std::tan(TestRad(std::abs(r.opening)) / 2.0);
    for (const Op& op : sink.ops) EXPECT_NEAR(op.radius, radius, 1e-6);
  }
  // An axis below the horizontal is drawn as its mirror above it.
  RecordingSink lower, upper;
  TraceSmallCircle(lower, Projection::kEqualArea, false, 180, true, 25,
                   {40, 150});
  TraceSmallCircle(upper, Projection::kEqualArea, false, 180, true, 25,
                   {40, 30});
  ASSERT_EQ(lower.ops.size(), upper.ops.size());
  for (std::size_t i = 0; i < lower.ops.size(); ++i) {
    EXPECT_EQ(lower.ops[i].kind, upper.ops[i].kind);
    EXPECT_EQ(lower.ops[i].angle, upper.ops[i].angle);
    EXPECT_EQ(lower.ops[i].radius, upper.ops[i].radius);
  }
}

TEST(CurveTracer, SmallCircleDashedPatternAndClosingParity) {
  struct Row {
    double opening;
    int t;
  };
  // t = 90 (even) closes only the first half; t = 91 (odd) only the second.
  for (const Row& r : {Row{30, 90}, Row{30.4, 91}}) {
    RecordingSink sink;
    TraceSmallCircle(sink, Projection::kEqualArea, false, 180, false, r.opening,
                     {0, 0});
    const bool t_even = r.t % 2 == 0;
    const std::size_t first_close = t_even ? 2 : 0;
    const std::size_t second_close = t_even ? 0 : 2;
    ASSERT_EQ(sink.ops.size(), 2u + 2u * (r.t - 1) + first_close + second_close)
        << r.opening;
    std::size_t k = 0;
    EXPECT_EQ(sink.ops[k++].kind, Op::kMove);
    for (int u = 1; u < r.t; ++u) {
      EXPECT_EQ(sink.ops[k++].kind, u % 2 == 1 ? Op::kLineTo : Op::kMove)
          << "first half u " << u;
    }
    if (t_even) {
      EXPECT_EQ(sink.ops[k++].kind, Op::kLineTo);
      EXPECT_EQ(sink.ops[k++].kind, Op::kLine);
    }
    EXPECT_EQ(sink.ops[k++].kind, Op::kMove);
    for (int u = 1; u < r.t; ++u) {
      EXPECT_EQ(sink.ops[k++].kind, u % 2 == 0 ? Op::kLineTo : Op::kMove)
          << "second half u " << u;
    }
    if (!t_even) {
      EXPECT_EQ(sink.ops[k++].kind, Op::kLineTo);
      EXPECT_EQ(sink.ops[k++].kind, Op::kLine);
    }
    EXPECT_EQ(k, sink.ops.size());
  }
}

TEST(CurveTracer, ArcRunsFromSecondToFirstOnTheGreatCircle) {
  struct Row {
    Direction first, second;
    int n, steps;
  };
  const Row rows[] = {
      {{90, 60}, {0, 60}, 180, 76},    // 75.52 degrees: (75 + 1) * 180/180
      {{0, 60}, {90, 60}, 180, 76},    // the other way round
      {{0, 60}, {0, 30}, 180, 31},     // one vertical plane
      {{120, 90}, {0, 90}, 180, 121},  // longer than 90 degrees
      {{88.5, 90}, {0, 90}, 90, 44},   // round(44.5) = 44, halves to even
      {{200, 45}, {150, 70}, 90, 24},  // 48.01 degrees: round(24.5) = 24
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "arc to (" << r.first.phi << ", "
                                      << r.first.rho << ") n " << r.n);
    const V p = ToV(r.first.phi, r.first.rho);
    const V q = ToV(r.second.phi, r.second.rho);
    const double length = AngleDeg(p, q);
    RecordingSink sink;
    TraceArc(sink, Projection::kEqualAngle, r.n, true, r.first, r.second);
    ASSERT_EQ(static_cast<int>(sink.ops.size()), 1 + r.steps);
    EXPECT_EQ(sink.ops[0].kind, Op::kMove);
    EXPECT_EQ(sink.ops[0].angle, r.second.phi);
    for (int i = 0; i <= r.steps; ++i) {
      const Op& op = sink.ops[i];
      if (i > 0) {
        EXPECT_EQ(op.kind, Op::kLineTo);
      }
      const V point = ChartV(Projection::kEqualAngle, op);
      // Evenly spaced from the second point, ending on the first.
      EXPECT_NEAR(AngleDeg(point, q), length * i / r.steps, 1e-7) << i;
      EXPECT_NEAR(AngleDeg(point, p), length * (r.steps - i) / r.steps, 1e-7)
          << i;
    }
  }
}

TEST(CurveTracer, ArcDashedAndDegenerate) {
  RecordingSink dashed;
  TraceArc(dashed, Projection::kEqualArea, 180, false, {90, 60}, {0, 60});
  ASSERT_EQ(dashed.ops.size(), 77u);
  for (std::size_t i = 1; i < dashed.ops.size(); ++i) {
    EXPECT_EQ(dashed.ops[i].kind, i % 2 == 1 ? Op::kLineTo : Op::kMove) << i;
  }
  // Coincident points with N = 90 would give round(0.5) = 0 steps; one
  // zero-length step is drawn instead of dividing by zero.
  RecordingSink same;
  TraceArc(same, Projection::kEqualArea, 90, true, {30, 40}, {30, 40});
  ASSERT_EQ(same.ops.size(), 2u);
  EXPECT_EQ(same.ops[1].kind, Op::kLineTo);
  EXPECT_NEAR(same.ops[1].angle, 30.0, kTolDeg);
  EXPECT_NEAR(same.ops[1].radius, same.ops[0].radius, 1e-12);
}

}  // namespace
}  // namespace vornet::core

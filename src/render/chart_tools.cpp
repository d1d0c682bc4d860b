/*
 * Turns pointer pixels into tool points, formats azimuth and dip readouts, measures the plane
 * through two points and adds the measurement's temporary marks and curves to a chart.
 * ToolPointAtPixel gives the points; MeasureTwoPoints gives the reading that TwoPointPanels
 * formats and AddToolDrawing draws. AddToolDrawing tags its items with kItemClassTool and restores
 * the chart's item class, data colour and line width through ChartStateGuard on every return after
 * the guard is made.
 */
#include "render/chart_tools.h"

#include "core/curve_tracer.h"
#include "core/number_format.h"
#include "core/spherical.h"

namespace vornet::render {
namespace {

// Segments per half circle of the temporary curves.
constexpr int kToolSegments = 90;

// One decimal, fixed point, locale independent.
std::string Fixed1(double value) { return core::FormatFixed(value, 15, 1); }

std::string PointText(const ToolPoint& p, const ReadoutContext& context) {
  return Fixed1(p.angle) + " °/ " +
         DipReadout(p.theta, context.hemisphere,
                    context.pole_distance_notation);
}

// Keeps the chart's pen state across the temporary drawing.
class ChartStateGuard {
 public:
  // The destructor writes the saved settings back, so each return path of AddToolDrawing leaves
  // the chart's pen state as found; copying is disabled so the restore happens once.
  explicit ChartStateGuard(Chart& chart)
      : chart_(chart),
        item_class_(chart.item_class()),
        colour_(chart.data_colour()),
        width_(chart.line_width()) {}
  ~ChartStateGuard() {
    chart_.set_item_class(item_class_);
    chart_.set_data_colour(colour_);
    chart_.set_line_width(width_);
  }
  ChartStateGuard(const ChartStateGuard&) = delete;
  ChartStateGuard& operator=(const ChartStateGuard&) = delete;

 private:
  Chart& chart_;
  int item_class_;
  Colour colour_;
  int width_;
};

void AddThreeMarks(Chart& chart, const ToolDrawing& drawing) {
  chart.set_data_colour(kBlack);
  // P1 and P2 use their stored chart positions; P3 is a direction, so its radius is projected from
  // its rho.
  chart.AddMark(BuiltInMark::kFilledDot, drawing.p1.angle, drawing.p1.radius);
  chart.AddMark(BuiltInMark::kPlus, drawing.p2.angle, drawing.p2.radius);
  chart.set_data_colour(kRed);
  const core::Direction p3 = drawing.reading.p3;
  chart.AddMark(BuiltInMark::kBoldDiagonalCross, p3.phi,
                core::ProjectedRadiusDeg(drawing.projection, p3.rho));
  // Reset to black so the curves traced after the marks are not red.
  chart.set_data_colour(kBlack);
}

void AddSmallCircle(Chart& chart, const ToolDrawing& drawing, double opening,
                    core::Direction axis) {
  core::TraceSmallCircle(chart, drawing.projection, chart.export_rendering(),
                         kToolSegments, /*solid=*/false, opening, axis);
}

}  // namespace

ToolPoint ToolPointAtPixel(const Chart& chart, core::Projection projection,
                           double x, double y) {
  const ChartPoint p = chart.PixelToChart(x, y);
  // theta is the angle the projection maps to that chart radius.
  return {p.angle, p.radius, core::AngleFromRadiusDeg(projection, p.radius)};
}

std::string DipReadout(double theta, core::Hemisphere hemisphere,
                       bool pole_distance_notation) {
  double dip = 0.0;
  // Example: theta 30 on the lower hemisphere reads 60, or 150 in pole-distance notation; theta
  // 120 on the upper reads 30, or 120.
  if (hemisphere == core::Hemisphere::kLower) {
    dip = pole_distance_notation ? 180.0 - theta : 90.0 - theta;
  } else {
    dip = pole_distance_notation ? theta : theta - 90.0;
  }
  return Fixed1(dip) + " °";
}

std::string PointerStatusText(const ToolPoint& pointer, bool rose_view,
                              const ReadoutContext& context) {
  // Outside the primitive circle (radius above 1) there is no readout; radius exactly 1 still gets
  // one.
  if (pointer.radius > 1.0) return {};
  std::string text =
      context.azimuth_caption + " " + Fixed1(pointer.angle) + " °";
  if (rose_view) return text;
  text += "; " + context.dip_caption + " " +
          DipReadout(pointer.theta, context.hemisphere,
                     context.pole_distance_notation);
  return text;
}

TwoPointReading MeasureTwoPoints(const ToolPoint& p1, const ToolPoint& p2) {
  const core::PlaneThrough plane =
      core::PlaneThroughPoints(p1.display(), p2.display());
  TwoPointReading reading;
  reading.defined = plane.defined;
  reading.p3 = plane.plane;
  reading.angle = plane.angle;
  return reading;
}

std::array<std::string, 4> TwoPointPanels(const ToolPoint& p1,
                                          const ToolPoint& p2,
                                          const TwoPointReading& reading,
                                          const ReadoutContext& context) {
  return {
      "P1: " + PointText(p1, context),
      "P2: " + PointText(p2, context),
      "P3: " + Fixed1(reading.p3.phi) + " °/ " +
          DipReadout(reading.p3.rho, context.hemisphere,
                     context.pole_distance_notation),
      "Angle = " + Fixed1(reading.angle) + " °",
  };
}

bool AddToolDrawing(Chart& chart, const ToolDrawing& drawing) {
  if (!drawing.reading.defined) return false;
  const bool directed = drawing.pole_distance_notation;
  const double angle = drawing.reading.angle;
  // Without pole-distance notation a small-circle drawing needs an angle below 90; with it, any
  // angle of a defined reading is drawn.
  if (drawing.kind == ToolDrawingKind::kCircle && !(angle < 90.0 || directed)) {
    return false;
  }
  ChartStateGuard guard(chart);
  chart.set_item_class(kItemClassTool);
  chart.set_line_width(1);
  AddThreeMarks(chart, drawing);
  const core::Direction p1 = drawing.p1.display();
  if (drawing.kind == ToolDrawingKind::kAngle) {
    const core::Direction p3 = drawing.reading.p3;
    // Angle drawing: the great circle traced for P3, then arcs from P1 and from P2 to P3,
    // returning before any small circle.
    core::TraceGreatCircle(chart, drawing.projection, kToolSegments,
                           /*solid=*/false, p3);
    core::TraceArc(chart, drawing.projection, kToolSegments, /*solid=*/false,
                   p1, p3);
    core::TraceArc(chart, drawing.projection, kToolSegments, /*solid=*/false,
                   drawing.p2.display(), p3);
    return true;
  }
  // Example: angle 30 gives circles of opening 30 and, when not directed, 150 around P1.
  AddSmallCircle(chart, drawing, angle, p1);
  if (!directed) AddSmallCircle(chart, drawing, 180.0 - angle, p1);
  if (drawing.hemisphere == core::Hemisphere::kUpperLower) {
    chart.set_data_colour(kToolOppositeGrey);
    // The direction opposite P1 (azimuth plus 180, rho mirrored to 180 - rho) gets grey circles,
    // only the 180 - angle one when directed.
    const core::Direction opposite{p1.phi + 180.0, 180.0 - p1.rho};
    if (!directed) AddSmallCircle(chart, drawing, angle, opposite);
    AddSmallCircle(chart, drawing, 180.0 - angle, opposite);
  }
  return true;
}

}  // namespace vornet::render

/*
 * Builds the net grid of a stereogram, paints the frame overlay, and handles the controls and
 * dialog state that go with them. DrawNet traces small circles about the net axis and meridians
 * through it into the Chart as items of class kItemClassNet. TraceNetArc cuts those arcs at the
 * primitive circle, and RedrawNet removes the class and traces it again. The Paint functions draw
 * ticks, rim labels, the primitive circle and the centre cross straight onto a Canvas. The control
 * handlers change a NetView and return NetControlResult flags saying what the caller must redraw.
 * NetPress, NetMove and NetRelease share outside_press and drag_angle across one drag, and the
 * dialog functions take their state by value and return the updated copy.
 */
#include "render/net.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/spherical.h"
#include "core/tolerances.h"
#include "render/rounding.h"

namespace vornet::render {
namespace {

using core::Direction;

// Segments per half circle of every net curve, and per 180 degrees of arc.
constexpr int kNetSegments = 180;
// Pole distance given to a meridian end that the primitive cut off,
// degrees: just inside the rim, so that the end point stays on the disc.
constexpr double kNetArcRimRhoDeg = 89.999;

// Frame geometry in chart radius units.
constexpr double kTickOuterRadius = 1.07;
// Shorter than kTickOuterRadius, so the 10-degree ticks stay below the four main ticks.
constexpr double kTick10OuterRadius = 1.04;
constexpr double kCrossRadius = 0.03;  // centre cross; cross-hair tick length
// Radius of the corners of the primitive circle's box (its circumscribed
// square): sqrt(2).
constexpr double kBoxCornerRadius = 1.41421356237309504880;
// Passed through Chart::ScaledFontSize before use.
constexpr double kFrameFontSize = 20.0;

// The meridians of the main grid are cut this far from the axis ends
// (degrees), by grid spacing "2 °", "5 °", "10 °"; the fine meridians
// always 10 degrees short.
constexpr std::array<double, 3> kMainMeridianGapDeg = {2.0, 5.0, 10.0};
constexpr double kFineMeridianGapDeg = 10.0;

// Steps of the net controls, degrees.
constexpr double kCoarseStepDeg = 1.0;
constexpr double kFineStepDeg = 0.1;  // with Ctrl
// Example: a wheel delta of 240 is two notches.
constexpr double kWheelUnitsPerNotch = 120.0;
// A confirmed angle-offset field that differs from the shown value by no
// more than this (degrees) leaves the view rotation alone.
constexpr double kViewRotationEntryToleranceDeg = 0.001;

// Wraps into [-180, 180] by one turn, as the chart keeps its offset.
double WrapSigned(double angle) {
  // fmod keeps the sign of the angle, so one correction suffices: 350 gives -10, -190 gives 170,
  // and 540 gives 180.
  angle = std::fmod(angle, 360.0);
  if (angle > 180.0) angle -= 360.0;
  if (angle < -180.0) angle += 360.0;
  return angle;
}

PixelPoint Rounded(const Chart& chart, double angle, double radius) {
  const PixelPoint p = chart.ChartToPixel(angle, radius);
  return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

// Multiples of 10 belong to the main grid, which is drawn separately. With kGrid5Deg the fine
// lines are 5, 15, 25 and so on; with kGrid2Deg they are the even values not divisible by 10; any
// other style has none.
bool IsFineGridLine(int i, int grid_style) {
  if (i % 10 == 0) return false;
  if (grid_style == kGrid5Deg) return i % 5 == 0;
  if (grid_style == kGrid2Deg) return i % 2 == 0;
  return false;
}

// The two arcs of the meridian with pole `meridian`: from `gap` to 180 -
// `gap` degrees from the axis, and the same between the opposite points.
void TraceMeridian(Chart& chart, core::Projection projection, Direction axis,
                   Direction meridian, double gap) {
  // Both ends are the axis turned about the meridian's pole, so they lie on the meridian's great
  // circle, gap degrees from each end of the axis.
  const Direction a = core::RotateOrientation(axis, -gap, meridian);
  const Direction b = core::RotateOrientation(axis, -(180.0 - gap), meridian);
  // The opposite arc is traced as well; TraceNetArc drops or shortens whatever part lies off the
  // disc.
  TraceNetArc(chart, projection, kNetSegments, true, axis.phi, a, b);
  TraceNetArc(chart, projection, kNetSegments, true, axis.phi,
              core::OppositeDirection(a), core::OppositeDirection(b));
}

void WrapAndClampAxis(NetView& view) {
  view.axis.phi = core::WrapAzimuth(view.axis.phi);
  view.axis.rho = std::clamp(view.axis.rho, 0.0, 90.0);
}

// Example: 12.345 becomes "12.3".
std::string Fixed1(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

}  // namespace

// --- Net construction
// ---------------------------------------------------------

void TraceNetArc(core::PathSink& sink, core::Projection projection, int n,
                 bool solid, double net_phi, Direction a, Direction b) {
  // When both ends lie on or past the primitive, nothing is traced.
  if (a.rho >= 90.0 && b.rho >= 90.0) return;
  // After this, a is the end nearer the centre, and only b can lie off the disc.
  if (b.rho < a.rho) std::swap(a, b);
  if (b.rho >= 90.0) {
    // The arc leaves the disc: end it where its great circle meets the
    // primitive, 90 degrees from the circle's pole.
    const Direction g = core::PlaneThroughPoints(a, b).plane;
    // The plane through the vertical and the arc's pole g has as its pole a horizontal direction
    // perpendicular to g. That direction is a point where the arc's great circle meets the
    // primitive.
    b = core::PlaneThroughPoints(Direction{0.0, 0.0}, g).plane;
    double da = a.phi - net_phi;
    double db = b.phi - net_phi;
    if (da < 0.0) da += 360.0;
    if (db < 0.0) db += 360.0;
    // The two candidate rim points are opposite. Azimuths are measured from net_phi, and when a
    // lies within the half-turn up to 180 and b beyond it, b becomes the opposite rim point.
    // Example: net_phi 0, a.phi 30 and b.phi 250 turn b to 70.
    if (da <= 180.0 && db > 180.0) b.phi += 180.0;
    b.rho = kNetArcRimRhoDeg;
    b = core::NormalizePhiRho(b);
  }

  const core::PlaneThrough plane = core::PlaneThroughPoints(a, b);
  const double angle = plane.angle;
  // The trial is at most 22.5 degrees, so angle plus trial stays below 180, and moving past b
  // always shows as a larger distance from a.
  const double trial = (angle > 90.0 ? 180.0 - angle : angle) / 4.0;
  const Direction probe = core::RotateOrientation(b, trial, plane.plane);
  // If turning b forward moves it away from a, then turning a forward carries it towards b, so the
  // steps are positive; otherwise they are negative.
  const double sign = core::AngleBetween(probe, a) > angle ? 1.0 : -1.0;
  // The number of segments scales with the arc, with at least one. Example: angle 45.6 and n = 180
  // give (45 + 1) × 180 / 180 = 46 segments of about 0.99 degrees.
  const int k = std::max(1, RoundToInt((std::trunc(angle) + 1.0) * n / 180.0));
  const double step = sign * angle / k;
  sink.MoveTo(a.phi, core::ProjectedRadiusDeg(projection, a.rho));
  for (int i = 1; i <= k; ++i) {
    const Direction r = core::RotateOrientation(a, step * i, plane.plane);
    const double radius = core::ProjectedRadiusDeg(projection, r.rho);
    // On a dashed arc the odd segments are drawn and the even ones skipped with a move.
    if (solid || i % 2 == 1) {
      sink.LineTo(r.phi, radius);
    } else {
      sink.MoveTo(r.phi, radius);
    }
  }
}

void DrawNet(Chart& chart, core::Projection projection,
             const DiagramOptions& options, Direction axis) {
  // Keeps the axis at least kMinNetRhoDeg from the centre; only the local copy changes.
  axis.rho = std::max(axis.rho, kMinNetRhoDeg);
  // Tags every net path so that RedrawNet can remove exactly these items.
  chart.set_item_class(kItemClassNet);
  int fine_width = 1;
  int main_width = 1;
  if (chart.export_rendering()) {
    const double s = chart.drawing_scale();
    // Export widths follow the drawing scale. Example: scale 3 gives 2 pixels for fine lines and 4
    // for main lines; on screen both stay 1.
    fine_width = TruncToInt(0.5 * s) + 1;
    main_width = TruncToInt(s) + 1;
  }
  const bool exporting = chart.export_rendering();
  // e is horizontal and 90 degrees in azimuth from the axis, so it is perpendicular to the axis.
  // Its great circle, and those of e turned about the axis, pass through both axis ends and form
  // the meridians.
  const Direction e = core::NormalizePhiRho({axis.phi + 90.0, 90.0});

  chart.set_data_colour(options.grid_color);
  chart.set_line_width(fine_width);
  for (int i = 1; i <= 179; ++i) {
    if (!IsFineGridLine(i, options.grid_style)) continue;
    core::TraceSmallCircle(chart, projection, exporting, kNetSegments, true, i,
                           axis);
  }
  // Poles turned through 1..179 degrees give each meridian once, because i and i + 180 give the
  // same great circle.
  for (int i = 1; i <= 179; ++i) {
    if (!IsFineGridLine(i, options.grid_style)) continue;
    const Direction m =
        core::NormalizePhiRho(core::RotateOrientation(e, -i, axis));
    TraceMeridian(chart, projection, axis, m, kFineMeridianGapDeg);
  }

  chart.set_data_colour(options.grid_color10);
  chart.set_line_width(main_width);
  // Main small circles every 10 degrees; opening 90 is the great circle about the axis.
  for (int opening = 10; opening <= 170; opening += 10) {
    core::TraceSmallCircle(chart, projection, exporting, kNetSegments, true,
                           opening, axis);
  }
  // The meridians with pole e and with e turned by 90 degrees are traced whole, up to the axis
  // ends. The other sixteen main meridians stop gap degrees short.
  core::TraceGreatCircle(chart, projection, kNetSegments, true, e);
  // Any other style value falls back to the 10-degree spacing, which keeps the array index below
  // in range.
  const int style =
      options.grid_style >= kGrid2Deg && options.grid_style <= kGrid10Deg
          ? options.grid_style
          : kGrid10Deg;
  const double gap = kMainMeridianGapDeg[style];
  for (int k = 1; k <= 17; ++k) {
    const Direction m = core::RotateOrientation(e, -10.0 * k, axis);
    if (k == 9) {
      core::TraceGreatCircle(chart, projection, kNetSegments, true, m);
    } else {
      TraceMeridian(chart, projection, axis, m, gap);
    }
  }
}

void RedrawNet(Chart& chart, core::Projection projection,
               const DiagramOptions& options, Direction axis) {
  // DrawNet changes the chart's item class, colour and line width, so these are saved first and
  // restored afterwards.
  const int item_class = chart.item_class();
  const Colour colour = chart.data_colour();
  const int width = chart.line_width();
  chart.RemoveClass(kItemClassNet);
  DrawNet(chart, projection, options, axis);
  chart.set_item_class(item_class);
  chart.set_data_colour(colour);
  chart.set_line_width(width);
}

// --- Paint overlay
// --------------------------------------------------------------

std::string RimLabelText(const DiagramOptions& options, int chart_angle) {
  // In Z mode only 0 and 90 get labels, "Z" and "X". 180 and 270 return empty text, which
  // PaintTicksAndLabels skips.
  const bool z_mode = options.zero_label() == ZeroLabel::kZ;
  switch (chart_angle) {
    case 0:
      switch (options.zero_label()) {
        case ZeroLabel::kDegrees:
          return "0°";
        case ZeroLabel::kN:
          return "N";
        case ZeroLabel::kZ:
          return "Z";
      }
      // Reached only for a value outside the three enum cases.
      return "0°";
    case 90:
      return z_mode ? "X" : "90°";
    case 180:
      return z_mode ? "" : "180°";
    case 270:
      return z_mode ? "" : "270°";
    default:
      return "";
  }
}

PixelPoint RimLabelPosition(const Canvas& canvas, std::string_view text,
                            PixelPoint anchor, double chart_angle,
                            double angle_offset) {
  // Screen direction of the label, 0 up, clockwise.
  double b = RoundHalfEven(chart_angle + angle_offset + 90.0);
  // Example: chart angle 0 with offset -90 gives bearing 0, straight up; a bearing of -30 becomes
  // 330.
  if (b < 0.0) {
    b += 360.0;
  } else if (b > 360.0) {
    b -= 360.0;
  }
  const double t = core::DegToRad(b);
  const double sin_t = std::sin(t);
  const double cos_t = std::cos(t);

  // w is the width without the degree sign and f the full width; the quadrant formulas use both to
  // set the text box beside the tick's outer end.
  std::string without_degree(text);
  for (std::size_t pos;
       (pos = without_degree.find("°")) != std::string::npos;) {
    without_degree.erase(pos, std::string_view("°").size());
  }
  const TextExtent whole = canvas.MeasureText(text);
  const double h = whole.height;
  const double f = whole.width;
  const double w = canvas.MeasureText(without_degree).width;
  const double x = anchor.x;
  const double y = anchor.y;

  double left = 0.0;
  double top = 0.0;
  // Each screen quadrant of the bearing has its own formula for the top-left corner of the text.
  if (b < 90.0) {
    left = x + 0.2 * h * sin_t - w * cos_t;
    top = y - 0.5 * h * sin_t - h * cos_t;
  } else if (b < 180.0) {
    left = x + 0.2 * h * sin_t + w * cos_t;
    top = y - 0.5 * h * sin_t - 0.2 * h * cos_t;
  } else if (b < 270.0) {
    left = x + (f + 0.05 * h) * sin_t + w * cos_t;
    top = y + 0.5 * h * sin_t - 0.2 * h * cos_t;
  } else {
    left = x + (f + 0.05 * h) * sin_t - w * cos_t;
    top = y + 0.5 * h * sin_t - h * cos_t;
  }
  // Labels at the diagonals sit a little farther out.
  const double diagonal = RoundHalfEven(0.15 * h * std::abs(std::sin(2.0 * t)));
  // The diagonal term is largest at bearings 45, 135, 225 and 315 and zero at the axes. Example:
  // text height 20 at bearing 45 adds 3 pixels to both coordinates.
  return {RoundHalfEven(left) + diagonal, RoundHalfEven(top) + diagonal};
}

void PaintTicksAndLabels(const Chart& chart, Canvas& canvas,
                         const DiagramOptions& options,
                         const FrameContext& context) {
  canvas.set_font_size(chart.ScaledFontSize(kFrameFontSize));
  canvas.set_font_colour(kBlack);
  canvas.set_text_background(std::nullopt);
  canvas.set_pen(Pen{kBlack, chart.ScaledLineWidth(options.diagram_line_width),
                     PenStyle::kSolid});
  canvas.set_brush(Brush{chart.chart_colour(), BrushStyle::kClear});

  for (const int angle : {0, 90, 180, 270}) {
    const PixelPoint outer = Rounded(chart, angle, kTickOuterRadius);
    // The tick at 0 follows tick_1; the other three follow tick_234.
    if (angle == 0 ? options.tick_1 : options.tick_234) {
      canvas.DrawLine(Rounded(chart, angle, 1.0), outer);
    }
    if (angle == 0 ? options.label_1 : options.label_234) {
      const std::string text = RimLabelText(options, angle);
      if (!text.empty()) {
        canvas.DrawText(
            RimLabelPosition(canvas, text, outer, angle, chart.angle_offset()),
            text);
      }
    }
  }

  if (options.tick_10) {
    // Ticks every 10 degrees from 10 to 350, including the four main positions, where they are
    // shorter than the main ticks.
    for (int i = 1; i <= 35; ++i) {
      canvas.DrawLine(Rounded(chart, 10.0 * i, 1.0),
                      Rounded(chart, 10.0 * i, kTick10OuterRadius));
    }
  }

  if (options.tick_10cross && context.stereogram_view) {
    canvas.DrawLine(Rounded(chart, 0.0, 1.0), Rounded(chart, 180.0, 1.0));
    canvas.DrawLine(Rounded(chart, 90.0, 1.0), Rounded(chart, 270.0, 1.0));
    // Half length of the graduation ticks: the pixel length of 0.03 chart
    // radius on an unrotated chart. The ticks stay square to their arm
    // when the view is rotated.
    const double d = RoundHalfEven(chart.centre_y()) -
                     RoundHalfEven(chart.centre_y() -
                                   kCrossRadius * chart.pixels_per_unit());
    // Ticks sit at projected pole distances of 10 to 80 degrees along each arm, so their spacing
    // follows the projection.
    for (const int arm : {0, 90, 180, 270}) {
      const double screen_rad =
          core::DegToRad(arm + chart.angle_offset() + 90.0);
      const double ux = std::cos(screen_rad);  // across the arm
      const double uy = std::sin(screen_rad);
      for (int deg = 10; deg <= 80; deg += 10) {
        const PixelPoint c = Rounded(
            chart, arm, core::ProjectedRadiusDeg(context.projection, deg));
        canvas.DrawLine(
            {RoundHalfEven(c.x - d * ux), RoundHalfEven(c.y - d * uy)},
            {RoundHalfEven(c.x + d * ux), RoundHalfEven(c.y + d * uy)});
      }
    }
  }
}

void PaintPrimitiveCircle(const Chart& chart, Canvas& canvas,
                          const DiagramOptions& options) {
  canvas.set_pen(Pen{kBlack, chart.ScaledLineWidth(options.diagram_line_width),
                     PenStyle::kSolid});
  canvas.set_brush(Brush{chart.chart_colour(), BrushStyle::kClear});
  // Corners of the circumscribed square at the screen's top left and
  // bottom right, whatever the view rotation.
  const double offset = chart.angle_offset();
  const PixelPoint top_left =
      Rounded(chart, 315.0 - offset - 90.0, kBoxCornerRadius);
  const PixelPoint bottom_right =
      Rounded(chart, 135.0 - offset - 90.0, kBoxCornerRadius);
  canvas.DrawEllipse(
      {top_left.x, top_left.y, bottom_right.x + 1.0, bottom_right.y + 1.0});
}

void PaintCentreCross(const Chart& chart, Canvas& canvas,
                      const DiagramOptions& options,
                      const FrameContext& context) {
  // The pen is set even when the cross is then skipped.
  canvas.set_pen(Pen{kBlack, chart.ScaledLineWidth(0), PenStyle::kSolid});
  // Rose views never show the centre cross.
  if (!options.tick_c || context.rose_view) return;
  canvas.DrawLine(Rounded(chart, 0.0, kCrossRadius),
                  Rounded(chart, 180.0, kCrossRadius));
  canvas.DrawLine(Rounded(chart, 90.0, kCrossRadius),
                  Rounded(chart, 270.0, kCrossRadius));
}

// --- Net and view controls
// ----------------------------------------------------

void SetNetShown(NetView& view, bool shown) {
  // Showing the net remembers the current offset. Hiding it restores that offset if the view was
  // turned meanwhile, which undoes rotations made while the net was shown.
  if (shown) {
    view.saved_offset = view.angle_offset;
    return;
  }
  if (view.view_rotated) view.angle_offset = view.saved_offset;
  view.view_rotated = false;
}

namespace {

// The view turns by `delta` degrees while the net stays fixed on screen.
void TurnView(NetView& view, double delta) {
  // The offset and the axis azimuth change by opposite amounts. Example: delta 1 adds 1 to the
  // offset and subtracts 1 from axis.phi.
  view.angle_offset = WrapSigned(view.angle_offset + delta);
  view.axis.phi -= delta;
  view.view_rotated = true;
}

NetControlResult NetChanged() {
  NetControlResult result;
  result.handled = true;
  result.redraw_net = true;
  result.show_status = true;
  return result;
}

}  // namespace

NetControlResult NetKeyPress(NetView& view, NetKey key, bool ctrl,
                             const NetControlContext& context) {
  // Outside the stereogram view, or with the net hidden, the caller gets an empty, unhandled
  // result.
  if (!context.stereogram_view || !context.net_shown) return {};
  NetControlResult result = NetChanged();
  const double step = ctrl ? kFineStepDeg : kCoarseStepDeg;
  switch (key) {
    case NetKey::kLeft:
      view.axis.phi -= step;
      break;
    case NetKey::kRight:
      view.axis.phi += step;
      break;
    case NetKey::kUp:
      view.axis.rho += step;
      break;
    case NetKey::kDown:
      view.axis.rho -= step;
      break;
    case NetKey::kKeypadPlus:
      TurnView(view, step);
      result.repaint = true;
      break;
    case NetKey::kKeypadMinus:
      TurnView(view, -step);
      result.repaint = true;
      break;
    case NetKey::kOther:
      break;
  }
  // Without Ctrl both angles snap to whole degrees, so a position left by fine steps is rounded on
  // the next plain key. Example: phi 12.3 plus 1 gives 13.
  if (!ctrl) {
    view.axis.phi = RoundHalfEven(view.axis.phi);
    view.axis.rho = RoundHalfEven(view.axis.rho);
  }
  // Rho is clamped, so Up at 90 or Down at 0 changes nothing.
  WrapAndClampAxis(view);
  return result;
}

NetControlResult NetWheel(NetView& view, int delta, bool ctrl,
                          double pointer_radius,
                          const NetControlContext& context) {
  if (!context.stereogram_view || !context.net_shown) return {};
  const double notches = delta / kWheelUnitsPerNotch;
  // With Ctrl each notch is 0.1 degree and nothing is rounded. Otherwise the notch count is
  // rounded, so a delta of 60 (half a notch) gives 0.
  const double change = ctrl ? kFineStepDeg * notches : RoundHalfEven(notches);
  NetControlResult result;
  // On or outside the primitive the wheel tilts the axis. Inside it, the wheel turns the view
  // unless the label tool is active.
  if (pointer_radius >= 1.0) {
    result = NetChanged();
    view.axis.rho += change;
  } else {
    if (context.label_tool) return {};
    result = NetChanged();
    TurnView(view, -change);
    result.repaint = true;
    result.density_stale = true;
  }
  WrapAndClampAxis(view);
  return result;
}

NetControlResult NetPress(NetView& view, ChartPoint pointer, bool left_button,
                          const NetControlContext& context) {
  // Cleared on every press, so a press that starts no drag leaves nothing for NetMove to act on.
  view.outside_press = false;
  if (!context.stereogram_view || !context.net_shown || !left_button ||
      pointer.radius < 1.0) {
    return {};
  }
  // A drag starts only with the left button on or outside the primitive circle.
  view.outside_press = true;
  view.drag_angle = pointer.angle;
  NetControlResult result;
  result.handled = true;
  return result;
}

NetControlResult NetMove(NetView& view, ChartPoint pointer,
                         const NetControlContext& context) {
  if (!view.outside_press || !context.stereogram_view || !context.net_shown) {
    return {};
  }
  // Each move applies only the change since the last one, so the azimuth follows the pointer's
  // angle around the centre.
  const double delta = pointer.angle - view.drag_angle;
  view.drag_angle = pointer.angle;
  // A move with no change is handled but needs no redraw.
  if (delta == 0.0) {
    NetControlResult result;
    result.handled = true;
    return result;
  }
  view.axis.phi += delta;
  WrapAndClampAxis(view);
  return NetChanged();
}

NetControlResult NetRelease(NetView& view, const NetControlContext& context) {
  if (!view.outside_press) return {};
  view.outside_press = false;
  NetControlResult result;
  result.handled = true;
  // At the end of a drag the diagram is redrawn only if the net is still shown in the stereogram
  // view.
  result.redraw_diagram = context.stereogram_view && context.net_shown;
  return result;
}

NetControlResult NetDoubleClick(NetView& view, double pointer_radius,
                                const NetControlContext& context) {
  if (!context.net_shown) return {};
  // Outside the primitive the axis returns to its start; on or inside it the view rotation resets.
  // A radius of exactly 1 counts as inside here, unlike in NetPress and NetWheel.
  if (pointer_radius > 1.0) {
    view.axis = NetView::kStartAxis;
  } else {
    view.angle_offset = Chart::kDefaultAngleOffset;
  }
  NetControlResult result;
  result.handled = true;
  result.redraw_diagram = true;
  return result;
}

std::string NetStatusText(const NetView& view, std::string_view azimuth_caption,
                          std::string_view dip_caption,
                          core::Hemisphere hemisphere,
                          bool pole_distance_notation) {
  const double theta = view.axis.rho;
  double dip = 0.0;
  if (hemisphere == core::Hemisphere::kLower) {
    // Example: rho 30 gives dip 60 on the lower hemisphere, or 150 as a pole distance. On the
    // upper hemisphere it gives -60, or 30.
    dip = pole_distance_notation ? 180.0 - theta : 90.0 - theta;
  } else {
    dip = pole_distance_notation ? theta : theta - 90.0;
  }
  std::string text(azimuth_caption);
  // The text is the caption, the azimuth to one decimal and " °; ", then the dip caption, the dip
  // and " ° (net pole)".
  text += " " + Fixed1(view.axis.phi) + " °; ";
  text += dip_caption;
  text += " " + Fixed1(dip) + " °" + " (net pole)";
  return text;
}

double ViewRotation(double angle_offset) {
  // Example: offset -90 shows as 0, and offset 100 as -170.
  return WrapSigned(angle_offset + 90.0);
}

bool ApplyViewRotationEntry(NetView& view, double shown, double entered) {
  // An entry within 0.001 degree of the shown value, or a NaN entry, leaves the offset alone and
  // returns false. Otherwise ViewRotation is inverted, so entering 0 sets the offset to -90.
  if (!(std::abs(entered - shown) > kViewRotationEntryToleranceDeg)) {
    return false;
  }
  view.angle_offset = WrapSigned(entered - 90.0);
  return true;
}

// --- Diagram properties dialog
// ------------------------------------------------

namespace {

std::string ZeroLabelCaption(ZeroLabel label) {
  switch (label) {
    case ZeroLabel::kN:
      return "N";
    case ZeroLabel::kZ:
      return "Z";
    case ZeroLabel::kDegrees:
      break;
  }
  return "0°";
}

std::string Label234Caption(ZeroLabel label) {
  return label == ZeroLabel::kZ ? "X" : "90° / 180° / 270°";
}

}  // namespace

DiagramDialogState DiagramDialogFor(const DiagramOptions& options) {
  DiagramDialogState state;
  state.options = options;
  // The enabled flags follow a chain: tick_1 enables tick_234 and label_1, tick_234 enables
  // tick_10 and tick_10cross, and label_234 needs both tick_234 and label_1.
  state.tick_234_enabled = options.tick_1;
  state.label_1_enabled = options.tick_1;
  state.tick_10_enabled = options.tick_234;
  state.tick_10cross_enabled = options.tick_234;
  state.label_234_enabled = options.tick_234 && options.label_1;
  state.label_1_caption = ZeroLabelCaption(options.zero_label());
  state.label_234_caption = Label234Caption(options.zero_label());
  return state;
}

DiagramDialogState SetDiagramCheck(DiagramDialogState state, DiagramCheck check,
                                   bool checked) {
  DiagramOptions& o = state.options;
  switch (check) {
    case DiagramCheck::kTick1:
      o.tick_1 = checked;
      state.tick_234_enabled = checked;
      state.label_1_enabled = checked;
      if (!checked) {
        // Unchecking tick_1 cascades through these recursive calls, which in turn clear label_234,
        // tick_10 and tick_10cross. Checking tick_1 again only re-enables the boxes; it does not
        // check them.
        state = SetDiagramCheck(state, DiagramCheck::kTick234, false);
        state = SetDiagramCheck(state, DiagramCheck::kLabel1, false);
        state.tick_234_enabled = false;
        state.label_1_enabled = false;
      }
      break;
    case DiagramCheck::kTick234:
      o.tick_234 = checked;
      state.tick_10_enabled = checked;
      state.tick_10cross_enabled = checked;
      // Unchecking tick_234 also clears its dependents, so no option stays set while its box is
      // disabled.
      if (!checked) {
        o.label_234 = false;
        o.tick_10 = false;
        o.tick_10cross = false;
      }
      // Recomputed from both parents, whichever of them changed.
      state.label_234_enabled = o.tick_234 && o.label_1;
      break;
    case DiagramCheck::kLabel1:
      o.label_1 = checked;
      if (!checked) o.label_234 = false;
      state.label_234_enabled = o.tick_234 && o.label_1;
      break;
    case DiagramCheck::kTick10:
      o.tick_10 = checked;
      break;
    case DiagramCheck::kTick10Cross:
      o.tick_10cross = checked;
      break;
    case DiagramCheck::kLabel234:
      o.label_234 = checked;
      break;
  }
  return state;
}

DiagramDialogState SetZeroLabel(DiagramDialogState state, ZeroLabel label) {
  // One flag per radio button; each of the three enum values sets exactly one.
  state.options.zero_radio = label == ZeroLabel::kDegrees;
  state.options.n_radio = label == ZeroLabel::kN;
  state.options.z_radio = label == ZeroLabel::kZ;
  state.label_1_caption = ZeroLabelCaption(label);
  state.label_234_caption = Label234Caption(label);
  return state;
}

}  // namespace vornet::render

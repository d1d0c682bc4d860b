#include "render/net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/projection.h"
#include "render/canvas_printers.h"
#include "render/recording_canvas.h"
#include "testing/printers.h"

namespace vornet::render {
namespace {

using core::Direction;
using core::Projection;
using Kind = CanvasCall::Kind;

constexpr double kPi = 3.14159265358979323846;
// Net lines are traced to about 1e-6 degrees; the meridian ends cut at the
// rim (89.999 degrees) tilt the traced arc by up to about 0.001 degrees.
constexpr double kTolGridDeg = 0.01;
constexpr double kTolDeg = 1e-9;

struct Vec {
  double x, y, z;
};

Vec Unit(double phi_deg, double rho_deg) {
  const double phi = phi_deg * kPi / 180.0;
  const double rho = rho_deg * kPi / 180.0;
  return {std::cos(phi) * std::sin(rho), std::sin(phi) * std::sin(rho),
          -std::cos(rho)};
}
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double DegreesOf(double rad) { return rad * 180.0 / kPi; }

// Distance of `value` from the nearest multiple of `step`.
double OffGrid(double value, double step) {
  const double r = std::fmod(std::abs(value), step);
  return std::min(r, step - r);
}

// One point of a drawn net, located against the net's own frame: alpha,
// its angle from the axis (the small circles), and beta, the turn of its
// meridian plane about the axis away from the plane with pole E (the
// meridians). Both in degrees, worked out with vectors independently of
// the rotation helpers.
struct NetPoint {
  double alpha;
  double beta;
  double radius;
  Colour colour;
};

std::vector<NetPoint> NetPoints(const Chart& chart, Projection projection,
                                Direction axis) {
  const Vec a = Unit(axis.phi, axis.rho);
  const Vec e = Unit(axis.phi + 90.0, 90.0);  // perpendicular to the axis
  const Vec f = Cross(a, e);
  std::vector<NetPoint> points;
  for (const ChartItem& item : chart.items()) {
    if (item.item_class != kItemClassNet) continue;
    if (item.kind != ChartItem::Kind::kLineTo) continue;
    const double theta = core::AngleFromRadiusDeg(projection, item.to.radius);
    const Vec p = Unit(item.to.angle, theta);
    const double alpha = DegreesOf(std::acos(std::clamp(Dot(p, a), -1.0, 1.0)));
    const double beta = DegreesOf(std::atan2(Dot(p, f), Dot(p, e)));
    points.push_back({alpha, beta, item.to.radius, item.colour});
  }
  return points;
}

bool OnRim(const NetPoint& p) { return p.radius >= 1.0 - 1e-4; }

TEST(Net, UprightNetWithTenDegreeGrid) {
  Chart chart;
  DiagramOptions options;  // grid "10 °", grey main lines
  const Direction axis{0, 90};
  DrawNet(chart, Projection::kEqualAngle, options, axis);
  const std::vector<NetPoint> points =
      NetPoints(chart, Projection::kEqualAngle, axis);
  ASSERT_FALSE(points.empty());
  int diameter_points = 0;
  for (const NetPoint& p : points) {
    EXPECT_EQ(p.colour, kGrey);
    EXPECT_LE(p.radius, 1.0 + 1e-9);
    // On a small circle at a multiple of 10 degrees about north, or on a
    // meridian at a multiple of 10 degrees about the axis.
    const bool small_circle = OffGrid(p.alpha, 10) < kTolGridDeg;
    const bool meridian = OffGrid(p.beta, 10) < kTolGridDeg;
    EXPECT_TRUE(small_circle || meridian || OnRim(p))
        << "alpha " << p.alpha << " beta " << p.beta;
    // Meridians stop 10 degrees short of the poles, except the meridian
    // with pole E (the north-south diameter, beta -90) and the primitive
    // (beta 0 and 180).
    if (meridian && !small_circle && OffGrid(p.beta, 90) > kTolGridDeg) {
      EXPECT_GE(p.alpha, 10 - kTolGridDeg);
      EXPECT_LE(p.alpha, 170 + kTolGridDeg);
    }
    if (OffGrid(p.beta + 90, 180) < kTolGridDeg && p.alpha < 10 - kTolGridDeg) {
      ++diameter_points;
    }
  }
  // The north-south diameter runs right up to the poles.
  EXPECT_GT(diameter_points, 0);
  for (const ChartItem& item : chart.items()) {
    EXPECT_EQ(item.item_class, kItemClassNet);
    EXPECT_EQ(item.line_width, 1);
  }
}

TEST(Net, FineGridsInTheirOwnColour) {
  struct Case {
    int grid_style;
    double fine_step;
    double main_gap;  // degrees from the axis where main meridians stop
  } cases[] = {{kGrid5Deg, 5, 5}, {kGrid2Deg, 2, 2}};
  for (const Case& c : cases) {
    Chart chart;
    DiagramOptions options;
    options.grid_style = c.grid_style;
    options.grid_color = kRed;
    options.grid_color10 = kBlue;
    const Direction axis{30, 90};
    DrawNet(chart, Projection::kEqualArea, options, axis);
    int fine = 0;
    for (const NetPoint& p : NetPoints(chart, Projection::kEqualArea, axis)) {
      const bool small10 = OffGrid(p.alpha, 10) < kTolGridDeg;
      const bool meridian10 = OffGrid(p.beta, 10) < kTolGridDeg;
      if (p.colour == kRed) {
        ++fine;
        EXPECT_TRUE(OffGrid(p.alpha, c.fine_step) < kTolGridDeg ||
                    OffGrid(p.beta, c.fine_step) < kTolGridDeg || OnRim(p))
            << "grid " << c.grid_style;
        // Fine meridians always stop 10 degrees short of the poles.
        if (OffGrid(p.alpha, c.fine_step) > kTolGridDeg && !OnRim(p)) {
          EXPECT_GE(p.alpha, 10 - kTolGridDeg);
          EXPECT_LE(p.alpha, 170 + kTolGridDeg);
        }
      } else {
        EXPECT_EQ(p.colour, kBlue);
        EXPECT_TRUE(small10 || meridian10 || OnRim(p));
        if (meridian10 && !small10 && !OnRim(p) &&
            OffGrid(p.beta, 90) > kTolGridDeg) {
          EXPECT_GE(p.alpha, c.main_gap - kTolGridDeg);
          EXPECT_LE(p.alpha, 180 - c.main_gap + kTolGridDeg);
        }
      }
    }
    EXPECT_GT(fine, 0) << "grid " << c.grid_style;
  }
}

TEST(Net, TiltedNetIsClippedAtThePrimitive) {
  for (const Projection projection :
       {Projection::kEqualAngle, Projection::kEqualArea}) {
    Chart chart;
    DiagramOptions options;
    options.grid_style = kGrid5Deg;
    const Direction axis{40, 60};
    DrawNet(chart, projection, options, axis);
    const std::vector<NetPoint> points = NetPoints(chart, projection, axis);
    ASSERT_FALSE(points.empty());
    int rim_ends = 0;
    for (const NetPoint& p : points) {
      EXPECT_LE(p.radius, 1.0 + 1e-9);
      EXPECT_TRUE(OffGrid(p.alpha, 5) < kTolGridDeg ||
                  OffGrid(p.beta, 5) < kTolGridDeg || OnRim(p))
          << "alpha " << p.alpha << " beta " << p.beta;
      if (OnRim(p)) ++rim_ends;
    }
    // Clipped meridians and small circles end on the rim.
    EXPECT_GT(rim_ends, 0);
  }
}

TEST(Net, AxisRhoZeroIsDrawnAsOneHundredth) {
  DiagramOptions options;
  Chart at_zero;
  DrawNet(at_zero, Projection::kEqualArea, options, {25, 0});
  Chart at_min;
  DrawNet(at_min, Projection::kEqualArea, options, {25, kMinNetRhoDeg});
  EXPECT_EQ(at_zero.items(), at_min.items());
}

TEST(Net, ExportRenderingWidensTheLines) {
  Chart chart;
  chart.SetSize(1600, 1600);  // s = 2
  chart.set_export_rendering(true);
  DiagramOptions options;
  options.grid_style = kGrid5Deg;
  options.grid_color = kRed;
  options.grid_color10 = kBlue;
  DrawNet(chart, Projection::kEqualAngle, options, {0, 90});
  for (const ChartItem& item : chart.items()) {
    // Fine lines trunc(0.5 s) + 1, 10-degree lines trunc(s) + 1.
    EXPECT_EQ(item.line_width, item.colour == kRed ? 2 : 3);
  }
}

TEST(Net, RedrawNetReplacesOnlyTheNet) {
  Chart chart;
  chart.set_item_class(kItemClassItemCircles);
  chart.set_data_colour(kRed);
  chart.set_line_width(3);
  chart.Line(0, 0, 90, 1);
  DiagramOptions options;
  RedrawNet(chart, Projection::kEqualAngle, options, {0, 90});
  const std::size_t once = chart.items().size();
  RedrawNet(chart, Projection::kEqualAngle, options, {0, 90});
  EXPECT_EQ(chart.items().size(), once);
  EXPECT_EQ(chart.items()[0].item_class, kItemClassItemCircles);
  EXPECT_EQ(chart.item_class(), kItemClassItemCircles);
  EXPECT_EQ(chart.data_colour(), kRed);
  EXPECT_EQ(chart.line_width(), 3);
}

// A path sink that keeps the points in display coordinates.
class PathRecorder : public core::PathSink {
 public:
  struct Step {
    bool draw;
    double angle, radius;
  };
  void MoveTo(double angle, double radius) override {
    steps.push_back({false, angle, radius});
  }
  void LineTo(double angle, double radius) override {
    steps.push_back({true, angle, radius});
  }
  void Line(double, double, double angle2, double radius2) override {
    steps.push_back({true, angle2, radius2});
  }
  std::vector<Step> steps;
};

TEST(Net, TraceNetArc) {
  const Projection p = Projection::kEqualAngle;
  // Both ends outside: nothing.
  PathRecorder outside;
  TraceNetArc(outside, p, 180, true, 0, {0, 95}, {90, 120});
  EXPECT_TRUE(outside.steps.empty());

  // Both inside, on the north-south meridian: from the inner end (rho 20)
  // to the other (rho 60), round((trunc(40) + 1) 180 / 180) = 41 steps.
  PathRecorder inside;
  TraceNetArc(inside, p, 180, true, 0, {0, 60}, {0, 20});
  ASSERT_EQ(inside.steps.size(), 42u);
  EXPECT_FALSE(inside.steps[0].draw);
  EXPECT_NEAR(inside.steps[0].radius, std::tan(10 * kPi / 180), kTolDeg);
  EXPECT_NEAR(inside.steps.back().radius, std::tan(30 * kPi / 180), 1e-9);
  EXPECT_NEAR(inside.steps.back().angle, 0, 1e-9);

  // One end outside: the arc ends just inside the rim (rho 89.999), where
  // the shorter arc from (0, 60) over the zenith to (180, 100) leaves the
  // disc: at azimuth 180.
  PathRecorder cut;
  TraceNetArc(cut, p, 180, false, 90, {180, 100}, {0, 60});
  ASSERT_GE(cut.steps.size(), 2u);
  EXPECT_NEAR(cut.steps[0].angle, 0, 1e-9);
  EXPECT_NEAR(cut.steps.back().angle, 180, 1e-6);
  EXPECT_NEAR(core::AngleFromRadiusDeg(p, cut.steps.back().radius), 89.999,
              1e-6);
  // Dashed: odd steps draw, even steps move.
  EXPECT_TRUE(cut.steps[1].draw);
  EXPECT_FALSE(cut.steps[2].draw);
}

// --- Overlay
// -------------------------------------------------------------------

std::vector<const CanvasCall*> Texts(const RecordingCanvas& canvas) {
  std::vector<const CanvasCall*> texts;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.kind == Kind::kText) texts.push_back(&call);
  }
  return texts;
}

// Chart 800 x 800: centre (400, 400), k = 320, s = 1. Tick ends at radius
// 1.07: 342.4 pixels out. The recorder's text is 20 pixels a character
// and 40 tall at font 20.
TEST(NetOverlay, TicksAndRimLabels) {
  Chart chart;
  DiagramOptions options;
  RecordingCanvas canvas;
  PaintTicksAndLabels(chart, canvas, options, {});
  const auto& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{400, 80}, {400, 58}}));
  EXPECT_EQ(calls[0].pen, (Pen{kBlack, 2, PenStyle::kSolid}));
  EXPECT_EQ(calls[0].brush.style, BrushStyle::kClear);
  // "0°" at screen direction 0: left x - W (W = 20 without the degree
  // sign), top y - H.
  EXPECT_EQ(calls[1].text, "0°");
  EXPECT_EQ(calls[1].top_left, (PixelPoint{380, 18}));
  EXPECT_EQ(calls[1].font.point_size, 20);
  EXPECT_EQ(calls[1].text_background, std::nullopt);
  EXPECT_EQ(calls[2].points, (std::vector<PixelPoint>{{720, 400}, {742, 400}}));
  // "90°" at 90: left x + 0.2 H, top y - 0.5 H.
  EXPECT_EQ(calls[3].text, "90°");
  EXPECT_EQ(calls[3].top_left, (PixelPoint{750, 380}));
  // "180°" at 180: left x - W (60), top y + 0.2 H.
  EXPECT_EQ(calls[5].text, "180°");
  EXPECT_EQ(calls[5].top_left, (PixelPoint{340, 750}));
  // "270°" at 270: left x - (F + 0.05 H) with F = 80, top y - 0.5 H.
  EXPECT_EQ(calls[7].text, "270°");
  EXPECT_EQ(calls[7].top_left, (PixelPoint{-24, 380}));
}

TEST(NetOverlay, LabelRuleAtTheDiagonals) {
  // Offset -45 turns chart angle 0 to screen direction 45: sin t = cos t =
  // 0.70711, |sin 2t| = 1. For "N" (H = 40, W = F = 20) at (500, 100):
  // left 500 + 5.657 - 14.142 = 491.52 -> 492, top 100 -
  // 14.142 - 28.284 = 57.57 -> 58, both plus round(0.15 * 40) = 6.
  RecordingCanvas canvas;
  canvas.set_font_size(20);
  EXPECT_EQ(RimLabelPosition(canvas, "N", {500, 100}, 0, -45),
            (PixelPoint{498, 64}));
  // Screen direction 225 (chart angle 90, offset 45): left 500 - 0.70711
  // (20 + 2) - 14.142 = 470.30 -> 470, top 100 - 14.142 + 5.657 = 91.51 ->
  // 92, plus 6.
  EXPECT_EQ(RimLabelPosition(canvas, "N", {500, 100}, 90, 45),
            (PixelPoint{476, 98}));
  // 360 stays 360 and uses the last row: b = round(90 + 180 + 90).
  EXPECT_EQ(RimLabelPosition(canvas, "N", {500, 100}, 90, 180),
            (PixelPoint{480, 60}));
}

TEST(NetOverlay, LabelModesAndSwitches) {
  struct Case {
    const char* what;
    DiagramOptions options;
    std::vector<std::string> texts;
  };
  DiagramOptions z_mode;
  z_mode.zero_radio = false;
  z_mode.z_radio = true;
  DiagramOptions n_mode;
  n_mode.zero_radio = false;
  n_mode.n_radio = true;
  DiagramOptions no_234;
  no_234.label_234 = false;
  DiagramOptions no_zero;
  no_zero.label_1 = false;
  const Case cases[] = {
      {"Z mode", z_mode, {"Z", "X"}},
      {"N mode", n_mode, {"N", "90°", "180°", "270°"}},
      {"no 90/180/270 labels", no_234, {"0°"}},
      {"no 0 label", no_zero, {"90°", "180°", "270°"}},
  };
  for (const Case& c : cases) {
    Chart chart;
    RecordingCanvas canvas;
    PaintTicksAndLabels(chart, canvas, c.options, {});
    std::vector<std::string> texts;
    for (const CanvasCall* call : Texts(canvas)) texts.push_back(call->text);
    EXPECT_EQ(texts, c.texts) << c.what;
  }
}

TEST(NetOverlay, TenDegreeTicksAndCrossHair) {
  Chart chart;
  DiagramOptions options;
  options.tick_1 = false;
  options.tick_234 = false;
  options.label_1 = false;
  options.label_234 = false;
  options.tick_10 = true;
  RecordingCanvas ticks;
  PaintTicksAndLabels(chart, ticks, options, {});
  ASSERT_EQ(ticks.calls().size(), 35u);
  // i = 9: chart angle 90, from 320 to 0.04 * 320 = 12.8 pixels further.
  EXPECT_EQ(ticks.calls()[8].points,
            (std::vector<PixelPoint>{{720, 400}, {733, 400}}));

  options.tick_10 = false;
  options.tick_10cross = true;
  RecordingCanvas cross;
  FrameContext stereo;
  stereo.projection = Projection::kEqualAngle;
  PaintTicksAndLabels(chart, cross, options, stereo);
  const auto& calls = cross.calls();
  ASSERT_EQ(calls.size(), 2u + 4u * 8u);
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{400, 80}, {400, 720}}));
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{720, 400}, {80, 400}}));
  // Half length d = 400 - round(400 - 9.6) = 10. First tick on the north
  // arm at 10 degrees: r = tan 5 = 0.087489, y = 400 - 28.0.
  EXPECT_EQ(calls[2].points, (std::vector<PixelPoint>{{390, 372}, {410, 372}}));
  // On the east arm the ticks are vertical: 30 degrees at x = 400 + 85.7.
  EXPECT_EQ(calls[2 + 8 + 2].points,
            (std::vector<PixelPoint>{{486, 390}, {486, 410}}));

  FrameContext density;
  density.stereogram_view = false;
  RecordingCanvas none;
  PaintTicksAndLabels(chart, none, options, density);
  EXPECT_TRUE(none.calls().empty());
}

TEST(NetOverlay, PrimitiveCircleStaysAlignedWithTheScreen) {
  for (const double offset : {-90.0, -60.0, 10.0}) {
    Chart chart;
    chart.set_angle_offset(offset);
    DiagramOptions options;
    options.diagram_line_width = 1;  // "medium" at s = 1: width 3
    RecordingCanvas canvas;
    PaintPrimitiveCircle(chart, canvas, options);
    ASSERT_EQ(canvas.calls().size(), 1u);
    const CanvasCall& call = canvas.calls()[0];
    EXPECT_EQ(call.kind, Kind::kEllipse);
    EXPECT_EQ(call.box, (PixelBox{80, 80, 721, 721})) << "offset " << offset;
    EXPECT_EQ(call.pen, (Pen{kBlack, 3, PenStyle::kSolid}));
    EXPECT_EQ(call.brush.style, BrushStyle::kClear);
  }
}

TEST(NetOverlay, CentreCross) {
  Chart chart;
  DiagramOptions options;
  RecordingCanvas canvas;
  PaintCentreCross(chart, canvas, options, {});
  ASSERT_EQ(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.calls()[0].points,
            (std::vector<PixelPoint>{{400, 390}, {400, 410}}));
  EXPECT_EQ(canvas.calls()[0].pen.width, 2);  // index 0 at s = 1

  FrameContext rose;
  rose.rose_view = true;
  RecordingCanvas none;
  PaintCentreCross(chart, none, options, rose);
  options.tick_c = false;
  PaintCentreCross(chart, none, options, {});
  EXPECT_TRUE(none.calls().empty());
}

// --- Controls
// ------------------------------------------------------------------

constexpr NetControlContext kNetOn{true, true, false};

NetView ViewAt(double phi, double rho) {
  NetView view;
  view.axis = {phi, rho};
  return view;
}

TEST(NetControls, Keys) {
  struct Case {
    const char* what;
    Direction start;
    NetKey key;
    bool ctrl;
    Direction expected;
  } cases[] = {
      {"right", {10, 45}, NetKey::kRight, false, {11, 45}},
      {"left wraps", {0, 45}, NetKey::kLeft, false, {359, 45}},
      {"up", {10, 45}, NetKey::kUp, false, {10, 46}},
      {"up stops at 90", {10, 90}, NetKey::kUp, false, {10, 90}},
      {"down stops at 0", {10, 0}, NetKey::kDown, false, {10, 0}},
      {"ctrl steps 0.1, no rounding",
       {10.25, 45},
       NetKey::kRight,
       true,
       {10.35, 45}},
      {"ctrl down below 0", {10, 0.05}, NetKey::kDown, true, {10, 0}},
      {"any key rounds", {10.37, 44.5}, NetKey::kOther, false, {10, 44}},
  };
  for (const Case& c : cases) {
    NetView view = ViewAt(c.start.phi, c.start.rho);
    const NetControlResult r = NetKeyPress(view, c.key, c.ctrl, kNetOn);
    EXPECT_TRUE(r.handled && r.redraw_net && r.show_status) << c.what;
    EXPECT_NEAR(view.axis.phi, c.expected.phi, kTolDeg) << c.what;
    EXPECT_NEAR(view.axis.rho, c.expected.rho, kTolDeg) << c.what;
  }

  // Keypad plus turns the view and turns the net back.
  NetView view = ViewAt(10, 45);
  const NetControlResult r =
      NetKeyPress(view, NetKey::kKeypadPlus, false, kNetOn);
  EXPECT_TRUE(r.repaint);
  EXPECT_EQ(view.angle_offset, -89);
  EXPECT_NEAR(view.axis.phi, 9, kTolDeg);
  EXPECT_TRUE(view.view_rotated);

  // Nothing without the net or outside the stereogram view.
  NetView idle = ViewAt(10, 45);
  EXPECT_FALSE(
      NetKeyPress(idle, NetKey::kRight, false, {true, false, false}).handled);
  EXPECT_FALSE(
      NetKeyPress(idle, NetKey::kRight, false, {false, true, false}).handled);
  EXPECT_EQ(idle.axis, (Direction{10, 45}));
}

TEST(NetControls, Wheel) {
  // Outside the primitive: tilt by whole notches, clamped to [0, 90].
  NetView view = ViewAt(10, 80);
  NetWheel(view, 240, false, 1.2, kNetOn);
  EXPECT_EQ(view.axis.rho, 82);
  NetWheel(view, 1200, false, 1.2, kNetOn);
  EXPECT_EQ(view.axis.rho, 90);
  NetWheel(view, -120, true, 1.2, kNetOn);
  EXPECT_NEAR(view.axis.rho, 89.9, kTolDeg);

  // Inside: the view turns by minus the notches, the net with it.
  NetView turn = ViewAt(10, 45);
  const NetControlResult r = NetWheel(turn, 360, false, 0.5, kNetOn);
  EXPECT_TRUE(r.density_stale && r.repaint && r.redraw_net);
  EXPECT_EQ(turn.angle_offset, -93);
  EXPECT_NEAR(turn.axis.phi, 13, kTolDeg);
  EXPECT_TRUE(turn.view_rotated);

  // Inside with the label tool on: nothing.
  NetView labels = ViewAt(10, 45);
  EXPECT_FALSE(NetWheel(labels, 360, false, 0.5, {true, true, true}).handled);
  EXPECT_EQ(labels.angle_offset, -90);
}

TEST(NetControls, DragAndDoubleClick) {
  NetView view = ViewAt(10, 45);
  EXPECT_FALSE(NetPress(view, {30, 0.5}, true, kNetOn).handled);  // inside
  EXPECT_TRUE(NetPress(view, {30, 1.1}, true, kNetOn).handled);
  NetMove(view, {45, 1.2}, kNetOn);
  EXPECT_NEAR(view.axis.phi, 25, kTolDeg);
  NetMove(view, {20, 0.9}, kNetOn);  // the drag goes on inside
  EXPECT_NEAR(view.axis.phi, 0, kTolDeg);
  NetMove(view, {10, 1.1}, kNetOn);
  EXPECT_NEAR(view.axis.phi, 350, kTolDeg);
  EXPECT_TRUE(NetRelease(view, kNetOn).redraw_diagram);
  EXPECT_FALSE(NetRelease(view, kNetOn).handled);

  view.angle_offset = -30;
  NetDoubleClick(view, 1.5, {false, true, false});  // any view
  EXPECT_EQ(view.axis, NetView::kStartAxis);
  EXPECT_EQ(view.angle_offset, -30);
  view.axis = {10, 45};
  EXPECT_TRUE(NetDoubleClick(view, 0.5, kNetOn).redraw_diagram);
  EXPECT_EQ(view.angle_offset, -90);
  EXPECT_EQ(view.axis, (Direction{10, 45}));
  EXPECT_FALSE(NetDoubleClick(view, 0.5, {true, false, false}).handled);
}

TEST(NetControls, SavedOffsetComesBackOnlyAfterTurningTheView) {
  NetView view;
  view.angle_offset = -60;
  SetNetShown(view, true);
  NetKeyPress(view, NetKey::kKeypadMinus, false, kNetOn);
  EXPECT_EQ(view.angle_offset, -61);
  SetNetShown(view, false);
  EXPECT_EQ(view.angle_offset, -60);
  EXPECT_FALSE(view.view_rotated);

  SetNetShown(view, true);
  view.angle_offset = 0;  // set through the diagram properties
  SetNetShown(view, false);
  EXPECT_EQ(view.angle_offset, 0);
}

TEST(NetControls, StatusTextAndViewRotation) {
  const NetView view = ViewAt(12, 60);
  EXPECT_EQ(
      NetStatusText(view, "Azimut:", "Dip:", core::Hemisphere::kLower, false),
      "Azimut: 12.0 °; Dip: 30.0 ° (net pole)");
  EXPECT_EQ(NetStatusText(view, "Phi:", "Rho:", core::Hemisphere::kLower, true),
            "Phi: 12.0 °; Rho: 120.0 ° (net pole)");
  EXPECT_EQ(NetStatusText(view, "Phi:", "Rho:", core::Hemisphere::kUpper, true),
            "Phi: 12.0 °; Rho: 60.0 ° (net pole)");

  EXPECT_EQ(ViewRotation(-90), 0);
  EXPECT_EQ(ViewRotation(100), -170);

  NetView rotated;
  EXPECT_FALSE(ApplyViewRotationEntry(rotated, 0, 0.0005));
  EXPECT_EQ(rotated.angle_offset, -90);
  EXPECT_TRUE(ApplyViewRotationEntry(rotated, 0, 30));
  EXPECT_EQ(rotated.angle_offset, -60);
  EXPECT_TRUE(ApplyViewRotationEntry(rotated, 30, 999));
  EXPECT_EQ(rotated.angle_offset, -171);  // 909 = 2 turns + 189
}

// --- Diagram properties dialog
// -------------------------------------------------

TEST(DiagramDialog, CheckBoxDependencies) {
  DiagramDialogState state = DiagramDialogFor(DiagramOptions{});
  EXPECT_TRUE(state.label_234_enabled);

  // Clearing Tick_1 clears the chain below it.
  DiagramOptions all;
  all.tick_10 = true;
  all.tick_10cross = true;
  state = SetDiagramCheck(DiagramDialogFor(all), DiagramCheck::kTick1, false);
  EXPECT_FALSE(state.options.tick_234 || state.options.label_1 ||
               state.options.label_234 || state.options.tick_10 ||
               state.options.tick_10cross);
  EXPECT_FALSE(state.tick_234_enabled || state.label_1_enabled ||
               state.label_234_enabled || state.tick_10_enabled ||
               state.tick_10cross_enabled);

  // Setting it again enables without ticking; Label_234 waits for both.
  state = SetDiagramCheck(state, DiagramCheck::kTick1, true);
  EXPECT_TRUE(state.tick_234_enabled && state.label_1_enabled);
  EXPECT_FALSE(state.options.tick_234 || state.options.label_1);
  EXPECT_FALSE(state.label_234_enabled);
  state = SetDiagramCheck(state, DiagramCheck::kTick234, true);
  EXPECT_TRUE(state.tick_10_enabled && state.tick_10cross_enabled);
  EXPECT_FALSE(state.label_234_enabled);
  state = SetDiagramCheck(state, DiagramCheck::kLabel1, true);
  EXPECT_TRUE(state.label_234_enabled);
  EXPECT_FALSE(state.options.label_234);

  // Clearing Label_1 alone.
  state = SetDiagramCheck(state, DiagramCheck::kLabel234, true);
  state = SetDiagramCheck(state, DiagramCheck::kLabel1, false);
  EXPECT_FALSE(state.options.label_234 || state.label_234_enabled);
  EXPECT_TRUE(state.tick_10_enabled);

  // The dialog opens with the dependants of cleared boxes disabled.
  DiagramOptions no_ticks;
  no_ticks.tick_234 = false;
  no_ticks.label_234 = false;
  const DiagramDialogState opened = DiagramDialogFor(no_ticks);
  EXPECT_TRUE(opened.label_1_enabled);
  EXPECT_FALSE(opened.label_234_enabled || opened.tick_10_enabled ||
               opened.tick_10cross_enabled);
}

TEST(DiagramDialog, ZeroLabelCaptions) {
  DiagramDialogState state = DiagramDialogFor(DiagramOptions{});
  EXPECT_EQ(state.label_1_caption, "0°");
  state = SetZeroLabel(state, ZeroLabel::kZ);
  EXPECT_EQ(state.label_1_caption, "Z");
  EXPECT_EQ(state.label_234_caption, "X");
  EXPECT_TRUE(state.options.z_radio && !state.options.zero_radio);
  state = SetZeroLabel(state, ZeroLabel::kN);
  EXPECT_EQ(state.label_1_caption, "N");
  EXPECT_EQ(state.label_234_caption, "90° / 180° / 270°");
  EXPECT_EQ(state.options.zero_label(), ZeroLabel::kN);
}

}  // namespace
}  // namespace vornet::render

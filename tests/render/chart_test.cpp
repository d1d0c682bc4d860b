/*
 * Checks how Chart turns its size into a centre, a drawing scale s and a pixels-per-unit factor k,
 * and how it maps chart points (angle, radius) to pixels and back under an angle offset and a
 * range low. It also checks that these settings are clamped, and how line widths and font sizes
 * are scaled. Items are added to a display list stamped with the current colour, line width and
 * class, then replayed onto a RecordingCanvas in full, incrementally, or as crosshairs. Each test
 * starts from a fresh Chart and compares values or the recorded canvas calls.
 */
#include "render/chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/canvas_printers.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

// The mapping goes through sines and cosines, so results are compared within a tolerance rather
// than exactly.
constexpr double kTolPx = 1e-9;
constexpr double kTolDeg = 1e-9;

using Kind = CanvasCall::Kind;
using Points = std::vector<PixelPoint>;

// Maps one chart point and checks both pixel coordinates; the message names the angle and radius
// so a failure inside a loop can be traced.
void ExpectPixel(const Chart& chart, double angle, double radius, double x,
                 double y) {
  const PixelPoint p = chart.ChartToPixel(angle, radius);
  EXPECT_NEAR(p.x, x, kTolPx) << "angle " << angle << " radius " << radius;
  EXPECT_NEAR(p.y, y, kTolPx) << "angle " << angle << " radius " << radius;
}

TEST(Chart, GeometryFromSize) {
  Chart chart;
  // A new chart is 800 x 800: cx = 400, s = 1, k = 320.
  EXPECT_EQ(chart.centre_x(), 400);
  EXPECT_DOUBLE_EQ(chart.drawing_scale(), 1.0);
  EXPECT_DOUBLE_EQ(chart.pixels_per_unit(), 320.0);
  EXPECT_EQ(chart.angle_offset(), -90.0);

  // Both centres take trunc(min / 2) = 300, not half of each side; k = 0.8 * 300 = 240 and s = 300
  // / 400 = 0.75.
  chart.SetSize(800, 600);
  EXPECT_EQ(chart.centre_x(), 300);
  EXPECT_EQ(chart.centre_y(), 300);
  EXPECT_DOUBLE_EQ(chart.pixels_per_unit(), 240.0);  // 0.8 * 600 / 2
  EXPECT_DOUBLE_EQ(chart.drawing_scale(), 0.75);

  // The centre truncates 400.5 to 400, but k uses the untruncated half: 0.8 * 801 / 2 = 320.4.
  chart.SetSize(1000, 801);  // trunc(801 / 2) = 400
  EXPECT_EQ(chart.centre_x(), 400);
  EXPECT_EQ(chart.centre_y(), 400);
  EXPECT_DOUBLE_EQ(chart.pixels_per_unit(), 320.4);

  // A negative width is clamped to 0, so the smaller side is 0 and the centre and k collapse to
  // zero.
  chart.SetSize(-5, 100);
  EXPECT_EQ(chart.width(), 0);
  EXPECT_EQ(chart.centre_x(), 0);
  EXPECT_EQ(chart.pixels_per_unit(), 0);
}

TEST(Chart, PixelMapping) {
  Chart chart;
  chart.SetSize(800, 600);  // cx = cy = 300, k = 240
  // North up, clockwise.
  ExpectPixel(chart, 0, 1, 300, 60);
  // The screen direction, measured clockwise from up, is angle + offset + 90: 90 - 90 + 90 = 90
  // points right, giving 300 + 240.
  ExpectPixel(chart, 90, 1, 540, 300);
  ExpectPixel(chart, 180, 0.5, 300, 420);
  ExpectPixel(chart, 270, 1, 60, 300);
  // At 45 degrees, radius sqrt(2) moves 240 pixels along each axis.
  ExpectPixel(chart, 45, std::sqrt(2.0), 540, 60);
  ExpectPixel(chart, 123, 0, 300, 300);

  // Offset 0: the view turned a quarter clockwise, north to the right.
  chart.set_angle_offset(0);
  // With offset 0 the direction is 0 + 0 + 90, so angle 0 now points right.
  ExpectPixel(chart, 0, 1, 540, 300);
  ExpectPixel(chart, 90, 1, 300, 540);

  // Inner circle of a rose: range low -1 puts radius 0 half-way out.
  chart.set_angle_offset(-90);
  chart.set_range_low(-1);
  // Radius r is drawn at (r - low) / (1 - low) of k: (0 + 1) / 2 * 240 = 120 above the centre.
  ExpectPixel(chart, 0, 0, 300, 180);
  ExpectPixel(chart, 90, 1, 540, 300);
  ExpectPixel(chart, 0, -1, 300, 300);
}

// Round-trips every combination, including radius 1.07 beyond the primitive and a low of -3;
// std::remainder makes 0 and 360 compare as equal, and the returned angle must lie in [0, 360).
TEST(Chart, PixelToChartInvertsTheMapping) {
  Chart chart;
  chart.SetSize(640, 480);
  for (double offset : {-90.0, 0.0, 37.5, 180.0, -180.0}) {
    for (double low : {0.0, -1.0 / 3.0, -3.0}) {
      chart.set_angle_offset(offset);
      chart.set_range_low(low);
      for (double angle = 0.0; angle < 360.0; angle += 22.5) {
        for (double radius : {0.05, 0.5, 1.0, 1.07}) {
          const PixelPoint p = chart.ChartToPixel(angle, radius);
          const ChartPoint back = chart.PixelToChart(p.x, p.y);
          const double d_angle = std::remainder(back.angle - angle, 360.0);
          EXPECT_NEAR(d_angle, 0.0, kTolDeg)
              << "offset " << offset << " low " << low << " angle " << angle;
          EXPECT_NEAR(back.radius, radius, 1e-12);
          EXPECT_GE(back.angle, 0.0);
          EXPECT_LT(back.angle, 360.0);
        }
      }
    }
  }
  // The centre and a chart without size give angle 0 at the range low.
  chart.set_range_low(0);
  EXPECT_EQ(chart.PixelToChart(chart.centre_x(), chart.centre_y()),
            (ChartPoint{0, 0}));
  // With a zero size k is 0, and the inverse returns (0, 0) instead of dividing by it.
  chart.SetSize(0, 0);
  EXPECT_EQ(chart.PixelToChart(10, 10), (ChartPoint{0, 0}));
}

TEST(Chart, AngleOffsetStaysInRange) {
  struct Case {
    double set;
    double expected;
  };
  // Values are wrapped into -180..180 with both ends kept as given; 540 becomes 180 and 725
  // becomes 5.
  const Case cases[] = {{-90, -90},   {270, -90}, {-190, 170}, {180, 180},
                        {-180, -180}, {540, 180}, {725, 5},    {-0.5, -0.5}};
  for (const Case& c : cases) {
    Chart chart;
    chart.set_angle_offset(c.set);
    EXPECT_DOUBLE_EQ(chart.angle_offset(), c.expected) << c.set;
  }
  Chart chart;
  // A NaN offset leaves the offset at the default of -90.
  chart.set_angle_offset(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(chart.angle_offset(), -90);
  chart.set_range_low(1.0);  // would divide by zero
  EXPECT_EQ(chart.range_low(), 0);
}

TEST(Chart, ScaledWidthsAndFonts) {
  struct Case {
    int width, height;  // chart size: s = trunc(min / 2) / 400
    int light, medium, bold;
  };
  // trunc(s w 2) + 1 with w = 0.5, 1, 2.
  const Case cases[] = {
      {800, 800, 2, 3, 5},      // s = 1
      {400, 400, 1, 2, 3},      // s = 0.5
      {6000, 4000, 6, 11, 21},  // s = 5, export size
      {1200, 800, 2, 3, 5},     // s = 1, bitmap export
      {300, 300, 1, 1, 2},      // s = 0.375: 0.375, 0.75, 1.5
  };
  // For 6000 x 4000, s = 2000 / 400 = 5, and bold is trunc(5 * 2 * 2) + 1 = 21.
  for (const Case& c : cases) {
    Chart chart;
    chart.SetSize(c.width, c.height);
    EXPECT_EQ(chart.ScaledLineWidth(0), c.light) << c.width;
    EXPECT_EQ(chart.ScaledLineWidth(1), c.medium) << c.width;
    EXPECT_EQ(chart.ScaledLineWidth(2), c.bold) << c.width;
    // Widths outside 0..2 give 1 pixel whatever the scale.
    EXPECT_EQ(chart.ScaledLineWidth(3), 1);
    EXPECT_EQ(chart.ScaledLineWidth(-1), 1);
  }

  // The font size is s times the size, rounded half to even, and never less than 1.
  Chart chart;
  chart.SetSize(400, 400);  // s = 0.5
  EXPECT_EQ(chart.ScaledFontSize(20), 10);
  EXPECT_EQ(chart.ScaledFontSize(15), 8);  // 7.5, half to even
  EXPECT_EQ(chart.ScaledFontSize(5), 2);   // 2.5, half to even
  EXPECT_EQ(chart.ScaledFontSize(1), 1);   // 0.5 -> 0, at least 1
  chart.SetSize(6000, 4000);               // s = 5
  EXPECT_EQ(chart.ScaledFontSize(20), 100);
  chart.SetSize(800, 600);                  // s = 0.75
  EXPECT_EQ(chart.ScaledFontSize(15), 11);  // 11.25
}

// Each item keeps the colour, width and class in force when it was added; the disc is added before
// any set_item_class call, so it gets the default data class.
TEST(Chart, DisplayListCarriesStateAndClasses) {
  Chart chart;
  chart.set_data_colour(kWhite);
  chart.set_line_width(0);
  chart.AddCircle(1, true);
  chart.set_item_class(kItemClassNet);
  chart.set_data_colour(kRed);
  chart.set_line_width(2);
  chart.MoveTo(0, 1);
  chart.LineTo(90, 1);
  chart.set_item_class(kItemClassTool);
  chart.AddMark(BuiltInMark::kPlus, 45, 0.5);

  ASSERT_EQ(chart.items().size(), 4u);
  const ChartItem& disc = chart.items()[0];
  EXPECT_EQ(disc.kind, ChartItem::Kind::kCircle);
  EXPECT_TRUE(disc.filled);
  EXPECT_EQ(disc.colour, kWhite);
  EXPECT_EQ(disc.line_width, 0);
  EXPECT_EQ(disc.item_class, kItemClassData);
  // Item 1 is the MoveTo; the line-to records its start at the pen position left by that move.
  const ChartItem& line = chart.items()[2];
  EXPECT_EQ(line.kind, ChartItem::Kind::kLineTo);
  EXPECT_EQ(line.from, (ChartPoint{0, 1}));
  EXPECT_EQ(line.to, (ChartPoint{90, 1}));
  EXPECT_EQ(line.colour, kRed);
  EXPECT_EQ(line.line_width, 2);
  EXPECT_EQ(line.item_class, kItemClassNet);

  // Drops both the move and the line of the net class, leaving the disc and the mark.
  chart.RemoveClass(kItemClassNet);
  ASSERT_EQ(chart.items().size(), 2u);
  EXPECT_EQ(chart.items()[1].item_class, kItemClassTool);
  chart.Clear();
  EXPECT_TRUE(chart.items().empty());
}

TEST(Chart, ReplayDrawsBackgroundThenItems) {
  Chart chart;
  chart.SetSize(800, 600);  // cx = cy = 300, k = 240
  chart.set_chart_colour(kWhite);
  chart.set_data_colour(kWhite);
  chart.set_line_width(0);
  chart.AddCircle(1, true);
  chart.set_data_colour(kBlack);
  chart.set_line_width(1);
  chart.AddCircle(0.5, false);
  // A run of line-tos is one polyline; a move or a colour change ends it.
  chart.MoveTo(0, 1);
  chart.LineTo(90, 1);
  chart.LineTo(180, 1);
  chart.MoveTo(270, 1);
  chart.LineTo(0, 0);
  chart.set_data_colour(kRed);
  chart.LineTo(90, 0.5);
  chart.Line(0, 0.5, 180, 0.5);
  chart.AddMark(BuiltInMark::kFilledDot, 90, 1);
  chart.AddMark(BuiltInMark::kPlus, 0, 0);
  chart.AddMark(BuiltInMark::kBoldDiagonalCross, 0, 0);

  RecordingCanvas canvas;
  chart.Replay(canvas);
  const std::vector<CanvasCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 12u);

  // The background fills the whole chart with no outline, before any item is drawn.
  EXPECT_EQ(calls[0].kind, Kind::kRectangle);
  EXPECT_EQ(calls[0].box, (PixelBox{0, 0, 800, 600}));
  EXPECT_EQ(calls[0].brush, (Brush{kWhite, BrushStyle::kSolid}));
  EXPECT_EQ(calls[0].pen.style, PenStyle::kNone);

  EXPECT_EQ(calls[1].kind, Kind::kEllipse);
  // The circle's box is cx - k * r to cx + k * r + 1 on each axis: 60 to 541.
  EXPECT_EQ(calls[1].box, (PixelBox{60, 60, 541, 541}));
  EXPECT_EQ(calls[1].brush, (Brush{kWhite, BrushStyle::kSolid}));
  EXPECT_EQ(calls[1].pen.width, 0);
  EXPECT_EQ(calls[2].box, (PixelBox{180, 180, 421, 421}));
  EXPECT_EQ(calls[2].brush.style, BrushStyle::kClear);

  EXPECT_EQ(calls[3].kind, Kind::kPolyline);
  EXPECT_EQ(calls[3].points, (Points{{300, 60}, {540, 300}, {300, 540}}));
  // The MoveTo to 270 ends the first polyline of three points and starts a new one.
  EXPECT_EQ(calls[4].points, (Points{{60, 300}, {300, 300}}));
  // After the colour change, the next line-to opens a new polyline from the pen at the centre
  // (300, 300) to radius 0.5 at 90, which is (420, 300).
  EXPECT_EQ(calls[5].points, (Points{{300, 300}, {420, 300}}));
  EXPECT_EQ(calls[5].pen.colour, kRed);
  EXPECT_EQ(calls[6].kind, Kind::kLine);
  EXPECT_EQ(calls[6].points, (Points{{300, 180}, {300, 420}}));

  // Dot of 5 pixels about (540, 300).
  EXPECT_EQ(calls[7].kind, Kind::kEllipse);
  // The dot's box is centre -2 to centre +3, five pixels wide.
  EXPECT_EQ(calls[7].box, (PixelBox{538, 298, 543, 303}));
  EXPECT_EQ(calls[7].brush, (Brush{kRed, BrushStyle::kSolid}));
  // Plus of 9 pixels, bold cross of 7 at the centre.
  EXPECT_EQ(calls[8].points, (Points{{296, 300}, {304, 300}}));
  EXPECT_EQ(calls[9].points, (Points{{300, 296}, {300, 304}}));
  EXPECT_EQ(calls[10].points, (Points{{297, 297}, {303, 303}}));
  EXPECT_EQ(calls[11].points, (Points{{297, 303}, {303, 297}}));
  EXPECT_EQ(calls[11].pen.width, 2);
}

// ReplayNew paints only items added since the last painting, and paints nothing until a full
// Replay has been done.
TEST(Chart, ReplayNewDrawsOnlyLaterItems) {
  Chart chart;
  chart.MoveTo(0, 0);
  chart.LineTo(0, 1);
  RecordingCanvas canvas;
  chart.ReplayNew(canvas);  // nothing painted yet: a full replay is due
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_TRUE(chart.needs_full_repaint());

  chart.Replay(canvas);
  EXPECT_FALSE(chart.needs_full_repaint());
  canvas.ClearCalls();
  chart.set_item_class(kItemClassTool);
  chart.LineTo(90, 1);  // continues from the pen at (0, 1)
  chart.ReplayNew(canvas);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].points,
            (Points{chart.ChartToPixel(0, 1), chart.ChartToPixel(90, 1)}));
  canvas.ClearCalls();
  // A second ReplayNew with nothing added draws nothing.
  chart.ReplayNew(canvas);
  EXPECT_TRUE(canvas.calls().empty());

  // Removing items cannot be painted incrementally.
  chart.RemoveClass(kItemClassTool);
  EXPECT_TRUE(chart.needs_full_repaint());
}

// Crosshairs are drawn only for slots that have been set; slot 0 here is polar.
TEST(Chart, PolarCrosshair) {
  Chart chart;
  chart.SetSize(800, 600);  // cx = cy = 300, k = 240
  RecordingCanvas canvas;
  chart.DrawCrosshairs(canvas);
  EXPECT_TRUE(canvas.calls().empty());

  chart.SetCrosshair(0, {CrosshairMode::kPolar, kRed, {90, 0.5}});
  chart.DrawCrosshairs(canvas);
  ASSERT_EQ(canvas.calls().size(), 2u);
  // The polar crosshair is a circle at the point's radius (240 * 0.5 = 120, so box 180..421) plus
  // a ray from the centre to the point.
  EXPECT_EQ(canvas.calls()[0].box, (PixelBox{180, 180, 421, 421}));
  EXPECT_EQ(canvas.calls()[0].pen.colour, kRed);
  EXPECT_EQ(canvas.calls()[1].points, (Points{{300, 300}, {540, 300}}));
}

}  // namespace
}  // namespace vornet::render

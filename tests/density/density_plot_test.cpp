/*
 * Checks how density contours land on a polar chart. PlaceContourPoint maps a point of a
 * half-width-10 grid to a rounded pixel and to a chart angle and radius, and flags points that had
 * to be pulled in from the rim. DrawDensityContours turns a grid and a LevelSet into move, line-to
 * and circle records on the chart. Small helpers build an 800 x 800 chart, a constant grid with
 * one central peak, and a one-level set, so each expected record can be worked out by hand.
 */
#include "density/density_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "render/canvas_printers.h"

namespace vornet::density {
namespace {

using render::Chart;
using render::ChartItem;
using render::PixelPoint;
using Kind = ChartItem::Kind;

// Angles are compared in degrees and radii as fractions of the 320-pixel chart radius, which is
// why the radius tolerance is the tighter one.
constexpr double kTolDeg = 1e-9;
constexpr double kTolRadius = 1e-12;

// An 800 x 800 chart: centre (400, 400), R = 320 pixels; with H = 10 a
// grid step is E = 32 pixels and the grid's corner node (0, 0) sits at
// pixel (400 - 320, 400 - 320).
Chart SquareChart() {
  Chart chart;
  // Only the size is set, so the other tests use the default angle offset, under which straight up
  // reads as angle 0.
  chart.SetSize(800, 800);
  return chart;
}

// Each case works out a pixel as the corner (80, 80) plus 32 px per grid step, rounded half to
// even. The angle runs clockwise from straight up and the radius is the pixel distance divided by
// 320. For example, (10, 5) gives (400, 240): 160 px above the centre, so radius 0.5 at angle 0.
TEST(PlaceContourPoint, GridPointsToPixelsAndChartPoints) {
  const Chart chart = SquareChart();
  struct Case {
    const char* name;
    GridPoint p;
    PixelPoint pixel;
    double angle, radius;
    bool clamped;
  };
  // Half a step is 16 px, so (10.5, 10) lies 16 / 320 = 0.05 to the right, and (10, 19.5) lies 304
  // / 320 = 0.95 below.
  const Case cases[] = {
      {"above the centre", {10, 5}, {400, 240}, 0.0, 0.5, false},
      {"right of the centre", {10.5, 10}, {416, 400}, 90.0, 0.05, false},
      {"below", {10, 19.5}, {400, 704}, 180.0, 0.95, false},
      // 10 + 1/64 steps = 320.5 px: halves to even give 320.
      {"half pixel rounds to even (down)",
       {10 + 1.0 / 64, 5},
       {400, 240},
       0.0,
       0.5,
       false},
      // 321.5 px rounds up to 322: (2, -160) px from the centre.
      {"half pixel rounds to even (up)",
       {10 + 3.0 / 64, 5},
       {402, 240},
       std::atan(2.0 / 160.0) * 180.0 / std::numbers::pi,
       std::hypot(2.0, 160.0) / 320.0,
       false},
      {"on the primitive: clamped", {20, 10}, {720, 400}, 90.0, 0.99999, true},
      {"grid corner: clamped", {0, 0}, {80, 80}, 315.0, 0.99999, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The half width 10 sets the step: 320 / 10 = 32 pixels per grid unit.
    const ContourChartPoint placed = PlaceContourPoint(chart, 10, c.p);
    EXPECT_EQ(placed.pixel, c.pixel);
    EXPECT_NEAR(placed.point.angle, c.angle, kTolDeg);
    EXPECT_NEAR(placed.point.radius, c.radius, kTolRadius);
    // Only the two points on or past the rim are flagged. Their radius is held at 0.99999 while
    // their pixel stays where the grid puts it.
    EXPECT_EQ(placed.clamped, c.clamped);
  }
}

TEST(PlaceContourPoint, FollowsTheViewRotation) {
  Chart chart = SquareChart();
  // With offset 0 the same point straight above the centre reads 270 degrees instead of 0, while
  // its pixel is unchanged, so the offset moves only the chart angle.
  chart.set_angle_offset(0.0);  // the net turned by 90 degrees
  const ContourChartPoint placed = PlaceContourPoint(chart, 10, {10, 5});
  EXPECT_EQ(placed.pixel, (PixelPoint{400, 240}));
  EXPECT_NEAR(placed.point.angle, 270.0, kTolDeg);
}

// A 21 x 21 grid of zeros (H = 10), with `peak` at the centre node.
DensityGrid PeakGrid(double fill, double peak) {
  DensityGrid grid;
  grid.nodes = 21;
  grid.half_width = 10;
  grid.values.assign(21 * 21, fill);
  // at(10, 10) is the centre node. The extremes are set from the arguments rather than scanned, so
  // PeakGrid(2, 2) is a flat grid.
  grid.at(10, 10) = peak;
  grid.minimum = fill;
  grid.maximum = peak;
  return grid;
}

LevelSet OneLevel(double v) {
  LevelSet levels;
  levels.base = 0.0;
  levels.maximum = 1.0;
  // With count 1 and first equal to last, exactly one contour level v is drawn.
  levels.first = v;
  levels.step = 0.25;
  levels.count = 1;
  levels.last = v;
  return levels;
}

// A lone peak of 1 in a field of 0, cut at 0.5, gives one closed ring around the centre node. The
// primitive circle is drawn after it, unfilled and black at radius 1.
TEST(DrawDensityContours, RingAsMoveLinesAndCloseThenThePrimitive) {
  Chart chart = SquareChart();
  const DensityGrid grid = PeakGrid(0.0, 1.0);
  document::DensityOptions options;
  DrawDensityContours(chart, grid, OneLevel(0.5), options, false);
  const std::vector<ChartItem>& items = chart.items();
  // 8 records: a move, 7 line-tos and the line-to back; then the circle.
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0].kind, Kind::kMoveTo);
  // First crossing, on the column - 1 side: grid (10, 9.5) -> pixel
  // (400, 384): straight up, 16 px = radius 0.05.
  EXPECT_NEAR(items[0].to.angle, 0.0, kTolDeg);
  EXPECT_NEAR(items[0].to.radius, 0.05, kTolRadius);
  for (std::size_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(items[k].kind, Kind::kLineTo) << k;
    // v = t: c3, red; "light" at s = 1 is trunc(1) + 1 = 2 wide.
    EXPECT_EQ(items[k].colour, render::RgbColour(255, 0, 0));
    EXPECT_EQ(items[k].line_width, 2);
  }
  // The ring is closed by an explicit line-to back to the starting point, not by a separate close
  // record.
  EXPECT_EQ(items[8].to, items[0].to);
  EXPECT_EQ(items[9].kind, Kind::kCircle);
  EXPECT_EQ(items[9].to.radius, 1.0);
  EXPECT_FALSE(items[9].filled);
  EXPECT_EQ(items[9].colour, render::kBlack);
}

// Every node at 2 lies above the 0.5 level, so the contour follows the grid border, whose points
// lie at or beyond the rim and are pulled in to kContourRadiusLimit.
TEST(DrawDensityContours, BorderRingsRunJustInsideThePrimitive) {
  Chart chart = SquareChart();
  DrawDensityContours(chart, PeakGrid(2.0, 2.0), OneLevel(0.5),
                      document::DensityOptions{}, false);
  ASSERT_EQ(chart.items().size(), 4u * 42 + 2);  // 4 (nx + ny) records
  // The loop stops before the last record, the primitive circle, which sits at radius 1 rather
  // than at the limit.
  for (std::size_t k = 0; k + 1 < chart.items().size(); ++k) {
    EXPECT_EQ(chart.items()[k].to.radius, kContourRadiusLimit) << k;
  }
}

// Filled charts draw thin coloured lines unless black_lines is set or right dihedra are drawn.
// Either of those keeps the option width, and black_lines also turns the pen black.
TEST(DrawDensityContours, LineColourAndWidthByOptions) {
  struct Case {
    const char* name;
    bool filled, black_lines, right_dihedra;
    render::Colour colour;
    int width;
  };
  const render::Colour red = render::RgbColour(255, 0, 0);
  // "bold" at s = 1: trunc(1 * 2 * 2) + 1 = 5.
  const Case cases[] = {
      {"plain", false, false, false, red, 5},
      {"filled: thin coloured lines", true, false, false, red, 1},
      {"filled, black lines", true, true, false, render::kBlack, 5},
      {"black lines", false, true, false, render::kBlack, 5},
      {"right dihedra always take the width", true, false, true, red, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart chart = SquareChart();
    document::DensityOptions options;
    options.contour_line_width = 2;
    options.filled = c.filled;
    options.black_lines = c.black_lines;
    DrawDensityContours(chart, PeakGrid(0.0, 1.0), OneLevel(0.5), options,
                        c.right_dihedra);
    // items[1] is the first line-to, the first record that carries the contour's pen; items[0] is
    // only the move.
    ASSERT_GT(chart.items().size(), 1u);
    EXPECT_EQ(chart.items()[1].colour, c.colour);
    EXPECT_EQ(chart.items()[1].line_width, c.width);
  }
}

TEST(DrawDensityContours, NoLevelsOnlyThePrimitive) {
  Chart chart = SquareChart();
  LevelSet none = OneLevel(0.5);
  // With count 0 no level is drawn even though first and last still hold 0.5, leaving just the
  // primitive circle.
  none.count = 0;
  DrawDensityContours(chart, PeakGrid(0.0, 1.0), none,
                      document::DensityOptions{}, false);
  ASSERT_EQ(chart.items().size(), 1u);
  EXPECT_EQ(chart.items()[0].kind, Kind::kCircle);
}

}  // namespace
}  // namespace vornet::density

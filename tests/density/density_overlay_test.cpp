#include "density/density_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "density/contour_levels.h"
#include "density/density_bands.h"
#include "render/canvas_printers.h"
#include "render/recording_canvas.h"

namespace vornet::density {
namespace {

using render::CanvasCall;
using render::Chart;
using render::Colour;
using render::PixelPoint;
using render::RecordingCanvas;
using render::RgbColour;
using Kind = CanvasCall::Kind;

constexpr Colour kBlue = RgbColour(0, 0, 255);
constexpr Colour kRed = RgbColour(255, 0, 0);
// DensityColour(1, 0, 2): u = 1/2 lies in the middle third, half-way from
// green (0, 128, 0) to yellow (255, 255, 0): (127.5, 191.5, 0) rounded
// halves to even.
constexpr Colour kMidColour = RgbColour(128, 192, 0);

// ---------------------------------------------------------------------------
// PointInPolygon

TEST(PointInPolygon, SquareInsideOutsideAndEdges) {
  const std::vector<PixelPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  std::vector<PixelPoint> closed = square;
  closed.push_back(square[0]);
  // A ring as the tracer gives it: every crossing twice.
  std::vector<PixelPoint> doubled;
  for (const PixelPoint& p : square) {
    doubled.push_back(p);
    doubled.push_back(p);
  }
  struct Case {
    const char* name;
    PixelPoint q;
    bool inside;
  };
  const Case cases[] = {
      {"centre", {5, 5}, true},
      {"on the left edge: its crossing counts neither side", {0, 5}, false},
      {"on the right edge", {10, 5}, false},
      {"on the top edge: y range half-open, top included", {5, 0}, true},
      {"on the bottom edge: excluded", {5, 10}, false},
      {"left of it", {-1, 5}, false},
      {"right of it", {11, 5}, false},
      {"above it", {5, -1}, false},
      {"a vertex", {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PointInPolygon(square, c.q), c.inside) << "implicitly closed";
    EXPECT_EQ(PointInPolygon(closed, c.q), c.inside) << "first point repeated";
    EXPECT_EQ(PointInPolygon(doubled, c.q), c.inside) << "doubled points";
  }
  // Without the closing edge (0,10)-(0,0) the centre would have only a
  // crossing on its right.
  const std::vector<PixelPoint> open_u = {{0, 10}, {0, 0}, {10, 0}, {10, 10}};
  EXPECT_TRUE(PointInPolygon(open_u, {5, 5}));
  EXPECT_FALSE(PointInPolygon(std::vector<PixelPoint>{}, {0, 0}));
  EXPECT_FALSE(PointInPolygon(std::vector<PixelPoint>{{3, 3}}, {3, 3}));
}

TEST(PointInPolygon, ConcavePolygon) {
  // A U open at the top: the notch (x 4..6, y 0..6) is outside.
  const std::vector<PixelPoint> u = {{0, 0}, {4, 0},  {4, 6},   {6, 6},
                                     {6, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(PointInPolygon(u, {2, 3}));
  EXPECT_FALSE(PointInPolygon(u, {5, 3}));
  EXPECT_TRUE(PointInPolygon(u, {8, 3}));
  EXPECT_TRUE(PointInPolygon(u, {5, 8}));
}

// ---------------------------------------------------------------------------
// FormatStatistic

TEST(FormatStatistic, DecimalsByMagnitude) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0.00"},       {1.0, "1.00"},      {2.380952, "2.38"},
      {12.3456, "12.3"},   {123.456, "123"},   {9.999, "10.00"},
      {7.957747, "7.96"},  {0.759612, "0.76"}, {99.96, "100.0"},
      {-12.3456, "-12.3"}, {-0.004, "0.00"},   {999999.4, "999999"},
      {10.0, "10.0"},      {100.0, "100"},     {0.00001, "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatStatistic(c.v), c.text) << c.v;
}

TEST(FormatStatistic, MoreThanSixIntegerDigitsInExponentForm) {
  const std::string text = FormatStatistic(12345678.0);
  EXPECT_NE(text.find('E'), std::string::npos) << text;
  EXPECT_EQ(text.rfind("1.23457", 0), 0u) << text;
  EXPECT_EQ(text.find(','), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// Legend

DensityGrid StatisticsGrid(double minimum, double maximum, double uniform) {
  DensityGrid grid;
  grid.minimum = minimum;
  grid.maximum = maximum;
  grid.uniform = uniform;
  return grid;
}

TEST(DensityLegendLines, PlainDensityWithTheOneTwoFiveExample) {
  const DensityGrid grid = StatisticsGrid(0.0, 7.3, 2.380952);
  DensityOverlayScene scene;
  scene.grid = &grid;
  scene.row_count = 50;
  scene.levels = ChooseContourLevels(0.0, 7.3, 10, true);  // 14 levels
  const std::vector<std::string> expected = {
      "N = 50",
      "Maximum density = 7.30",
      "Minimum density = 0.00",
      "Mean density = 2.38",
      "Density calculation: Cosine sums",
      "Cosine exponent = 20",
      "Contour intervals = 15",
      "From minimum to maximum",
  };
  EXPECT_EQ(DensityLegendLines(scene), expected);
}

TEST(DensityLegendLines, MethodAndModeLines) {
  const DensityGrid grid = StatisticsGrid(-1.5, 123.456, 1.0);
  struct Case {
    const char* name;
    DensityMode mode;
    void (*set)(document::DensityOptions&);
    std::vector<std::string> method_lines;
  };
  const Case cases[] = {
      {"small circle angle",
       DensityMode::kPlain,
       [](document::DensityOptions& o) {
         o.cosine_sums = false;
         o.circle_count = true;
       },
       {"Density calculation: Small circle count", "Small circle angle = 10°"}},
      {"small circle area, weighted",
       DensityMode::kWeighted,
       [](document::DensityOptions& o) {
         o.cosine_sums = false;
         o.circle_count_area = true;
         o.circle_area = "25";
       },
       {"Density calculation: Small circle count", "Small circle area = 25 ‰",
        "(weighted)"}},
      {"Fisher",
       DensityMode::kPlain,
       [](document::DensityOptions& o) {
         o.cosine_sums = false;
         o.fisher_distr = true;
       },
       {"Density calculation: Fisher distr.", "Parameter k = 20"}},
      {"Shepard with averaging",
       DensityMode::kContourData,
       [](document::DensityOptions& o) {
         o.i_average = true;
         o.i_average_angle = "15";
       },
       {"Dist. weight func.: Shepard", "Exponent u = 2.0",
        "Average over radius = 15°"}},
      {"Shepard without averaging",
       DensityMode::kContourData,
       [](document::DensityOptions& o) { o.i_shepard_exp = "1.001"; },
       {"Dist. weight func.: Shepard", "Exponent u = 1.001"}},
      {"Fisher weighting ignores averaging",
       DensityMode::kContourData,
       [](document::DensityOptions& o) {
         o.i_shepard = false;
         o.i_fisher = true;
         o.i_average = true;
       },
       {"Dist. weight func.: Fisher", "Parameter k = 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DensityOverlayScene scene;
    scene.grid = &grid;
    scene.row_count = 7;
    scene.mode = c.mode;
    c.set(scene.options);
    scene.options.scale_bar = true;
    scene.levels = ChooseContourLevels(-1.5, 123.456, 10, false);  // 9 levels
    const bool values = c.mode == DensityMode::kContourData;
    std::vector<std::string> expected = {
        "N = 7",
        values ? "Maximum value = 123" : "Maximum density = 123",
        values ? "Minimum value = -1.50" : "Minimum density = -1.50",
    };
    if (c.mode == DensityMode::kPlain)
      expected.push_back("Mean density = 1.00");
    expected.insert(expected.end(), c.method_lines.begin(),
                    c.method_lines.end());
    expected.push_back("Contour intervals = 10");  // no "From " line
    EXPECT_EQ(DensityLegendLines(scene), expected);
  }
}

TEST(DensityLegendLines, ContourStartLineAndMud) {
  const DensityGrid grid = StatisticsGrid(0.0, 7.3, 1.0);
  struct Case {
    DensityMode mode;
    int contourfrom;
    bool mud;
    const char* line;
  };
  const Case cases[] = {
      {DensityMode::kPlain, 0, false, "From minimum to maximum"},
      {DensityMode::kPlain, 1, false, "From zero to maximum"},
      {DensityMode::kPlain, 1, true, "From zero to maximum (MUD)"},
      {DensityMode::kWeighted, 0, true, "From minimum to maximum (MUD)"},
      {DensityMode::kContourData, 0, true, "From minimum to maximum"},
  };
  for (const Case& c : cases) {
    DensityOverlayScene scene;
    scene.grid = &grid;
    scene.mode = c.mode;
    scene.options.contourfrom = c.contourfrom;
    scene.options.scale_mud = c.mud;
    EXPECT_EQ(DensityLegendLines(scene).back(), c.line);
  }
}

TEST(DensityLegendLines, RightDihedraAndOneInterval) {
  const DensityGrid grid = StatisticsGrid(0.0, 12.0, 5.0);
  DensityOverlayScene scene;
  scene.grid = &grid;
  scene.right_dihedra = true;
  scene.valid_sets = 10;
  scene.row_count = 23;
  scene.options.scale_bar = true;
  scene.levels = ChooseContourLevels(0.0, 12.0, 1, false);  // no level
  const std::vector<std::string> expected = {
      "Methode de diédres droits", "N = 10",
      "Maximum density = 12.0",    "Minimum density = 0.00",
      "Mean density = 5.00",       "Contour intervals = 1",
  };
  EXPECT_EQ(DensityLegendLines(scene), expected);
}

// ---------------------------------------------------------------------------
// Painting

// A plateau of 3 over the nodes 6 .. 14 of a 21 x 21 grid (H = 10) with a
// pit of 0 at the centre node, levels 1 and 2 from base 0 (t = 2). Each
// level gives the plateau's outer ring and the pit's ring: A1 and H1 at
// level 1 (a third of a step from the 0 nodes), A2 and H2 at level 2 (two
// thirds). A2 lies within A1, H1 within H2.
struct PlateauFixture {
  DensityGrid grid;
  LevelSet levels;

  PlateauFixture() {
    grid.nodes = 21;
    grid.half_width = 10;
    grid.values.assign(21 * 21, 0.0);
    for (int i = 6; i <= 14; ++i) {
      for (int j = 6; j <= 14; ++j) grid.at(i, j) = 3.0;
    }
    grid.at(10, 10) = 0.0;
    grid.minimum = 0.0;
    grid.maximum = 3.0;
    grid.uniform = 1.0;
    levels.base = 0.0;
    levels.maximum = 3.0;
    levels.first = 1.0;
    levels.step = 1.0;
    levels.count = 2;
    levels.last = 2.0;
  }
};

// A 1200 x 800 chart: centre (400, 400), R = 320, drawing scale 1.
Chart WideChart() {
  Chart chart;
  chart.SetSize(1200, 800);
  return chart;
}

TEST(DensityBands, HolesTakeTheColourOfTheLevelBelowAndPaintInward) {
  const PlateauFixture f;
  const Chart chart = WideChart();
  std::vector<BandRing> rings = BuildBandRings(chart, f.grid, f.levels);
  ASSERT_EQ(rings.size(), 4u);  // A1, H1 (level 0), A2, H2 (level 1)
  const int max_count = NestBandRings(rings);
  EXPECT_EQ(max_count, 3);
  struct Expected {
    int level, count, parity;
  };
  const Expected expected[] = {
      {0, 0, 0},  // A1: outermost
      {0, 3, 1},  // H1: in A1 (own level), A2 and H2
      {1, 1, 0},  // A2: in A1
      {1, 2, 1},  // H2: in A1 and A2 (own level)
  };
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rings[i].level, expected[i].level);
    EXPECT_EQ(rings[i].count, expected[i].count);
    EXPECT_EQ(rings[i].parity, expected[i].parity);
    EXPECT_TRUE(rings[i].inside);
  }

  document::DensityOptions options;
  options.filled = true;
  RecordingCanvas canvas;
  PaintDensityBands(chart, canvas, f.grid, f.levels, options);
  const std::vector<CanvasCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, Kind::kEllipse);
  EXPECT_EQ(calls[0].box, (render::PixelBox{80, 80, 721, 721}));
  EXPECT_EQ(calls[0].brush.colour, kBlue);
  EXPECT_EQ(calls[0].pen, (render::Pen{render::kBlack, 1}));
  // Painted A1, A2, H2, H1: the pit is c0 and the ring between H1 and H2
  // has the colour of level 1, as the plateau's rim does.
  const Colour brushes[] = {kMidColour, kRed, kMidColour, kBlue};
  const Colour pens[] = {kMidColour, kRed, kRed, kMidColour};
  const std::size_t ring_of_call[] = {0, 2, 3, 1};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const CanvasCall& call = calls[static_cast<std::size_t>(k) + 1];
    EXPECT_EQ(call.kind, Kind::kPolygon);
    EXPECT_EQ(call.brush.colour, brushes[k]);
    EXPECT_EQ(call.pen.colour, pens[k]);
    EXPECT_EQ(call.pen.width, 1);
    EXPECT_EQ(call.points, rings[ring_of_call[k]].points);
  }
}

TEST(DensityBands, RingPointsAreWholePixelsClampedInsideThePrimitive) {
  // Everything above level 1: one border ring, every point one step
  // outside the grid and so beyond the primitive.
  PlateauFixture f;
  f.grid.values.assign(21 * 21, 3.0);
  f.levels.count = 1;
  const Chart chart = WideChart();
  std::vector<BandRing> rings = BuildBandRings(chart, f.grid, f.levels);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_FALSE(rings[0].inside);
  for (const PixelPoint& p : rings[0].points) {
    EXPECT_EQ(p.x, std::round(p.x));
    const double r = std::hypot(p.x - 400.0, p.y - 400.0);
    // 0.99999 R = 319.9968 px, rounded per coordinate.
    EXPECT_NEAR(r, 320.0, 1.0);
  }
  // The first record is the crossing at grid point (0, -1): pixel (80, 48),
  // (-320, -352) from the centre, 475.71 px away. Clamped to 319.9968 px in
  // that direction: (400 - 215.26, 400 - 236.78), rounded (185, 163).
  EXPECT_EQ(rings[0].points[0], (PixelPoint{185, 163}));
}

TEST(DensityBands, RingWhollyBeyondThePrimitiveIsPaintedFirst) {
  auto square = [](double lo, double hi) {
    return std::vector<PixelPoint>{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  };
  std::vector<BandRing> rings(3);
  rings[0].level = 0;  // around everything
  rings[0].points = square(0, 100);
  rings[0].representative = {0, 0};
  rings[0].inside = true;
  rings[1].level = 1;  // all of it clamped onto the primitive
  rings[1].points = square(40, 60);
  rings[1].representative = {40, 40};
  rings[1].inside = false;
  rings[2].level = 0;  // a hole of level 0 inside both
  rings[2].points = square(45, 55);
  rings[2].representative = {45, 45};
  rings[2].inside = true;
  EXPECT_EQ(NestBandRings(rings), 2);  // taken before the clamped reset
  EXPECT_EQ(rings[0].count, 0);
  EXPECT_EQ(rings[1].count, 0);  // would be 1
  EXPECT_EQ(rings[1].parity, 0);
  EXPECT_EQ(rings[2].count, 2);
  EXPECT_EQ(rings[2].parity, 1);
}

TEST(DensityBands, BlackLinesAndNoLevels) {
  PlateauFixture f;
  document::DensityOptions options;
  options.filled = true;
  options.black_lines = true;
  options.contour_line_width = 2;  // bold: trunc(1 * 2 * 2) + 1 = 5
  const Chart chart = WideChart();
  RecordingCanvas canvas;
  PaintDensityBands(chart, canvas, f.grid, f.levels, options);
  ASSERT_EQ(canvas.calls().size(), 5u);
  for (std::size_t k = 1; k < 5; ++k) {
    EXPECT_EQ(canvas.calls()[k].pen, (render::Pen{render::kBlack, 5}));
  }

  // One interval without 1-2-5 multiples: no level, the disc is c0.
  f.levels = ChooseContourLevels(0.0, 3.0, 1, false);
  canvas.ClearCalls();
  PaintDensityBands(chart, canvas, f.grid, f.levels, options);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].brush.colour, kBlue);
}

std::vector<Kind> KindsOf(const RecordingCanvas& canvas) {
  std::vector<Kind> kinds;
  for (const CanvasCall& call : canvas.calls()) {
    if (kinds.empty() || kinds.back() != call.kind) kinds.push_back(call.kind);
  }
  return kinds;
}

TEST(PaintDensityOverlay, OrderLegendBandsScaleBar) {
  const PlateauFixture f;
  const Chart chart = WideChart();
  DensityOverlayScene scene;
  scene.grid = &f.grid;
  scene.levels = f.levels;
  scene.legend = true;
  scene.options.filled = true;
  scene.options.scale_bar = true;

  RecordingCanvas canvas;
  PaintDensityOverlay(chart, canvas, scene);
  const std::vector<Kind> all = {
      Kind::kText, Kind::kEllipse,  Kind::kPolygon, Kind::kRectangle,
      Kind::kLine, Kind::kPolyline, Kind::kText,    Kind::kLine};
  EXPECT_EQ(KindsOf(canvas), all);

  struct Case {
    const char* name;
    bool legend, dragging, with_grid, scale_bar;
    std::vector<Kind> kinds;
  };
  const Case cases[] = {
      {"dragging skips the bands",
       true,
       true,
       true,
       true,
       {Kind::kText, Kind::kRectangle, Kind::kLine, Kind::kPolyline,
        Kind::kText, Kind::kLine}},
      {"no grid: the legend only", true, false, false, true, {Kind::kText}},
      {"no legend, no scale bar",
       false,
       false,
       true,
       false,
       {Kind::kEllipse, Kind::kPolygon}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DensityOverlayScene s = scene;
    s.legend = c.legend;
    s.dragging = c.dragging;
    s.options.scale_bar = c.scale_bar;
    DensityGrid small_grid;  // fewer than 10 rows: not usable
    s.grid = c.with_grid ? &f.grid : &small_grid;
    canvas.ClearCalls();
    PaintDensityOverlay(chart, canvas, s);
    EXPECT_EQ(KindsOf(canvas), c.kinds);
  }
}

TEST(PaintDensityOverlay, LegendPlacementAndFonts) {
  // 1500 x 1000: centre (500, 500), s = 1.25; fonts round(25) and
  // round(18.75) = 19. The recording canvas makes a text twice its point
  // size tall: 38. Block: y = round(500 - 38 / 2) = 481, the first line at
  // round(481 - 19) = 462, then round(1.2 * 38 + y): 508, 554, 600.
  Chart chart;
  chart.SetSize(1500, 1000);
  DensityGrid grid;  // no grid: the legend alone
  DensityOverlayScene scene;
  scene.grid = &grid;
  scene.legend = true;
  scene.projection = core::Projection::kEqualArea;
  scene.hemisphere = core::Hemisphere::kUpper;
  RecordingCanvas canvas;
  PaintDensityOverlay(chart, canvas, scene);
  const std::vector<CanvasCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 1u + DensityLegendLines(scene).size());
  EXPECT_EQ(calls[0].text, "Equal area projection, upper hemisphere");
  EXPECT_EQ(calls[0].top_left, (PixelPoint{700, 935}));
  EXPECT_EQ(calls[0].font.point_size, 25);
  const double ys[] = {462, 508, 554, 600};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const CanvasCall& call = calls[static_cast<std::size_t>(k) + 1];
    EXPECT_EQ(call.top_left, (PixelPoint{1050, ys[k]}));
    EXPECT_EQ(call.font.point_size, 19);
    EXPECT_EQ(call.font.colour, render::kBlack);
    EXPECT_FALSE(call.text_background.has_value());
  }
  EXPECT_EQ(calls[1].text, "N = 0");
}

TEST(PaintDensityOverlay, ScaleBarColourBarLevelLinesAndFrame) {
  // cx = cy = 400: axis box left 840, top 20, width 160, height 340,
  // margins 12: the line at X = 1000, Y(0) = 348, Y(3) = 32, so Y(1) =
  // round(348 - 316 / 3) = 243, Y(2) = 137, Y(1.5) = 190. The colour bar
  // spans X - 32 = 968 to X - 4 = 996; scaled width 0 at s = 1 is 2.
  const PlateauFixture f;
  const Chart chart = WideChart();
  DensityOverlayScene scene;
  scene.grid = &f.grid;
  scene.levels = f.levels;
  scene.options.filled = true;
  scene.options.scale_bar = true;
  scene.dragging = true;  // scale bar alone
  RecordingCanvas canvas;
  PaintDensityOverlay(chart, canvas, scene);
  const std::vector<CanvasCall>& calls = canvas.calls();
  ASSERT_GE(calls.size(), 6u);

  struct Bar {
    render::PixelBox box;
    Colour colour;
  };
  const Bar bars[] = {
      {{968, 243, 996, 348}, kBlue},       // b to f in c0
      {{968, 137, 996, 243}, kMidColour},  // level 0 to level 1
      {{968, 32, 996, 137}, kRed},         // t to x in c3
  };
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(calls[k].kind, Kind::kRectangle);
    EXPECT_EQ(calls[k].box, bars[k].box);
    EXPECT_EQ(calls[k].brush.colour, bars[k].colour);
    EXPECT_EQ(calls[k].pen, (render::Pen{bars[k].colour, 2}));
  }
  EXPECT_EQ(calls[3].points, (std::vector<PixelPoint>{{996, 243}, {968, 243}}));
  EXPECT_EQ(calls[3].pen.colour, kMidColour);
  EXPECT_EQ(calls[4].points, (std::vector<PixelPoint>{{996, 137}, {968, 137}}));
  EXPECT_EQ(calls[4].pen.colour, kRed);
  EXPECT_EQ(calls[5].kind, Kind::kPolyline);
  EXPECT_EQ(calls[5].points, (std::vector<PixelPoint>{{996, 190},
                                                      {996, 348},
                                                      {968, 348},
                                                      {968, 32},
                                                      {996, 32},
                                                      {996, 190}}));
  EXPECT_EQ(calls[5].pen, (render::Pen{render::kBlack, 2}));

  // Then the axis: at least 4 labels, the axis line from Y(b) to Y(x).
  int labels = 0;
  bool axis_line = false;
  for (std::size_t k = 6; k < calls.size(); ++k) {
    if (calls[k].kind == Kind::kText) ++labels;
    if (calls[k].kind == Kind::kLine &&
        calls[k].points == std::vector<PixelPoint>{{1000, 348}, {1000, 32}}) {
      axis_line = true;
    }
  }
  EXPECT_GE(labels, 4);
  EXPECT_TRUE(axis_line);
}

}  // namespace
}  // namespace vornet::density

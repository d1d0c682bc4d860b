#include "render/stereogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/projection.h"
#include "render/canvas_printers.h"
#include "render/recording_canvas.h"
#include "render/stereogram_view.h"

namespace vornet::render {
namespace {

using core::Direction;
using core::Hemisphere;
using core::Projection;
using Kind = CanvasCall::Kind;

// Curves about exactly vertical or horizontal directions are nudged by
// 0.00001 degrees by the tracers, which moves them by up to this much.
constexpr double kNudgeTolPx = 1e-4;
constexpr double kNudgeTolRadius = 1e-6;

// Colours worked by hand: MixColour(white, c, 0.5) per channel is
// trunc(255 + (c - 255) / 2), so 0 becomes 127 (0x7F) and 255 stays.
constexpr Colour kPaleRed = 0x007F7FFF;
constexpr Colour kPaleBlack = 0x007F7F7F;
constexpr Colour kPlaneColour = 0x00008000;

// A chart 1200 x 800: centre (400, 400), k = 320 pixels per unit radius,
// drawing scale 1, and room for the legend right of the disc.
Chart WideChart() {
  Chart chart;
  chart.SetSize(1200, 800);
  return chart;
}

Mark RedCross() {
  Mark mark = DefaultMark();
  mark.line_colour = kRed;
  return mark;
}

PlotItem Item(Direction d, bool axis, Mark mark = RedCross()) {
  PlotItem item;
  item.direction = d;
  item.axis = axis;
  item.mark = mark;
  return item;
}

PlotItem Plane(Direction pole) {
  Mark mark = DefaultMark();
  mark.item_type = 1;
  mark.line_colour = kPlaneColour;
  PlotItem item = Item(pole, true, mark);
  item.planar = true;
  return item;
}

PlotItem Displaced(Direction d, int kind, bool vector = true) {
  Mark mark = RedCross();
  mark.vector = vector;
  mark.vector_kind = kind;
  return Item(d, true, mark);
}

struct DrawnMark {
  PixelPoint centre;
  bool pale = false;

  friend bool operator==(const DrawnMark&, const DrawnMark&) = default;
};

void PrintTo(const DrawnMark& m, std::ostream* os) {
  *os << (m.pale ? "pale " : "") << "(" << m.centre.x << ", " << m.centre.y
      << ")";
}

// The red crosses (symbol 1 draws an open polyline starting at its centre).
std::vector<DrawnMark> RedMarks(const RecordingCanvas& canvas) {
  std::vector<DrawnMark> marks;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.kind != Kind::kPolyline || call.points.size() != 7) continue;
    if (call.pen.colour == kRed) marks.push_back({call.points[0], false});
    if (call.pen.colour == kPaleRed) marks.push_back({call.points[0], true});
  }
  return marks;
}

std::vector<const CanvasCall*> CallsOf(const RecordingCanvas& canvas,
                                       Kind kind) {
  std::vector<const CanvasCall*> calls;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.kind == kind) calls.push_back(&call);
  }
  return calls;
}

struct Painted {
  RecordingCanvas canvas;
  bool missing_plane = false;
};

Painted PaintMarks(const std::vector<PlotItem>& items, Hemisphere hemisphere,
                   Projection projection,
                   VectorOptions vector = VectorOptions{},
                   bool circle_tool = false) {
  const Chart chart = WideChart();
  StereogramScene scene;
  scene.items = items;
  scene.hemisphere = hemisphere;
  scene.projection = projection;
  scene.vector = vector;
  scene.circle_selection_tool = circle_tool;
  Painted painted;
  painted.missing_plane = PaintStereogramMarks(chart, painted.canvas, scene);
  return painted;
}

// Mark positions worked by hand: pixel = (400 + 320 r sin phi, 400 - 320 r
// cos phi) with r = tan(theta / 2) (equal angle) or sqrt 2 sin(theta / 2)
// (equal area), theta the centre distance of the end shown, rounded half
// to even.
TEST(Stereogram, MarkPositionsInEveryHemisphere) {
  const Hemisphere kLower = Hemisphere::kLower;
  const Hemisphere kUpper = Hemisphere::kUpper;
  const Hemisphere kBoth = Hemisphere::kUpperLower;
  const Projection kAngle = Projection::kEqualAngle;
  const Projection kArea = Projection::kEqualArea;
  struct Case {
    const char* what;
    Direction d;
    bool axis;
    Hemisphere hemisphere;
    Projection projection;
    std::vector<DrawnMark> expected;
  } cases[] = {
      {"horizontal axis: both ends on the primitive",
       {90, 90},
       true,
       kLower,
       kArea,
       {{{720, 400}}, {{80, 400}}}},
      {"horizontal vector: one end",
       {90, 90},
       false,
       kLower,
       kArea,
       {{{720, 400}}}},
      {"vector pointing up, lower view: not drawn",
       {0, 60},
       false,
       kLower,
       kArea,
       {}},
      // r = sqrt 2 sin 30 = 0.70711: 400 + 226.27.
      {"axis pointing up: its lower end",
       {0, 60},
       true,
       kLower,
       kArea,
       {{{400, 626}}}},
      // Trend 0 plunge 30: r = tan 30 = 0.57735, 400 - 184.75.
      {"plunging line, lower", {0, 120}, true, kLower, kAngle, {{{400, 215}}}},
      {"plunging line, upper: its upper end",
       {0, 120},
       true,
       kUpper,
       kAngle,
       {{{400, 585}}}},
      {"downward vector, upper view: not drawn",
       {0, 120},
       false,
       kUpper,
       kAngle,
       {}},
      {"horizontal axis, upper",
       {90, 90},
       true,
       kUpper,
       kArea,
       {{{720, 400}}, {{80, 400}}}},
      // 184.75 sin 45 = 130.64.
      {"downward vector, both: pale",
       {45, 120},
       false,
       kBoth,
       kAngle,
       {{{531, 269}, true}}},
      {"downward axis, both: pale end and upper end",
       {45, 120},
       true,
       kBoth,
       kAngle,
       {{{531, 269}, true}, {{269, 531}, false}}},
      {"horizontal axis, both: the far end is pale",
       {90, 90},
       true,
       kBoth,
       kArea,
       {{{720, 400}, false}, {{80, 400}, true}}},
      // r = sqrt 2 sin 15 = 0.36603 -> 117.13 at azimuth 300.
      {"upward vector, both",
       {300, 30},
       false,
       kBoth,
       kArea,
       {{{299, 341}, false}}},
  };
  for (const Case& c : cases) {
    const Painted painted =
        PaintMarks({Item(c.d, c.axis)}, c.hemisphere, c.projection);
    EXPECT_EQ(RedMarks(painted.canvas), c.expected) << c.what;
    EXPECT_FALSE(painted.missing_plane) << c.what;
  }
}

TEST(Stereogram, MarkSizeFollowsTheDrawingScale) {
  Chart chart;
  chart.SetSize(600, 400);  // cx = 200: s = 0.5, k = 160
  const std::vector<PlotItem> items = {Item({90, 90}, false)};
  StereogramScene scene;
  scene.items = items;
  RecordingCanvas canvas;
  PaintStereogramMarks(chart, canvas, scene);
  const std::vector<DrawnMark> marks = RedMarks(canvas);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].centre, (PixelPoint{360, 200}));
  // Size "Std." (4) at scale 0.5 is size 2: half size 2 * 2 + 2 = 6.
  const auto lines = CallsOf(canvas, Kind::kPolyline);
  EXPECT_EQ(lines[0]->points[1], (PixelPoint{360, 194}));
}

TEST(Stereogram, SelectionHighlightOnlyWithACircleTool) {
  PlotItem selected = Item({90, 90}, true);
  selected.selected = true;
  const std::vector<PlotItem> items = {selected, Item({0, 90}, false)};

  const Painted with_tool =
      PaintMarks(items, Hemisphere::kLower, Projection::kEqualArea, {}, true);
  const auto boxes = CallsOf(with_tool.canvas, Kind::kRectangle);
  // Both ends of the selected axis; the highlight has size 1 (half size 4)
  // and is green.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->box, (PixelBox{716, 396, 724, 404}));
  EXPECT_EQ(boxes[1]->box, (PixelBox{76, 396, 84, 404}));
  EXPECT_EQ(boxes[0]->pen.colour, kGreen);

  const Painted without_tool =
      PaintMarks(items, Hemisphere::kLower, Projection::kEqualArea);
  EXPECT_TRUE(CallsOf(without_tool.canvas, Kind::kRectangle).empty());
}

// The resolved vector for a plane whose pole is (0, 40) and lines in the
// same vertical plane, so that the angle between them is |rho - 40|
// exactly.
TEST(Stereogram, DisplacementPartnerAndMinAngle) {
  const PlotItem plane = Plane({0, 40});
  struct Case {
    const char* what;
    bool has_partner;
    double line_rho;
    int min_angle;
    int kind;
    bool missing;
  } cases[] = {
      {"no Planar above", false, 120, 75, 0, true},
      {"80 degrees to the pole", true, 120, 75, 1, false},
      {"60 degrees to the pole", true, 100, 75, 0, true},
      {"exactly MinAngle falls back", true, 115, 75, 0, true},
      {"one degree more is used", true, 116, 75, 1, false},
      {"exactly 180 - MinAngle falls back", true, 145, 75, 0, true},
      {"one degree less is used", true, 144, 75, 1, false},
      {"60 degrees with MinAngle 30", true, 100, 30, 1, false},
  };
  for (const Case& c : cases) {
    VectorOptions options;
    options.min_angle = c.min_angle;
    const PlotItem line = Displaced({0, c.line_rho}, 1);
    const DisplacementVector v =
        ResolveDisplacement(line, c.has_partner ? &plane : nullptr, options);
    EXPECT_EQ(v.kind, c.kind) << c.what;
    EXPECT_EQ(v.missing_plane, c.missing) << c.what;
  }
}

TEST(Stereogram, ClaustalMovesTheLineOntoTheFaultPlane) {
  // Plane dipping 40 north, line trend 0 plunge 30 (80 degrees from the
  // pole): projected onto the plane the line is the plane's dip line,
  // trend 0 plunge 40, whose lower end lies at theta 50 on the north
  // arm: r = tan 25 = 0.46631, y = 400 - 149.22.
  const std::vector<PlotItem> items = {Plane({0, 40}), Displaced({0, 120}, 1)};
  const Painted painted =
      PaintMarks(items, Hemisphere::kLower, Projection::kEqualAngle);
  EXPECT_FALSE(painted.missing_plane);
  EXPECT_EQ(RedMarks(painted.canvas), (std::vector<DrawnMark>{{{400, 251}}}));
  // Normal displacement in the lower view runs from 0.8 r (projection
  // length, "small") to the mark: 400 - 119.38.
  const auto lines = CallsOf(painted.canvas, Kind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->points,
            (std::vector<PixelPoint>{{400, 281}, {400, 251}}));
  EXPECT_EQ(lines[0]->pen.colour, kBlack);
  const auto heads = CallsOf(painted.canvas, Kind::kPolygon);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0]->points[0], (PixelPoint{400, 251}));
  EXPECT_EQ(heads[0]->brush.colour, kBlue);

  // The flag clear: no arrow, but the item is still moved.
  const std::vector<PlotItem> silent = {Plane({0, 40}),
                                        Displaced({0, 120}, 1, false)};
  const Painted quiet =
      PaintMarks(silent, Hemisphere::kLower, Projection::kEqualAngle);
  EXPECT_EQ(RedMarks(quiet.canvas), (std::vector<DrawnMark>{{{400, 251}}}));
  EXPECT_TRUE(CallsOf(quiet.canvas, Kind::kLine).empty());
}

TEST(Stereogram, MissingPlaneFallsBackToAPlainVector) {
  // Line trend 90 plunge 30 alone: r = tan 30, mark at 400 + 184.75; the
  // plain vector runs outward to 1.2 r (400 + 221.70).
  const Painted painted = PaintMarks(
      {Displaced({90, 120}, 1)}, Hemisphere::kLower, Projection::kEqualAngle);
  EXPECT_TRUE(painted.missing_plane);
  const auto lines = CallsOf(painted.canvas, Kind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->points,
            (std::vector<PixelPoint>{{585, 400}, {622, 400}}));
  EXPECT_EQ(lines[0]->pen.width, 2);  // "small" at scale 1: trunc(1) + 1
  // Head: tip at the end; base across the middle (603.5 rounds to even
  // 604), 8 pixels to either side.
  const auto heads = CallsOf(painted.canvas, Kind::kPolygon);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0]->points,
            (std::vector<PixelPoint>{{622, 400}, {604, 392}, {604, 408}}));

  // A 60-degree line falls back too; nothing is moved.
  const std::vector<PlotItem> steep = {Plane({0, 40}), Displaced({0, 100}, 2)};
  const Painted fallback =
      PaintMarks(steep, Hemisphere::kLower, Projection::kEqualAngle);
  EXPECT_TRUE(fallback.missing_plane);
  EXPECT_EQ(RedMarks(fallback.canvas),
            (std::vector<DrawnMark>{{{400, 131}}}));  // tan 40: 400 - 268.51
}

TEST(Stereogram, StandardLengthVectors) {
  VectorOptions options;
  options.v_length = 1;
  Mark mark = RedCross();
  mark.vector = true;
  mark.vector_size = 2;  // "large": t = 0.4
  // Vector (P notation) horizontal to the east: r = 1, standard length
  // ends at 1.4 (400 + 448).
  const Painted painted =
      PaintMarks({Item({90, 90}, false, mark)}, Hemisphere::kLower,
                 Projection::kEqualArea, options);
  const auto lines = CallsOf(painted.canvas, Kind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->points,
            (std::vector<PixelPoint>{{720, 400}, {848, 400}}));
  EXPECT_EQ(lines[0]->pen.width, 5);  // "large" at scale 1: trunc(4) + 1
}

TEST(Stereogram, HoeppenerArcAtThePlanePole) {
  VectorOptions options;
  options.dis_vec_representation = 1;
  for (const int kind : {1, 2}) {
    const std::vector<PlotItem> items = {Plane({0, 40}),
                                         Displaced({0, 120}, kind)};
    const Painted painted =
        PaintMarks(items, Hemisphere::kLower, Projection::kEqualAngle, options);
    EXPECT_FALSE(painted.missing_plane);
    // The line is not moved and gets no straight arrow.
    EXPECT_EQ(RedMarks(painted.canvas), (std::vector<DrawnMark>{{{400, 215}}}));
    EXPECT_TRUE(CallsOf(painted.canvas, Kind::kLine).empty());
    // The arc: 25 points along the north-south plane, centred on the
    // lower end of the pole, (180, 140): theta 40, r = tan 20 = 0.36397,
    // y = 400 + 116.47.
    const auto arcs = CallsOf(painted.canvas, Kind::kPolyline);
    const CanvasCall* arc = nullptr;
    for (const CanvasCall* call : arcs) {
      if (call->points.size() == 25) arc = call;
    }
    ASSERT_NE(arc, nullptr) << "kind " << kind;
    EXPECT_EQ(arc->points[12], (PixelPoint{400, 516}));
    for (const PixelPoint& p : arc->points) EXPECT_EQ(p.x, 400);
    // Normal displacement points toward the projection centre (y 400),
    // reverse away from it.
    const auto heads = CallsOf(painted.canvas, Kind::kPolygon);
    ASSERT_EQ(heads.size(), 1u);
    const PixelPoint tip = heads[0]->points[0];
    if (kind == 1) {
      EXPECT_LT(std::abs(tip.y - 400), 116) << "normal";
    } else {
      EXPECT_GT(std::abs(tip.y - 400), 116) << "reverse";
    }
  }

  // Upper and lower: at the pole and its opposite, the lower one pale.
  const std::vector<PlotItem> items = {Plane({0, 40}), Displaced({0, 120}, 1)};
  const Painted both = PaintMarks(items, Hemisphere::kUpperLower,
                                  Projection::kEqualAngle, options);
  std::vector<Colour> arc_pens;
  for (const CanvasCall* call : CallsOf(both.canvas, Kind::kPolyline)) {
    if (call->points.size() == 25) arc_pens.push_back(call->pen.colour);
  }
  EXPECT_EQ(arc_pens, (std::vector<Colour>{kBlack, kPaleBlack}));
}

// Item circles in the display list, checked through the pixel geometry.
struct CircleList {
  Chart chart = WideChart();
  std::vector<ChartItem> lines;  // line-tos of class 10
};

CircleList Circles(const PlotItem& item, Hemisphere hemisphere,
                   Projection projection = Projection::kEqualAngle) {
  CircleList list;
  const std::vector<PlotItem> items = {item};
  StereogramScene scene;
  scene.items = items;
  scene.hemisphere = hemisphere;
  scene.projection = projection;
  BuildStereogramDisplayList(scene, list.chart);
  for (const ChartItem& i : list.chart.items()) {
    if (i.item_class == kItemClassItemCircles &&
        i.kind == ChartItem::Kind::kLineTo) {
      list.lines.push_back(i);
    }
  }
  return list;
}

Mark WithCircles(std::initializer_list<int> openings) {
  Mark mark = RedCross();
  mark.circles = true;
  mark.circle_colour = kRed;
  for (const int k : openings) mark.circle_set[k] = true;
  return mark;
}

TEST(Stereogram, DisplayListStartsWithTheDiscThenNetThenCircles) {
  const std::vector<PlotItem> items = {
      Item({90, 90}, true, WithCircles({90, 30}))};
  StereogramScene scene;
  scene.items = items;
  scene.net_shown = true;
  Chart chart = WideChart();
  BuildStereogramDisplayList(scene, chart);
  const std::vector<ChartItem>& list = chart.items();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].kind, ChartItem::Kind::kCircle);
  EXPECT_TRUE(list[0].filled);
  EXPECT_EQ(list[0].colour, kWhite);
  EXPECT_EQ(list[0].line_width, 0);
  EXPECT_EQ(list[0].item_class, kItemClassData);
  EXPECT_EQ(list[0].to.radius, 1.0);
  // Every net item comes before every item circle.
  const auto first_circle = std::find_if(
      list.begin(), list.end(),
      [](const ChartItem& i) { return i.item_class == kItemClassItemCircles; });
  ASSERT_NE(first_circle, list.end());
  EXPECT_TRUE(std::all_of(list.begin() + 1, first_circle, [](const auto& i) {
    return i.item_class == kItemClassNet;
  }));
  EXPECT_TRUE(std::all_of(first_circle, list.end(), [](const auto& i) {
    return i.item_class == kItemClassItemCircles;
  }));

  scene.net_shown = false;
  BuildStereogramDisplayList(scene, chart);
  EXPECT_TRUE(std::none_of(
      chart.items().begin(), chart.items().end(),
      [](const ChartItem& i) { return i.item_class == kItemClassNet; }));
}

TEST(Stereogram, CircleWidthColourAndStyle) {
  Mark mark = WithCircles({90});
  mark.circle_width = 2;  // "bold" at scale 1: trunc(4) + 1
  const CircleList solid =
      Circles(Item({90, 90}, true, mark), Hemisphere::kLower);
  ASSERT_FALSE(solid.lines.empty());
  for (const ChartItem& i : solid.lines) {
    EXPECT_EQ(i.line_width, 5);
    EXPECT_EQ(i.colour, kRed);
    // The vertical north-south plane: the straight diameter.
    EXPECT_NEAR(solid.chart.ChartToPixel(i.to).x, 400, kNudgeTolPx);
  }
  // 180 segments become 181 (an odd count): one move and 181 line-tos.
  EXPECT_EQ(solid.lines.size(), 181u);

  mark.circle_style = 1;  // dashed: every other segment
  const CircleList dashed =
      Circles(Item({90, 90}, true, mark), Hemisphere::kLower);
  EXPECT_EQ(dashed.lines.size(), 91u);  // the odd segments
}

TEST(Stereogram, SmallCirclesFollowTheHemisphereRules) {
  // A small circle of 30 degrees about the zenith: in the lower view only
  // the axis has an end there (r = tan 15 = 0.267949 about the centre);
  // the upward vector's circle lies wholly in the upper hemisphere.
  const Mark mark = WithCircles({30});
  const CircleList axis = Circles(Item({0, 0}, true, mark), Hemisphere::kLower);
  ASSERT_FALSE(axis.lines.empty());
  for (const ChartItem& i : axis.lines) {
    EXPECT_NEAR(i.to.radius, 0.267949192431, kNudgeTolRadius);
  }
  const CircleList vector =
      Circles(Item({0, 0}, false, mark), Hemisphere::kLower);
  EXPECT_TRUE(vector.lines.empty());
  const CircleList upper =
      Circles(Item({0, 0}, false, mark), Hemisphere::kUpper);
  EXPECT_FALSE(upper.lines.empty());

  // Upper and lower: the downward end's circle pale, the upward end's in
  // the circle colour. Axis (0, 150): its lower end is drawn north of the
  // centre, its upper end (180, 30) south of it.
  const CircleList both =
      Circles(Item({0, 150}, true, WithCircles({20})), Hemisphere::kUpperLower);
  int pale = 0;
  int normal = 0;
  for (const ChartItem& i : both.lines) {
    const double y = both.chart.ChartToPixel(i.to).y;
    if (i.colour == kPaleRed) {
      ++pale;
      EXPECT_LT(y, 400);
    } else {
      ++normal;
      EXPECT_EQ(i.colour, kRed);
      EXPECT_GT(y, 400);
    }
  }
  EXPECT_GT(pale, 0);
  EXPECT_GT(normal, 0);
}

TEST(Stereogram, LegendAndCaption) {
  Mark planar_circle = DefaultMark();
  planar_circle.symbol = 3;
  planar_circle.item_type = 1;
  planar_circle.fill_colour = kRed;
  const std::vector<PlotItem> items = {Item({10, 100}, true, DefaultMark()),
                                       Item({20, 110}, true, planar_circle),
                                       Item({30, 120}, true, DefaultMark())};
  StereogramScene scene;
  scene.items = items;
  scene.projection = Projection::kEqualArea;
  Chart chart = WideChart();
  const std::vector<MarkLegendEntry> legend =
      BuildStereogramDisplayList(scene, chart);
  EXPECT_EQ(legend, (std::vector<MarkLegendEntry>{{1, 0, kBlack, kBlack, 2},
                                                  {3, 1, kRed, kBlack, 1}}));

  RecordingCanvas canvas;
  PaintStereogramLegend(chart, canvas, scene, legend);
  const auto texts = CallsOf(canvas, Kind::kText);
  ASSERT_EQ(texts.size(), 4u);
  // Caption at (1.4 cx, 1.87 cy), font 20.
  EXPECT_EQ(texts[0]->text, "Equal area projection, lower hemisphere");
  EXPECT_EQ(texts[0]->top_left, (PixelPoint{560, 748}));
  EXPECT_EQ(texts[0]->font.point_size, 20);
  // Legend at x = 2.1 cx = 840, font 15: text height 30 in the recorder,
  // h0 = 30, text at x + 60; y from cy - 15, then 1.2 heights (36) a line.
  EXPECT_EQ(texts[1]->text, "N total = 3");
  EXPECT_EQ(texts[1]->top_left, (PixelPoint{900, 385}));
  EXPECT_EQ(texts[2]->text, "n=2 (linear)");
  EXPECT_EQ(texts[2]->top_left, (PixelPoint{900, 421}));
  EXPECT_EQ(texts[2]->text_background, Chart::kButtonFace);
  EXPECT_EQ(texts[3]->text, "n=1 (planar)");
  EXPECT_EQ(texts[3]->top_left, (PixelPoint{900, 457}));
  // Legend marks at (x + h0 / 2, y + h0 / 2), size 4 (half size 10),
  // border 1: the circle of the planar entry.
  const auto circles = CallsOf(canvas, Kind::kEllipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->box, (PixelBox{845, 462, 865, 482}));
  EXPECT_EQ(circles[0]->brush.colour, kRed);

  scene.diagram.label_legend = false;
  RecordingCanvas hidden;
  PaintStereogramLegend(chart, hidden, scene, legend);
  EXPECT_TRUE(hidden.calls().empty());
}

TEST(Stereogram, CaptionTexts) {
  EXPECT_EQ(StereogramCaption(Projection::kEqualAngle, Hemisphere::kLower),
            "Equal angle projection, lower hemisphere");
  EXPECT_EQ(StereogramCaption(Projection::kEqualAngle, Hemisphere::kUpper),
            "Equal angle projection, upper hemisphere");
  EXPECT_EQ(StereogramCaption(Projection::kEqualArea, Hemisphere::kUpperLower),
            "Equal area projection, upper & lower hemisphere");
}

TEST(Stereogram, TenLegendEntriesMoveTheLegendUp) {
  for (const int entries : {9, 10}) {
    std::vector<PlotItem> items;
    for (int i = 0; i < entries; ++i) {
      Mark mark = DefaultMark();
      mark.fill_colour = static_cast<Colour>(i);
      items.push_back(Item({0, 120}, true, mark));
    }
    StereogramScene scene;
    scene.items = items;
    Chart chart = WideChart();
    const auto legend = BuildStereogramDisplayList(scene, chart);
    ASSERT_EQ(legend.size(), static_cast<std::size_t>(entries));
    RecordingCanvas canvas;
    PaintStereogramLegend(chart, canvas, scene, legend);
    const auto texts = CallsOf(canvas, Kind::kText);
    // y = 0.2 cy = 80 with ten entries, else cy; less half a text height.
    EXPECT_EQ(texts[1]->top_left.y, entries == 10 ? 65 : 385);
  }
}

TEST(Stereogram, DrawStereogramPaintsInTheFixedOrder) {
  const std::vector<PlotItem> items = {Displaced({90, 120}, 1)};
  StereogramScene scene;
  scene.items = items;
  scene.net.angle_offset = -90;
  Chart chart = WideChart();
  chart.set_angle_offset(0);  // the scene's view rotation wins
  RecordingCanvas canvas;
  const StereogramOutcome outcome = DrawStereogram(scene, chart, canvas);
  EXPECT_EQ(chart.angle_offset(), -90);
  EXPECT_TRUE(outcome.missing_plane);
  EXPECT_EQ(outcome.legend.size(), 1u);

  const std::vector<CanvasCall>& calls = canvas.calls();
  auto index_of = [&](auto predicate) {
    const auto it = std::find_if(calls.begin(), calls.end(), predicate);
    return static_cast<int>(it - calls.begin());
  };
  const int background =
      index_of([](const CanvasCall& c) { return c.kind == Kind::kRectangle; });
  const int disc = index_of([](const CanvasCall& c) {
    return c.kind == Kind::kEllipse && c.brush.style == BrushStyle::kSolid;
  });
  const int tick_label = index_of([](const CanvasCall& c) {
    return c.kind == Kind::kText && c.text == "0°";
  });
  const int primitive = index_of([](const CanvasCall& c) {
    return c.kind == Kind::kEllipse && c.brush.style == BrushStyle::kClear &&
           c.pen.colour == kBlack;
  });
  const int caption = index_of([](const CanvasCall& c) {
    return c.kind == Kind::kText && c.text.starts_with("Equal angle");
  });
  const int mark = index_of([](const CanvasCall& c) {
    return c.kind == Kind::kPolyline && c.pen.colour == kRed;
  });
  EXPECT_LT(background, disc);
  EXPECT_LT(disc, tick_label);
  EXPECT_LT(tick_label, primitive);
  EXPECT_LT(primitive, caption);
  EXPECT_LT(caption, mark);
  // The centre cross comes last: (0, 0.03)-(180, 0.03) and (90, 0.03)-
  // (270, 0.03), 0.03 * 320 = 9.6 pixels from the centre.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].points,
            (std::vector<PixelPoint>{{400, 390}, {400, 410}}));
  EXPECT_EQ(calls.back().points,
            (std::vector<PixelPoint>{{410, 400}, {390, 400}}));
  EXPECT_EQ(canvas.pen().width, 1);
}

}  // namespace
}  // namespace vornet::render

/*
 * Checks the pointer readouts of the chart tools: dip text from the centre distance theta by
 * hemisphere and notation, the status line, and turning a pixel into a ToolPoint through the
 * equal-area projection. It also checks the two-point measurement that yields the pole P3 of a
 * great circle and an angle, and the formatting of the panel texts. AddToolDrawing is checked to
 * add marks and curves in the tool class, to draw grey opposite circles for the upper-and-lower
 * view, and to leave the chart's colour, width and class as they were.
 */
#include "render/chart_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/projection.h"

namespace vornet::render {
namespace {

using core::Hemisphere;

// One case: centre distance theta in degrees, hemisphere, whether pole-distance notation is used,
// and the expected text.
struct DipCase {
  double theta;
  Hemisphere hemisphere;
  bool pole_distance;
  const char* text;
};

TEST(DipReadoutTest, FollowsHemisphereAndNotation) {
  // Lower: dip is 90 - theta, pole distance is 180 - theta. Upper: the dip is negated and the pole
  // distance is theta itself. Each text has one decimal followed by " °".
  const DipCase cases[] = {
      {30.0, Hemisphere::kLower, false, "60.0 °"},
      {30.0, Hemisphere::kLower, true, "150.0 °"},
      {30.0, Hemisphere::kUpper, false, "-60.0 °"},
      {30.0, Hemisphere::kUpper, true, "30.0 °"},
      {90.0, Hemisphere::kUpperLower, false, "0.0 °"},
      {12.34, Hemisphere::kUpperLower, true, "12.3 °"},
  };
  for (const DipCase& c : cases) {
    EXPECT_EQ(DipReadout(c.theta, c.hemisphere, c.pole_distance), c.text)
        << c.theta << " " << static_cast<int>(c.hemisphere);
  }
}

// Captions used as prefixes by both the status line and the panels.
ReadoutContext ClarContext() {
  ReadoutContext context;
  context.azimuth_caption = "Azimut:";
  context.dip_caption = "Dip/Plunge:";
  return context;
}

TEST(PointerStatusTextTest, ReadsAngleAndDipInsideOnly) {
  const ReadoutContext context = ClarContext();
  const ToolPoint inside{45.0, 0.5, 30.0};
  // The dip is 90 - 30 = 60; passing true drops the dip part and leaves only the azimuth.
  EXPECT_EQ(PointerStatusText(inside, false, context),
            "Azimut: 45.0 °; Dip/Plunge: 60.0 °");
  EXPECT_EQ(PointerStatusText(inside, true, context), "Azimut: 45.0 °");
  // The primitive itself still reads; beyond it the text is empty.
  EXPECT_EQ(PointerStatusText({0.0, 1.0, 90.0}, false, context),
            "Azimut: 0.0 °; Dip/Plunge: 0.0 °");
  // At radius 1.01, just beyond the primitive, no text is produced.
  EXPECT_EQ(PointerStatusText({0.0, 1.01, 91.0}, false, context), "");
}

TEST(ToolPointTest, CentreDistanceFollowsTheProjection) {
  Chart chart;
  chart.SetSize(500, 500);
  // Radius 0.5 right of the centre: chart angle 90 under the default
  // offset.
  const double x = chart.centre_x() + 0.5 * chart.pixels_per_unit();
  const ToolPoint p = ToolPointAtPixel(chart, core::Projection::kEqualArea, x,
                                       chart.centre_y());
  EXPECT_NEAR(p.angle, 90.0, 1e-9);
  EXPECT_NEAR(p.radius, 0.5, 1e-9);
  // Equal area: r = sqrt(2) sin(theta / 2).
  EXPECT_NEAR(p.theta,
              2.0 * std::asin(0.5 / std::sqrt(2.0)) * 180.0 / std::numbers::pi,
              1e-9);
}

TEST(MeasureTwoPointsTest, PoleAndAngleOfTheGreatCircle) {
  // North on the primitive and 30 from the centre towards north: the
  // vertical north-south plane, pole horizontal east-west.
  const TwoPointReading vertical =
      MeasureTwoPoints({0.0, 1.0, 90.0}, {0.0, 0.3, 30.0});
  // The angle is the 60 degrees between theta 90 and theta 30 along the north-south line; the pole
  // is horizontal (rho 90) with an azimuth of 90 or 270.
  ASSERT_TRUE(vertical.defined);
  EXPECT_NEAR(vertical.angle, 60.0, 1e-9);
  EXPECT_NEAR(vertical.p3.rho, 90.0, 1e-9);
  EXPECT_NEAR(std::fmod(vertical.p3.phi, 180.0), 90.0, 1e-9);
  // Two points on the primitive 90 apart: the horizontal plane.
  const TwoPointReading horizontal =
      MeasureTwoPoints({0.0, 1.0, 90.0}, {90.0, 1.0, 90.0});
  ASSERT_TRUE(horizontal.defined);
  EXPECT_NEAR(horizontal.angle, 90.0, 1e-9);
  EXPECT_NEAR(horizontal.p3.rho, 0.0, 1e-9);
  // Two identical points fix no great circle, so the reading is undefined.
  EXPECT_FALSE(MeasureTwoPoints({10.0, 0.5, 30.0}, {10.0, 0.5, 30.0}).defined);
}

TEST(TwoPointPanelsTest, PanelTexts) {
  // The reading is set by hand so that only the formatting is tested: a pole with rho 90 is shown
  // as dip 0.
  TwoPointReading reading;
  reading.defined = true;
  reading.p3 = {270.0, 90.0};
  reading.angle = 60.0;
  const auto panels = TwoPointPanels({0.0, 1.0, 90.0}, {0.0, 0.3, 30.0},
                                     reading, ClarContext());
  EXPECT_EQ(panels[0], "P1: 0.0 °/ 0.0 °");
  EXPECT_EQ(panels[1], "P2: 0.0 °/ 60.0 °");
  EXPECT_EQ(panels[2], "P3: 270.0 °/ 0.0 °");
  EXPECT_EQ(panels[3], "Angle = 60.0 °");
}

ToolDrawing DrawingOf(ToolDrawingKind kind, const ToolPoint& p1,
                      const ToolPoint& p2) {
  ToolDrawing drawing;
  drawing.kind = kind;
  drawing.p1 = p1;
  drawing.p2 = p2;
  drawing.reading = MeasureTwoPoints(p1, p2);
  return drawing;
}

// Marks are skipped, so only curves and lines drawn in the colour are counted.
int CountColour(const Chart& chart, Colour colour) {
  int count = 0;
  for (const ChartItem& item : chart.items()) {
    if (item.colour == colour && item.kind != ChartItem::Kind::kMark) ++count;
  }
  return count;
}

TEST(AddToolDrawingTest, AngleToolMarksAndCurvesAsClass99) {
  Chart chart;
  chart.set_item_class(kItemClassNet);
  chart.set_data_colour(kGreen);
  chart.set_line_width(3);
  const ToolPoint p1{0.0, 1.0, 90.0};
  const ToolPoint p2{0.0, 0.3, 30.0};
  ToolDrawing drawing = DrawingOf(ToolDrawingKind::kAngle, p1, p2);
  ASSERT_TRUE(AddToolDrawing(chart, drawing));

  ASSERT_GT(chart.items().size(), 3u);
  for (const ChartItem& item : chart.items()) {
    EXPECT_EQ(item.item_class, kItemClassTool);
  }
  // The order is: a filled dot at P1, a plus at P2, then a red bold cross at P3, followed by the
  // black curves.
  const ChartItem& dot = chart.items()[0];
  EXPECT_EQ(dot.kind, ChartItem::Kind::kMark);
  EXPECT_EQ(dot.mark, BuiltInMark::kFilledDot);
  EXPECT_EQ(dot.to, (ChartPoint{0.0, 1.0}));
  EXPECT_EQ(chart.items()[1].mark, BuiltInMark::kPlus);
  EXPECT_EQ(chart.items()[1].to, (ChartPoint{0.0, 0.3}));
  const ChartItem& cross = chart.items()[2];
  EXPECT_EQ(cross.mark, BuiltInMark::kBoldDiagonalCross);
  EXPECT_EQ(cross.colour, kRed);
  EXPECT_NEAR(cross.to.radius, 1.0, 1e-9);  // P3 lies on the primitive
  EXPECT_GT(CountColour(chart, kBlack), 0);

  // The chart's own state is left as it was.
  EXPECT_EQ(chart.item_class(), kItemClassNet);
  EXPECT_EQ(chart.data_colour(), kGreen);
  EXPECT_EQ(chart.line_width(), 3);

  // Removing the tool class leaves nothing, so every item added belongs to that class.
  chart.RemoveClass(kItemClassTool);
  EXPECT_TRUE(chart.items().empty());
}

TEST(AddToolDrawingTest, CircleNeedsAnOpeningBelow90OutsideDirectedNotation) {
  ToolDrawing drawing =
      DrawingOf(ToolDrawingKind::kCircle, {0.0, 0.2, 20.0}, {90.0, 0.9, 80.0});
  ASSERT_TRUE(drawing.reading.defined);
  // The opening angle is forced to 100, so the circle is refused in directed notation and added in
  // pole-distance notation.
  drawing.reading.angle = 100.0;
  Chart chart;
  EXPECT_FALSE(AddToolDrawing(chart, drawing));
  EXPECT_TRUE(chart.items().empty());

  drawing.pole_distance_notation = true;
  EXPECT_TRUE(AddToolDrawing(chart, drawing));
  EXPECT_FALSE(chart.items().empty());
}

TEST(AddToolDrawingTest, UpperAndLowerViewAddsGreyCirclesAboutTheOpposite) {
  const ToolPoint p1{0.0, 0.5, 40.0};
  const ToolPoint p2{0.0, 0.7, 60.0};
  Chart single;
  ASSERT_TRUE(
      AddToolDrawing(single, DrawingOf(ToolDrawingKind::kCircle, p1, p2)));
  // With the default hemisphere no grey items are added; only the upper-and-lower view draws
  // circles about the opposite point.
  EXPECT_EQ(CountColour(single, kToolOppositeGrey), 0);

  Chart both;
  ToolDrawing drawing = DrawingOf(ToolDrawingKind::kCircle, p1, p2);
  drawing.hemisphere = Hemisphere::kUpperLower;
  ASSERT_TRUE(AddToolDrawing(both, drawing));
  EXPECT_GT(CountColour(both, kToolOppositeGrey), 0);
}

TEST(AddToolDrawingTest, UndefinedReadingDrawsNothing) {
  Chart chart;
  const ToolPoint p{20.0, 0.5, 40.0};
  // Using the same point twice gives an undefined reading, so the call returns false and adds
  // nothing.
  EXPECT_FALSE(AddToolDrawing(chart, DrawingOf(ToolDrawingKind::kAngle, p, p)));
  EXPECT_TRUE(chart.items().empty());
}

}  // namespace
}  // namespace vornet::render

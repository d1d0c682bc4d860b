#include "render/scale_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/canvas_printers.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

constexpr double kTol = 1e-12;

ScaleAxis Axis(double low, double high) {
  ScaleAxis axis;
  axis.left = 100;
  axis.top = 10;
  axis.width = 80;
  axis.height = 220;
  axis.top_margin = 10;
  axis.bottom_margin = 10;
  axis.low = low;
  axis.high = high;
  return axis;
}

TEST(ScaleAxis, LineAndValuePositions) {
  // Line at 100 + 80 = 180; the range runs from y 220 (low) to 20 (high).
  const ScaleAxis axis = Axis(0.0, 8.0);
  EXPECT_EQ(axis.LineX(), 180.0);
  EXPECT_EQ(axis.ValueY(0.0), 220.0);
  EXPECT_EQ(axis.ValueY(8.0), 20.0);
  EXPECT_EQ(axis.ValueY(2.0), 170.0);
  EXPECT_EQ(axis.ValueY(0.1), 218.0);  // 217.5 rounds to even
  EXPECT_EQ(axis.ValueY(0.3), 212.0);  // 212.5 rounds to even
  // Read downward when low exceeds high.
  EXPECT_EQ(Axis(8.0, 0.0).ValueY(2.0), 70.0);
  // An empty or broken range puts everything at the bottom.
  EXPECT_EQ(Axis(3.0, 3.0).ValueY(5.0), 220.0);
  EXPECT_EQ(Axis(0.0, std::numeric_limits<double>::quiet_NaN()).ValueY(1.0),
            220.0);
}

TEST(LabelledTicks, AtLeastFourOnNiceSteps) {
  struct Case {
    double low, high;
    std::vector<double> ticks;
  };
  const Case cases[] = {
      // 7.3 / 3 = 2.43: step 2.
      {0.0, 7.3, {0, 2, 4, 6}},
      {0.0, 3.0, {0, 1, 2, 3}},
      // Step 1 gives only 1, 2, 3: the next smaller step, 0.5.
      {0.1, 3.1, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}},
      {-1.5, 123.456, {0, 20, 40, 60, 80, 100, 120}},
      {0.02, 0.071, {0.02, 0.03, 0.04, 0.05, 0.06, 0.07}},
      {5.0, 0.0, {0, 1, 2, 3, 4, 5}},  // inverted axis, same values
      // 0.3 / 3 comes out a hair below 0.1 and must still give step 0.1.
      {-0.3, 0.0, {-0.3, -0.2, -0.1, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " .. " << c.high);
    const std::vector<double> ticks = LabelledTicks(Axis(c.low, c.high));
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i], c.ticks[i], kTol);
    }
  }
  EXPECT_TRUE(LabelledTicks(Axis(2.0, 2.0)).empty());
  // Regression: at 1e17 neighbouring tick indices are the same double; the
  // ticks are counted, not stepped through.
  EXPECT_EQ(LabelledTicks(Axis(1e17, 1e17 + 16.0)).size(), 5u);
  EXPECT_TRUE(LabelledTicks(Axis(0.0, std::numeric_limits<double>::infinity()))
                  .empty());
}

TEST(TickLabel, DecimalsFollowTheStep) {
  EXPECT_EQ(TickLabel(1.5, 0.5), "1.5");
  EXPECT_EQ(TickLabel(4.0, 2.0), "4");
  EXPECT_EQ(TickLabel(0.06, 0.02), "0.06");
  EXPECT_EQ(TickLabel(0.3, 0.1), "0.3");
  EXPECT_EQ(TickLabel(100.0, 20.0), "100");
  EXPECT_EQ(TickLabel(-0.2, 0.1), "-0.2");
}

TEST(DrawScaleAxis, LabelsLeftOfTheLineThenLineAndTicks) {
  ScaleAxis axis = Axis(0.0, 3.0);  // ticks 0, 1, 2, 3
  axis.label_gap = 30;
  axis.tick_length = 6;
  axis.line_width = 2;
  RecordingCanvas canvas;
  canvas.set_font_size(10);  // recorder: 10 px per character, 20 tall
  DrawScaleAxis(canvas, axis);
  const std::vector<CanvasCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 4u + 1u + 4u);
  // Label "1" at Y(1) = 220 - 200 / 3 = 153.33 -> 153: right end at
  // 180 - 30 = 150, centred: top 153 - 10 = 143.
  EXPECT_EQ(calls[1].text, "1");
  EXPECT_EQ(calls[1].top_left, (PixelPoint{140, 143}));
  EXPECT_EQ(calls[4].kind, CanvasCall::Kind::kLine);
  EXPECT_EQ(calls[4].points, (std::vector<PixelPoint>{{180, 220}, {180, 20}}));
  EXPECT_EQ(calls[4].pen, (Pen{kBlack, 2}));
  EXPECT_EQ(calls[6].points, (std::vector<PixelPoint>{{180, 153}, {186, 153}}));

  // A label too wide for the room left of the gap starts at the margin.
  axis.left_margin = 4;
  axis.label_gap = 75;
  canvas.ClearCalls();
  DrawScaleAxis(canvas, axis);
  EXPECT_EQ(canvas.calls()[0].top_left.x, 104);
}

}  // namespace
}  // namespace vornet::render

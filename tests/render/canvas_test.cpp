#include "render/canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/canvas_printers.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

TEST(Canvas, OutlinePathFollowsThePen) {
  const PixelBox box{10, 20, 30, 40};
  struct Case {
    Pen pen;
    PixelBox expected;
  };
  const Case cases[] = {
      // Through the centres of the edge pixels 10..29 and 20..39.
      {{kBlack, 1, PenStyle::kSolid}, {10, 20, 29, 39}},
      {{kBlack, 5, PenStyle::kSolid}, {10, 20, 29, 39}},
      {{kBlack, 1, PenStyle::kInsideFrame}, {10, 20, 29, 39}},
      // Width 5 covers 2 pixels either side of the path: move in by 2.
      {{kBlack, 5, PenStyle::kInsideFrame}, {12, 22, 27, 37}},
      {{kBlack, 4, PenStyle::kInsideFrame}, {11.5, 21.5, 27.5, 37.5}},
      // No pen: the fill covers exactly the box.
      {{kBlack, 3, PenStyle::kNone}, {9.5, 19.5, 29.5, 39.5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutlinePath(box, c.pen), c.expected) << c.pen.width;
  }
  // A box narrower than the stroke collapses onto its centre line.
  EXPECT_EQ(OutlinePath({0, 0, 4, 40}, {kBlack, 9, PenStyle::kInsideFrame}),
            (PixelBox{1.5, 4, 1.5, 35}));
}

TEST(Canvas, InsideFramePolygonShrinksItsBox) {
  // Diamond about (10, 10) with half extent 8; a width-5 inside-frame pen
  // moves every extreme in by 2: half extent 6.
  const std::vector<PixelPoint> diamond = {
      {10, 2}, {18, 10}, {10, 18}, {2, 10}};
  const std::vector<PixelPoint> shrunk = {{10, 4}, {16, 10}, {10, 16}, {4, 10}};
  EXPECT_EQ(InsideFramePolygon(diamond, {kBlack, 5, PenStyle::kInsideFrame}),
            shrunk);
  EXPECT_EQ(InsideFramePolygon(diamond, {kBlack, 5, PenStyle::kSolid}),
            diamond);
  EXPECT_EQ(InsideFramePolygon(diamond, {kBlack, 1, PenStyle::kInsideFrame}),
            diamond);
}

TEST(Canvas, RecorderKeepsCallsWithTheirState) {
  RecordingCanvas canvas;
  canvas.set_pen({kRed, 3, PenStyle::kDash});
  canvas.set_brush({kGreen, BrushStyle::kClear});
  canvas.DrawLine({1, 2}, {3, 4});
  canvas.set_font_size(12);
  canvas.set_text_background(kWhite);
  canvas.DrawText({5, 6}, "90°");

  ASSERT_EQ(canvas.calls().size(), 2u);
  const CanvasCall& line = canvas.calls()[0];
  EXPECT_EQ(line.kind, CanvasCall::Kind::kLine);
  EXPECT_EQ(line.points, (std::vector<PixelPoint>{{1, 2}, {3, 4}}));
  EXPECT_EQ(line.pen, (Pen{kRed, 3, PenStyle::kDash}));
  EXPECT_EQ(line.brush, (Brush{kGreen, BrushStyle::kClear}));
  EXPECT_FALSE(line.text_background.has_value());
  const CanvasCall& text = canvas.calls()[1];
  EXPECT_EQ(text.kind, CanvasCall::Kind::kText);
  EXPECT_EQ(text.text, "90°");
  EXPECT_EQ(text.top_left, (PixelPoint{5, 6}));
  EXPECT_EQ(text.font.point_size, 12);
  EXPECT_EQ(text.text_background, kWhite);

  // Three code points of 12 each; twice the point size tall.
  EXPECT_EQ(canvas.MeasureText("90°"), (TextExtent{36, 24}));
  EXPECT_EQ(canvas.MeasureText(""), (TextExtent{0, 24}));
}

}  // namespace
}  // namespace vornet::render

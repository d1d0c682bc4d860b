/*
 * DrawMark runs against a RecordingCanvas, and each test compares the recorded calls' kind,
 * points, box, pen and brush with geometry worked out by hand. A mark's size code becomes a
 * half-extent h about the rounded centre: in these cases size 0 gives 2, size 2 gives 6, size 4
 * gives 10 and size 16 gives 34. The style picks the pen and brush colours, the border picks the
 * pen width, and symbols 11 to 14 draw a base figure and then a second one filled with the pen
 * colour.
 */
#include "render/mark_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/canvas_printers.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

using Points = std::vector<PixelPoint>;
using Kind = CanvasCall::Kind;

// The two colours differ so each recorded call shows whether it took the fill or the line colour;
// red sits in the low byte, as RgbColour packs it.
constexpr Colour kFill = 0x000080FF;  // orange
constexpr Colour kLine = 0x00FF0000;  // blue

// Starts from DefaultMark so untouched fields keep their defaults; the default border 0 gives a
// pen width of round(h / 10), and the one-byte cast still lets 255 through.
Mark MarkOf(int symbol, int size, int border = 0) {
  Mark m = DefaultMark();
  m.symbol = static_cast<std::uint8_t>(symbol);
  m.size = size;
  m.border = border;
  m.fill_colour = kFill;
  m.line_colour = kLine;
  return m;
}

// A fresh canvas per call means calls() holds only this mark's figures, and the width check
// requires DrawMark to set the pen width back to 1 after drawing with another width.
std::vector<CanvasCall> Draw(const Mark& mark, double x, double y,
                             MarkStyle style = MarkStyle::kNormal) {
  RecordingCanvas canvas;
  DrawMark(mark, canvas, style, x, y);
  EXPECT_EQ(canvas.pen().width, 1) << "pen width is reset afterwards";
  return canvas.calls();
}

TEST(MarkPainter, CrossesAreOpenPolylinesThroughTheCentre) {
  // Size "Std.": h = 10.
  const std::vector<CanvasCall> plus = Draw(MarkOf(1, 4), 100, 50);
  ASSERT_EQ(plus.size(), 1u);
  // Both bars go into one open polyline that returns to the centre between strokes: centre, up h,
  // down h, back, left h, right h, back.
  EXPECT_EQ(plus[0].kind, Kind::kPolyline);
  EXPECT_EQ(plus[0].points, (Points{{100, 50},
                                    {100, 40},
                                    {100, 60},
                                    {100, 50},
                                    {90, 50},
                                    {110, 50},
                                    {100, 50}}));
  EXPECT_EQ(plus[0].pen, (Pen{kLine, 1, PenStyle::kInsideFrame}));

  // Size "-4": h = 2; the centre is rounded to whole pixels first.
  const std::vector<CanvasCall> cross = Draw(MarkOf(2, 0), 20.4, 29.6);
  ASSERT_EQ(cross.size(), 1u);
  // (20.4, 29.6) rounds to (20, 30), and the diagonals then run 2 pixels each way, (18, 28) to
  // (22, 32) and (18, 32) to (22, 28).
  EXPECT_EQ(cross[0].points, (Points{{20, 30},
                                     {18, 28},
                                     {22, 32},
                                     {20, 30},
                                     {18, 32},
                                     {22, 28},
                                     {20, 30}}));
}

TEST(MarkPainter, BoxShapes) {
  // Size "12": h = 34.
  const std::vector<CanvasCall> circle = Draw(MarkOf(3, 16), 100, 100);
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0].kind, Kind::kEllipse);
  // The box is the centre plus and minus h: 100 - 34 = 66 and 100 + 34 = 134.
  EXPECT_EQ(circle[0].box, (PixelBox{66, 66, 134, 134}));
  EXPECT_EQ(circle[0].brush, (Brush{kFill, BrushStyle::kSolid}));

  const std::vector<CanvasCall> rect = Draw(MarkOf(4, 0), 10, 10);
  ASSERT_EQ(rect.size(), 1u);
  EXPECT_EQ(rect[0].kind, Kind::kRectangle);
  EXPECT_EQ(rect[0].box, (PixelBox{8, 8, 12, 12}));

  const std::vector<CanvasCall> diamond = Draw(MarkOf(5, 4), 50, 50);
  ASSERT_EQ(diamond.size(), 1u);
  EXPECT_EQ(diamond[0].kind, Kind::kPolygon);
  // The diamond's corners run top, right, bottom, left, each h = 10 from the centre.
  EXPECT_EQ(diamond[0].points,
            (Points{{50, 40}, {60, 50}, {50, 60}, {40, 50}}));
}

TEST(MarkPainter, TrianglesAndHexagon) {
  // h = 10: apex offset h (tan 60 - tan 30) = 11.547, base h tan 30 = 5.774.
  const std::vector<CanvasCall> up = Draw(MarkOf(6, 4), 100, 100);
  ASSERT_EQ(up.size(), 1u);
  // The apex 100 - 11.547 = 88.45 rounds to 88, the base 100 + 5.774 = 105.77 rounds to 106, and
  // the base corners sit h to either side.
  EXPECT_EQ(up[0].points, (Points{{100, 88}, {110, 106}, {90, 106}}));

  const std::vector<CanvasCall> down = Draw(MarkOf(7, 4), 100, 100);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].points, (Points{{100, 112}, {110, 94}, {90, 94}}));

  const std::vector<CanvasCall> star = Draw(MarkOf(8, 4), 100, 100);
  ASSERT_EQ(star.size(), 2u);
  EXPECT_EQ(star[0].points, up[0].points);
  EXPECT_EQ(star[1].points, down[0].points);

  // h = 34: apex 39.26, base 19.63.
  const std::vector<CanvasCall> big = Draw(MarkOf(6, 16), 100, 100);
  // 100 - 39.26 = 60.74 rounds to 61 and 100 + 19.63 = 119.63 rounds to 120; the base spans 100
  // plus or minus 34.
  EXPECT_EQ(big[0].points, (Points{{100, 61}, {134, 120}, {66, 120}}));

  const std::vector<CanvasCall> hexagon = Draw(MarkOf(9, 4), 50, 50);
  ASSERT_EQ(hexagon.size(), 1u);
  // The vertical offsets are the triangle's: 50 minus or plus 11.547 round to 38 and 62, 50 minus
  // or plus 5.774 round to 44 and 56, and the side corners lie h = 10 across.
  EXPECT_EQ(
      hexagon[0].points,
      (Points{{50, 38}, {60, 44}, {60, 56}, {50, 62}, {40, 56}, {40, 44}}));
}

TEST(MarkPainter, SpindleOrder) {
  // h = 10 at (100, 100): (100 + 10 u, 100 - 10 v), halves to even
  // (104.5 -> 104, 95.5 -> 96).
  const std::vector<CanvasCall> spindle = Draw(MarkOf(10, 4), 100, 100);
  ASSERT_EQ(spindle.size(), 1u);
  EXPECT_EQ(spindle[0].kind, Kind::kPolygon);
  // Each quarter has seven steps and the top point is listed once, so the list ends at (99, 91)
  // without repeating (100, 90); the widest points (105, 100) and (95, 100) lie on the centre row.
  EXPECT_EQ(spindle[0].points,
            (Points{// right side, top to the widest point
                    {100, 90},
                    {101, 91},
                    {102, 92},
                    {103, 93},
                    {104, 95},
                    {104, 97},
                    {104, 99},
                    {105, 100},
                    // right side down to the bottom
                    {104, 101},
                    {104, 103},
                    {104, 105},
                    {103, 107},
                    {102, 108},
                    {101, 109},
                    {100, 110},
                    // left side up to the widest point
                    {99, 109},
                    {98, 108},
                    {97, 107},
                    {96, 105},
                    {96, 103},
                    {96, 101},
                    {95, 100},
                    // left side up to just below the top
                    {96, 99},
                    {96, 97},
                    {96, 95},
                    {97, 93},
                    {98, 92},
                    {99, 91}}));
}

TEST(MarkPainter, CompositeSymbolsFillWithThePen) {
  // 11: circle, then a dot of half size round(10 / 2) = 5 in the pen colour.
  const std::vector<CanvasCall> dot = Draw(MarkOf(11, 4), 100, 100);
  ASSERT_EQ(dot.size(), 2u);
  EXPECT_EQ(dot[0].box, (PixelBox{90, 90, 110, 110}));
  EXPECT_EQ(dot[0].brush.colour, kFill);
  EXPECT_EQ(dot[1].box, (PixelBox{95, 95, 105, 105}));
  // The dot's box is 100 plus or minus 5, and it is filled with the line colour, not the fill
  // colour.
  EXPECT_EQ(dot[1].brush.colour, kLine);

  // 12, pale: triangle in the (pale) pen colour, circle in the record's
  // own fill colour, not its pale mix.
  const std::vector<CanvasCall> pale =
      Draw(MarkOf(12, 4), 100, 100, MarkStyle::kPale);
  ASSERT_EQ(pale.size(), 2u);
  EXPECT_EQ(pale[0].kind, Kind::kPolygon);
  // 0x00FF7F7F is PaleColour of the blue line colour, and the triangle uses it for both pen and
  // brush.
  EXPECT_EQ(pale[0].pen.colour, 0x00FF7F7Fu);
  EXPECT_EQ(pale[0].brush.colour, 0x00FF7F7Fu);
  EXPECT_EQ(pale[1].kind, Kind::kEllipse);
  EXPECT_EQ(pale[1].box, (PixelBox{95, 95, 105, 105}));
  EXPECT_EQ(pale[1].brush.colour, kFill);

  // 13: diamond, then the spindle 0.7 across and 0.85 along: top at
  // 100 - 8.5 = 91.5 -> 92, bottom 108.5 -> 108, widest 0.7 * 4.6 = 3.22.
  const std::vector<CanvasCall> spindle = Draw(MarkOf(13, 4), 100, 100);
  ASSERT_EQ(spindle.size(), 2u);
  EXPECT_EQ(spindle[0].points.size(), 4u);
  EXPECT_EQ(spindle[0].brush.colour, kFill);
  // The inner spindle has 28 points against symbol 10's 29; indices 0, 7, 14 and 21 are its top,
  // right widest point, bottom and left widest point, where 100 plus or minus 3.22 rounds to 103
  // and 97.
  ASSERT_EQ(spindle[1].points.size(), 28u);
  EXPECT_EQ(spindle[1].points[0], (PixelPoint{100, 92}));
  EXPECT_EQ(spindle[1].points[7], (PixelPoint{103, 100}));
  EXPECT_EQ(spindle[1].points[14], (PixelPoint{100, 108}));
  EXPECT_EQ(spindle[1].points[21], (PixelPoint{97, 100}));
  EXPECT_EQ(spindle[1].brush.colour, kLine);

  // 14: hexagon, then the triangle in the pen colour.
  const std::vector<CanvasCall> hex = Draw(MarkOf(14, 4), 100, 100);
  ASSERT_EQ(hex.size(), 2u);
  EXPECT_EQ(hex[0].points.size(), 6u);
  EXPECT_EQ(hex[0].brush.colour, kFill);
  // The inner triangle has exactly the points of symbol 6 at h = 10.
  EXPECT_EQ(hex[1].points, (Points{{100, 88}, {110, 106}, {90, 106}}));
  EXPECT_EQ(hex[1].brush.colour, kLine);
}

TEST(MarkPainter, StylesColourPenAndBrush) {
  struct Case {
    MarkStyle style;
    Colour pen;
    Colour brush;
  };
  // In every style the brush stays solid and the pen keeps the inside-frame style; white outline
  // changes only the pen colour.
  const Case cases[] = {
      {MarkStyle::kNormal, kLine, kFill},
      // Half-way to white: blue 00FF0000 -> 00FF7F7F, orange -> 007FBFFF.
      {MarkStyle::kPale, 0x00FF7F7F, 0x007FBFFF},
      {MarkStyle::kWhiteOutline, kWhite, kFill},
  };
  for (const Case& c : cases) {
    const std::vector<CanvasCall> calls = Draw(MarkOf(4, 4), 0, 0, c.style);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].pen.colour, c.pen) << static_cast<int>(c.style);
    EXPECT_EQ(calls[0].brush.colour, c.brush) << static_cast<int>(c.style);
    EXPECT_EQ(calls[0].brush.style, BrushStyle::kSolid);
    EXPECT_EQ(calls[0].pen.style, PenStyle::kInsideFrame);
  }
}

TEST(MarkPainter, PenWidthFromBorder) {
  struct Case {
    int size;
    int border;
    int width;  // while drawing
  };
  // Border 0 gives round(h / 10) and border 2 gives round(h / 4), with halves rounded to even; the
  // canvas width is set to 7 first so that cases which leave it alone show up, and after each mark
  // it is back to 1.
  const Case cases[] = {
      {4, 0, 1},   // round(10 / 10)
      {4, 1, 1},   // "medium" draws like "light"
      {4, 2, 2},   // round(10 / 4) = round(2.5), half to even
      {0, 0, 0},   // round(2 / 10)
      {0, 2, 0},   // round(2 / 4) = round(0.5)
      {2, 2, 2},   // round(6 / 4) = round(1.5)
      {16, 0, 3},  // round(34 / 10)
      {16, 2, 8},  // round(34 / 4) = round(8.5)
      {16, 3, 7},  // other borders keep the canvas's width (7 here)
      {16, -1, 7},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    canvas.set_pen_width(7);
    DrawMark(MarkOf(3, c.size, c.border), canvas, MarkStyle::kNormal, 50, 50);
    ASSERT_EQ(canvas.calls().size(), 1u);
    EXPECT_EQ(canvas.calls()[0].pen.width, c.width)
        << "size " << c.size << " border " << c.border;
    EXPECT_EQ(canvas.pen().width, 1);
  }
}

TEST(MarkPainter, SymbolZeroAndUnknownDrawNothing) {
  EXPECT_TRUE(Draw(MarkOf(0, 4), 10, 10).empty());
  // 15 is one past the last symbol that draws a figure, and 255 is the largest value the byte can
  // hold.
  EXPECT_TRUE(Draw(MarkOf(15, 4), 10, 10).empty());
  EXPECT_TRUE(Draw(MarkOf(255, 4), 10, 10).empty());
}

}  // namespace
}  // namespace vornet::render

#ifndef VORNET_RENDER_MARK_PAINTER_H_
#define VORNET_RENDER_MARK_PAINTER_H_

#include "render/canvas.h"
#include "render/mark.h"

namespace vornet::render {

// How a mark is coloured.
enum class MarkStyle {
  kNormal = 0,        // pen line colour, brush fill colour
  kPale = 1,          // both mixed half-way with white (hemisphere behind)
  kWhiteOutline = 2,  // pen white, brush fill colour (selected table rows)
};

// Half size in pixels of a mark of size index `size`: h = 2 size + 2, so
// "Std." (4) is 10, "-4" (0) is 2 and "12" (16) is 34.
inline double MarkHalfSize(int size) { return 2.0 * size + 2.0; }

// Draws the symbol of `mark` centred on the pixel (x, y), which is first
// rounded to whole pixels. Sets the pen to inside-frame style, pen and
// brush colours by `style`, a solid brush, and the pen width from the
// border (0 and 1: round(h / 10); 2: round(h / 4); other values keep the
// canvas's width); leaves the pen width at 1 afterwards. Every point is
// rounded to the nearest pixel, halves to even.
//
// Symbols (h half size, c centre, t30 = tan 30°, t60 = tan 60°):
//    0 nothing                 1 plus, open polyline through c
//    2 diagonal cross, ditto   3 ellipse in c ± h      4 rectangle c ± h
//    5 diamond                 6 triangle apex up      7 apex down
//    8 triangles 6 and 7       9 hexagon
//   10 spindle of 28 points (x + u h, y - v h), listed clockwise from the
//      top: (0, 1) down the right side through (0.46, 0) to (0, -1), then
//      up the left side (-u, v) back towards the top, see kSpindle
//   11 circle 3 with a dot of half size round(h / 2) in the pen colour
//   12 triangle 6 in the pen colour with a circle of half size
//      round(h / 2) in the record's own fill colour (also when pale)
//   13 diamond 5 with spindle 10 scaled 0.7 across and 0.85 along, in
//      the pen colour
//   14 hexagon 9 with triangle 6 in the pen colour
// Symbols 1 and 2 are lines only; 3 to 14 are filled. Other numbers draw
// nothing.
void DrawMark(const Mark& mark, Canvas& canvas, MarkStyle style, double x,
              double y);

}  // namespace vornet::render

#endif  // VORNET_RENDER_MARK_PAINTER_H_

#ifndef VORNET_RENDER_SCALE_BAR_H_
#define VORNET_RENDER_SCALE_BAR_H_

#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/colour.h"

namespace vornet::render {

// A vertical value axis without frame: labels on its left, the axis line
// on the right edge of its box, a short tick to the right of the line at
// every labelled value.
//
// Geometry, in pixels: the axis line runs at x = left + width -
// right_margin from y = top + height - bottom_margin (value `low`) up to
// y = top + top_margin (value `high`). `low` may exceed `high`; the axis
// then reads downward. Labels end `label_gap` pixels left of the line but
// never start left of left + left_margin; each is centred on its tick.
struct ScaleAxis {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  double top_margin = 0.0;
  double bottom_margin = 0.0;
  double left_margin = 0.0;
  double right_margin = 0.0;
  double low = 0.0;   // value at the bottom of the range
  double high = 1.0;  // value at the top
  double label_gap = 0.0;
  double tick_length = 4.0;
  int line_width = 1;  // pen width of the axis line and the ticks
  Colour colour = kBlack;
  // At least this many labelled ticks (when the range is not empty).
  int min_labelled_ticks = 4;

  // x of the axis line.
  double LineX() const;
  // y of value `v`, rounded to whole pixels (halves to even). An empty or
  // non-finite range puts every value at the bottom.
  double ValueY(double v) const;
};

// The labelled values: every multiple of the largest step 1, 2 or 5 times a
// power of ten that gives at least `min_labelled_ticks` of them within the
// range, in increasing order. None for an empty or non-finite range.
std::vector<double> LabelledTicks(const ScaleAxis& axis);

// The label of a tick value with as many decimals as the step needs
// (step 0.5 -> "1.5", step 2 -> "4", step 0.02 -> "0.06"); "." as separator
// whatever the locale.
std::string TickLabel(double value, double step);

// Draws the labels in the canvas's current font (coloured as the axis),
// then the axis line and the ticks with the axis pen.
void DrawScaleAxis(Canvas& canvas, const ScaleAxis& axis);

}  // namespace vornet::render

#endif  // VORNET_RENDER_SCALE_BAR_H_

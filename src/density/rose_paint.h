#ifndef VORNET_DENSITY_ROSE_PAINT_H_
#define VORNET_DENSITY_ROSE_PAINT_H_

#include <span>

#include "density/rose_count.h"
#include "document/options.h"
#include "render/canvas.h"
#include "render/chart.h"

namespace vornet::density {

// Everything a rose diagram paint reads.
struct RoseScene {
  std::span<const RoseItem> items;  // every row of the table
  document::RoseOptions options;
  bool pole_distance_notation = false;  // the window's notation
  bool legend = true;                   // diagram properties' `Label_Legend`
  int row_count = 0;                    // "N = " of the legend
  // Diagram properties' line width index: the outline of the inner circle.
  int diagram_line_width = 0;
};

// Radial range low L of the chart for the `InnerCircle` item index: the
// chart draws radius r at (r - L) / (1 - L) of the outer radius, so the
// relative value 0 (r = 0) lies at -L / (1 - L): 1/4, 1/3, 1/2, 2/3, 3/4
// for the items after "No inner circle". Out-of-range indices give 0.
double RoseRangeLow(int inner_circle);

// Chart radius of a relative bin value x = value / maximum in [0, 1]:
// linear r = x; equal area (`rad_scal` 1) and x >= 1e-6:
// r = sqrt(x ((1 - L)^2 - L^2) + L^2) + L, so that the annulus between
// the inner circle and r grows in area with x (with L = 0, r = sqrt x).
double RoseRadius(double x, bool equal_area, double range_low);

// The rose diagram painted onto the chart's canvas in the overlay, in
// pixels through the chart's geometry:
//   1. legend (when `legend`): the title (RoseLegendTitle, font 20 scaled)
//      at (1.4 cx, 1.87 cy), "N = " and the row count (font 15 scaled) at
//      x = 2.1 cx, centred on cy; after counting, "Maximum = " and the
//      maximum one line spacing (1.2 text heights) below. Black.
//   2. CountRose of the items;
//   3. the inner circle: the chart's range low is set from `InnerCircle`
//      while drawing and reset to 0 at the end;
//   4. angular grid: rays at every `AngBetRay` degrees from chart radius 0
//      (the inner circle) to 1, dotted or solid, in the thinnest line (or
//      the scaled width of index 0 while rendering for export);
//   5. radial grid: 1, 3, 4 or 9 circles at the radii of the relative
//      values u / (g + 1), dotted or solid, the same width rule;
//   6. the rose: one polygon, black outline of the scaled `LineWidth`,
//      filled with `Fillcolor`. Style 1 is the petal outline (one vertex
//      per whole degree, a radial step at each bin boundary), style 2 the
//      polygon through the bin centres;
//   7. with an inner circle, a white disc outlined in black (the scaled
//      diagram line width) over the centre out to the inner circle.
// Returns the bins as drawn.
RoseBins PaintRose(render::Chart& chart, render::Canvas& canvas,
                   const RoseScene& scene);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_ROSE_PAINT_H_

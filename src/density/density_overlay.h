#ifndef VORNET_DENSITY_DENSITY_OVERLAY_H_
#define VORNET_DENSITY_DENSITY_OVERLAY_H_

#include <span>
#include <string>
#include <vector>

#include "core/projection.h"
#include "density/contour_levels.h"
#include "density/density_grid.h"
#include "document/options.h"
#include "render/canvas.h"
#include "render/chart.h"

namespace vornet::density {

// What the paint-time half of a density stereogram reads: the grid and the
// levels of the last redraw, the options and the window's modes.
struct DensityOverlayScene {
  const DensityGrid* grid = nullptr;  // with its statistics; may be null
  LevelSet levels;
  document::DensityOptions options;
  DensityMode mode = DensityMode::kPlain;
  bool right_dihedra = false;
  int valid_sets = 0;  // fault/slip data sets of the right-dihedra grid
  int row_count = 0;   // rows of the table
  core::Projection projection = core::Projection::kEqualAngle;
  core::Hemisphere hemisphere = core::Hemisphere::kLower;
  bool legend = false;    // the diagram option "Legend"
  bool dragging = false;  // a mouse tool is being dragged on the chart
};

// Paints, in this order: the legend (when on); then, only for a grid of at
// least 10 rows, the filled colour bands (when `filled` is on and nothing is
// dragged) and the scale bar (when `ScaleBar` is on).
//
// Bands: the primitive circle is filled with c0; every ring of every level
// becomes a polygon of its points (clamped just inside the primitive),
// rings are painted from the outermost inward (by the number of rings
// containing them), each filled with its level's colour, or with the colour
// of the level below when it is a hole (enclosed by an odd number of rings
// of its own level). Rings lying wholly on or beyond the primitive are
// painted first.
void PaintDensityOverlay(const render::Chart& chart, render::Canvas& canvas,
                         const DensityOverlayScene& scene);

// The legend's block of lines right of the disc, from "N = " (or the
// right-dihedra title) to the contour start line; the caption above it is
// render::StereogramCaption.
std::vector<std::string> DensityLegendLines(const DensityOverlayScene& scene);

// Even-odd test with a horizontal ray both ways from `q`: each edge (and the
// closing edge from the last point back to the first, unless they are
// equal) whose y range holds q.y half-open gives a crossing, counted on the
// right when q lies right of it and on the left when q lies left of it. The
// point is inside when both counts are odd; a point exactly on a crossing
// counts on neither side, so a point on a left or right edge is outside.
bool PointInPolygon(std::span<const render::PixelPoint> polygon,
                    render::PixelPoint q);

// A statistic of the legend: fixed point with "." and 2 decimals below 10,
// 1 decimal from 10 to below 100 and none from 100 on, rounded to at most
// 6 significant digits; a value with more than 6 integer digits in the
// exponent form. 2.380952 -> "2.38", 12.3456 -> "12.3", 9.999 -> "10.00".
std::string FormatStatistic(double v);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_OVERLAY_H_

#ifndef VORNET_DENSITY_DENSITY_PLOT_H_
#define VORNET_DENSITY_DENSITY_PLOT_H_

#include "density/UConturTarvo.h"
#include "density/contour_levels.h"
#include "density/density_grid.h"
#include "document/options.h"
#include "render/canvas.h"
#include "render/chart.h"

namespace vornet::density {

// Chart radius that contour points at or beyond the primitive circle are
// pulled back to, so that border rings run just inside its edge.
inline constexpr double kContourRadiusLimit = 0.99999;

// A contour point placed on the chart.
struct ContourChartPoint {
  render::PixelPoint pixel;  // whole pixels, before the clamp
  render::ChartPoint point;  // the chart point, radius below 1
  bool clamped = false;      // the pixel lay on or beyond the primitive
};

// Places a point given in grid-index coordinates of a grid with half width
// `half_width` (H): with E = R / H, R the primitive circle's radius in
// pixels, the pixel is (round(x E) + cx - round(H E), round(y E) + cy -
// round(H E)); its chart point has a radius of 1 or more replaced by
// kContourRadiusLimit. The contour lines and the filled bands share it.
ContourChartPoint PlaceContourPoint(const render::Chart& chart, int half_width,
                                    GridPoint p);

// Adds the contour lines of `grid` at `levels` to the chart's display list,
// followed by the primitive circle as a black outline. The caller has
// cleared the chart, added the white disc, computed the grid and chosen the
// levels.
//
// Per level v = f + l s: colour black with `black_lines`, else
// DensityColour(v, b, t); width the scaled width of `contour_line_width`,
// or 1 when the bands are filled with coloured lines (never in right-
// dihedra mode). Each ring is a pen move to its first point, a line-to per
// further record and a line-to back to the first point.
void DrawDensityContours(render::Chart& chart, const DensityGrid& grid,
                         const LevelSet& levels,
                         const document::DensityOptions& options,
                         bool right_dihedra);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_PLOT_H_

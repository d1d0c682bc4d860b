#ifndef VORNET_DENSITY_DENSITY_BANDS_H_
#define VORNET_DENSITY_DENSITY_BANDS_H_

#include <vector>

#include "density/contour_levels.h"
#include "density/density_grid.h"
#include "document/options.h"
#include "render/canvas.h"
#include "render/chart.h"

namespace vornet::density {

// The filled colour bands of a density stereogram, built afresh at every
// paint from the grid and its levels.

// One contour ring as a polygon of whole pixels.
struct BandRing {
  int level = 0;  // l: the ring was traced at f + l s
  std::vector<render::PixelPoint> points;
  bool inside = false;  // some point lies strictly inside the primitive
  // The point nearest the centre (the first of equals): a point of the
  // ring that the rings around it contain and the rings inside it do not.
  render::PixelPoint representative;
  int count = 0;   // rings that contain the representative point
  int parity = 0;  // 1 when an odd number of them is of the same level
};

// Traces every level and turns each ring into pixels: each record's point
// is placed as the contour lines place it (PlaceContourPoint, clamped just
// inside the primitive), then turned back from its chart point into a whole
// pixel. Rings come by level, then in traced order.
std::vector<BandRing> BuildBandRings(const render::Chart& chart,
                                     const DensityGrid& grid,
                                     const LevelSet& levels);

// Sets every ring's count and hole parity from the other rings containing
// its representative point (PointInPolygon). Returns the largest count;
// after it is taken, the rings that lie wholly on or beyond the primitive
// get the count 0.
int NestBandRings(std::vector<BandRing>& rings);

// Fills the primitive circle with c0 (black outline, width 1), then paints
// the rings from count 0 up, each level in increasing order and each ring
// in traced order: brush the colour of its level (of the level below for
// a hole), pen black of the contour line width with `black_lines`, else 1
// pixel wide in its level's colour.
void PaintDensityBands(const render::Chart& chart, render::Canvas& canvas,
                       const DensityGrid& grid, const LevelSet& levels,
                       const document::DensityOptions& options);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_BANDS_H_

/*
 * Paints the filled colour bands of a density chart. The contour rings of every level are traced
 * and turned into polygons of whole pixels; each ring is then nested by counting the other rings
 * that contain its representative point. Painting goes by that count from outside in.
 * BuildBandRings, NestBandRings and PaintDensityBands must run in that order, because painting
 * reads the count and parity that nesting writes. A bounding box per ring rejects most pairs
 * before the full point-in-polygon test.
 */
#include "density/density_bands.h"

#include <algorithm>
#include <cstddef>

#include "density/UConturTarvo.h"
#include "density/density_overlay.h"
#include "density/density_plot.h"
#include "render/rounding.h"

namespace vornet::density {
namespace {

using render::PixelPoint;

// Larger than any chart radius a placed point can have (they are below 1).
constexpr double kNoRadiusYet = 1000.0;

// A point outside a polygon's bounding box is never inside it by
// PointInPolygon: left of the smallest or right of the largest x all
// crossings lie on one side, and outside the half-open y range there are
// none. Checking the box first keeps the quadratic nesting cheap.
struct Box {
  double min_x = 0.0, max_x = 0.0, min_y = 0.0, max_y = 0.0;

  static Box Of(const std::vector<PixelPoint>& points) {
    Box box;
    // An empty ring keeps the all-zero box, and the strict x tests then reject every point, so it
    // contains nothing.
    if (points.empty()) return box;
    box = {points[0].x, points[0].x, points[0].y, points[0].y};
    for (const PixelPoint& p : points) {
      box.min_x = std::min(box.min_x, p.x);
      box.max_x = std::max(box.max_x, p.x);
      box.min_y = std::min(box.min_y, p.y);
      box.max_y = std::max(box.max_y, p.y);
    }
    return box;
  }
  // For a box with x from 2 to 10 and y from 0 to 5: (2, 3) and (5, 5) are rejected, while (5, 0)
  // goes on to PointInPolygon.
  bool MayContain(PixelPoint q) const {
    return q.x > min_x && q.x < max_x && q.y >= min_y && q.y < max_y;
  }
};

}  // namespace

std::vector<BandRing> BuildBandRings(const render::Chart& chart,
                                     const DensityGrid& grid,
                                     const LevelSet& levels) {
  std::vector<BandRing> rings;
  // The matrix is built once, and one contour object is reused for every level.
  const TDataMatrix matrix = TDataMatrix::Of(grid);
  TContour contour;
  for (int l = 0; l < levels.count; ++l) {
    const double v = levels.level(l);
    Trace(matrix, contour, v);
    for (const TContourRing& traced : contour.rings) {
      BandRing ring;
      ring.level = l;
      ring.points.reserve(traced.records.size());
      // Starting above every possible radius makes the first point the representative. The strict
      // comparison below keeps the first of several equally near points.
      double smallest_radius = kNoRadiusYet;
      for (const TMoveRecord& record : traced.records) {
        const ContourChartPoint placed =
            PlaceContourPoint(chart, grid.half_width, record.Point(v));
        // A single unclamped point is enough to mark the ring as reaching inside the primitive.
        if (!placed.clamped) ring.inside = true;
        const PixelPoint exact = chart.ChartToPixel(placed.point);
        const PixelPoint pixel{render::RoundHalfEven(exact.x),
                               render::RoundHalfEven(exact.y)};
        if (placed.point.radius < smallest_radius) {
          smallest_radius = placed.point.radius;
          ring.representative = pixel;
        }
        ring.points.push_back(pixel);
      }
      rings.push_back(std::move(ring));
    }
    // Emptied after each level, so each level's rings are read from that level's trace alone.
    contour.Clear();
  }
  return rings;
}

// Compares every ring with every other, so the cost grows with the square of the ring count.
int NestBandRings(std::vector<BandRing>& rings) {
  std::vector<Box> boxes;
  boxes.reserve(rings.size());
  for (const BandRing& ring : rings) boxes.push_back(Box::Of(ring.points));

  int max_count = 0;
  for (std::size_t p = 0; p < rings.size(); ++p) {
    BandRing& ring = rings[p];
    ring.count = 0;
    ring.parity = 0;
    for (std::size_t q = 0; q < rings.size(); ++q) {
      if (q == p || !boxes[q].MayContain(ring.representative) ||
          !PointInPolygon(rings[q].points, ring.representative)) {
        continue;
      }
      ++ring.count;
      // Each containing ring of the same level flips the parity. A level-2 ring lying inside one
      // other level-2 ring gets parity 1 and is painted as a hole, in level 1's colour.
      if (rings[q].level == ring.level) ring.parity ^= 1;
    }
    // The maximum is taken before the outside rings are zeroed; zeroing only lowers counts, so it
    // still bounds every count the paint loop meets.
    max_count = std::max(max_count, ring.count);
  }
  for (BandRing& ring : rings) {
    if (!ring.inside) ring.count = 0;
  }
  return max_count;
}

void PaintDensityBands(const render::Chart& chart, render::Canvas& canvas,
                       const DensityGrid& grid, const LevelSet& levels,
                       const document::DensityOptions& options) {
  using render::Brush;
  using render::BrushStyle;
  using render::Pen;
  using render::PenStyle;
  const ColourRamp ramp = ColourRampOf(options.greyscale);
  auto colour_of = [&](double v) {
    return DensityColour(v, levels.base, levels.last, ramp);
  };

  const double cx = chart.centre_x();
  const double cy = chart.centre_y();
  const double r = chart.pixels_per_unit();
  canvas.set_pen(Pen{render::kBlack, 1, PenStyle::kSolid});
  canvas.set_brush(Brush{colour_of(levels.base), BrushStyle::kSolid});
  // The box runs from cx - r to cx + r + 1, spanning 2r + 1 pixels: 201 for r = 100.
  canvas.DrawEllipse(
      render::PixelBox{cx - r, cy - r, cx + r + 1.0, cy + r + 1.0});

  std::vector<BandRing> rings = BuildBandRings(chart, grid, levels);
  const int max_count = NestBandRings(rings);
  const int line_width = chart.ScaledLineWidth(options.contour_line_width);
  // Outermost first, so that inner bands cover outer ones.
  for (int c = 0; c <= max_count; ++c) {
    // Rings of equal count are painted in vector order, which is by level and then in traced
    // order.
    for (const BandRing& ring : rings) {
      if (ring.count != c) continue;
      canvas.set_pen(
          options.black_lines
              ? Pen{render::kBlack, line_width, PenStyle::kSolid}
              : Pen{colour_of(levels.level(ring.level)), 1, PenStyle::kSolid});
      canvas.set_brush(Brush{colour_of(levels.level(ring.level - ring.parity)),
                             BrushStyle::kSolid});
      canvas.DrawPolygon(ring.points);
    }
  }
}

}  // namespace vornet::density

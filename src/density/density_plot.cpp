/*
 * Turns a computed density grid into drawing on the chart's display list. PlaceContourPoint maps a
 * point in grid-index coordinates to a whole pixel and a chart point. DrawDensityContours builds
 * one TDataMatrix from the grid and traces every level into a single reused TContour. It then
 * draws each ring as a closed polyline and finishes with the primitive circle. The contour is
 * cleared after each level, so every trace starts empty and rings never carry over into the next
 * level.
 */
#include "density/density_plot.h"

#include "render/colour.h"
#include "render/rounding.h"

namespace vornet::density {

ContourChartPoint PlaceContourPoint(const render::Chart& chart, int half_width,
                                    GridPoint p) {
  using render::RoundHalfEven;
  // E: pixels per grid step, so that the grid's half width spans the
  // primitive circle's radius R.
  const double e = half_width > 0 ? chart.pixels_per_unit() / half_width : 0.0;
  // The pixel offset that puts grid index 0 at the disc's left and top edge. With R = 200 and H =
  // 50, E = 4 and corner = 200, so the centre index 50 maps to 200 + cx - 200 = cx.
  const double corner = RoundHalfEven(half_width * e);
  ContourChartPoint out;
  out.pixel = {RoundHalfEven(p.x * e) + chart.centre_x() - corner,
               RoundHalfEven(p.y * e) + chart.centre_y() - corner};
  out.point = chart.PixelToChart(out.pixel.x, out.pixel.y);
  // Only the radius is pulled in and the angle is kept, so a point beyond the rim moves inward
  // along its own ray.
  if (out.point.radius >= 1.0) {
    out.point.radius = kContourRadiusLimit;
    out.clamped = true;
  }
  return out;
}

void DrawDensityContours(render::Chart& chart, const DensityGrid& grid,
                         const LevelSet& levels,
                         const document::DensityOptions& options,
                         bool right_dihedra) {
  const ColourRamp ramp = ColourRampOf(options.greyscale);
  const int scaled_width = chart.ScaledLineWidth(options.contour_line_width);
  // Coloured lines on filled bands are drawn thin so that the band edges
  // stay crisp; black lines and bare contours take the chosen width.
  const int width = !right_dihedra && options.filled && !options.black_lines
                        ? 1
                        : scaled_width;
  // Built once and shared by every level.
  const TDataMatrix matrix = TDataMatrix::Of(grid);

  TContour contour;
  for (int l = 0; l < levels.count; ++l) {
    const double v = levels.level(l);
    chart.set_line_width(width);
    chart.set_data_colour(
        options.black_lines ? render::kBlack
                            : DensityColour(v, levels.base, levels.last, ramp));
    Trace(matrix, contour, v);
    for (const TContourRing& ring : contour.rings) {
      bool first = true;
      render::ChartPoint start;
      for (const TMoveRecord& record : ring.records) {
        const render::ChartPoint p =
            PlaceContourPoint(chart, grid.half_width, record.Point(v)).point;
        if (first) {
          chart.MoveTo(p.angle, p.radius);
          start = p;
          first = false;
        } else {
          chart.LineTo(p.angle, p.radius);
        }
      }
      // Closes the ring onto its first chart point, after clamping. A ring without records draws
      // nothing.
      if (!first) chart.LineTo(start.angle, start.radius);
    }
    contour.Clear();
  }

  // Reset after the loop so the rim is black whatever colour the last level used.
  chart.set_data_colour(render::kBlack);
  chart.AddCircle(1.0, /*filled=*/false);
}

}  // namespace vornet::density

#include "density/rose_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "density/rose_legend.h"
#include "render/colour.h"
#include "render/rounding.h"

namespace vornet::density {
namespace {

using render::Brush;
using render::BrushStyle;
using render::Canvas;
using render::Chart;
using render::Pen;
using render::PenStyle;
using render::PixelPoint;
using render::RoundHalfEven;

// Legend layout, in multiples of the chart centre's coordinates and in
// base font sizes (scaled with the chart).
constexpr double kTitleX = 1.4;
constexpr double kTitleY = 1.87;
constexpr double kTitleFontSize = 20.0;
constexpr double kCountX = 2.1;
constexpr double kCountFontSize = 15.0;
constexpr double kLineSpacing = 1.2;  // text heights

// Relative values below this are drawn at radius 0 in equal-area scaling.
constexpr double kMinEqualAreaValue = 0.000001;

// Range low L per `InnerCircle` item: no inner circle, 1/4, 1/3, 1/2, 2/3,
// 3/4 of the outer radius.
constexpr std::array<double, 6> kRangeLows = {0.0,  -1.0 / 3.0, -0.5,
                                              -1.0, -2.0,       -3.0};
// Rays per `AngBetRay` item: 10, 22.5, 45, 90 degrees apart.
constexpr std::array<int, 4> kRayCounts = {36, 16, 8, 4};
// Circles per `NoRadGridLines` item: at 1/2, 1/4, 1/5, 1/10 steps.
constexpr std::array<int, 4> kGridCircleCounts = {1, 3, 4, 9};

// `AngGridStyle` / `RadGridStyle`: none, dotted, solid.
constexpr int kGridNone = 0;
constexpr int kGridSolid = 2;
// `RadScal` item of the equal-area scaling.
constexpr int kEqualAreaScaling = 1;

// The entry of `table` for a choice index, or `fallback` outside it.
template <typename T, std::size_t N>
T Pick(const std::array<T, N>& table, int index, T fallback) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return fallback;
  return table[static_cast<std::size_t>(index)];
}

PixelPoint Rounded(const Chart& chart, double angle, double radius) {
  const PixelPoint p = chart.ChartToPixel(angle, radius);
  return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

// A circle about the chart centre through chart radius r, in the box
// convention of the chart's own circles.
void DrawCentredCircle(const Chart& chart, Canvas& canvas, double radius) {
  const double low = chart.range_low();
  const double r =
      RoundHalfEven(chart.pixels_per_unit() * (radius - low) / (1.0 - low));
  const double cx = RoundHalfEven(chart.centre_x());
  const double cy = RoundHalfEven(chart.centre_y());
  canvas.DrawEllipse({cx - r, cy - r, cx + r + 1.0, cy + r + 1.0});
}

// Pen of a grid: dotted or solid in its colour; the thinnest line on
// screen, the scaled light width in export pictures.
Pen GridPen(const Chart& chart, render::Colour colour, int style) {
  const int width = chart.export_rendering() ? chart.ScaledLineWidth(0) : 0;
  return Pen{colour, width,
             style == kGridSolid ? PenStyle::kSolid : PenStyle::kDot};
}

void PaintAngularGrid(const Chart& chart, Canvas& canvas,
                      const document::RoseOptions& options) {
  if (options.ang_grid_style == kGridNone) return;
  const int rays = Pick(kRayCounts, options.ang_bet_ray, kRayCounts[0]);
  canvas.set_pen(
      GridPen(chart, options.ang_grid_color, options.ang_grid_style));
  for (int t = 1; t <= rays; ++t) {
    const double angle = t * 360.0 / rays;
    canvas.DrawLine(Rounded(chart, angle, 0.0), Rounded(chart, angle, 1.0));
  }
}

void PaintRadialGrid(const Chart& chart, Canvas& canvas,
                     const document::RoseOptions& options) {
  if (options.rad_grid_style == kGridNone) return;
  const int circles =
      Pick(kGridCircleCounts, options.no_rad_grid_lines, kGridCircleCounts[1]);
  const bool equal_area = options.rad_scal == kEqualAreaScaling;
  canvas.set_pen(
      GridPen(chart, options.rad_grid_color, options.rad_grid_style));
  canvas.set_brush(Brush{options.rad_grid_color, BrushStyle::kClear});
  for (int u = 1; u <= circles; ++u) {
    const double x = static_cast<double>(u) / (circles + 1);
    DrawCentredCircle(chart, canvas,
                      RoseRadius(x, equal_area, chart.range_low()));
  }
}

std::vector<PixelPoint> RosePolygon(const Chart& chart, const RoseBins& bins,
                                    int style, bool equal_area) {
  const double low = chart.range_low();
  const auto radius = [&](int bin) {
    const double x = bins.values[static_cast<std::size_t>(bin)] / bins.maximum;
    return RoseRadius(x, equal_area, low);
  };
  const double w = bins.width;
  const double o = bins.offset;
  std::vector<PixelPoint> points;
  if (style == 2) {
    points.reserve(static_cast<std::size_t>(bins.count));
    for (int k = 0; k < bins.count; ++k) {
      points.push_back(Rounded(chart, (k + 0.5) * w - o, radius(k)));
    }
    return points;
  }
  // Petal outline: a vertex per whole degree C at azimuth C - o; where the
  // bin changes, first a vertex with the previous bin's radius so that the
  // boundary becomes a radial step. The bin index is kept in the array
  // for widths that do not divide 360 evenly in floating point.
  const auto bin_at = [&](int c) {
    return std::min(render::TruncToInt(c / w), bins.count - 1);
  };
  points.reserve(360 + static_cast<std::size_t>(bins.count) + 1);
  int previous = bin_at(0);
  for (int c = 0; c < 360; ++c) {
    const int bin = bin_at(c);
    if (bin != previous) {
      points.push_back(Rounded(chart, c - o, radius(previous)));
      previous = bin;
    }
    points.push_back(Rounded(chart, c - o, radius(bin)));
  }
  // Back to the start azimuth at the last bin's radius; the polygon then
  // closes onto its first vertex (bin 0).
  points.push_back(Rounded(chart, -o, radius(bin_at(359))));
  return points;
}

}  // namespace

double RoseRangeLow(int inner_circle) {
  return Pick(kRangeLows, inner_circle, 0.0);
}

double RoseRadius(double x, bool equal_area, double range_low) {
  if (!equal_area || x < kMinEqualAreaValue) return x;
  const double l = range_low;
  return std::sqrt(x * ((1.0 - l) * (1.0 - l) - l * l) + l * l) + l;
}

RoseBins PaintRose(Chart& chart, Canvas& canvas, const RoseScene& scene) {
  const document::RoseOptions& options = scene.options;
  const double cx = chart.centre_x();
  const double cy = chart.centre_y();

  // Legend: the title and the row count before counting.
  double count_x = 0.0;
  double count_y = 0.0;
  double count_height = 0.0;
  if (scene.legend) {
    canvas.set_text_background(std::nullopt);
    canvas.set_font_colour(render::kBlack);
    canvas.set_font_size(chart.ScaledFontSize(kTitleFontSize));
    canvas.DrawText({RoundHalfEven(kTitleX * cx), RoundHalfEven(kTitleY * cy)},
                    RoseLegendTitle(options, scene.pole_distance_notation));
    canvas.set_font_size(chart.ScaledFontSize(kCountFontSize));
    const std::string count_text = "N = " + std::to_string(scene.row_count);
    count_height = canvas.MeasureText(count_text).height;
    count_x = RoundHalfEven(kCountX * cx);
    count_y = RoundHalfEven(cy - count_height / 2.0);
    canvas.DrawText({count_x, count_y}, count_text);
  }

  const RoseBins bins =
      CountRose(scene.items, options, scene.pole_distance_notation);

  if (scene.legend) {
    canvas.DrawText(
        {count_x, RoundHalfEven(kLineSpacing * count_height + count_y)},
        "Maximum = " + FormatRoseMaximum(bins.maximum));
  }

  const double low = RoseRangeLow(options.inner_circle);
  chart.set_range_low(low);
  PaintAngularGrid(chart, canvas, options);
  PaintRadialGrid(chart, canvas, options);

  canvas.set_pen(Pen{render::kBlack, chart.ScaledLineWidth(options.line_width),
                     PenStyle::kSolid});
  canvas.set_brush(Brush{options.fillcolor, BrushStyle::kSolid});
  canvas.DrawPolygon(RosePolygon(chart, bins, options.style(),
                                 options.rad_scal == kEqualAreaScaling));

  if (low != 0.0) {
    canvas.set_pen(Pen{render::kBlack,
                       chart.ScaledLineWidth(scene.diagram_line_width),
                       PenStyle::kSolid});
    canvas.set_brush(Brush{render::kWhite, BrushStyle::kSolid});
    DrawCentredCircle(chart, canvas, 0.0);
  }
  chart.set_range_low(0.0);
  return bins;
}

}  // namespace vornet::density

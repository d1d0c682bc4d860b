/*
 * Draws the density overlay of a chart: the legend text, the filled density bands and the colour
 * scale bar. PaintDensityOverlay is the entry point. It paints the legend whenever it is
 * requested, then stops unless the grid is usable. The legend lines come from DensityLegendLines,
 * which reads the scene's grid statistics, options and level set. The scale bar shares the level
 * set and colour ramp with the bands so its colours match the chart. PointInPolygon and
 * FormatStatistic are exposed helpers used beside the drawing.
 */
#include "density/density_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/number_format.h"
#include "density/density_bands.h"
#include "render/rounding.h"
#include "render/scale_bar.h"
#include "render/stereogram.h"

namespace vornet::density {
namespace {

using render::Brush;
using render::BrushStyle;
using render::Canvas;
using render::Chart;
using render::Colour;
using render::Pen;
using render::PenStyle;
using render::PixelBox;
using render::PixelPoint;
using render::RoundHalfEven;

// Legend layout, in multiples of the chart centre (cx, cy) and in font
// sizes before scaling.
constexpr double kCaptionX = 1.4;
constexpr double kCaptionY = 1.87;
constexpr double kCaptionFontSize = 20.0;
constexpr double kBlockX = 2.1;
constexpr double kBlockFontSize = 15.0;
constexpr double kLineSpacing = 1.2;  // line heights from one line to the next

// Statistics: 6 significant digits, 2 decimals below 10.
constexpr int kStatisticPrecision = 6;
constexpr int kStatisticDecimals = 2;

// Scale bar, in multiples of cy.
constexpr double kBarLeftX = 2.1;  // of cx
constexpr double kBarTop = 0.05;
constexpr double kBarWidth = 0.4;
constexpr double kBarHeight = 0.85;
constexpr double kBarEndMargin = 0.03;   // top and bottom
constexpr double kBarLeftMargin = 0.02;  // less kBarLeftMarginCutPx
constexpr double kBarLeftMarginCutPx = 5.0;
constexpr double kColourBarOuter = 0.08;  // left edge, left of the axis line
constexpr double kColourBarInner = 0.01;  // right edge
// Our look of the axis: labels clear of the colour bar, short ticks.
constexpr double kBarLabelGap = 0.1;
constexpr double kBarTickLength = 0.02;

// The statistic a legend line shows; 0 without a grid.
struct Statistics {
  double minimum = 0.0;
  double maximum = 0.0;
  double uniform = 0.0;
};

Statistics StatisticsOf(const DensityOverlayScene& scene) {
  if (scene.grid == nullptr) return {};
  return {scene.grid->minimum, scene.grid->maximum, scene.grid->uniform};
}

// Shepard unless only the Fisher button is set.
bool ShepardWeighting(const document::DensityOptions& options) {
  // Both buttons set, or neither, still means Shepard; only Fisher alone selects Fisher.
  return options.i_shepard || !options.i_fisher;
}

void AppendMethodLines(const DensityOverlayScene& scene,
                       std::vector<std::string>& lines) {
  const document::DensityOptions& o = scene.options;
  if (scene.mode == DensityMode::kContourData) {
    if (ShepardWeighting(o)) {
      lines.push_back("Dist. weight func.: Shepard");
      // The option fields are texts, so the parameters appear exactly as typed, not reformatted.
      lines.push_back("Exponent u = " + o.i_shepard_exp);
      if (o.i_average) {
        lines.push_back("Average over radius = " + o.i_average_angle + "°");
      }
    } else {
      lines.push_back("Dist. weight func.: Fisher");
      lines.push_back("Parameter k = " + o.i_fisher_k);
    }
    return;
  }
  switch (o.method()) {
    case document::DensityMethod::kCircleCount:
      lines.push_back("Density calculation: Small circle count");
      lines.push_back("Small circle angle = " + o.circle_angle + "°");
      break;
    case document::DensityMethod::kCircleArea:
      lines.push_back("Density calculation: Small circle count");
      lines.push_back("Small circle area = " + o.circle_area + " ‰");
      break;
    case document::DensityMethod::kCosineSums:
      lines.push_back("Density calculation: Cosine sums");
      lines.push_back("Cosine exponent = " + o.cosine_exp);
      break;
    case document::DensityMethod::kFisher:
      lines.push_back("Density calculation: Fisher distr.");
      lines.push_back("Parameter k = " + o.fisher_k);
      break;
  }
  // The weighted marker applies only to density methods; the contour-data branch has already
  // returned.
  if (scene.mode == DensityMode::kWeighted) lines.push_back("(weighted)");
}

void PaintLegend(const Chart& chart, Canvas& canvas,
                 const DensityOverlayScene& scene) {
  const double cx = chart.centre_x();
  const double cy = chart.centre_y();
  canvas.set_text_background(std::nullopt);
  canvas.set_font_colour(render::kBlack);

  const std::string caption =
      render::StereogramCaption(scene.projection, scene.hemisphere);
  canvas.set_font_size(chart.ScaledFontSize(kCaptionFontSize));
  canvas.DrawText(
      {RoundHalfEven(kCaptionX * cx), RoundHalfEven(kCaptionY * cy)}, caption);

  canvas.set_font_size(chart.ScaledFontSize(kBlockFontSize));
  const double x = RoundHalfEven(kBlockX * cx);
  // The block is anchored on the centre line: cy minus half the caption's height.
  double y = RoundHalfEven(cy - canvas.MeasureText(caption).height / 2.0);
  const std::vector<std::string> lines = DensityLegendLines(scene);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double height = canvas.MeasureText(lines[i]).height;
    // The first line is raised by half its own height; each later line moves down 1.2 line
    // heights. For example, cy = 200 and caption height 20 give y = 190. A first line of height 16
    // then sits at 182, and the next at RoundHalfEven(19.2 + 182) = 201.
    y = i == 0 ? RoundHalfEven(y - height / 2.0)
               : RoundHalfEven(kLineSpacing * height + y);
    canvas.DrawText({x, y}, lines[i]);
  }
}

void PaintScaleBar(const Chart& chart, Canvas& canvas,
                   const DensityOverlayScene& scene) {
  const document::DensityOptions& o = scene.options;
  const LevelSet& levels = scene.levels;
  const ColourRamp ramp = ColourRampOf(o.greyscale);
  auto colour_of = [&](double v) {
    return DensityColour(v, levels.base, levels.last, ramp);
  };
  const double cx = chart.centre_x();
  const double cy = chart.centre_y();
  auto of_cy = [cy](double share) { return RoundHalfEven(share * cy); };

  render::ScaleAxis axis;
  axis.left = RoundHalfEven(kBarLeftX * cx);
  axis.top = of_cy(kBarTop);
  axis.width = of_cy(kBarWidth);
  axis.height = of_cy(kBarHeight);
  axis.top_margin = axis.bottom_margin = of_cy(kBarEndMargin);
  // The margin is clamped at zero; with cy = 200, 0.02 × 200 = 4, and 4 - 5 = -1 becomes 0.
  axis.left_margin = std::max(0.0, of_cy(kBarLeftMargin) - kBarLeftMarginCutPx);
  axis.right_margin = 0.0;
  axis.low = levels.base;
  axis.high = levels.maximum;
  axis.label_gap = of_cy(kBarLabelGap);
  axis.tick_length = of_cy(kBarTickLength);
  axis.line_width = chart.ScaledLineWidth(0);
  axis.colour = render::kBlack;

  const double x = axis.LineX();
  const double x1 = x - of_cy(kColourBarInner);
  const double x8 = x - of_cy(kColourBarOuter);
  auto y_of = [&axis](double v) { return axis.ValueY(v); };
  const int thin = chart.ScaledLineWidth(0);

  if (o.filled) {
    auto band = [&](double from, double to, Colour colour) {
      canvas.set_pen(Pen{colour, thin, PenStyle::kSolid});
      canvas.set_brush(Brush{colour, BrushStyle::kSolid});
      const double ya = y_of(from);
      const double yb = y_of(to);
      // min/max make the rectangle valid whichever way ValueY maps values to screen y.
      canvas.DrawRectangle(
          PixelBox{x8, std::min(ya, yb), x1, std::max(ya, yb)});
    };
    // Below the first level the band uses the ramp's c0; each later band takes the colour of its
    // lower level, up to the last level through the maximum.
    band(levels.base, levels.first, ramp.c0);
    for (int l = 0; l + 1 < levels.count; ++l) {
      band(levels.level(l), levels.level(l + 1), colour_of(levels.level(l)));
    }
    band(levels.last, levels.maximum, colour_of(levels.last));
  }

  for (int l = 0; l < levels.count; ++l) {
    const double v = levels.level(l);
    canvas.set_pen(Pen{o.black_lines ? render::kBlack : colour_of(v), thin,
                       PenStyle::kSolid});
    // Each level gets a tick across the colour bar, black when black_lines is set, otherwise the
    // level's own colour.
    canvas.DrawLine({x1, y_of(v)}, {x8, y_of(v)});
  }

  if (o.filled) {
    const double ym = y_of((levels.base + levels.maximum) / 2.0);
    const double yb = y_of(levels.base);
    const double yx = y_of(levels.maximum);
    // The frame starts and ends at the middle of the inner edge, so the polyline closes the
    // outline.
    const PixelPoint frame[] = {{x1, ym}, {x1, yb}, {x8, yb},
                                {x8, yx}, {x1, yx}, {x1, ym}};
    canvas.set_pen(Pen{render::kBlack, thin, PenStyle::kSolid});
    canvas.DrawPolyline(frame);
  }

  // Drawn last, so the axis line, ticks and labels sit on top of the bands and frame.
  render::DrawScaleAxis(canvas, axis);
}

}  // namespace

std::vector<std::string> DensityLegendLines(const DensityOverlayScene& scene) {
  const Statistics stats = StatisticsOf(scene);
  const bool contour_data = scene.mode == DensityMode::kContourData;
  std::vector<std::string> lines;
  if (scene.right_dihedra) {
    lines.push_back("Methode de diédres droits");
    // Right-dihedra scenes count valid sets instead of table rows and show no method lines.
    lines.push_back("N = " + std::to_string(scene.valid_sets));
  } else {
    lines.push_back("N = " + std::to_string(scene.row_count));
  }
  lines.push_back((contour_data ? "Maximum value = " : "Maximum density = ") +
                  FormatStatistic(stats.maximum));
  lines.push_back((contour_data ? "Minimum value = " : "Minimum density = ") +
                  FormatStatistic(stats.minimum));
  if (scene.mode == DensityMode::kPlain) {
    // The uniform density is shown only for plain density, not for weighted or contour data.
    lines.push_back("Mean density = " + FormatStatistic(stats.uniform));
  }
  if (!scene.right_dihedra) AppendMethodLines(scene, lines);
  lines.push_back("Contour intervals = " +
                  std::to_string(scene.levels.count + 1));
  if (!scene.options.scale_bar) {
    std::string from = scene.options.contourfrom == 1
                           ? "From zero to maximum"
                           : "From minimum to maximum";
    // The MUD suffix is added only outside contour-data mode.
    if (scene.options.scale_mud && !contour_data) from += " (MUD)";
    lines.push_back(from);
  }
  return lines;
}

void PaintDensityOverlay(const render::Chart& chart, render::Canvas& canvas,
                         const DensityOverlayScene& scene) {
  if (scene.legend) PaintLegend(chart, canvas, scene);
  // The legend is drawn even without a grid; bands and scale bar need a usable grid.
  if (scene.grid == nullptr || !scene.grid->usable()) return;
  // Bands are skipped while dragging but the scale bar is still drawn.
  if (scene.options.filled && !scene.dragging) {
    PaintDensityBands(chart, canvas, *scene.grid, scene.levels, scene.options);
  }
  if (scene.options.scale_bar) PaintScaleBar(chart, canvas, scene);
}

bool PointInPolygon(std::span<const render::PixelPoint> polygon,
                    render::PixelPoint q) {
  const std::size_t n = polygon.size();
  if (n == 0) return false;
  int right = 0;
  int left = 0;
  auto edge = [&](PixelPoint a, PixelPoint b) {
    // The half-open test counts a vertex shared by two edges only once, and skips horizontal edges
    // so the division below never has b.y == a.y.
    if (!((a.y <= q.y && q.y < b.y) || (b.y <= q.y && q.y < a.y))) return;
    // x is where the edge crosses the horizontal line through q.
    const double x = (b.x - a.x) / (b.y - a.y) * (q.y - a.y) + a.x;
    if (q.x > x) ++right;
    if (q.x < x) ++left;
  };
  for (std::size_t i = 0; i + 1 < n; ++i) edge(polygon[i], polygon[i + 1]);
  // An open polygon is closed by the edge from the last point back to the first.
  if (polygon[n - 1] != polygon[0]) edge(polygon[n - 1], polygon[0]);
  // Both parities must be odd. For the square (0,0),(10,0),(10,10),(0,10) and q = (5,5), the edges
  // at x = 10 and x = 0 give left = 1 and right = 1, so q is inside. A crossing exactly at q.x
  // counts on neither side.
  return right % 2 == 1 && left % 2 == 1;
}

std::string FormatStatistic(double v) {
  int decimals = kStatisticDecimals;
  if (std::fabs(v) >= 10.0 && std::isfinite(v)) {
    // Decimals shrink with magnitude: 12 gives 2 - 1 = 1 decimal, and 123.4 gives 2 - 2 = 0.
    // Values below 10, and non-finite ones, keep 2.
    decimals =
        std::max(0, kStatisticDecimals -
                        static_cast<int>(std::trunc(std::log10(std::fabs(v)))));
  }
  return core::FormatFixed(v, kStatisticPrecision, decimals);
}

}  // namespace vornet::density

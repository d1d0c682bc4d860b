// The density stereogram's per-redraw and per-paint work on a cached
// 101 x 101 grid with 10 levels: choosing the levels, tracing them and
// adding the contour lines to the display list (each redraw), and the
// filled bands (each paint: every level traced again, rings nested and
// painted) onto a canvas that draws nothing. The baseline is one pass that
// builds a byte mask of the grid's size at one level, the least any
// tracing of a level has to do.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "density/UConturTarvo.h"
#include "density/contour_levels.h"
#include "density/density_bands.h"
#include "density/density_grid.h"
#include "density/density_plot.h"
#include "document/options.h"
#include "render/canvas.h"
#include "render/chart.h"

namespace vornet::density {
namespace {

using render::PixelBox;
using render::PixelPoint;

class NullCanvas : public render::Canvas {
 public:
  void DrawLine(PixelPoint from, PixelPoint) override { Touch(from); }
  void DrawPolyline(std::span<const PixelPoint> points) override {
    Touch(points.front());
  }
  void DrawPolygon(std::span<const PixelPoint> points) override {
    Touch(points.front());
  }
  void DrawEllipse(const PixelBox& box) override { Touch({box.left, 0}); }
  void DrawRectangle(const PixelBox& box) override { Touch({box.left, 0}); }
  void DrawText(PixelPoint top_left, std::string_view) override {
    Touch(top_left);
  }
  render::TextExtent MeasureText(std::string_view text) const override {
    return {static_cast<int>(text.size()) * font().point_size,
            2 * font().point_size};
  }
  long calls() const { return calls_; }

 private:
  void Touch(PixelPoint p) {
    ++calls_;
    benchmark::DoNotOptimize(p);
  }
  long calls_ = 0;
};

// A "high" quality grid as a cosine-sum density of clustered data looks:
// a strong maximum, two weaker ones, a ridge and a depression, over a
// gently sloping background; nodes from radius 1.1 on carry the outside
// value.
DensityGrid MultiPeakGrid() {
  constexpr int kNodes = 101;
  DensityGrid grid;
  grid.nodes = kNodes;
  grid.half_width = (kNodes - 1) / 2;
  grid.values.assign(kNodes * kNodes, 0.0);
  struct Bump {
    double x, y, height, width;
  };
  const Bump bumps[] = {{0.35, -0.2, 9.0, 0.18},
                        {-0.45, 0.4, 5.0, 0.22},
                        {-0.1, -0.6, 3.5, 0.12},
                        {0.5, 0.55, 2.0, 0.3},
                        {0.0, 0.1, -2.5, 0.15}};
  grid.minimum = 1e308;
  grid.maximum = -1e308;
  const double h = grid.half_width;
  for (int i = 0; i < kNodes; ++i) {
    for (int j = 0; j < kNodes; ++j) {
      const double x = (i - h) / h;
      const double y = (j - h) / h;
      if (std::hypot(x, y) >= kOutsideNodeRadius) {
        grid.at(i, j) = kOutsideNodeValue;
        continue;
      }
      double v = 3.0 + 0.8 * x - 0.5 * y;
      // A ridge along a great-circle band.
      v += 1.5 * std::exp(-std::pow((x + 0.7 * y - 0.2) / 0.1, 2.0));
      for (const Bump& b : bumps) {
        v += b.height *
             std::exp(-(std::pow(x - b.x, 2.0) + std::pow(y - b.y, 2.0)) /
                      (2.0 * b.width * b.width));
      }
      grid.at(i, j) = v;
      grid.minimum = std::min(grid.minimum, v);
      grid.maximum = std::max(grid.maximum, v);
    }
  }
  return grid;
}

const DensityGrid& CachedGrid() {
  static const DensityGrid grid = MultiPeakGrid();
  return grid;
}

// 11 equal intervals: 10 levels.
document::DensityOptions TenLevels() {
  document::DensityOptions options;
  options.intervals = 11;
  options.filled = true;
  return options;
}

render::Chart WideChart() {
  render::Chart chart;
  chart.SetSize(1200, 800);
  return chart;
}

// Baseline: one mask of 4 (nx + 2)(ny + 2) cells built from the grid at
// one level.
void BM_BaselineMaskBuild(benchmark::State& state) {
  const DensityGrid& grid = CachedGrid();
  const int n = grid.nodes;
  const int side = 2 * n + 4;
  std::vector<std::uint8_t> mask;
  const double level = (grid.minimum + grid.maximum) / 2.0;
  for (auto _ : state) {
    mask.assign(static_cast<std::size_t>(side) * side, 2);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (!(grid.at(i, j) > level)) continue;
        const std::size_t r = 2 * i + 2;
        const std::size_t c = 2 * j + 2;
        mask[r * side + c] = mask[r * side + c + 1] = 1;
        mask[(r + 1) * side + c] = mask[(r + 1) * side + c + 1] = 1;
      }
    }
    benchmark::DoNotOptimize(mask.data());
  }
}
BENCHMARK(BM_BaselineMaskBuild)->Unit(benchmark::kMicrosecond);

// One level traced (for scale: the mask plus the walks).
void BM_TraceOneLevel(benchmark::State& state) {
  const DensityGrid& grid = CachedGrid();
  const TDataMatrix matrix = TDataMatrix::Of(grid);
  const double level = (grid.minimum + grid.maximum) / 2.0;
  TContour contour;
  for (auto _ : state) {
    Trace(matrix, contour, level);
    benchmark::DoNotOptimize(contour.rings.data());
    contour.Clear();
  }
}
BENCHMARK(BM_TraceOneLevel)->Unit(benchmark::kMicrosecond);

// The redraw: levels, tracing and the display list (target < 10 ms).
void BM_ContourRedraw(benchmark::State& state) {
  const DensityGrid& grid = CachedGrid();
  const document::DensityOptions options = TenLevels();
  render::Chart chart = WideChart();
  for (auto _ : state) {
    chart.Clear();
    const LevelSet levels = ChooseContourLevels(grid, options);
    DrawDensityContours(chart, grid, levels, options, false);
    benchmark::DoNotOptimize(chart.items().data());
    state.counters["levels"] = levels.count;
    state.counters["items"] = static_cast<double>(chart.items().size());
  }
}
BENCHMARK(BM_ContourRedraw)->Unit(benchmark::kMicrosecond);

// The paint of the filled bands (target < 30 ms).
void BM_FilledBandsPaint(benchmark::State& state) {
  const DensityGrid& grid = CachedGrid();
  const document::DensityOptions options = TenLevels();
  const LevelSet levels = ChooseContourLevels(grid, options);
  const render::Chart chart = WideChart();
  for (auto _ : state) {
    NullCanvas canvas;
    PaintDensityBands(chart, canvas, grid, levels, options);
    state.counters["polygons"] = static_cast<double>(canvas.calls() - 1);
  }
}
BENCHMARK(BM_FilledBandsPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornet::density

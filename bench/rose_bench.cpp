// One rose diagram paint of 10,000 items with the strongest smoothing
// ("G. s. smoothed v. strong": counting, 360 window sums, the 360 x 360
// von Mises sum, legend, grids and the polygon) onto a recording canvas,
// against plain counting of the same items into 36 classes, the cheapest
// rose, measured in the same run.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "density/rose_count.h"
#include "density/rose_paint.h"
#include "document/options.h"
#include "render/chart.h"
#include "render/recording_canvas.h"

namespace vornet::density {
namespace {

constexpr int kItems = 10000;

std::vector<RoseItem> MakeItems() {
  std::mt19937 rng(20260514);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> dip(0.0, 90.0);
  std::vector<RoseItem> items(kItems);
  for (int i = 0; i < kItems; ++i) {
    items[i].planar = i % 2 == 0;
    items[i].direction = {azimuth(rng),
                          items[i].planar ? dip(rng) : 90.0 + dip(rng)};
  }
  return items;
}

void BM_CountRosePlain(benchmark::State& state) {
  const std::vector<RoseItem> items = MakeItems();
  const document::RoseOptions options;
  for (auto _ : state) {
    RoseBins bins = CountRose(items, options, false);
    benchmark::DoNotOptimize(bins.values.data());
  }
}
BENCHMARK(BM_CountRosePlain)->Unit(benchmark::kMicrosecond);

void BM_PaintRoseSmoothedVeryStrong(benchmark::State& state) {
  const std::vector<RoseItem> items = MakeItems();
  RoseScene scene;
  scene.items = items;
  scene.options.rose1 = false;
  scene.options.rose2 = true;
  scene.options.glide_sec = kRoseGlideSmoothedVeryStrong;
  scene.options.ang_grid_style = 1;
  scene.options.rad_grid_style = 1;
  scene.options.inner_circle = 1;
  scene.row_count = kItems;
  render::Chart chart;
  render::RecordingCanvas canvas;
  for (auto _ : state) {
    RoseBins bins = PaintRose(chart, canvas, scene);
    benchmark::DoNotOptimize(bins.values.data());
    canvas.ClearCalls();
  }
}
BENCHMARK(BM_PaintRoseSmoothedVeryStrong)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornet::density

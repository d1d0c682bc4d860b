// One stereogram redraw of 100,000 items (marks only): the display list
// and the paint overlay onto a canvas that draws nothing, so that the
// figures are the engine's own cost; and one net redraw on a tilted axis
// with the 2-degree grid, the step repeated while the user turns the net.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/projection.h"
#include "render/canvas.h"
#include "render/chart.h"
#include "render/diagram_options.h"
#include "render/net.h"
#include "render/plot_item.h"
#include "render/stereogram.h"
#include "render/stereogram_view.h"

namespace vornet::render {
namespace {

// Keeps the call from being optimised away and counts the work.
class NullCanvas : public Canvas {
 public:
  // Each draw call counts once through Touch and keeps only one point live, so the canvas costs
  // almost nothing next to the engine.
  void DrawLine(PixelPoint from, PixelPoint) override { Touch(from); }
  // Touches the first point only, so it expects spans with at least one point.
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
  // Width is characters times point size and height is twice the point size, e.g. 5 characters at
  // 10 points give 50 by 20, so layout gets nonzero extents without a real font.
  TextExtent MeasureText(std::string_view text) const override {
    return {static_cast<int>(text.size()) * font().point_size,
            2 * font().point_size};
  }
  // Draw calls made on this canvas since it was constructed.
  long calls() const { return calls_; }

 private:
  void Touch(PixelPoint p) {
    ++calls_;
    benchmark::DoNotOptimize(p);
  }
  long calls_ = 0;
};

// The fixed seed gives the same items on every run: odd indices are planar with a second angle of
// 0 to 90, and even ones are linear with 90 to 180.
std::vector<PlotItem> MakeItems(int count) {
  std::mt19937 rng(20260514);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> dip(0.0, 90.0);
  std::vector<PlotItem> items(count);
  for (int i = 0; i < count; ++i) {
    PlotItem& item = items[i];
    item.planar = i % 2 == 1;
    item.mark = DefaultMark();
    item.mark.symbol = item.planar ? 3 : 6;
    item.mark.item_type = item.planar ? 1 : 0;
    item.direction = {azimuth(rng), item.planar ? dip(rng) : 90.0 + dip(rng)};
  }
  return items;
}

void BM_StereogramMarks(benchmark::State& state) {
  const std::vector<PlotItem> items = MakeItems(100000);
  StereogramScene scene;
  scene.items = items;
  // The argument is a Hemisphere value, registered below as kLower and kUpperLower.
  scene.hemisphere = static_cast<core::Hemisphere>(state.range(0));
  Chart chart;
  chart.SetSize(1200, 800);
  for (auto _ : state) {
    // A fresh canvas each iteration, so the call count is that of one redraw.
    NullCanvas canvas;
    const StereogramOutcome outcome = DrawStereogram(scene, chart, canvas);
    benchmark::DoNotOptimize(outcome.legend.data());
    // Overwritten on every iteration; the last redraw's count is reported.
    state.counters["canvas_calls"] = static_cast<double>(canvas.calls());
  }
}
BENCHMARK(BM_StereogramMarks)
    ->Arg(static_cast<int>(core::Hemisphere::kLower))
    ->Arg(static_cast<int>(core::Hemisphere::kUpperLower))
    ->Unit(benchmark::kMillisecond);

void BM_NetRedraw(benchmark::State& state) {
  DiagramOptions options;
  options.grid_style = kGrid2Deg;
  Chart chart;
  chart.SetSize(1200, 800);
  // Arg 1 times the redraw with export rendering on, Arg 0 with it off.
  chart.set_export_rendering(state.range(0) != 0);
  for (auto _ : state) {
    RedrawNet(chart, core::Projection::kEqualArea, options, {30.0, 60.0});
    benchmark::DoNotOptimize(chart.items().data());
  }
  state.counters["items"] = static_cast<double>(chart.items().size());
}
BENCHMARK(BM_NetRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NetReplay(benchmark::State& state) {
  DiagramOptions options;
  options.grid_style = kGrid2Deg;
  Chart chart;
  chart.SetSize(1200, 800);
  // Built once before the loop, so the loop times only replaying the stored chart, not building it
  // as BM_NetRedraw does.
  DrawNet(chart, core::Projection::kEqualArea, options, {30.0, 60.0});
  for (auto _ : state) {
    NullCanvas canvas;
    chart.Replay(canvas);
    benchmark::DoNotOptimize(canvas.calls());
  }
}
BENCHMARK(BM_NetReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::render

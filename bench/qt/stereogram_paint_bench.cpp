// A stereogram of 100,000 items (marks only) painted into a 1200 x 800
// image through the engine (display list, replay and paint overlay on a
// QPainter canvas), against a baseline that draws as many small
// antialiased ellipses with QPainter directly at the same positions.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <random>
#include <vector>

#include "core/projection.h"
#include "core/spherical.h"
#include "qtcanvas/painter_canvas.h"
#include "render/chart.h"
#include "render/mark.h"
#include "render/plot_item.h"
#include "render/stereogram_view.h"

namespace vornet::render {
namespace {

constexpr int kItems = 100000;
constexpr int kWidth = 1200;
constexpr int kHeight = 800;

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

void BM_BaselineQPainterEllipses(benchmark::State& state) {
  const std::vector<PlotItem> items = MakeItems(kItems);
  Chart chart;
  chart.SetSize(kWidth, kHeight);
  std::vector<QRectF> boxes;
  boxes.reserve(items.size());
  for (const PlotItem& item : items) {
    // The lower-hemisphere end of the axis, as the marks pass shows it.
    const core::Direction d = item.direction.rho < 90.0
                                  ? core::OppositeDirection(item.direction)
                                  : item.direction;
    const PixelPoint p = chart.ChartToPixel(
        d.phi,
        core::ProjectedRadiusDeg(core::Projection::kEqualAngle, 180 - d.rho));
    boxes.emplace_back(p.x - 3.0, p.y - 3.0, 7.0, 7.0);
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    for (const QRectF& box : boxes) painter.drawEllipse(box);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_BaselineQPainterEllipses)->Unit(benchmark::kMillisecond);

void BM_StereogramIntoImage(benchmark::State& state) {
  const std::vector<PlotItem> items = MakeItems(kItems);
  StereogramScene scene;
  scene.items = items;
  Chart chart;
  chart.SetSize(kWidth, kHeight);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    {
      qtcanvas::PainterCanvas canvas(painter);
      const StereogramOutcome outcome = DrawStereogram(scene, chart, canvas);
      benchmark::DoNotOptimize(outcome.legend.data());
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_StereogramIntoImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::render

int main(int argc, char** argv) {
  // Text needs the application object; no window is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

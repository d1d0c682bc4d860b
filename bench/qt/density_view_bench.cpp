// The density view of a project window with 100,000 items (Clar planes and
// lines in three clusters), quality "high" (101 x 101 nodes), cosine sums,
// driven offscreen through the real window:
//   - an option change that forces a new grid (the cosine exponent, by the
//     frame's path after its options dialog is accepted: new settings,
//     grid discarded, window redrawn) until the chart has painted, between
//     two even exponents (summed through moments) and two odd ones (summed
//     item by item), also with a paint pending as the redraw starts and
//     seen through grab();
//   - a plain repaint of the chart, and an expose after a resize, both
//     without recomputation;
// against the engine alone on the same project in the same run: the grid
// (ComputeGrid on collected items), the recompute rule with the item
// collection (ComputeDensityGrid), and a redraw and paint of the view into
// a QImage of the chart's size. The gaps between these show what the
// window adds on top of the engine.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/chart_widget.h"
#include "app/density_options_dialog.h"
#include "app/progress_win.h"
#include "app/scripted_prompter.h"
#include "clustered_data.h"
#include "density/density_computation.h"
#include "density/density_view.h"
#include "document/options.h"
#include "qtcanvas/painter_canvas.h"

namespace vornet::app {
namespace {

constexpr int kItems = 100000;
constexpr int kHighQuality = 2;  // "high": 101 nodes a side
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 800;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// One shown project window with the data loaded and the density view at
// quality "high", cosine sums, as the frame sets it up; built once for
// every benchmark of the run (loading 100,000 rows takes a while).
struct WindowUnderTest {
  QTemporaryDir temp;
  document::Settings settings;
  ScriptedPrompter prompter;
  TProgressWin progress;
  TDensityOpionsDlg density_dialog;
  PaintCounter counter;
  std::unique_ptr<TVNTChild> child;
  ChartWidget* chart = nullptr;
  std::string error;  // set when the setup failed

  WindowUnderTest() {
    settings.density.cosine_sums = true;
    settings.density.cosine_exp = "20";
    settings.density.quality = kHighQuality;
    ChildServices services;
    services.settings = &settings;
    services.prompter = &prompter;
    services.progress = &progress;
    services.undo_directory =
        std::filesystem::path(temp.path().toStdString()) / "undo";
    services.density_options = &density_dialog;
    child = std::make_unique<TVNTChild>(services);
    child->resize(kWindowWidth, kWindowHeight);
    child->show();
    QApplication::processEvents();

    const std::string file = WriteClusteredData(
        (std::filesystem::path(temp.path().toStdString()) / "clusters.txt")
            .string(),
        kItems);
    if (child->LoadFile(QString::fromStdString(file)) !=
            TVNTChild::LoadOutcome::kLoaded ||
        child->project().table.row_count() != kItems ||
        !prompter.prompts.empty()) {
      error = "the generated data did not load as 100,000 rows";
      return;
    }
    child->ExecuteCommand(QStringLiteral("DensityStereoData1"));
    chart = child->findChild<ChartWidget*>(QStringLiteral("PolChart"));
    if (chart == nullptr || !child->last_density_outcome().usable) {
      error = "the density view did not come up";
      return;
    }
    chart->installEventFilter(&counter);
    QApplication::processEvents();
  }

  // Runs the event loop until the chart has been painted after `paints`
  // paints; false after 10 s without one.
  bool WaitForPaint(int paints) {
    QElapsedTimer timer;
    timer.start();
    while (counter.paints == paints) {
      if (timer.elapsed() > 10000) return false;
      QApplication::processEvents();
    }
    return true;
  }

  // The engine's view of the window's current state.
  density::DensityView View() const {
    density::DensityView view;
    view.projection = child->project().projection;
    view.hemisphere = density::DensityHemisphere(child->project().hemisphere);
    view.angle_offset = child->net_view().angle_offset;
    return view;
  }
};

std::unique_ptr<WindowUnderTest>& WindowSlot() {
  static std::unique_ptr<WindowUnderTest> window;
  return window;
}

WindowUnderTest& Window() {
  if (!WindowSlot()) WindowSlot() = std::make_unique<WindowUnderTest>();
  return *WindowSlot();
}

bool Ready(benchmark::State& state) {
  if (Window().error.empty()) return true;
  state.SkipWithError(Window().error.c_str());
  return false;
}

void SetChartCounters(benchmark::State& state) {
  state.counters["chart_w"] = Window().chart->width();
  state.counters["chart_h"] = Window().chart->height();
}

// The machine is shared: with --benchmark_repetitions the fastest run is
// the least disturbed one.
double MinOf(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// The cosine exponent a run switches between, from the benchmark's two
// arguments: even exponents (the default 20) are summed through moments,
// odd ones item by item at every node, so the two pairs show both costs.
class ExponentToggle {
 public:
  explicit ExponentToggle(const benchmark::State& state)
      : first_(std::to_string(state.range(0))),
        second_(std::to_string(state.range(1))) {}
  const std::string& Next() {
    use_first_ = !use_first_;
    return use_first_ ? first_ : second_;
  }

 private:
  std::string first_;
  std::string second_;
  bool use_first_ = false;
};

// --- Baselines: the engine alone on the same project ------------------------

void BM_EngineComputeGrid(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  const density::DensityItemsResult items = density::CollectDensityItems(
      w.child->project(), density::DensityMode::kPlain, 0);
  density::DensityParameters parameters =
      density::ParametersOf(w.settings.density);
  const density::DensityView view = w.View();
  ExponentToggle exponents(state);
  for (auto _ : state) {
    parameters.cosine_exp = std::stoi(exponents.Next());
    density::GridComputation result = density::ComputeGrid(
        items.items, density::DensityMode::kPlain, parameters, view);
    benchmark::DoNotOptimize(result.grid.maximum);
  }
  state.counters["nodes"] = parameters.nodes * parameters.nodes;
}
BENCHMARK(BM_EngineComputeGrid)
    ->ComputeStatistics("min", MinOf)
    ->Args({30, 20})
    ->Args({21, 23})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Decoding the 100,000 rows into density items, the part of a
// recomputation before the grid.
void BM_EngineCollectItems(benchmark::State& state) {
  if (!Ready(state)) return;
  const document::Project& project = Window().child->project();
  for (auto _ : state) {
    const density::DensityItemsResult items =
        density::CollectDensityItems(project, density::DensityMode::kPlain, 0);
    benchmark::DoNotOptimize(items.items.directions.data());
  }
}
BENCHMARK(BM_EngineCollectItems)
    ->ComputeStatistics("min", MinOf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The recompute rule with the collection of 100,000 rows from the table.
void BM_EngineComputeDensityGrid(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  document::Project project = w.child->project();
  density::DensityWindow window;
  document::DensityOptions options = w.settings.density;
  const density::DensityView view = w.View();
  ExponentToggle exponents(state);
  for (auto _ : state) {
    options.cosine_exp = exponents.Next();
    const density::DensityOutcome outcome = density::ComputeDensityGrid(
        project, window, options, /*options_changed_taken=*/true, view);
    benchmark::DoNotOptimize(outcome.usable);
  }
}
BENCHMARK(BM_EngineComputeDensityGrid)
    ->ComputeStatistics("min", MinOf)
    ->Args({30, 20})
    ->Args({21, 23})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The engine's redraw (levels and contour lines of a stored grid) and one
// paint of the view into an image of the chart's size: what every paint
// of the window runs, without the widget.
void BM_EngineRedrawAndPaintImage(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  document::Project project = w.child->project();
  density::DensityWindow window = w.child->density_window();
  const int width = w.chart->width();
  const int height = w.chart->height();
  render::Chart chart;
  chart.set_angle_offset(w.child->net_view().angle_offset);
  QImage image(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.SetSize(width, height);
    {
      qtcanvas::PainterCanvas canvas(painter);
      density::DensityRedrawRequest request;
      request.options = w.settings.density;
      const density::DensityRedraw redraw =
          density::RedrawDensityView(chart, project, window, request);
      const density::DensityOverlayScene overlay = density::DensityOverlayOf(
          project, window, redraw, w.settings.density, w.settings.diagram,
          /*valid_sets=*/0);
      density::PaintDensityView(chart, canvas, overlay, project.density_stale,
                                w.settings.diagram);
      benchmark::DoNotOptimize(redraw.grid.recomputed);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_EngineRedrawAndPaintImage)
    ->ComputeStatistics("min", MinOf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// --- The window -------------------------------------------------------------

// The frame's path after its density options dialog was accepted with a
// new cosine exponent, until the chart has painted the new diagram.
void BM_WindowOptionChangeUntilPainted(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  int recomputed = 0;
  int nested = 0;
  ExponentToggle exponents(state);
  for (auto _ : state) {
    w.settings.density.cosine_exp = exponents.Next();
    w.child->DiscardDensityGrid();
    const int before = w.counter.paints;
    w.child->RedrawDiagram();
    nested += w.counter.paints - before;
    if (w.child->last_density_outcome().recomputed) ++recomputed;
    // The redraw ends by setting the new drawing, which schedules a
    // paint; the event loop delivers it.
    const int paints = w.counter.paints;
    if (!w.WaitForPaint(paints)) {
      state.SkipWithError("the chart was not painted");
      return;
    }
  }
  if (recomputed != state.iterations()) {
    state.SkipWithError("a redraw did not compute its grid again");
  }
  state.counters["nested_paints"] =
      benchmark::Counter(nested, benchmark::Counter::kAvgIterations);
  SetChartCounters(state);
}
BENCHMARK(BM_WindowOptionChangeUntilPainted)
    ->ComputeStatistics("min", MinOf)
    ->Args({30, 20})
    ->Args({21, 23})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same path when the chart has a paint pending as the redraw starts,
// as it has when the closing options dialog uncovers it on a desktop: the
// progress window lets events through while the grid is computed.
void BM_WindowOptionChangeWithPendingExpose(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  // Paints delivered while the redraw ran, that is while the grid was
  // thrown away: each of them computes a grid of its own.
  int nested = 0;
  ExponentToggle exponents(state);
  for (auto _ : state) {
    w.settings.density.cosine_exp = exponents.Next();
    w.chart->update();  // the expose
    w.child->DiscardDensityGrid();
    const int before = w.counter.paints;
    w.child->RedrawDiagram();
    const int paints = w.counter.paints;
    nested += paints - before;
    if (!w.WaitForPaint(paints)) {
      state.SkipWithError("the chart was not painted");
      return;
    }
  }
  state.counters["nested_paints"] =
      benchmark::Counter(nested, benchmark::Counter::kAvgIterations);
  SetChartCounters(state);
}
BENCHMARK(BM_WindowOptionChangeWithPendingExpose)
    ->ComputeStatistics("min", MinOf)
    ->Args({30, 20})
    ->Args({21, 23})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same change seen as a whole picture: grab() renders the window's
// chart into a pixmap (what a screenshot or an export of it would do).
void BM_WindowOptionChangeGrab(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  int nested = 0;
  ExponentToggle exponents(state);
  for (auto _ : state) {
    w.settings.density.cosine_exp = exponents.Next();
    w.child->DiscardDensityGrid();
    const int before = w.counter.paints;
    w.child->RedrawDiagram();
    nested += w.counter.paints - before;
    const QPixmap pixmap = w.chart->grab();
    benchmark::DoNotOptimize(pixmap.cacheKey());
  }
  QApplication::processEvents();
  state.counters["nested_paints"] =
      benchmark::Counter(nested, benchmark::Counter::kAvgIterations);
  SetChartCounters(state);
}
BENCHMARK(BM_WindowOptionChangeGrab)
    ->ComputeStatistics("min", MinOf)
    ->Args({30, 20})
    ->Args({21, 23})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A repaint of the chart (an expose): the stored grid is drawn again.
void BM_WindowRepaint(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  QApplication::processEvents();
  const int paints = w.counter.paints;
  for (auto _ : state) {
    w.chart->repaint();
  }
  if (w.counter.paints - paints != state.iterations()) {
    state.SkipWithError("repaint() did not paint the chart");
  }
  SetChartCounters(state);
}
BENCHMARK(BM_WindowRepaint)
    ->ComputeStatistics("min", MinOf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A resize of the window between two sizes and the paint that follows.
void BM_WindowResizeRepaint(benchmark::State& state) {
  if (!Ready(state)) return;
  WindowUnderTest& w = Window();
  bool wide = false;
  for (auto _ : state) {
    const int paints = w.counter.paints;
    wide = !wide;
    w.child->resize(wide ? kWindowWidth + 80 : kWindowWidth,
                    wide ? kWindowHeight + 60 : kWindowHeight);
    if (!w.WaitForPaint(paints)) {
      state.SkipWithError("the chart was not painted");
      return;
    }
  }
  w.child->resize(kWindowWidth, kWindowHeight);
  QApplication::processEvents();
  SetChartCounters(state);
}
BENCHMARK(BM_WindowResizeRepaint)
    ->ComputeStatistics("min", MinOf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// Closes the window (and removes its temporary folder) while the
// application object still exists.
void CloseWindowUnderTest() { WindowSlot().reset(); }

}  // namespace vornet::app

int main(int argc, char** argv) {
  // Widgets need the application object; the windows are offscreen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  vornet::app::CloseWindowUnderTest();
  benchmark::Shutdown();
  return 0;
}

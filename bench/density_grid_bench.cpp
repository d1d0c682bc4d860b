// One density grid at "high" quality (101 x 101 nodes) over 2,000 axial
// items by small-circle counting (a pass over every item per node), on 1,
// 2 and all threads: the 1-thread run is the baseline of the thread-pool
// speed-up. And the reuse of a stored grid
// by the recompute rule against the computation it saves.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "density/density_computation.h"
#include "density/density_grid.h"
#include "density/density_kernel.h"
#include "document/options.h"
#include "document/project.h"
#include "document/table.h"

namespace vornet::density {
namespace {

DensityItems MakeItems(int count) {
  std::mt19937 rng(20260611);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> pole_distance(0.0, 180.0);
  DensityItems items;
  items.axial = true;
  for (int k = 0; k < count; ++k) {
    items.directions.push_back({azimuth(rng), pole_distance(rng)});
  }
  return items;
}

void BM_HighGridThreads(benchmark::State& state) {
  const DensityItems items = MakeItems(2000);
  DensityParameters parameters;
  parameters.method = document::DensityMethod::kCircleCount;
  parameters.nodes = 101;
  const DensityView view;
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GridComputation result = ComputeGrid(items, DensityMode::kPlain,
                                         parameters, view, nullptr, threads);
    benchmark::DoNotOptimize(result.grid.maximum);
  }
  state.counters["nodes"] = 101.0 * 101.0;
}
// 0: every core.
BENCHMARK(BM_HighGridThreads)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

document::Project MakeProject(int rows) {
  std::mt19937 rng(20260612);
  std::uniform_int_distribution<int> azimuth(0, 359);
  std::uniform_int_distribution<int> dip(0, 90);
  document::Project project;
  for (int k = 0; k < rows; ++k) {
    const int row = project.table.AppendRow();
    project.table.SetCell(row, document::Table::kRecordColumn, "N=C");
    project.table.SetCell(row, document::Table::kFirstAngleColumn,
                          std::to_string(azimuth(rng)) + ".00");
    project.table.SetCell(row, document::Table::kSecondAngleColumn,
                          std::to_string(dip(rng)) + ".00");
    project.table.SetCell(row, document::Table::kTypeColumn, "Planar");
  }
  return project;
}

// A redraw of the density view whose grid must be computed (stale) and
// one that reuses it: the recompute rule's saving.
void BM_DensityRedrawGrid(benchmark::State& state) {
  document::Project project = MakeProject(2000);
  DensityWindow window;
  document::DensityOptions options;
  options.quality = 1;  // 51 nodes
  const bool stale = state.range(0) != 0;
  ComputeDensityGrid(project, window, options, false, DensityView());
  for (auto _ : state) {
    project.density_stale = stale;
    const DensityOutcome outcome =
        ComputeDensityGrid(project, window, options, false, DensityView());
    benchmark::DoNotOptimize(outcome.usable);
  }
}
BENCHMARK(BM_DensityRedrawGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace vornet::density

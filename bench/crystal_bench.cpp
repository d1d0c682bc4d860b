// "Add orientation data" over an EBSD-sized map: the <1 0 0> directions of
// a cubic phase (three Laue equivalents) for 1,000,000 orientations, into
// a project's table through AddEntry, in Clar notation (3,000,000 items)
// and in azimuth/pole-distance notation (6,000,000 items, each direction
// and its opposite). Baselines: the items alone without a table, and
// appending the same number of fixed rows with AppendItemRow.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "crystal/euler_data.h"
#include "document/item_entry.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::crystal {
namespace {

constexpr int kOrientations = 1000000;

std::vector<OrientationRow> Rows(int count) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> turn(0.0, 360.0), tilt(0.0, 180.0);
  std::vector<OrientationRow> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Two decimals, as the Euler list shows binary EBSD angles.
    auto two = [](double x) { return std::round(x * 100.0) / 100.0; };
    rows[static_cast<std::size_t>(i)] = {
        i + 1, 1, {two(turn(rng)), two(tilt(rng)), two(turn(rng))}, false};
  }
  return rows;
}

TStructure Iron() {
  TStructure p;
  p.name = "Iron";
  p.a = p.b = p.c = 0.2866;
  p.laue_group = 11;
  ComputeReciprocal(p);
  return p;
}

OrientationRequest Hundred() {
  OrientationRequest r;
  r.indices = {1, 0, 0};
  r.phase_index = 0;
  return r;
}

document::EbsdOptions Options() {
  document::EbsdOptions o;
  o.ebsd_comment = true;
  return o;
}

void BM_EntriesOnly(benchmark::State& state) {
  const std::vector<OrientationRow> rows = Rows(kOrientations);
  const TStructure iron = Iron();
  for (auto _ : state) {
    std::size_t count = 0;
    ForEachOrientationEntry(iron, 1, rows, Hundred(), Options(),
                            core::Notation::kClar, render::DefaultMark(),
                            [&count](const document::ItemEntry& e) {
                              count += e.first_text.size();
                            });
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * 3 * kOrientations);
}
BENCHMARK(BM_EntriesOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

void AddInto(benchmark::State& state, core::Notation notation, int per_row) {
  const std::vector<OrientationRow> rows = Rows(kOrientations);
  const std::vector<TStructure> phases = {Iron()};
  for (auto _ : state) {
    state.PauseTiming();
    document::Project project;
    project.max_undo = 0;  // no snapshot file in the measurement
    project.NotationExecute(notation);
    state.ResumeTiming();
    const AddOrientationResult r = AddOrientationData(
        project, phases, rows, Hundred(), Options(), nullptr);
    benchmark::DoNotOptimize(r.added);
    state.PauseTiming();
    { document::Project gone = std::move(project); }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * per_row * kOrientations);
}

void BM_AddOrientationDataClar(benchmark::State& state) {
  AddInto(state, core::Notation::kClar, 3);
}
BENCHMARK(BM_AddOrientationDataClar)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_AddOrientationDataPoleDistance(benchmark::State& state) {
  AddInto(state, core::Notation::kPoleDistance, 6);
}
BENCHMARK(BM_AddOrientationDataPoleDistance)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The floor: appending 3,000,000 rows of one fixed entry.
void BM_BaselineAppendItemRows(benchmark::State& state) {
  document::ItemEntry entry;
  entry.first_text = "123.456789012";
  entry.second_text = "45.678901234";
  entry.comment = "<1 0 0> Iron; No. 123456:";
  entry.mark = render::DefaultMark();
  for (auto _ : state) {
    document::Table table;
    for (int i = 0; i < 3 * kOrientations; ++i) {
      document::AppendItemRow(table, entry);
    }
    benchmark::DoNotOptimize(table.row_count());
  }
  state.SetItemsProcessed(state.iterations() * 3 * kOrientations);
}
BENCHMARK(BM_BaselineAppendItemRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace vornet::crystal

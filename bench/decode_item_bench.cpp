// Decoding every row of a table, as one redraw does, against a baseline
// that only reads the two angle cells as numbers.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/number_text.h"
#include "core/projection.h"
#include "document/decode_item.h"
#include "document/item_entry.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::document {
namespace {

// The fixed seed gives every run the same table. One entry is reused for each row, so only the two
// angle texts and the type change; std::to_string writes six decimals, e.g. "123.456789". Even i
// gives a linear row and odd i a planar one, so the rows alternate starting with linear.
Table MakeTable(int rows) {
  std::mt19937 rng(20261212);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> dip(0.0, 90.0);
  Table table;
  ItemEntry entry;
  entry.mark = render::DefaultMark();
  entry.comment = "measured at site 4";
  for (int i = 0; i < rows; ++i) {
    entry.first_text = std::to_string(azimuth(rng));
    entry.second_text = std::to_string(dip(rng));
    entry.type = i % 2 ? core::ItemType::kPlanar : core::ItemType::kLinear;
    AppendItemRow(table, entry);
  }
  return table;
}

constexpr int kRows = 1000000;

// Rows are numbered from 1 to kRows. A cell that does not parse adds 0 through value_or instead of
// ending the loop. The sum goes to DoNotOptimize so the reads are not dropped as unused.
void BM_BaselineParseAngleCells(benchmark::State& state) {
  const Table table = MakeTable(kRows);
  for (auto _ : state) {
    double sum = 0.0;
    for (int row = 1; row <= kRows; ++row) {
      sum += core::ParseCellNumber(table.Cell(row, 2)).value_or(0.0);
      sum += core::ParseCellNumber(table.Cell(row, 3)).value_or(0.0);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BaselineParseAngleCells)->Unit(benchmark::kMillisecond);

void BM_DecodeItemAllRows(benchmark::State& state) {
  const Table table = MakeTable(kRows);
  // The default mark is fetched once, outside the timed loop, so each row pays only for DecodeItem
  // itself.
  const render::Mark defaults = render::DefaultMark();
  for (auto _ : state) {
    double sum = 0.0;
    for (int row = 1; row <= kRows; ++row) {
      // Summing the radius of every decoded item keeps each DecodeItem call live under the
      // optimiser.
      sum +=
          DecodeItem(table, row, core::Projection::kEqualArea, defaults).radius;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DecodeItemAllRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::document

// Reading a text data file of 1,000,000 Clar lines with comments, against a
// baseline in the same run that only splits the lines and parses their two
// numbers. The read benchmark also reports the heap bytes the loaded
// project holds per row (every allocation counted through operator new).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "document/item_entry.h"
#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/data_line.h"
#include "io/text_data_file.h"
#include "render/mark.h"

namespace {

std::atomic<long long> g_live_bytes{0};

}  // namespace

// Heap accounting for the bytes-per-row figure: the usable size of every
// block, so that allocator rounding counts as the memory it costs. Kept
// out of line: inlined, the compiler pairs `new` expressions with the
// free() inside and warns of a mismatch that is none.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  g_live_bytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                         std::memory_order_relaxed);
  return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  g_live_bytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                         std::memory_order_relaxed);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace vornet::io {
namespace {

constexpr int kLines = 1000000;

// Clar lines as people type them: dip direction, dip, type, comment.
const std::string& GeneratedFile() {
  static const std::string* const text = [] {
    auto* out = new std::string();
    out->reserve(static_cast<std::size_t>(kLines) * 40);
    char line[96];
    unsigned state = 20261212u;
    for (int i = 0; i < kLines; ++i) {
      state = state * 1664525u + 1013904223u;
      const double azimuth = (state >> 8) % 36000 / 100.0;
      const double dip = (state >> 4) % 9000 / 100.0;
      const int length = std::snprintf(
          line, sizeof line, "%.2f %.2f %c station %d fault set %d\r\n",
          azimuth, dip, (i & 1) ? 'P' : 'L', i, i % 7);
      out->append(line, static_cast<std::size_t>(length));
    }
    return out;
  }();
  return *text;
}

void BM_BaselineSplitAndParseNumbers(benchmark::State& state) {
  const std::string& text = GeneratedFile();
  for (auto _ : state) {
    double sum = 0.0;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string_view line(text.data() + start, end - start);
      const std::size_t space = line.find(' ');
      double a = 0.0;
      double b = 0.0;
      std::from_chars(line.data(), line.data() + space, a);
      const std::size_t second_end = line.find(' ', space + 1);
      std::from_chars(line.data() + space + 1, line.data() + second_end, b);
      sum += a + b;
      start = end + 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_BaselineSplitAndParseNumbers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The two steps of reading a data line, for the breakdown: cutting it
// into items, and Add on the entry it gives.
void BM_ParseDataLinesOnly(benchmark::State& state) {
  const std::string& text = GeneratedFile();
  for (auto _ : state) {
    std::size_t start = 0;
    int parsed = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      parsed += ParseDataLine(std::string_view(text).substr(start, end - start))
                    .has_value();
      start = end + 1;
    }
    benchmark::DoNotOptimize(parsed);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ParseDataLinesOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AppendItemRowOnly(benchmark::State& state) {
  document::ItemEntry entry;
  entry.first_text = "123.45";
  entry.second_text = "67.89";
  entry.type = core::ItemType::kPlanar;
  entry.comment = "station 123456 fault set 3";
  entry.mark = render::DefaultMark();
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<document::Table> table;
    table.emplace();
    state.ResumeTiming();
    for (int i = 0; i < kLines; ++i) {
      benchmark::DoNotOptimize(document::AppendItemRow(*table, entry).row);
    }
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_AppendItemRowOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadTextDataFile(benchmark::State& state) {
  const std::string& text = GeneratedFile();
  const render::Mark default_mark = render::DefaultMark();
  double bytes_per_row = 0.0;
  // On the heap: an optional<Project> re-emplaced in the loop draws a
  // false "may be used uninitialized" from GCC.
  std::unique_ptr<document::Project> project;
  for (auto _ : state) {
    state.PauseTiming();
    project.reset();
    project = std::make_unique<document::Project>();
    state.ResumeTiming();
    const long long before = g_live_bytes.load();
    ReadTextDataBytes(*project, text, document::Preferences{}, default_mark);
    const long long after = g_live_bytes.load();
    bytes_per_row = static_cast<double>(after - before) /
                    static_cast<double>(project->table.row_count());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["bytes_per_row"] = bytes_per_row;
}
BENCHMARK(BM_ReadTextDataFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vornet::io

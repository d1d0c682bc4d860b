// Undo snapshots of a large table. Figures are read as ratios against
// baselines in the same run: the same bytes built by a plain loop over the
// cells (no character conversion), and that loop plus an ordinary file
// write (no temporary file, no rename).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "document/project.h"
#include "document/table.h"
#include "document/undo.h"

namespace vornet::document {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 100000;

// Rows shaped like typed items: a record with a mark text, padded angles,
// a short comment; one extra column.
Table MakeTable(int rows) {
  std::mt19937 rng(20261212);
  std::uniform_int_distribution<int> angle(0, 35999);
  Table table;
  table.AddExtraColumn({"Rock", "granite;gneiss;schist", false, 100});
  for (int i = 0; i < rows; ++i) {
    const int row = table.AppendRow();
    char text[16];
    const int a = angle(rng);
    std::snprintf(text, sizeof text, "%6.2f", a / 100.0);
    table.SetCell(row, Table::kRecordColumn,
                  "N=C,M=030000000000FF00000000FF0A0100000000000000000000000000"
                  "00000000");
    table.SetCell(row, Table::kFirstAngleColumn, text);
    std::snprintf(text, sizeof text, "%6.2f", (a % 9000) / 100.0);
    table.SetCell(row, Table::kSecondAngleColumn, text);
    table.SetCell(row, Table::kTypeColumn, i % 2 ? "Linear" : "Planar");
    table.SetCell(row, Table::kMarkColumn, "3:");
    table.SetCell(row, Table::kCommentColumn,
                  "outcrop " + std::to_string(i % 977));
    table.SetCell(row, 7, i % 3 ? "gneiss" : "granite");
  }
  return table;
}

fs::path BenchDirectory() {
  const fs::path dir =
      fs::temp_directory_path() /
      ("vornet_undo_bench_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  return dir;
}

void AppendInt(std::string& out, std::int32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);  // little-endian hosts only: a baseline
  out.append(bytes, 4);
}

// The snapshot bytes of an unsorted ASCII table, by the shortest route.
std::string PlainLoop(const Table& table) {
  std::string out;
  out.reserve(static_cast<std::size_t>(table.row_count()) * 140);
  out += "VornetUnDoAll\r\n";
  AppendInt(out, -1);
  AppendInt(out, 0);
  AppendInt(out, table.column_count());
  AppendInt(out, table.row_count());
  for (int row = 1; row <= table.row_count(); ++row) {
    for (const int column : {0, 2, 3, 4, 5, 6}) {
      out += table.Cell(row, column);
      out += "\r\n";
    }
  }
  for (int column = 7; column <= table.column_count(); ++column) {
    const ExtraColumn definition = table.extra_column(column);
    out += definition.header + "\r\n" + definition.value_list + "\r\n";
    AppendInt(out, definition.editable ? 1 : 0);
    AppendInt(out, definition.width);
  }
  for (int row = 1; row <= table.row_count(); ++row) {
    for (int column = 7; column <= table.column_count(); ++column) {
      out += table.Cell(row, column);
      out += "\r\n";
    }
  }
  return out;
}

void BM_Baseline_PlainLoopBytes(benchmark::State& state) {
  const Table table = MakeTable(kRows);
  for (auto _ : state) benchmark::DoNotOptimize(PlainLoop(table));
}
BENCHMARK(BM_Baseline_PlainLoopBytes)->Unit(benchmark::kMillisecond);

void BM_Baseline_PlainLoopAndFile(benchmark::State& state) {
  const Table table = MakeTable(kRows);
  const fs::path dir = BenchDirectory();
  for (auto _ : state) {
    const std::string bytes = PlainLoop(table);
    std::ofstream out(dir / "plain.000", std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_Baseline_PlainLoopAndFile)->Unit(benchmark::kMillisecond);

void BM_WriteUndoSnapshotBytes(benchmark::State& state) {
  const Table table = MakeTable(kRows);
  if (PlainLoop(table) != WriteUndoSnapshot(table)) {
    state.SkipWithError("snapshot bytes differ from the baseline's");
  }
  for (auto _ : state) benchmark::DoNotOptimize(WriteUndoSnapshot(table));
}
BENCHMARK(BM_WriteUndoSnapshotBytes)->Unit(benchmark::kMillisecond);

// The whole command step: bytes, temporary file, rename, trimming to the
// default ten steps. Arg 1: the table is sorted (the snapshot unsorts a
// copy).
void BM_TakeUndoSnapshot(benchmark::State& state) {
  Project project;
  project.table = MakeTable(kRows);
  if (state.range(0) == 1) {
    project.table.Sort(Table::kFirstAngleColumn, false);
  }
  project.undo_directory = BenchDirectory();
  for (auto _ : state) {
    const core::Status status = TakeUndoSnapshot(project, "Add/Modify");
    if (!status.ok()) state.SkipWithError(status.message().c_str());
  }
  fs::remove_all(project.undo_directory);
}
BENCHMARK(BM_TakeUndoSnapshot)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sorted")
    ->Unit(benchmark::kMillisecond);

// Reading back (UndoLast without the file): parse, build and, for Arg 1,
// sort again (the table's own sort, the larger share).
void BM_ReadUndoSnapshot(benchmark::State& state) {
  Table table = MakeTable(kRows);
  if (state.range(0) == 1) table.Sort(Table::kFirstAngleColumn, false);
  const std::string bytes = WriteUndoSnapshot(table);
  for (auto _ : state) {
    Table restored;
    const core::Status status = ReadUndoSnapshot(bytes, restored);
    if (!status.ok()) state.SkipWithError(status.message().c_str());
    benchmark::DoNotOptimize(restored);
  }
}
BENCHMARK(BM_ReadUndoSnapshot)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sorted")
    ->Unit(benchmark::kMillisecond);

// Baseline of reading: the same bytes cut into lines, nothing built.
void BM_Baseline_SplitLines(benchmark::State& state) {
  const std::string bytes = PlainLoop(MakeTable(kRows));
  for (auto _ : state) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos;
         start = end + 1) {
      lines.emplace_back(bytes, start, end - start);
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_Baseline_SplitLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::document

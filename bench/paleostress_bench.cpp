// The right-dihedra grid of 10,000 fault-slip sets at quality "high" (101 x
// 101 nodes): the fast path, which finds the valid sets and their B, L'
// and N once per grid, against the per-node rescan of the whole table
// that defines the node value. The rescan benchmark also runs the fast
// path once, checks that every node value is identical and reports the
// ratio of the two times ("fast/rescan"; the target is at most 0.05).
//
// The rescan of the full grid decodes 20,000 rows for each of about 9,500
// nodes and takes minutes; --benchmark_filter=Fast skips it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/fault_slip.h"
#include "analysis/right_dihedra.h"
#include "core/direction.h"
#include "core/projection.h"
#include "document/angle_text.h"
#include "document/item_entry.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::analysis {
namespace {

constexpr int kFaultSlipPairs = 10000;
constexpr int kHighQualityNodes = 101;  // nodes a side at quality "high"
constexpr double kOutsideRadius = 1.1;  // nodes at or beyond are not valued
constexpr double kPi = 3.14159265358979323846;

void AddRow(document::Table& table, double azimuth, double inclination,
            core::ItemType type, int vector_kind) {
  document::ItemEntry entry;
  entry.first_text = document::FormatAngleText(azimuth);
  entry.second_text = document::FormatAngleText(inclination);
  entry.type = type;
  entry.mark = render::DefaultMark();
  entry.mark.item_type = static_cast<std::uint8_t>(type);
  entry.mark.vector = vector_kind != 0;
  entry.mark.vector_kind = vector_kind;
  document::AppendItemRow(table, entry);
}

// Pairs of a Clar plane and a slip line within a few degrees of it (all
// valid at MinAngle 75), half normal, half reverse.
document::Table MakeFaultSlipTable() {
  std::mt19937 rng(19770615);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  document::Table table;
  table.ReserveRows(2 * kFaultSlipPairs);
  for (int i = 0; i < kFaultSlipPairs; ++i) {
    const double dip_direction = 360.0 * unit(rng);
    const double dip = 10.0 + 75.0 * unit(rng);
    AddRow(table, dip_direction, dip, core::ItemType::kPlanar, 0);
    // A line in the plane at rake r from the strike, tilted a little.
    const double a = dip_direction * kPi / 180.0;
    const double d = dip * kPi / 180.0;
    const double r = (20.0 + 140.0 * unit(rng)) * kPi / 180.0;
    const double strike_n = -std::sin(a);
    const double strike_e = std::cos(a);
    const double down_n = std::cos(a) * std::cos(d);
    const double down_e = std::sin(a) * std::cos(d);
    const double down_d = std::sin(d);
    const double n = std::cos(r) * strike_n + std::sin(r) * down_n;
    const double e = std::cos(r) * strike_e + std::sin(r) * down_e;
    const double z = std::sin(r) * down_d + 0.05 * (unit(rng) - 0.5);
    const double trend =
        std::fmod(std::atan2(e, n) * 180.0 / kPi + 360.0, 360.0);
    const double plunge = std::atan2(z, std::hypot(n, e)) * 180.0 / kPi;
    AddRow(table, trend, plunge, core::ItemType::kLinear,
           unit(rng) < 0.5 ? 1 : 2);
  }
  return table;
}

// The node directions of the grid inside radius 1.1, lower hemisphere,
// equal area, north at the top and azimuths clockwise.
std::vector<core::Direction> GridNodes() {
  std::vector<core::Direction> nodes;
  const int half = (kHighQualityNodes - 1) / 2;
  for (int i = 0; i < kHighQualityNodes; ++i) {
    for (int j = 0; j < kHighQualityNodes; ++j) {
      const double x = i - half;
      const double y = j - half;
      const double radius = std::hypot(x, y) / half;
      if (radius >= kOutsideRadius) continue;
      const double azimuth =
          std::fmod(std::atan2(x, -y) * 180.0 / kPi + 360.0, 360.0);
      nodes.push_back(RightDihedraNodeDirection(
          azimuth,
          core::AngleFromRadiusDeg(core::Projection::kEqualArea, radius),
          core::Hemisphere::kLower));
    }
  }
  return nodes;
}

struct Fixture {
  document::Table table = MakeFaultSlipTable();
  std::vector<core::Direction> nodes = GridNodes();
  render::Mark default_mark = render::DefaultMark();
};

const Fixture& TheFixture() {
  static const Fixture fixture;
  return fixture;
}

std::vector<int> FastGrid(const Fixture& f) {
  const RightDihedra dihedra =
      RightDihedra::FromTable(f.table, kDefaultMinAngleDeg, f.default_mark);
  std::vector<int> values;
  values.reserve(f.nodes.size());
  for (const core::Direction& g : f.nodes) {
    values.push_back(dihedra.NodeValue(g));
  }
  return values;
}

std::vector<int> RescanGrid(const Fixture& f) {
  std::vector<int> values;
  values.reserve(f.nodes.size());
  for (const core::Direction& g : f.nodes) {
    values.push_back(RightDihedraNodeValueRescan(
                         f.table, g, kDefaultMinAngleDeg, f.default_mark)
                         .value);
  }
  return values;
}

void BM_RightDihedraFast(benchmark::State& state) {
  const Fixture& f = TheFixture();
  for (auto _ : state) {
    std::vector<int> values = FastGrid(f);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["nodes"] = static_cast<double>(f.nodes.size());
  state.counters["sets"] = kFaultSlipPairs;
}
BENCHMARK(BM_RightDihedraFast)->Unit(benchmark::kMillisecond);

void BM_RightDihedraRescan(benchmark::State& state) {
  const Fixture& f = TheFixture();
  std::vector<int> rescan;
  double rescan_seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rescan = RescanGrid(f);
    rescan_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    benchmark::DoNotOptimize(rescan.data());
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<int> fast = FastGrid(f);
  const double fast_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  int mismatches = 0;
  for (std::size_t k = 0; k < fast.size(); ++k) {
    if (fast[k] != rescan[k]) ++mismatches;
  }
  if (mismatches != 0) {
    state.SkipWithError("fast path and rescan disagree on some nodes");
  }
  state.counters["nodes"] = static_cast<double>(f.nodes.size());
  state.counters["mismatches"] = mismatches;
  state.counters["fast/rescan"] = fast_seconds / rescan_seconds;
}
BENCHMARK(BM_RightDihedraRescan)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vornet::analysis

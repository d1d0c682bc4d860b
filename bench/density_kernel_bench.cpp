// The density kernels on a "high" grid (101 x 101, the nodes inside
// radius 1.1 of an equal-area lower-hemisphere net) over 100,000 items,
// against the straightforward per-pair formulas (core::AngleBetween, then
// cos / exp / pow per item and node) measured in the same run.
//
// The reference is timed on a sample of the nodes (it needs about 150 ns
// a pair, two and a half minutes for a whole grid) and compared per
// item-node pair. Each fast figure covers the whole grid including the kernel's
// preparation (unit vectors, moment sums), once on one thread and once
// with the columns dealt out to two threads, as the grid loop does.
// Counters: "pairs/s" and, on the fast runs, "x_reference", the reference
// time per pair over the fast time per pair.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "density/density_reference.h"
#include "core/projection.h"
#include "core/spherical.h"
#include "core/tolerances.h"
#include "density/density_grid.h"
#include "density/density_kernel.h"

namespace vornet::density {
namespace {

constexpr int kItems = 100'000;
constexpr int kGridNodes = 101;
// Every kSampleStride-th grid node for the reference.
constexpr int kSampleStride = 200;

enum class Data { kUniform, kClustered };

const DensityItems& Items(Data data, bool axial) {
  static std::map<std::pair<Data, bool>, DensityItems> cache;
  DensityItems& items = cache[{data, axial}];
  if (!items.directions.empty()) return items;
  std::mt19937 rng(data == Data::kUniform ? 101 : 202);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> cosine(-1.0, 1.0);
  std::normal_distribution<double> spread(0.0, 15.0);
  std::uniform_real_distribution<double> value(1.0, 10.0);
  for (int i = 0; i < kItems; ++i) {
    if (data == Data::kUniform) {
      items.directions.push_back(
          {azimuth(rng), std::acos(cosine(rng)) * 180.0 / core::kPi});
    } else {
      items.directions.push_back(
          core::NormalizePhiRho({30.0 + spread(rng), 130.0 + spread(rng)}));
    }
    items.values.push_back(value(rng));
  }
  items.axial = axial;
  return items;
}

// The grid's node directions, column by column (nodes outside radius 1.1
// are not computed and left out).
const std::vector<std::vector<core::Direction>>& Columns() {
  static const std::vector<std::vector<core::Direction>> columns = [] {
    std::vector<std::vector<core::Direction>> out(kGridNodes);
    const int half = (kGridNodes - 1) / 2;
    for (int i = 0; i < kGridNodes; ++i) {
      for (int j = 0; j < kGridNodes; ++j) {
        const double x = i - half;
        const double y = j - half;
        const double radius = std::hypot(x, y) / half;
        if (radius >= kOutsideNodeRadius) continue;
        const double azimuth =
            core::WrapAzimuth(std::atan2(x, -y) * 180.0 / core::kPi);
        const double theta =
            core::AngleFromRadiusDeg(core::Projection::kEqualArea, radius);
        out[i].push_back({azimuth, 180.0 - theta});
      }
    }
    return out;
  }();
  return columns;
}

std::size_t NodeCount() {
  std::size_t n = 0;
  for (const auto& column : Columns()) n += column.size();
  return n;
}

std::vector<core::Direction> SampleNodes() {
  std::vector<core::Direction> sample;
  std::size_t index = 0;
  for (const auto& column : Columns()) {
    for (const core::Direction& node : column) {
      if (index++ % kSampleStride == 0) sample.push_back(node);
    }
  }
  return sample;
}

struct Setup {
  std::string name;
  Data data;
  bool axial;
  DensityMode mode;
  DensityParameters parameters;
};

DensityParameters Parameters(document::DensityMethod method) {
  DensityParameters p;
  p.method = method;
  p.nodes = kGridNodes;
  return p;
}

std::vector<Setup> Setups() {
  using document::DensityMethod;
  std::vector<Setup> setups;
  DensityParameters cosine = Parameters(DensityMethod::kCosineSums);
  cosine.cosine_exp = 20;
  setups.push_back({"CosineM20AxialUniform", Data::kUniform, true,
                    DensityMode::kPlain, cosine});
  setups.push_back({"CosineM20AxialClustered", Data::kClustered, true,
                    DensityMode::kPlain, cosine});
  setups.push_back(
      {"CosineM20Polar", Data::kUniform, false, DensityMode::kPlain, cosine});
  // Odd exponents have no moment form: every pair is summed.
  DensityParameters odd_cosine = cosine;
  odd_cosine.cosine_exp = 21;
  setups.push_back({"CosineM21AxialClustered", Data::kClustered, true,
                    DensityMode::kPlain, odd_cosine});
  DensityParameters fisher = Parameters(DensityMethod::kFisher);
  fisher.fisher_k = 20;
  setups.push_back(
      {"FisherK20Axial", Data::kUniform, true, DensityMode::kPlain, fisher});
  DensityParameters count = Parameters(DensityMethod::kCircleCount);
  count.circle_angle = 10;
  setups.push_back(
      {"Count10DegAxial", Data::kUniform, true, DensityMode::kPlain, count});
  DensityParameters area = Parameters(DensityMethod::kCircleArea);
  area.circle_area = 10;
  setups.push_back(
      {"Area10Axial", Data::kUniform, true, DensityMode::kPlain, area});
  DensityParameters shepard = Parameters(DensityMethod::kCosineSums);
  shepard.i_shepard = true;
  shepard.i_shepard_exp = 2.0;
  setups.push_back({"ShepardU2Axial", Data::kUniform, true,
                    DensityMode::kContourData, shepard});
  return setups;
}

// Reference seconds per pair, by setup name, from the reference runs
// (registered first, so they run first).
std::map<std::string, double>& ReferenceSecondsPerPair() {
  static std::map<std::string, double> seconds;
  return seconds;
}

double ReferenceValue(const Setup& s, const DensityItems& items,
                      core::Direction node) {
  switch (s.mode) {
    case DensityMode::kPlain:
      return reference::Density(items, s.parameters, false, node);
    case DensityMode::kWeighted:
      return reference::Density(items, s.parameters, true, node);
    case DensityMode::kContourData:
      return reference::InterpolateIn<double>(items, s.parameters, node);
  }
  return 0.0;
}

void BM_Reference(benchmark::State& state, const Setup& s) {
  const DensityItems& items = Items(s.data, s.axial);
  const std::vector<core::Direction> nodes = SampleNodes();
  const double pairs = static_cast<double>(nodes.size()) * kItems;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    double sum = 0.0;
    for (const core::Direction& node : nodes) {
      sum += ReferenceValue(s, items, node);
    }
    benchmark::DoNotOptimize(sum);
    seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
  }
  const double per_pair = seconds / (pairs * state.iterations());
  ReferenceSecondsPerPair()[s.name] = per_pair;
  state.counters["pairs/s"] = 1.0 / per_pair;
}

// The whole grid: kernel preparation, then the columns; `threads` 2 deals
// the columns out alternately to two threads.
void BM_Fast(benchmark::State& state, const Setup& s, int threads) {
  const DensityItems& items = Items(s.data, s.axial);
  const auto& columns = Columns();
  std::vector<std::vector<double>> out(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    out[i].resize(columns[i].size());
  }
  const double pairs = static_cast<double>(NodeCount()) * kItems;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const DensityKernel kernel(items, s.mode, s.parameters);
    auto work = [&](int first) {
      for (std::size_t i = first; i < columns.size(); i += threads) {
        kernel.EvaluateMany(columns[i], out[i]);
      }
    };
    if (threads == 1) {
      work(0);
    } else {
      std::vector<std::thread> pool;
      for (int t = 0; t < threads; ++t) pool.emplace_back(work, t);
      for (std::thread& t : pool) t.join();
    }
    benchmark::DoNotOptimize(out.data());
    seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
  }
  const double per_pair = seconds / (pairs * state.iterations());
  state.counters["pairs/s"] = 1.0 / per_pair;
  const auto reference = ReferenceSecondsPerPair().find(s.name);
  if (reference != ReferenceSecondsPerPair().end()) {
    state.counters["x_reference"] = reference->second / per_pair;
  }
}

const bool kRegistered = [] {
  for (const Setup& s : Setups()) {
    benchmark::RegisterBenchmark(("BM_Reference/" + s.name).c_str(),
                                 BM_Reference, s)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  for (const Setup& s : Setups()) {
    for (int threads : {1, 2}) {
      benchmark::RegisterBenchmark(
          ("BM_Fast/" + s.name + "/threads:" + std::to_string(threads)).c_str(),
          BM_Fast, s, threads)
          ->MinTime(1.0)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace vornet::density

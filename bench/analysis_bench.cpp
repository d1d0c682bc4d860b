// Statistics of a million items: the orientation matrix with its eigen
// decomposition, and the bipolar and polar mean vector. Read the figures
// as ratios against the baseline in the same run, a plain sum of the same
// unit vectors (one pass over the data, no sign choice).

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis/eigen.h"
#include "analysis/eigen_analysis.h"
#include "analysis/mean_vector.h"
#include "analysis/orientation_matrix.h"
#include "core/spherical.h"

namespace vornet::analysis {
namespace {

constexpr int kItems = 1'000'000;

// Axes clustered about trend 30 / plunge 40 with a wide spread, half of
// them given by their upper ends, so that the sign choice has work to do.
const std::vector<core::Vec3>& Items() {
  static const std::vector<core::Vec3> items = [] {
    std::mt19937 rng(20240617);
    std::normal_distribution<double> spread(0.0, 25.0);
    std::bernoulli_distribution flip(0.5);
    std::vector<core::Vec3> out;
    out.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
      core::Direction d =
          core::NormalizePhiRho({30.0 + spread(rng), 130.0 + spread(rng)});
      if (flip(rng)) d = core::OppositeDirection(d);
      out.push_back(core::OrientationToVector(d));
    }
    return out;
  }();
  return items;
}

void BM_BaselineSumOfVectors(benchmark::State& state) {
  const std::vector<core::Vec3>& items = Items();
  for (auto _ : state) {
    core::Vec3 sum{};
    for (const core::Vec3& v : items) {
      sum.north += v.north;
      sum.east += v.east;
      sum.down += v.down;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BaselineSumOfVectors)->Unit(benchmark::kMillisecond);

void BM_OrientationMatrixAndEigen(benchmark::State& state) {
  const std::vector<core::Vec3>& items = Items();
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecomposeSymmetric(OrientationMatrix(items)));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_OrientationMatrixAndEigen)->Unit(benchmark::kMillisecond);

// The whole group analysis with its report texts.
void BM_AnalyseEigen(benchmark::State& state) {
  const std::vector<core::Vec3>& items = Items();
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnalyseEigen("All items", items, false));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_AnalyseEigen)->Unit(benchmark::kMillisecond);

void BM_MeanResultantPolar(benchmark::State& state) {
  const std::vector<core::Vec3>& items = Items();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MeanResultant(items, true));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_MeanResultantPolar)->Unit(benchmark::kMillisecond);

// Bipolar: one sign choice per item and pass; reports the passes used.
void BM_MeanResultantBipolar(benchmark::State& state) {
  const std::vector<core::Vec3>& items = Items();
  int passes = 0;
  for (auto _ : state) {
    const MeanResultantResult result = MeanResultant(items, false);
    passes = result.passes;
    benchmark::DoNotOptimize(result);
  }
  state.counters["passes"] = passes;
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_MeanResultantBipolar)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::analysis

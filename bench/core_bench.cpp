// Orientation core: rotation and curve tracing. Figures are read as ratios
// against the baselines in the same run (a bare vector round trip, and a
// loop that only evaluates the projection at the same number of points).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/curve_tracer.h"
#include "core/projection.h"
#include "core/spherical.h"

namespace vornet::core {
namespace {

std::vector<Direction> RandomDirections(int count) {
  std::mt19937 rng(20261212);
  std::uniform_real_distribution<double> phi(0.0, 360.0);
  std::uniform_real_distribution<double> rho(0.0, 180.0);
  std::vector<Direction> out(count);
  for (Direction& d : out) d = {phi(rng), rho(rng)};
  return out;
}

class CountingSink : public PathSink {
 public:
  void MoveTo(double angle, double radius) override { Add(angle, radius); }
  void LineTo(double angle, double radius) override { Add(angle, radius); }
  void Line(double a1, double r1, double a2, double r2) override {
    Add(a1, r1);
    Add(a2, r2);
  }
  double sum = 0.0;

 private:
  void Add(double a, double r) { sum += a + r; }
};

void BM_BaselineVectorRoundTrip(benchmark::State& state) {
  const std::vector<Direction> dirs = RandomDirections(1024);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        VectorToOrientation(OrientationToVector(dirs[i++ & 1023])));
  }
}
BENCHMARK(BM_BaselineVectorRoundTrip);

void BM_RotateOrientation(benchmark::State& state) {
  const std::vector<Direction> dirs = RandomDirections(1024);
  const Direction axis{35.0, 60.0};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RotateOrientation(dirs[i++ & 1023], 25.0, axis));
  }
}
BENCHMARK(BM_RotateOrientation);

void BM_BaselineProjectPoints(benchmark::State& state) {
  // 182 projected points, the size of one item's great circle.
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i <= 181; ++i) {
      sum += ProjectedRadius(Projection::kEqualArea, i * 0.0086);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BaselineProjectPoints);

void BM_TraceGreatCircle(benchmark::State& state) {
  CountingSink sink;
  for (auto _ : state) {
    TraceGreatCircle(sink, Projection::kEqualArea, 180, true, {120.0, 45.0});
  }
  benchmark::DoNotOptimize(sink.sum);
}
BENCHMARK(BM_TraceGreatCircle);

void BM_TraceSmallCircle(benchmark::State& state) {
  CountingSink sink;
  for (auto _ : state) {
    TraceSmallCircle(sink, Projection::kEqualArea, false, 180, true, 30.0,
                     {120.0, 45.0});
  }
  benchmark::DoNotOptimize(sink.sum);
}
BENCHMARK(BM_TraceSmallCircle);

}  // namespace
}  // namespace vornet::core

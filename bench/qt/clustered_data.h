#ifndef VORNET_BENCH_QT_CLUSTERED_DATA_H_
#define VORNET_BENCH_QT_CLUSTERED_DATA_H_

// Field-like test data for the window benchmarks: Clar items in three
// Fisher-distributed clusters, written as a text data file.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <string>

namespace vornet::app {

// A unit vector (x north, y east, z down) from trend and plunge in degrees.
struct Unit {
  double x, y, z;
};

inline Unit FromTrendPlunge(double trend, double plunge) {
  const double t = trend * std::numbers::pi / 180.0;
  const double p = plunge * std::numbers::pi / 180.0;
  return {std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
}

// One direction of a Fisher distribution of concentration `kappa` around
// `mean` (trend, plunge), returned as a downward trend and plunge.
inline void SampleFisher(std::mt19937& rng, const Unit& mean, double kappa,
                         double* trend, double* plunge) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double u = unit(rng);
  // Cosine of the angle to the mean, by inversion of the Fisher law.
  const double w =
      1.0 + std::log(u + (1.0 - u) * std::exp(-2.0 * kappa)) / kappa;
  const double s = std::sqrt(std::max(0.0, 1.0 - w * w));
  const double a = 2.0 * std::numbers::pi * unit(rng);
  // An orthonormal pair perpendicular to the mean.
  Unit e1 = std::abs(mean.z) < 0.9 ? Unit{-mean.y, mean.x, 0.0}
                                   : Unit{0.0, -mean.z, mean.y};
  const double n1 = std::sqrt(e1.x * e1.x + e1.y * e1.y + e1.z * e1.z);
  e1 = {e1.x / n1, e1.y / n1, e1.z / n1};
  const Unit e2 = {mean.y * e1.z - mean.z * e1.y, mean.z * e1.x - mean.x * e1.z,
                   mean.x * e1.y - mean.y * e1.x};
  Unit v = {w * mean.x + s * (std::cos(a) * e1.x + std::sin(a) * e2.x),
            w * mean.y + s * (std::cos(a) * e1.y + std::sin(a) * e2.y),
            w * mean.z + s * (std::cos(a) * e1.z + std::sin(a) * e2.z)};
  if (v.z < 0.0) v = {-v.x, -v.y, -v.z};  // the downward end of the axis
  *plunge = std::asin(std::min(1.0, v.z)) * 180.0 / std::numbers::pi;
  *trend = std::atan2(v.y, v.x) * 180.0 / std::numbers::pi;
  if (*trend < 0.0) *trend += 360.0;
}

// A text data file of `count` Clar items: bedding planes dipping 35 to
// 120 (half of them), a steep joint set dipping 80 to 300 (a fifth) and
// lineations plunging 20 to 200 (the rest); planes are given by their
// dip vector (dip direction, dip).
inline std::string WriteClusteredData(const std::string& path, int count) {
  std::mt19937 rng(20261212);
  const Unit bedding = FromTrendPlunge(120.0, 35.0);
  const Unit joints = FromTrendPlunge(300.0, 80.0);
  const Unit lineation = FromTrendPlunge(200.0, 20.0);
  std::ofstream out(path, std::ios::binary);
  char line[64];
  for (int k = 0; k < count; ++k) {
    const int set = k % 10;
    const bool planar = set < 7;
    const Unit& mean = set < 5 ? bedding : planar ? joints : lineation;
    const double kappa = set < 5 ? 40.0 : planar ? 25.0 : 30.0;
    double trend = 0.0;
    double plunge = 0.0;
    SampleFisher(rng, mean, kappa, &trend, &plunge);
    std::snprintf(line, sizeof line, "%.2f %.2f %c\r\n", trend, plunge,
                  planar ? 'P' : 'L');
    out << line;
  }
  return path;
}

}  // namespace vornet::app

#endif  // VORNET_BENCH_QT_CLUSTERED_DATA_H_

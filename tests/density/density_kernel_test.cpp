#include "density/density_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/direction.h"
#include "core/spherical.h"
#include "density/cosine_moments.h"
#include "density/density_grid.h"
#include "density/density_reference.h"
#include "document/options.h"

namespace vornet::density {
namespace {

using core::Direction;
using document::DensityMethod;

// Agreement promised between the fast path and the per-pair formulas.
constexpr double kRelTol = 1e-9;

struct DataSet {
  std::string name;
  DensityItems items;
};

// Directions spread evenly over the sphere, values in [1, 10].
DataSet Uniform(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> cosine(-1.0, 1.0);
  std::uniform_real_distribution<double> value(1.0, 10.0);
  DataSet set{
      "uniform seed " + std::to_string(seed) + " n " + std::to_string(count),
      {}};
  for (int i = 0; i < count; ++i) {
    const double rho = std::acos(cosine(rng)) * 180.0 / 3.14159265358979323846;
    set.items.directions.push_back({azimuth(rng), rho});
    set.items.values.push_back(value(rng));
  }
  return set;
}

// A cluster about 030 / 40 below the horizon, as field data often are;
// far from it the cosine terms cancel in the moment polynomial.
DataSet Clustered(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> spread(0.0, 12.0);
  std::uniform_real_distribution<double> value(1.0, 10.0);
  DataSet set{
      "clustered seed " + std::to_string(seed) + " n " + std::to_string(count),
      {}};
  for (int i = 0; i < count; ++i) {
    set.items.directions.push_back(
        core::NormalizePhiRho({30.0 + spread(rng), 130.0 + spread(rng)}));
    set.items.values.push_back(value(rng));
  }
  return set;
}

// Grid-like nodes over the whole sphere, a few random ones, and nodes
// exactly on and exactly opposite some items (distance 0 and 180).
std::vector<Direction> NodesFor(const DensityItems& items, unsigned seed) {
  std::vector<Direction> nodes;
  for (double rho = 0.0; rho <= 180.0; rho += 12.5) {
    for (double phi = 0.0; phi < 360.0; phi += 27.0)
      nodes.push_back({phi, rho});
  }
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> pole(0.0, 180.0);
  for (int i = 0; i < 20; ++i) nodes.push_back({azimuth(rng), pole(rng)});
  for (std::size_t k = 0; k < items.directions.size() && k < 3; ++k) {
    nodes.push_back(items.directions[k]);
    nodes.push_back(core::OppositeDirection(items.directions[k]));
  }
  return nodes;
}

struct Case {
  std::string name;
  DensityMode mode;
  DensityParameters parameters;
};

DensityParameters Method(DensityMethod method) {
  DensityParameters p;
  p.method = method;
  return p;
}

std::vector<Case> DensityCases() {
  std::vector<Case> cases;
  for (int m : {1, 2, 3, 20, 21, 40, 250}) {
    DensityParameters p = Method(DensityMethod::kCosineSums);
    p.cosine_exp = m;
    cases.push_back({"cosine m " + std::to_string(m), DensityMode::kPlain, p});
    if (m == 20 || m == 3) {
      cases.push_back({"weighted cosine m " + std::to_string(m),
                       DensityMode::kWeighted, p});
    }
  }
  for (int k : {1, 20, 200, 999}) {
    DensityParameters p = Method(DensityMethod::kFisher);
    p.fisher_k = k;
    cases.push_back({"Fisher K " + std::to_string(k), DensityMode::kPlain, p});
    if (k == 20)
      cases.push_back({"weighted Fisher", DensityMode::kWeighted, p});
  }
  for (int angle : {1, 10, 40}) {
    DensityParameters p = Method(DensityMethod::kCircleCount);
    p.circle_angle = angle;
    cases.push_back(
        {"count " + std::to_string(angle) + " deg", DensityMode::kPlain, p});
    if (angle == 40)
      cases.push_back({"weighted count", DensityMode::kWeighted, p});
  }
  for (int area : {1, 10, 400}) {
    DensityParameters p = Method(DensityMethod::kCircleArea);
    p.circle_area = area;
    cases.push_back({"area " + std::to_string(area), DensityMode::kPlain, p});
  }
  return cases;
}

std::vector<Case> InterpolationCases() {
  std::vector<Case> cases;
  for (double u : {2.0, 3.0, 1.001, 3.7, 25.0}) {
    for (bool average : {false, true}) {
      DensityParameters p;
      p.i_shepard = true;
      p.i_shepard_exp = u;
      p.i_average = average;
      p.i_average_angle = 7;
      cases.push_back(
          {"Shepard u " + std::to_string(u) + (average ? " averaged" : ""),
           DensityMode::kContourData, p});
    }
  }
  for (int k : {2, 60, 999}) {
    DensityParameters p;
    p.i_shepard = false;
    p.i_fisher_k = k;
    cases.push_back({"Fisher weights K " + std::to_string(k),
                     DensityMode::kContourData, p});
  }
  return cases;
}

double Reference(const DensityItems& items, const Case& c, Direction node) {
  switch (c.mode) {
    case DensityMode::kPlain:
      return reference::Density(items, c.parameters, false, node);
    case DensityMode::kWeighted:
      return reference::Density(items, c.parameters, true, node);
    case DensityMode::kContourData:
      return reference::Interpolate(items, c.parameters, node);
  }
  return 0.0;
}

double SingleNode(const DensityKernel& kernel, DensityMode mode, Direction n) {
  switch (mode) {
    case DensityMode::kPlain:
      return kernel.EstimateDensity(n.phi, n.rho);
    case DensityMode::kWeighted:
      return kernel.EstimateWeightedDensity(n.phi, n.rho);
    case DensityMode::kContourData:
      return kernel.InterpolateValue(n.phi, n.rho);
  }
  return 0.0;
}

// Holds EvaluateMany and the single-node estimator against the reference
// at every node: counts exactly, everything else to kRelTol of the value,
// with a floor of 1e-15 of the data set's largest value (nodes where the
// terms themselves are at the rounding level of the formulas).
void ExpectMatchesReference(const DataSet& set, const Case& c,
                            const std::vector<Direction>& nodes) {
  SCOPED_TRACE(set.name + (set.items.axial ? ", axial, " : ", polar, ") +
               c.name);
  const DensityKernel kernel(set.items, c.mode, c.parameters);
  std::vector<double> many(nodes.size());
  kernel.EvaluateMany(nodes, many);
  std::vector<double> expected(nodes.size());
  double largest = 0.0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    expected[i] = Reference(set.items, c, nodes[i]);
    largest = std::max(largest, std::fabs(expected[i]));
  }
  const bool counting = c.mode != DensityMode::kContourData &&
                        (c.parameters.method == DensityMethod::kCircleCount ||
                         c.parameters.method == DensityMethod::kCircleArea);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(nodes[i].phi) + " / " +
                 std::to_string(nodes[i].rho));
    const double single = SingleNode(kernel, c.mode, nodes[i]);
    if (counting) {
      EXPECT_EQ(many[i], expected[i]);
      EXPECT_EQ(single, expected[i]);
      continue;
    }
    const double tol = kRelTol * std::fabs(expected[i]) + 1e-15 * largest;
    EXPECT_NEAR(many[i], expected[i], tol);
    EXPECT_NEAR(single, expected[i], tol);
  }
}

std::vector<DataSet> SmallDataSets() {
  return {Uniform(11, 1), Uniform(12, 3), Uniform(13, 60), Clustered(14, 60),
          Uniform(15, 300)};
}

TEST(DensityKernel, EveryMethodMatchesThePerPairFormulas) {
  for (DataSet set : SmallDataSets()) {
    for (bool axial : {true, false}) {
      set.items.axial = axial;
      const std::vector<Direction> nodes = NodesFor(set.items, 99);
      for (const Case& c : DensityCases())
        ExpectMatchesReference(set, c, nodes);
      for (const Case& c : InterpolationCases()) {
        ExpectMatchesReference(set, c, nodes);
      }
    }
  }
}

TEST(DensityKernel, InterpolationOfMixedSignValuesMatchesToTheValueRange) {
  // S may cancel to near 0, so the agreement is measured against the
  // range of the values (the scale of a weighted mean).
  DataSet set = Uniform(21, 80);
  std::mt19937 rng(22);
  std::uniform_real_distribution<double> value(-5.0, 5.0);
  for (double& v : set.items.values) v = value(rng);
  for (bool axial : {true, false}) {
    set.items.axial = axial;
    const std::vector<Direction> nodes = NodesFor(set.items, 23);
    for (const Case& c : InterpolationCases()) {
      SCOPED_TRACE(c.name + (axial ? ", axial" : ", polar"));
      const DensityKernel kernel(set.items, c.mode, c.parameters);
      std::vector<double> many(nodes.size());
      kernel.EvaluateMany(nodes, many);
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(many[i], Reference(set.items, c, nodes[i]), kRelTol * 5.0);
      }
    }
  }
}

TEST(DensityKernel, CosineMomentsMatchThePerPairFormulasOnLargeData) {
  // Enough items that a "high" grid sums the even axial cosine powers
  // through the moment polynomial; clustered data make many nodes fall
  // back to brute force.
  constexpr int kItems = 2000;
  for (int m : {20, 40}) {
    ASSERT_TRUE(CosineMoments::Worthwhile(m, kItems, 101 * 101)) << m;
  }
  for (const DataSet& set : {Uniform(31, kItems), Clustered(32, kItems)}) {
    std::vector<Direction> nodes;
    std::mt19937 rng(33);
    std::uniform_real_distribution<double> azimuth(0.0, 360.0);
    std::uniform_real_distribution<double> pole(0.0, 180.0);
    for (int i = 0; i < 60; ++i) nodes.push_back({azimuth(rng), pole(rng)});
    nodes.push_back(set.items.directions[0]);
    for (int m : {20, 40}) {
      for (DensityMode mode : {DensityMode::kPlain, DensityMode::kWeighted}) {
        DensityParameters p = Method(DensityMethod::kCosineSums);
        p.cosine_exp = m;
        p.nodes = 101;
        ExpectMatchesReference(
            set,
            {"moments m " + std::to_string(m) +
                 (mode == DensityMode::kWeighted ? " weighted" : ""),
             mode, p},
            nodes);
      }
    }
  }
}

// An item whose core::AngleBetween from the zenith is exactly `angle`,
// searched among the azimuths and the neighbours of rho = angle.
std::optional<Direction> ItemAtExactly(double angle) {
  const Direction zenith{0.0, 0.0};
  for (double phi = 0.0; phi < 360.0; phi += 1.0) {
    double rho = angle;
    for (int ulps = 0; ulps < 4; ++ulps) rho = std::nextafter(rho, 0.0);
    for (int ulps = -4; ulps <= 4; ++ulps) {
      if (core::AngleBetween(zenith, {phi, rho}) == angle) {
        return Direction{phi, rho};
      }
      rho = std::nextafter(rho, 180.0);
    }
  }
  return std::nullopt;
}

TEST(DensityKernel, CountingCircleIsOpen) {
  // An item exactly at the opening angle from the node is outside; one
  // whose angle is the next double below it is inside.
  const Direction zenith{0.0, 0.0};
  for (DensityMethod method :
       {DensityMethod::kCircleCount, DensityMethod::kCircleArea}) {
    DensityParameters p = Method(method);
    p.circle_angle = 10;
    p.circle_area = 10;
    const double d = CountingAngleDeg(p);
    const std::optional<Direction> on = ItemAtExactly(d);
    const std::optional<Direction> inside =
        ItemAtExactly(std::nextafter(d, 0.0));
    ASSERT_TRUE(on || inside) << "no item at exactly " << d;
    for (bool axial : {true, false}) {
      if (on) {
        DensityItems items{{*on}, {}, axial};
        EXPECT_EQ(DensityKernel(items, DensityMode::kPlain, p)
                      .EstimateDensity(zenith.phi, zenith.rho),
                  0.0)
            << d;
        // The same item seen from the nadir through its opposite end.
        if (axial) {
          EXPECT_EQ(DensityKernel(items, DensityMode::kPlain, p)
                        .EstimateDensity(0.0, 180.0),
                    reference::Density(items, p, false, {0.0, 180.0}));
        }
      }
      if (inside) {
        DensityItems items{{*inside}, {}, axial};
        EXPECT_EQ(DensityKernel(items, DensityMode::kPlain, p)
                      .EstimateDensity(zenith.phi, zenith.rho),
                  1.0)
            << d;
      }
    }
  }
}

TEST(DensityKernel, AxialItemCountsOnceAndWeightedAddsItsValue) {
  // The widest circle (area 400: 78.46 degrees) around a node on the item:
  // the item counts once although both its ends are tested; the weighted
  // count adds its value instead of 1.
  DensityParameters p = Method(DensityMethod::kCircleArea);
  p.circle_area = 400;
  const DensityItems items{{{40.0, 120.0}}, {2.5}, true};
  const DensityKernel plain(items, DensityMode::kPlain, p);
  const DensityKernel weighted(items, DensityMode::kWeighted, p);
  for (Direction node : {Direction{40.0, 120.0}, Direction{220.0, 60.0},
                         Direction{40.0, 100.0}}) {
    EXPECT_EQ(plain.EstimateDensity(node.phi, node.rho), 1.0);
    EXPECT_EQ(weighted.EstimateWeightedDensity(node.phi, node.rho), 2.5);
  }
  // 90 degrees away neither end is inside.
  EXPECT_EQ(plain.EstimateDensity(40.0, 30.0), 0.0);
}

TEST(DensityKernel, PolarCosineSumIgnoresItemsBeyondNinetyDegrees) {
  DensityParameters p = Method(DensityMethod::kCosineSums);
  p.cosine_exp = 1;  // an odd power would go negative beyond 90
  const Direction zenith{0.0, 0.0};
  const DensityItems beyond{{{0.0, 90.5}, {120.0, 179.0}}, {}, false};
  EXPECT_EQ(DensityKernel(beyond, DensityMode::kPlain, p)
                .EstimateDensity(zenith.phi, zenith.rho),
            0.0);
  const DensityItems within{{{0.0, 89.5}}, {}, false};
  EXPECT_NEAR(DensityKernel(within, DensityMode::kPlain, p)
                  .EstimateDensity(zenith.phi, zenith.rho),
              std::cos(89.5 / 180.0 * 3.14159265358979323846), 1e-15);
  // Axial: the same far item counts through its opposite end.
  const DensityItems axial{{{0.0, 179.0}}, {}, true};
  EXPECT_NEAR(DensityKernel(axial, DensityMode::kPlain, p)
                  .EstimateDensity(zenith.phi, zenith.rho),
              std::cos(1.0 / 180.0 * 3.14159265358979323846), 1e-15);
}

// K / (4 pi sinh K) exp(K cos t) in 80-bit arithmetic, where sinh 999 and
// exp 999 (about 1e433) still fit.
double FisherClosedForm(int k, double t_deg) {
  const long double kk = k;
  const long double t = t_deg / 180.0L * 3.14159265358979323846264L;
  return static_cast<double>(
      kk / (4.0L * 3.14159265358979323846264L * std::sinh(kk)) *
      std::exp(kk * std::cos(t)));
}

TEST(DensityKernel, FisherKernelDoesNotOverflowForLargeK) {
  for (int k : {1, 20, 700, 999}) {
    for (double t : {0.0, 1.0, 5.0, 30.0}) {
      const double value =
          FisherKernel(k, std::cos(t / 180.0 * 3.14159265358979323846));
      ASSERT_TRUE(std::isfinite(value)) << k << " " << t;
      EXPECT_NEAR(value, FisherClosedForm(k, t),
                  1e-12 * FisherClosedForm(k, t) + 1e-300)
          << k << " " << t;
    }
  }
  // One polar item on the node: the kernel's peak K / (2 pi) at K = 999.
  DensityParameters p = Method(DensityMethod::kFisher);
  p.fisher_k = 999;
  const DensityItems items{{{70.0, 100.0}}, {}, false};
  const double peak =
      DensityKernel(items, DensityMode::kPlain, p).EstimateDensity(70.0, 100.0);
  EXPECT_NEAR(peak, FisherClosedForm(999, 0.0), 1e-12 * peak);
}

TEST(DensityKernel, InterpolationStaysFiniteAtItemsAndFarFromThem) {
  // On an item, exactly opposite an axial item, with a Shepard exponent
  // whose weights delta^-u leave the double range, and with Fisher weights
  // that all underflow (K = 999, every item far from the node): the
  // result is the nearest item's value, never NaN.
  const DensityItems items{
      {{10.0, 100.0}, {200.0, 150.0}, {300.0, 60.0}}, {4.0, -2.0, 7.0}, true};
  struct Probe {
    const char* name;
    bool shepard;
    double u;
    int k;
    Direction node;
    double expected;
  };
  const Probe probes[] = {
      {"on item, u 2", true, 2.0, 2, {10.0, 100.0}, 4.0},
      {"opposite item, u 2", true, 2.0, 2, {190.0, 80.0}, 4.0},
      {"on item, u 60", true, 60.0, 2, {200.0, 150.0}, -2.0},
      {"opposite item, u 60", true, 60.0, 2, {120.0, 120.0}, 7.0},
      {"near item, u 400", true, 400.0, 2, {300.0, 61.0}, 7.0},
  };
  for (const Probe& probe : probes) {
    DensityParameters p;
    p.i_shepard = probe.shepard;
    p.i_shepard_exp = probe.u;
    p.i_fisher_k = probe.k;
    const double value = DensityKernel(items, DensityMode::kContourData, p)
                             .InterpolateValue(probe.node.phi, probe.node.rho);
    EXPECT_NEAR(value, probe.expected, 1e-9) << probe.name;
  }
  // Fisher weights: the node 080 / 85 is 85 and 80 degrees from the two
  // axes, so every exp(999 (cos h - 1)) underflows to 0; the nearer axis,
  // the horizontal one (|cos h| = 0.17 against 0.09), takes all weight.
  const DensityItems axes{{{0.0, 0.0}, {0.0, 90.0}}, {4.0, 7.0}, true};
  DensityParameters p;
  p.i_shepard = false;
  p.i_fisher_k = 999;
  EXPECT_NEAR(DensityKernel(axes, DensityMode::kContourData, p)
                  .InterpolateValue(80.0, 85.0),
              7.0, 1e-9);
}

TEST(DensityKernel, NoItemsGiveZero) {
  const DensityItems none{{}, {}, true};
  for (const Case& c : DensityCases()) {
    EXPECT_EQ(DensityKernel(none, c.mode, c.parameters).EstimateDensity(0, 0),
              0.0)
        << c.name;
  }
  for (const Case& c : InterpolationCases()) {
    EXPECT_EQ(DensityKernel(none, c.mode, c.parameters).InterpolateValue(0, 0),
              0.0)
        << c.name;
  }
}

TEST(DensityKernel, ColumnsOnTwoThreadsGiveTheSameValues) {
  const DataSet set = Uniform(41, 500);
  DensityParameters p = Method(DensityMethod::kCircleCount);
  const DensityKernel kernel(set.items, DensityMode::kPlain, p);
  const std::vector<Direction> nodes = NodesFor(set.items, 42);
  std::vector<double> alone(nodes.size());
  kernel.EvaluateMany(nodes, alone);
  std::vector<double> first(nodes.size());
  std::vector<double> second(nodes.size());
  std::thread a([&] { kernel.EvaluateMany(nodes, first); });
  std::thread b([&] { kernel.EvaluateMany(nodes, second); });
  a.join();
  b.join();
  EXPECT_EQ(first, alone);
  EXPECT_EQ(second, alone);
}

}  // namespace
}  // namespace vornet::density

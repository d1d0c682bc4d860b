#include "density/kernel_sums.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/direction.h"
#include "core/spherical.h"
#include "density/cosine_sums_avx2.h"
#include "density/density_grid.h"

namespace vornet::density {
namespace {

// The four-lane cosine sums are the two-lane loop done wider: every sum
// must be the same double, for both item kinds, with and without values,
// for odd and even exponents and for blocks of every length modulo the
// lane counts.
TEST(KernelSums, FourLaneCosineSumsEqualTheTwoLaneLoopBitForBit) {
  if (!HasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> pole(0.0, 180.0);
  std::uniform_real_distribution<double> value(0.5, 9.0);
  std::vector<core::Direction> nodes(NodeBlock::kCapacity);
  for (core::Direction& node : nodes) node = {azimuth(rng), pole(rng)};
  for (const bool axial : {true, false}) {
    DensityItems raw;
    raw.axial = axial;
    for (int k = 0; k < 257; ++k) {
      raw.directions.push_back({azimuth(rng), pole(rng)});
      raw.values.push_back(value(rng));
    }
    // An item on a node and one opposite it: bases of exactly 1.
    raw.directions.push_back(nodes[0]);
    raw.values.push_back(2.0);
    raw.directions.push_back(core::OppositeDirection(nodes[1]));
    raw.values.push_back(3.0);
    const KernelItems items = PrepareKernelItems(raw);
    for (const Weighting weighting : {Weighting::kUnit, Weighting::kByValue}) {
      for (const int m : {1, 2, 7, 21, 40}) {
        for (const int count : {1, 3, 16, 17, 30, 101, 128}) {
          const NodeBlock block(
              std::span<const core::Direction>(nodes.data(), count));
          std::vector<double> wide(count), narrow(count);
          CosineSums(items, weighting, m, block, wide.data());
          CosineSumsTwoLane(items, weighting, m, block, narrow.data());
          for (int j = 0; j < count; ++j) {
            ASSERT_EQ(wide[j], narrow[j])
                << "axial " << axial << " m " << m << " nodes " << count
                << " node " << j;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vornet::density

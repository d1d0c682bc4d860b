#ifndef VORNET_DENSITY_KERNEL_SUMS_H_
#define VORNET_DENSITY_KERNEL_SUMS_H_

// The brute-force kernel sums of the density estimators over a block of
// grid nodes: every item against every node, on unit vectors and dot
// products. The item loop is outside and the node loop inside, so that an
// item is read once per block while the nodes and their running sums stay
// in the first-level cache; each node's sum still runs over the items in
// table order, as the per-node formula does.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/direction.h"
#include "density/density_grid.h"
#include "density/simd_pack.h"

namespace vornet::density {

// The items as the kernels read them.
struct KernelItems {
  // Unit vectors (north, east, down) of the directions.
  std::vector<double> x, y, z;
  // v_k per item; 1 for an item without a value.
  std::vector<double> values;
  std::vector<core::Direction> directions;
  // The opposite directions (axial data only): the exact counting test
  // measures the angle to them.
  std::vector<core::Direction> opposites;
  bool axial = true;

  std::size_t size() const { return x.size(); }
};

KernelItems PrepareKernelItems(const DensityItems& items);

// Up to kCapacity nodes as unit vectors, padded with copies of the last
// node to a whole number of packs. The padding lanes are computed and
// dropped.
struct NodeBlock {
  static constexpr int kCapacity = 128;

  NodeBlock() = default;
  // Precondition: 1 <= nodes.size() <= kCapacity.
  explicit NodeBlock(std::span<const core::Direction> nodes);

  int count = 0;   // real nodes
  int padded = 0;  // count rounded up to whole packs
  std::span<const core::Direction> directions;
  alignas(16) std::array<double, kCapacity> x{};
  alignas(16) std::array<double, kCapacity> y{};
  alignas(16) std::array<double, kCapacity> z{};
};

// Whether the terms of a sum are multiplied by the items' values.
enum class Weighting { kUnit, kByValue };

// Sum of (cos h)^m: |cos h|^m for axial items, and for polar items only
// those with h <= 90 degrees. m >= 1. `out` has block.count entries.
// Four lanes per instruction where the processor has AVX2, else two.
void CosineSums(const KernelItems& items, Weighting weighting, int m,
                const NodeBlock& block, double* out);
// The two-lane loop alone, whatever the processor; bit-identical to
// CosineSums.
void CosineSumsTwoLane(const KernelItems& items, Weighting weighting, int m,
                       const NodeBlock& block, double* out);

// Sum of exp(K (cos h - 1)), plus exp(K (cos(180 - h) - 1)) for axial
// items: the Fisher kernel without its constant factor.
void FisherSums(const KernelItems& items, Weighting weighting, double k,
                const NodeBlock& block, double* out);

// Counting in a small circle of opening angle `angle_deg` (< 90): an item
// counts when its angle h to the node is below the opening angle, an axial
// item also when the angle to its opposite direction is; at most once.
// The result equals that test made with core::AngleBetween for every
// pair: the dot product decides only outside kCountingBand around
// cos(angle).
void CountSums(const KernelItems& items, Weighting weighting, double angle_deg,
               const NodeBlock& block, double* out);

// |dot product - cos(opening angle)| beyond which the dot product decides
// the counting test on its own. The dot product of two unit vectors and
// the cosine of core::AngleBetween differ by a few 1e-16; the band leaves
// a margin of more than a million.
inline constexpr double kCountingBand = 1e-9;

}  // namespace vornet::density

#endif  // VORNET_DENSITY_KERNEL_SUMS_H_

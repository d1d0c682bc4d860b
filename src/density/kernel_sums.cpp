/*
 * Computes per-node kernel sums for one block of grid nodes. PrepareKernelItems turns the items
 * into unit-vector columns once, and NodeBlock turns the nodes into pack-padded columns. Each sum
 * walks the items in the outer loop and the node packs in the inner loop, adding into an aligned
 * NodeValues scratch array that CopyOut trims to block.count. CosineSums hands the work to the
 * AVX2 routine when the processor has it, and otherwise to the templated two-lane loop. CountSums
 * first classifies each pair by its dot product, then redoes only the nodes that had a pair inside
 * the band, using exact angles.
 */
#include "density/kernel_sums.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/spherical.h"
#include "core/tolerances.h"
#include "density/cosine_sums_avx2.h"
#include "density/kernel_math.h"
#include "density/kernel_packs.h"

namespace vornet::density {
namespace {

using packs::AxialFisherTerms;
using packs::Dot;
using packs::ItemAt;
using packs::ItemVector;
using packs::kFisherDirectMaxK;
using packs::NodeValues;
using simd::Broadcast;
using simd::kLanes;
using simd::Load;
using simd::Pack;
using simd::Store;

// Under unit weighting the stored values are ignored, so the sum is a plain count of items.
double WeightOf(const KernelItems& items, Weighting weighting, std::size_t k) {
  return weighting == Weighting::kByValue ? items.values[k] : 1.0;
}

// Only the real nodes are copied. The padding lanes, computed on copies of the last node, are
// dropped here.
void CopyOut(const NodeValues& values, const NodeBlock& block, double* out) {
  std::copy_n(values.begin(), block.count, out);
}

// (cos h)^m of one pack of nodes: |cos h| for axial items; polar items
// beyond 90 degrees (cos h < 0) add nothing.
template <bool kAxial>
Pack CosineBase(const NodeBlock& block, int j, const ItemVector& v) {
  const Pack c = Dot(block, j, v);
  return kAxial ? simd::Abs(c) : simd::Max(c, Broadcast(0.0));
}

template <bool kAxial>
void CosineSumsOf(const KernelItems& items, Weighting weighting, int m,
                  const NodeBlock& block, NodeValues& sums) {
  // Four packs share one walk over the exponent's bits: the walk costs as
  // much as the multiplications of one pack, and the four chains of
  // multiplications are independent. Every lane still sees the same
  // operations in the same order as simd::PowerOf.
  constexpr int kGroup = 4 * kLanes;
  // Packs up to the last whole group of four. For example, with kLanes = 2 and padded = 22, kGroup
  // is 8 and grouped is 16, so the last three packs go through the loop below.
  const int grouped = block.padded / kGroup * kGroup;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const ItemVector v = ItemAt(items, k);
    const Pack w = Broadcast(WeightOf(items, weighting, k));
    for (int j = 0; j < grouped; j += kGroup) {
      std::array<Pack, 4> base = {CosineBase<kAxial>(block, j, v),
                                  CosineBase<kAxial>(block, j + kLanes, v),
                                  CosineBase<kAxial>(block, j + 2 * kLanes, v),
                                  CosineBase<kAxial>(block, j + 3 * kLanes, v)};
      std::array<Pack, 4> power = {Broadcast(1.0), Broadcast(1.0),
                                   Broadcast(1.0), Broadcast(1.0)};
      // Square-and-multiply over the bits of m. For m = 5 (binary 101): e = 5 sets power = b and
      // base = b^2; e = 2 sets base = b^4; e = 1 sets power = b * b^4 = b^5.
      for (int e = m; e > 0; e >>= 1) {
        if (e & 1) {
          for (int i = 0; i < 4; ++i) power[i] *= base[i];
        }
        for (int i = 0; i < 4; ++i) base[i] *= base[i];
      }
      for (int i = 0; i < 4; ++i) {
        double* sum = &sums[j + i * kLanes];
        // Each pack's sum is loaded, increased and stored once per item, so every node adds its
        // items in table order.
        Store(sum, Load(sum) + w * power[i]);
      }
    }
    // Leftover packs past the last full group, handled one pack at a time.
    for (int j = grouped; j < block.padded; j += kLanes) {
      Store(&sums[j],
            Load(&sums[j]) +
                w * simd::PowerOf(CosineBase<kAxial>(block, j, v), m));
    }
  }
}

template <bool kAxial>
void FisherSumsOf(const KernelItems& items, Weighting weighting, double k,
                  const NodeBlock& block, NodeValues& sums) {
  const Pack kappa = Broadcast(k);
  const Pack one = Broadcast(1.0);
  // Up to this K the second axial term comes from exp(-2K) / direct. Above it exp(-2K) may not be
  // a normal number, so two exponentials are taken instead.
  const bool one_exp = k <= kFisherDirectMaxK;
  const Pack exp_minus_2k = Broadcast(std::exp(-2.0 * k));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemVector v = ItemAt(items, i);
    const Pack w = Broadcast(WeightOf(items, weighting, i));
    for (int j = 0; j < block.padded; j += kLanes) {
      const Pack c = Dot(block, j, v);
      // With r = 1, a polar item's term is exp(K (c - 1)). It equals exactly 1 when the node
      // coincides with the item (c = 1).
      const Pack term =
          kAxial ? AxialFisherTerms(kappa, c, one, one_exp, exp_minus_2k)
                 : simd::Exp(kappa * (c - one));
      Store(&sums[j], Load(&sums[j]) + w * term);
    }
  }
}

// The counting test of one pair made with the angles themselves.
bool CountsExactly(const KernelItems& items, std::size_t k,
                   core::Direction node, double angle_deg) {
  // The comparison is strict, so an item exactly at the opening angle does not count. The caller
  // adds the weight once, even when both ends of an axial item qualify.
  if (core::AngleBetween(node, items.directions[k]) < angle_deg) return true;
  return items.axial &&
         core::AngleBetween(node, items.opposites[k]) < angle_deg;
}

// One node's count, the dot product deciding outside the band and the
// angles inside it. Adds in item order, as the packed loop does (which
// adds an exact 0 for an item that does not count).
double CountOneNode(const KernelItems& items, Weighting weighting,
                    double angle_deg, double low, double high,
                    core::Direction node, const core::Vec3& n) {
  double sum = 0.0;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // The products are formed in the same order as Dot, node first, so c matches the packed lane
    // value for this pair.
    const double c =
        n.north * items.x[k] + n.east * items.y[k] + n.down * items.z[k];
    const double a = items.axial ? std::fabs(c) : c;
    // Below the band no end of the item is inside the circle. Above it, the item counts without
    // computing angles. Inside it, only the exact angle test decides.
    if (a < low) continue;
    if (a > high || CountsExactly(items, k, node, angle_deg)) {
      sum += WeightOf(items, weighting, k);
    }
  }
  return sum;
}

template <bool kAxial>
void CountSumsOf(const KernelItems& items, Weighting weighting, double low,
                 double high, const NodeBlock& block, NodeValues& sums,
                 NodeValues& undecided) {
  // A value of a above hi adds the weight right away. A value in [lo, hi] adds 1 to undecided,
  // which flags the node for an exact recount. A value below lo adds an exact 0.
  const Pack lo = Broadcast(low);
  const Pack hi = Broadcast(high);
  const Pack one = Broadcast(1.0);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const ItemVector v = ItemAt(items, k);
    const Pack w = Broadcast(WeightOf(items, weighting, k));
    for (int j = 0; j < block.padded; j += kLanes) {
      const Pack c = Dot(block, j, v);
      // For an opening angle below 90 degrees an axial item lies inside
      // the circle with one end at most: |cos h| decides both ends.
      const Pack a = kAxial ? simd::Abs(c) : c;
      Store(&sums[j], Load(&sums[j]) + simd::KeepIf(hi < a, w));
      Store(&undecided[j],
            Load(&undecided[j]) + simd::KeepIf((lo <= a) & (a <= hi), one));
    }
  }
}

}  // namespace

// Items beyond the end of items.values get weight 1. The opposites list is filled only for axial
// data, and CountsExactly reads it only then.
KernelItems PrepareKernelItems(const DensityItems& items) {
  KernelItems out;
  const std::size_t n = items.directions.size();
  out.axial = items.axial;
  out.x.reserve(n);
  out.y.reserve(n);
  out.z.reserve(n);
  out.values.reserve(n);
  out.directions = items.directions;
  for (std::size_t k = 0; k < n; ++k) {
    const core::Vec3 v = core::OrientationToVector(items.directions[k]);
    out.x.push_back(v.north);
    out.y.push_back(v.east);
    out.z.push_back(v.down);
    out.values.push_back(k < items.values.size() ? items.values[k] : 1.0);
    if (items.axial) {
      out.opposites.push_back(core::OppositeDirection(items.directions[k]));
    }
  }
  return out;
}

// For example, with count = 5 and kLanes = 2, padded is 6 and lane 5 repeats node 4 via min(j,
// count - 1). Lanes from padded up to kCapacity keep their zero initialisation.
NodeBlock::NodeBlock(std::span<const core::Direction> nodes)
    : count(static_cast<int>(nodes.size())),
      padded((count + kLanes - 1) / kLanes * kLanes),
      directions(nodes) {
  assert(count >= 1 && count <= kCapacity);
  for (int j = 0; j < padded; ++j) {
    const core::Vec3 v =
        core::OrientationToVector(nodes[std::min(j, count - 1)]);
    x[j] = v.north;
    y[j] = v.east;
    z[j] = v.down;
  }
}

void CosineSums(const KernelItems& items, Weighting weighting, int m,
                const NodeBlock& block, double* out) {
  // The function-local static makes the processor check run once per process, on the first call.
  static const bool avx2 = HasAvx2();
  if (!avx2) {
    CosineSumsTwoLane(items, weighting, m, block, out);
    return;
  }
  alignas(32) NodeValues sums{};
  CosineSumsTask task;
  task.x = items.x.data();
  task.y = items.y.data();
  task.z = items.z.data();
  // Under unit weighting no weight array is passed.
  task.weights =
      weighting == Weighting::kByValue ? items.values.data() : nullptr;
  task.items = items.size();
  task.nx = block.x.data();
  task.ny = block.y.data();
  task.nz = block.z.data();
  // Lanes past `padded` read the block's zero-initialised tail and sum
  // zeros: 0^m = 0 for m >= 1. kCapacity is a multiple of 4.
  static_assert(NodeBlock::kCapacity % 4 == 0);
  // For example, padded = 6 gives 8 lanes. The two extra lanes read the zero tail of the block.
  task.lanes = (block.padded + 3) / 4 * 4;
  task.m = m;
  task.axial = items.axial;
  task.sums = sums.data();
  CosineSumsAvx2(task);
  CopyOut(sums, block, out);
}

void CosineSumsTwoLane(const KernelItems& items, Weighting weighting, int m,
                       const NodeBlock& block, double* out) {
  alignas(16) NodeValues sums{};
  if (items.axial) {
    CosineSumsOf<true>(items, weighting, m, block, sums);
  } else {
    CosineSumsOf<false>(items, weighting, m, block, sums);
  }
  CopyOut(sums, block, out);
}

void FisherSums(const KernelItems& items, Weighting weighting, double k,
                const NodeBlock& block, double* out) {
  alignas(16) NodeValues sums{};
  if (items.axial) {
    FisherSumsOf<true>(items, weighting, k, block, sums);
  } else {
    FisherSumsOf<false>(items, weighting, k, block, sums);
  }
  CopyOut(sums, block, out);
}

void CountSums(const KernelItems& items, Weighting weighting, double angle_deg,
               const NodeBlock& block, double* out) {
  // For angle_deg = 30, cos is about 0.8660254, and any dot product within 1e-9 of it is left to
  // the exact test.
  const double cos_angle = std::cos(core::DegToRad(angle_deg));
  const double low = cos_angle - kCountingBand;
  const double high = cos_angle + kCountingBand;
  alignas(16) NodeValues sums{};
  alignas(16) NodeValues undecided{};
  if (items.axial) {
    CountSumsOf<true>(items, weighting, low, high, block, sums, undecided);
  } else {
    CountSumsOf<false>(items, weighting, low, high, block, sums, undecided);
  }
  // The loop covers real nodes only. A node with any undecided pair has its whole sum recomputed,
  // replacing the packed sum rather than patching it, so the additions keep item order.
  for (int j = 0; j < block.count; ++j) {
    if (undecided[j] == 0.0) continue;
    const core::Vec3 n = {block.x[j], block.y[j], block.z[j]};
    sums[j] = CountOneNode(items, weighting, angle_deg, low, high,
                           block.directions[j], n);
  }
  CopyOut(sums, block, out);
}

}  // namespace vornet::density

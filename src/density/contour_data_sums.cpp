#include "density/contour_data_sums.h"

#include <cmath>
#include <cstddef>

#include "density/kernel_math.h"
#include "density/kernel_packs.h"
#include "density/simd_pack.h"

namespace vornet::density {
namespace {

using packs::AxialFisherTerms;
using packs::CrossLength;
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

// Above this Shepard exponent u, delta^-u may overflow (delta >= 1e-10)
// or underflow (delta <= 180) for some pair, so the weights are taken
// relative to the node's smallest distance, which cancels in S / T.
// At u = 20 they stay within 1e200 and 1e-46.
constexpr double kShepardDirectMaxExponent = 20.0;

// The angle h from the nodes of the pack at j to one item and, for axial
// items, the opposite distance, as the Shepard weights use them.
struct ShepardDistances {
  Pack direct;
  Pack opposite;
};

ShepardDistances DistancesAt(const NodeBlock& block, int j, const ItemVector& v,
                             const ShepardWeights& sw, bool axial) {
  const Pack min_distance = Broadcast(kShepardMinDistanceDeg);
  const Pack radius = Broadcast(sw.average_radius);
  const Pack h = simd::AngleDeg(CrossLength(block, j, v), Dot(block, j, v));
  Pack delta = simd::Max(h, min_distance);
  if (sw.average) delta = simd::Max(delta, radius);
  Pack opposite = Broadcast(0.0);
  if (axial) {
    // Measured from the (possibly raised) direct distance. Exactly
    // opposite an item it is 0, and raised like the direct distance so
    // that the weight stays finite.
    opposite = Broadcast(180.0) - delta;
    if (sw.average) opposite = simd::Max(opposite, radius);
    opposite = simd::Max(opposite, min_distance);
  }
  return {delta, opposite};
}

// (d / reference)^-u lane by lane.
Pack InversePower(Pack d, Pack reference, double u) {
  alignas(16) double lanes[kLanes];
  alignas(16) double refs[kLanes];
  Store(lanes, d);
  Store(refs, reference);
  for (int l = 0; l < kLanes; ++l) lanes[l] = std::pow(lanes[l] / refs[l], -u);
  return Load(lanes);
}

void Ratios(const NodeValues& s, const NodeValues& t, const NodeBlock& block,
            double* out) {
  for (int j = 0; j < block.count; ++j) {
    // T > 0 whenever there is an item; no item interpolates to 0.
    out[j] = t[j] > 0.0 ? s[j] / t[j] : 0.0;
  }
}

}  // namespace

void ShepardRatios(const KernelItems& items, const ShepardWeights& weights,
                   const NodeBlock& block, double* out) {
  const bool axial = items.axial;
  const double u = weights.exponent;
  const bool square = u == 2.0;
  // Other whole exponents by repeated multiplication rather than pow.
  const bool whole = u == std::floor(u) && u <= kShepardDirectMaxExponent;
  alignas(16) NodeValues reference;
  reference.fill(1.0);
  if (u > kShepardDirectMaxExponent) {
    reference.fill(180.0);
    for (std::size_t k = 0; k < items.size(); ++k) {
      const ItemVector v = ItemAt(items, k);
      for (int j = 0; j < block.padded; j += kLanes) {
        const ShepardDistances d = DistancesAt(block, j, v, weights, axial);
        Pack nearest = simd::Min(Load(&reference[j]), d.direct);
        if (axial) nearest = simd::Min(nearest, d.opposite);
        Store(&reference[j], nearest);
      }
    }
  }
  alignas(16) NodeValues s{};
  alignas(16) NodeValues t{};
  alignas(16) NodeValues direct;
  alignas(16) NodeValues opposite;
  const Pack one = Broadcast(1.0);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const ItemVector v = ItemAt(items, k);
    const Pack value = Broadcast(items.values[k]);
    // Two passes over the nodes: the distances, then the weights. Shorter
    // loop bodies let the processor overlap more nodes' long chains of
    // dependent operations (square root, division, polynomial).
    for (int j = 0; j < block.padded; j += kLanes) {
      const ShepardDistances d = DistancesAt(block, j, v, weights, axial);
      Store(&direct[j], d.direct);
      Store(&opposite[j], d.opposite);
    }
    for (int j = 0; j < block.padded; j += kLanes) {
      const Pack d = Load(&direct[j]);
      Pack g;
      if (square && axial) {
        // d^-2 + e^-2 with one division; d, e >= 1e-10 keep it finite.
        const Pack dd = d * d;
        const Pack ee = Load(&opposite[j]) * Load(&opposite[j]);
        g = (dd + ee) / (dd * ee);
      } else if (square) {
        g = one / (d * d);
      } else if (whole) {
        const int e = static_cast<int>(u);
        g = one / simd::PowerOf(d, e);
        if (axial) g += one / simd::PowerOf(Load(&opposite[j]), e);
      } else {
        const Pack r = Load(&reference[j]);
        g = InversePower(d, r, u);
        if (axial) g += InversePower(Load(&opposite[j]), r, u);
      }
      Store(&s[j], Load(&s[j]) + g * value);
      Store(&t[j], Load(&t[j]) + g);
    }
  }
  Ratios(s, t, block, out);
}

void FisherRatios(const KernelItems& items, double k, const NodeBlock& block,
                  double* out) {
  const bool axial = items.axial;
  // The weights exp(K (cos h - c_max)): with c_max = 1 they are the kernel
  // without its constant factor (which cancels in S / T); with the node's
  // largest cos h the largest weight is 1, so T never underflows to 0.
  alignas(16) NodeValues reference;
  reference.fill(1.0);
  if (k > kFisherDirectMaxK) {
    reference.fill(-1.0);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemVector v = ItemAt(items, i);
      for (int j = 0; j < block.padded; j += kLanes) {
        const Pack c = Dot(block, j, v);
        const Pack nearest = axial ? simd::Abs(c) : c;
        Store(&reference[j], simd::Max(Load(&reference[j]), nearest));
      }
    }
  }
  alignas(16) NodeValues s{};
  alignas(16) NodeValues t{};
  const Pack kappa = Broadcast(k);
  const bool one_exp = k <= kFisherDirectMaxK;
  const Pack exp_minus_2k = Broadcast(std::exp(-2.0 * k));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemVector v = ItemAt(items, i);
    const Pack value = Broadcast(items.values[i]);
    for (int j = 0; j < block.padded; j += kLanes) {
      const Pack c = Dot(block, j, v);
      const Pack r = Load(&reference[j]);
      const Pack g = axial
                         ? AxialFisherTerms(kappa, c, r, one_exp, exp_minus_2k)
                         : simd::Exp(kappa * (c - r));
      Store(&s[j], Load(&s[j]) + g * value);
      Store(&t[j], Load(&t[j]) + g);
    }
  }
  Ratios(s, t, block, out);
}

}  // namespace vornet::density

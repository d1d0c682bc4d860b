#ifndef VORNET_DENSITY_KERNEL_PACKS_H_
#define VORNET_DENSITY_KERNEL_PACKS_H_

// Building blocks of the kernel loops, shared by the density sums and the
// contour-data interpolation: one item against a pack of nodes of a
// NodeBlock (see kernel_sums.h).

#include <array>
#include <cstddef>

#include "density/kernel_math.h"
#include "density/kernel_sums.h"
#include "density/simd_pack.h"

namespace vornet::density::packs {

using simd::Broadcast;
using simd::Load;
using simd::Pack;

// A running value per node of a block.
using NodeValues = std::array<double, NodeBlock::kCapacity>;

// Up to this K every Fisher term exp(K (cos h - 1)) >= exp(-2K) >=
// exp(-700) is a normal double. Above it the contour-data weights of a
// node may all underflow to 0 and are taken relative to its largest one.
inline constexpr double kFisherDirectMaxK = 350.0;

// One item's unit vector in every lane.
struct ItemVector {
  Pack x, y, z;
};

inline ItemVector ItemAt(const KernelItems& items, std::size_t k) {
  return {Broadcast(items.x[k]), Broadcast(items.y[k]), Broadcast(items.z[k])};
}

// n . x for the nodes of the pack at j, summed in the order of
// core::AngleBetween (node first).
inline Pack Dot(const NodeBlock& block, int j, const ItemVector& v) {
  return Load(&block.x[j]) * v.x + Load(&block.y[j]) * v.y +
         Load(&block.z[j]) * v.z;
}

// |n x x| for the nodes of the pack at j, the components as
// core::AngleBetween forms them.
inline Pack CrossLength(const NodeBlock& block, int j, const ItemVector& v) {
  const Pack nx = Load(&block.x[j]);
  const Pack ny = Load(&block.y[j]);
  const Pack nz = Load(&block.z[j]);
  const Pack cx = ny * v.z - nz * v.y;
  const Pack cy = nz * v.x - nx * v.z;
  const Pack cz = nx * v.y - ny * v.x;
  return simd::Sqrt(cx * cx + cy * cy + cz * cz);
}

// exp(K (c - r)) + exp(K (-c - r)), the kernel terms of an axial item at
// both its ends (cos(180 - h) = -cos h), relative to exp(K (r - 1)). For
// r = 1 and K <= kFisherDirectMaxK the product of the two terms is
// exp(-2K), a normal number, and the smaller term is never below it: the
// second term is then that constant over the first, a division in place
// of a second exponential.
inline Pack AxialFisherTerms(Pack kappa, Pack c, Pack r, bool one_exp,
                             Pack exp_minus_2k) {
  const Pack direct = simd::Exp(kappa * (c - r));
  if (one_exp) return direct + exp_minus_2k / direct;
  return direct + simd::Exp(kappa * ((Broadcast(0.0) - c) - r));
}

}  // namespace vornet::density::packs

#endif  // VORNET_DENSITY_KERNEL_PACKS_H_

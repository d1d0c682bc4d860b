#ifndef VORNET_DENSITY_CONTOUR_DATA_SUMS_H_
#define VORNET_DENSITY_CONTOUR_DATA_SUMS_H_

// The contour-data interpolation S / T over a block of grid nodes, in the
// same item-outside, node-inside loops as the density sums
// (kernel_sums.h). S sums the weights times the items' values, T the
// weights; a node without items gets 0.

#include "density/kernel_sums.h"

namespace vornet::density {

// Contour-data interpolation S / T with inverse-distance weights
// delta^-u (Shepard).
struct ShepardWeights {
  double exponent = 2.0;         // u
  bool average = false;          // distances below the radius count as it
  double average_radius = 10.0;  // degrees
};
void ShepardRatios(const KernelItems& items, const ShepardWeights& weights,
                   const NodeBlock& block, double* out);

// Contour-data interpolation S / T with Fisher-kernel weights of
// concentration k.
void FisherRatios(const KernelItems& items, double k, const NodeBlock& block,
                  double* out);

// Distances below this are raised to it before delta^-u (degrees).
inline constexpr double kShepardMinDistanceDeg = 1e-10;

}  // namespace vornet::density

#endif  // VORNET_DENSITY_CONTOUR_DATA_SUMS_H_

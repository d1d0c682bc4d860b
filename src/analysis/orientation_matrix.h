#ifndef VORNET_ANALYSIS_ORIENTATION_MATRIX_H_
#define VORNET_ANALYSIS_ORIENTATION_MATRIX_H_

#include <array>
#include <span>

#include "core/direction.h"

namespace vornet::analysis {

// A 3 x 3 matrix of doubles, row-major; index 0, 1, 2 = north, east, down
// wherever it holds vector components.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// The orientation matrix of a set of unit vectors (Scheidegger 1965;
// Woodcock 1977): T = sum of v v^T over the vectors, not divided by their
// number, so that its trace is the number of unit vectors. Symmetric by
// construction (the upper triangle is computed and mirrored). An empty
// set gives the zero matrix. The sign of each vector does not matter, so
// axes and directed vectors give the same matrix.
Matrix3 OrientationMatrix(std::span<const core::Vec3> vectors);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_ORIENTATION_MATRIX_H_

#ifndef VORNET_ANALYSIS_EIGEN_H_
#define VORNET_ANALYSIS_EIGEN_H_

#include <array>

#include "analysis/orientation_matrix.h"
#include "core/direction.h"

namespace vornet::analysis {

// Most Jacobi sweeps before the decomposition is declared failed.
inline constexpr int kMaxJacobiSweeps = 98;

// Eigenvalues and unit eigenvectors of a symmetric 3 x 3 matrix.
struct EigenDecomposition {
  // False when the rotations did not make every off-diagonal element
  // exactly 0 within kMaxJacobiSweeps sweeps, or the matrix holds a
  // non-finite element; the other fields are then zero.
  bool converged = false;
  // E1 >= E2 >= E3. Equal eigenvalues keep the order in which the
  // rotations left them (the diagonal position), so the result is a pure
  // function of the matrix.
  std::array<double, 3> values{};
  // vectors[i] belongs to values[i]: direction cosines (l, m, n) =
  // (north, east, down), of unit length within rounding. The sign is the
  // one the accumulated rotations give; it carries no meaning.
  std::array<core::Vec3, 3> vectors{};
  int sweeps = 0;  // sweeps run
};

// Cyclic Jacobi method with the threshold strategy of Rutishauser (1971),
// as in Press et al., "Numerical Recipes", 2nd ed., section 11.1: the
// eigenvectors are the columns of the product of the rotations, started
// from the identity. Off-diagonal elements that have become negligible
// against both diagonal elements (after the fourth sweep) are set to
// exactly 0, which is the convergence test. Only the upper triangle of
// `a` is read; the matrix is taken as symmetric.
//
// Accuracy: eigenvalues to a few units of rounding of the largest
// magnitude; eigenvectors to rounding divided by the gap to the nearest
// other eigenvalue (for a double eigenvalue any orthonormal pair of its
// plane is returned).
EigenDecomposition DecomposeSymmetric(const Matrix3& a);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_EIGEN_H_

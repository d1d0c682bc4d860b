#include "analysis/orientation_matrix.h"

namespace vornet::analysis {

Matrix3 OrientationMatrix(std::span<const core::Vec3> vectors) {
  // Six running sums instead of nine: the matrix is symmetric.
  double nn = 0.0, ne = 0.0, nd = 0.0, ee = 0.0, ed = 0.0, dd = 0.0;
  for (const core::Vec3& v : vectors) {
    nn += v.north * v.north;
    ne += v.north * v.east;
    nd += v.north * v.down;
    ee += v.east * v.east;
    ed += v.east * v.down;
    dd += v.down * v.down;
  }
  return {{{nn, ne, nd}, {ne, ee, ed}, {nd, ed, dd}}};
}

}  // namespace vornet::analysis

#ifndef VORNET_CRYSTAL_EULER_H_
#define VORNET_CRYSTAL_EULER_H_

#include <array>
#include <string_view>
#include <vector>

#include "core/direction.h"
#include "crystal/structure.h"

namespace vornet::crystal {

// Euler angles in the Bunge convention (z-x-z), degrees:
// phi1, Phi (`big_phi`), phi2 (Bunge, Texture Analysis in Materials
// Science, 1982).
struct EulerAngles {
  double phi1 = 0.0;
  double big_phi = 0.0;
  double phi2 = 0.0;

  friend bool operator==(const EulerAngles&, const EulerAngles&) = default;
};

// Row-major 3x3 matrix; m[i][j] is row i, column j.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// M, the transpose of Bunge's orientation matrix g: rows
//   (c1 c2 - s1 s2 cP, -c1 s2 - s1 c2 cP,  s1 sP)
//   (s1 c2 + c1 s2 cP, -s1 s2 + c1 c2 cP, -c1 sP)
//   (s2 sP,             c2 sP,              cP)
// with c1 = cos phi1, s2 = sin phi2, cP = cos Phi and so on. M maps
// crystal coordinates to sample coordinates. The same matrix of the EBSD
// options' angles E1, E2, E3 is the origin transformation O.
Matrix3 EulerMatrix(const EulerAngles& angles);

// m v.
core::Vec3 Multiply(const Matrix3& m, core::Vec3 v);
// a b.
Matrix3 Multiply(const Matrix3& a, const Matrix3& b);

// The Bunge angles of a rotation matrix of the EulerMatrix form, in
// degrees: phi1 and phi2 in [0, 360), Phi in [0, 180]. At Phi = 0 or 180
// (gimbal lock) only phi1 +/- phi2 is defined; phi2 is then 0.
EulerAngles EulerAnglesFromMatrix(const Matrix3& m);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_EULER_H_

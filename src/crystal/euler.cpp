#include "crystal/euler.h"

#include <cmath>

#include "core/spherical.h"
#include "core/tolerances.h"

namespace vornet::crystal {

Matrix3 EulerMatrix(const EulerAngles& angles) {
  const double p1 = core::DegToRad(angles.phi1);
  const double pp = core::DegToRad(angles.big_phi);
  const double p2 = core::DegToRad(angles.phi2);
  const double c1 = std::cos(p1), s1 = std::sin(p1);
  const double c = std::cos(pp), s = std::sin(pp);
  const double c2 = std::cos(p2), s2 = std::sin(p2);
  return {{{c1 * c2 - s1 * s2 * c, -c1 * s2 - s1 * c2 * c, s1 * s},
           {s1 * c2 + c1 * s2 * c, -s1 * s2 + c1 * c2 * c, -c1 * s},
           {s2 * s, c2 * s, c}}};
}

core::Vec3 Multiply(const Matrix3& m, core::Vec3 v) {
  return {m[0][0] * v.north + m[0][1] * v.east + m[0][2] * v.down,
          m[1][0] * v.north + m[1][1] * v.east + m[1][2] * v.down,
          m[2][0] * v.north + m[2][1] * v.east + m[2][2] * v.down};
}

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
  Matrix3 p{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      p[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
  }
  return p;
}

EulerAngles EulerAnglesFromMatrix(const Matrix3& m) {
  // m[2][2] = cos Phi; m[0][2] = s1 sP, m[1][2] = -c1 sP; m[2][0] = s2 sP,
  // m[2][1] = c2 sP. Phi from atan2 of (sin, cos) stays accurate near 0
  // and 180.
  const double sin_phi = std::sqrt(m[0][2] * m[0][2] + m[1][2] * m[1][2]);
  const double big_phi = core::RadToDeg(std::atan2(sin_phi, m[2][2]));
  EulerAngles angles;
  angles.big_phi = big_phi;
  // sin Phi below this is gimbal lock: phi1 and phi2 are not separable.
  constexpr double kGimbalSin = 1e-12;
  if (sin_phi > kGimbalSin) {
    angles.phi1 =
        core::WrapAzimuth(core::RadToDeg(std::atan2(m[0][2], -m[1][2])));
    angles.phi2 =
        core::WrapAzimuth(core::RadToDeg(std::atan2(m[2][0], m[2][1])));
  } else {
    // Phi = 0: m[0][0] = cos(phi1 + phi2), m[1][0] = sin(phi1 + phi2);
    // Phi = 180: m[0][0] = cos(phi1 - phi2), m[1][0] = sin(phi1 - phi2).
    angles.phi1 =
        core::WrapAzimuth(core::RadToDeg(std::atan2(m[1][0], m[0][0])));
    angles.phi2 = 0.0;
  }
  return angles;
}

}  // namespace vornet::crystal

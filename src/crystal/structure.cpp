/*
 * Checks a lattice cell, derives its reciprocal cell, and from both builds basis vectors in the
 * north-east-down frame that turn index triples into direction and plane-normal vectors.
 * ComputeReciprocal has to run before MakeCrystalBasis, which reads a_star, b_star, c_star and
 * gamma_star, and ValidateForPointGroup before ViewingTurn for the rhombohedral settings.
 * CrystalVectorDirection then converts computed vectors to orientations, snapping near-vertical
 * ones to an exact vertical.
 */
#include "crystal/structure.h"

#include <cmath>
#include <string>

#include "core/spherical.h"
#include "core/tolerances.h"

namespace vornet::crystal {
namespace {

// Below this value of 1 - cos^2 a - cos^2 b - cos^2 g + 2 cos a cos b cos g
// (the squared volume of the cell with unit edges) the three cell vectors
// are taken as coplanar: the reciprocal angles would be 0 or 180 and the
// basis would have no third dimension. Dimensionless.
constexpr double kMinUnitVolumeSquared = 1e-12;

// The rhombohedral viewing turn needs tan(alpha / 2) / tan 60 < 1, that
// is alpha < 120 degrees.
constexpr double kMaxRhombohedralAlphaDeg = 120.0;

core::Vec3 Scaled(core::Vec3 v, double s) {
  return {v.north * s, v.east * s, v.down * s};
}

core::Vec3 Sum(core::Vec3 x, core::Vec3 y, core::Vec3 z) {
  return {x.north + y.north + z.north, x.east + y.east + z.east,
          x.down + y.down + z.down};
}

// Right-handed in north-east-down order: north x east gives down, as (1,0,0) x (0,1,0) = (0,0,1).
core::Vec3 Cross(core::Vec3 x, core::Vec3 y) {
  return {x.east * y.down - x.down * y.east,
          x.down * y.north - x.north * y.down,
          x.north * y.east - x.east * y.north};
}

double Dot(core::Vec3 x, core::Vec3 y) {
  return x.north * y.north + x.east * y.east + x.down * y.down;
}

double UnitVolumeSquared(double alpha, double beta, double gamma) {
  const double ca = std::cos(core::DegToRad(alpha));
  const double cb = std::cos(core::DegToRad(beta));
  const double cg = std::cos(core::DegToRad(gamma));
  return 1.0 - ca * ca - cb * cb - cg * cg + 2.0 * ca * cb * cg;
}

// x is the direct angle opposite the wanted reciprocal angle, y and z the other two; for 90/90/90
// the argument is 0 and the result 90.
double ReciprocalAngle(double x, double y, double z) {
  // arccos((cos y cos z - cos x) / (sin y sin z)), degrees.
  const double xr = core::DegToRad(x);
  const double yr = core::DegToRad(y);
  const double zr = core::DegToRad(z);
  return core::RadToDeg(
      std::acos(core::ClampCosine((std::cos(yr) * std::cos(zr) - std::cos(xr)) /
                                  (std::sin(yr) * std::sin(zr)))));
}

}  // namespace

core::Status ValidateCell(const TStructure& phase) {
  for (double length : {phase.a, phase.b, phase.c}) {
    // The negated comparison refuses zero and negative lengths.
    if (!std::isfinite(length) || !(length > 0.0)) {
      return core::Status(core::StatusCode::kRefused,
                          "Cell lengths must be greater than 0!");
    }
  }
  for (double angle : {phase.alpha, phase.beta, phase.gamma}) {
    if (!std::isfinite(angle) || !(angle > 0.0) || !(angle < 180.0)) {
      return core::Status(core::StatusCode::kRefused,
                          "Cell angles must lie between 0 and 180 degrees!");
    }
  }
  // A cell such as 120/120/120 passes every single-angle test but is refused here, before
  // ComputeReciprocal could divide by a zero volume.
  if (!(UnitVolumeSquared(phase.alpha, phase.beta, phase.gamma) >
        kMinUnitVolumeSquared)) {
    return core::Status(core::StatusCode::kRefused,
                        "The cell angles describe no lattice!");
  }
  return core::Status::Ok();
}

core::Status ValidateForPointGroup(const TStructure& phase, int point_group) {
  core::Status status = ValidateCell(phase);
  if (!status.ok()) return status;
  if (IsRhombohedralSetting(point_group) &&
      !(phase.alpha < kMaxRhombohedralAlphaDeg)) {
    return core::Status(core::StatusCode::kRefused,
                        "Rhombohedral axes need alpha below 120 degrees!");
  }
  return core::Status::Ok();
}

core::Status ComputeReciprocal(TStructure& phase) {
  core::Status status = ValidateCell(phase);
  if (!status.ok()) return status;
  // Example: a=2, b=3, c=4 with right angles gives V=24 and a* = 12/24 = 0.5, that is 1/a.
  const double volume =
      phase.a * phase.b * phase.c *
      std::sqrt(UnitVolumeSquared(phase.alpha, phase.beta, phase.gamma));
  phase.a_star =
      phase.b * phase.c * std::sin(core::DegToRad(phase.alpha)) / volume;
  phase.b_star =
      phase.a * phase.c * std::sin(core::DegToRad(phase.beta)) / volume;
  phase.c_star =
      phase.a * phase.b * std::sin(core::DegToRad(phase.gamma)) / volume;
  // Each call puts the matching direct angle first. With beta=100 and the others 90, alpha* and
  // gamma* stay 90 while beta* = arccos(-cos 100) = 80.
  phase.alpha_star = ReciprocalAngle(phase.alpha, phase.beta, phase.gamma);
  phase.beta_star = ReciprocalAngle(phase.beta, phase.alpha, phase.gamma);
  phase.gamma_star = ReciprocalAngle(phase.gamma, phase.alpha, phase.beta);
  return core::Status::Ok();
}

std::string IndexText(const TIndex& index) {
  return std::to_string(index.u) + ' ' + std::to_string(index.v) + ' ' +
         std::to_string(index.w);
}

CrystalBasis MakeCrystalBasis(const TStructure& phase) {
  const double alpha_rad = core::DegToRad(phase.alpha);
  const double beta_rad = core::DegToRad(phase.beta);
  const double gamma_star_rad = core::DegToRad(phase.gamma_star);
  CrystalBasis basis;
  // a lies at beta from c, and its horizontal part (sin g*, -cos g*) is perpendicular to the
  // horizontal part (cos g*, sin g*) of b*; since b and c have no north part either, a.b* = b.a* =
  // c.a* = c.b* = 0.
  basis.a = Scaled(
      {std::sin(gamma_star_rad) * std::sin(beta_rad),
       -std::cos(gamma_star_rad) * std::sin(beta_rad), std::cos(beta_rad)},
      phase.a);
  basis.b = Scaled({0.0, std::sin(alpha_rad), std::cos(alpha_rad)}, phase.b);
  basis.c = Scaled({0.0, 0.0, 1.0}, phase.c);
  basis.a_star = Scaled({1.0, 0.0, 0.0}, phase.a_star);
  basis.b_star = Scaled(
      {std::cos(gamma_star_rad), std::sin(gamma_star_rad), 0.0}, phase.b_star);
  // c* is perpendicular to a and b, on the side of c.
  core::Vec3 normal = Cross(basis.a, basis.b);
  const double length = std::sqrt(Dot(normal, normal));
  // Guards the division; a zero normal would leave c* zero.
  if (length > 0.0) normal = Scaled(normal, 1.0 / length);
  if (Dot(normal, basis.c) < 0.0) normal = Scaled(normal, -1.0);
  basis.c_star = Scaled(normal, phase.c_star);
  return basis;
}

core::Vec3 DirectionVector(const CrystalBasis& basis, const TIndex& index) {
  return Sum(Scaled(basis.a, index.u), Scaled(basis.b, index.v),
             Scaled(basis.c, index.w));
}

core::Vec3 PlaneNormalVector(const CrystalBasis& basis, const TIndex& index) {
  return Sum(Scaled(basis.a_star, index.u), Scaled(basis.b_star, index.v),
             Scaled(basis.c_star, index.w));
}

core::Direction CrystalVectorDirection(core::Vec3 v) {
  const double horizontal = std::hypot(v.north, v.east);
  const double length = std::hypot(horizontal, v.down);
  // A near-down vector gets (0, 180) and a near-up one (0, 0); a zero vector skips this and goes
  // to VectorToOrientation.
  if (length > 0.0 && horizontal < kVerticalSinTolerance * length) {
    return {0.0, v.down > 0.0 ? 180.0 : 0.0};
  }
  return core::VectorToOrientation(v);
}

// These five numbers must agree with the (Rhomb.) cases in SymmetryElementsOf.
bool IsRhombohedralSetting(int point_group) {
  return point_group == 20 || point_group == 22 || point_group == 25 ||
         point_group == 28 || point_group == 31;
}

core::Vec3 ViewingTurn(core::Vec3 v, int point_group, double alpha) {
  // 180 degrees about the east axis: c comes up.
  core::Vec3 t{-v.north, v.east, -v.down};
  if (!IsRhombohedralSetting(point_group)) return t;
  // Bring the rhombohedral [111] up: first about north by -alpha/2, which
  // puts the threefold axis into the north-down plane, then about east by
  // m = arcsin(tan(alpha/2) / tan 60).
  const double e_rad = core::DegToRad(-alpha / 2.0);
  // Rotation about north by e = -alpha/2; the north component is unchanged.
  t = {t.north, std::cos(e_rad) * t.east - std::sin(e_rad) * t.down,
       std::sin(e_rad) * t.east + std::cos(e_rad) * t.down};
  // For alpha = 90 the argument is tan 45 / tan 60 = 0.577 and m = 35.26 degrees; at alpha = 120
  // it reaches 1 and m = 90.
  const double m_rad = std::asin(core::ClampCosine(
      std::tan(core::DegToRad(alpha / 2.0)) / std::tan(core::DegToRad(60.0))));
  return {std::cos(m_rad) * t.north - std::sin(m_rad) * t.down, t.east,
          std::sin(m_rad) * t.north + std::cos(m_rad) * t.down};
}

}  // namespace vornet::crystal

#ifndef VORNET_CRYSTAL_STRUCTURE_H_
#define VORNET_CRYSTAL_STRUCTURE_H_

#include <string>

#include "core/direction.h"
#include "core/status.h"

namespace vornet::crystal {

// A crystal phase: its cell, its reciprocal cell and its symmetry.
// Lengths in nm, angles in degrees. The Laue group is held in one of two
// numberings (laue_group.h): the editor index 0..11 in the Euler data
// editor, the project number 1..11 in a project's phase list and in the
// EBSD files.
//
// The reciprocal lengths are a* = b c sin(alpha) / V, b* = a c sin(beta) /
// V, c* = a b sin(gamma) / V; only their ratios enter any result, because
// every vector built from them is normalised before use. The reciprocal
// angles follow the cosine relations of the reciprocal cell
// (International Tables for Crystallography, Vol. B, 1.1.3).
struct TStructure {
  std::string name;
  double a = 1.0;
  double b = 1.0;
  double c = 1.0;
  double alpha = 90.0;
  double beta = 90.0;
  double gamma = 90.0;
  double a_star = 1.0;
  double b_star = 1.0;
  double c_star = 1.0;
  double alpha_star = 90.0;
  double beta_star = 90.0;
  double gamma_star = 90.0;
  int laue_group = 0;
  int point_group = 0;  // 0..44, point_group.h

  friend bool operator==(const TStructure&, const TStructure&) = default;
};

// Checks that a, b, c, alpha, beta, gamma describe a lattice: finite
// lengths above 0, angles strictly between 0 and 180, and a positive cell
// volume, that is 1 - cos^2 alpha - cos^2 beta - cos^2 gamma
// + 2 cos alpha cos beta cos gamma > 0 (otherwise the arccos arguments of
// the reciprocal angles leave -1..1). Refuses (kRefused) with the message
// to show.
core::Status ValidateCell(const TStructure& phase);

// Fills a*, b*, c*, alpha*, beta*, gamma* from the cell. A cell that
// ValidateCell refuses leaves the record unchanged and returns the
// refusal, so that no NaN ever reaches a vector.
core::Status ComputeReciprocal(TStructure& phase);

// An index triple [u v w] or (h k l); text form "u v w" with single
// spaces.
struct TIndex {
  int u = 0;
  int v = 0;
  int w = 0;

  bool IsZero() const { return u == 0 && v == 0 && w == 0; }
  friend bool operator==(const TIndex&, const TIndex&) = default;
};

std::string IndexText(const TIndex& index);

// The crystal basis in the north-east-down frame, before the viewing turn
// (lengths included). c points down, a* north; b is c turned about a* by
// -alpha, b* is a* turned about c by gamma*, a is c turned about b* by
// beta, c* is b* turned about a by alpha*.
struct CrystalBasis {
  core::Vec3 a, b, c;
  core::Vec3 a_star, b_star, c_star;
};

// Requires reciprocal values computed from a valid cell.
CrystalBasis MakeCrystalBasis(const TStructure& phase);

// u a + v b + w c (direction) and h a* + k b* + l c* (plane normal); not
// normalised.
core::Vec3 DirectionVector(const CrystalBasis& basis, const TIndex& index);
core::Vec3 PlaneNormalVector(const CrystalBasis& basis, const TIndex& index);

// Whether point group `point_group` (0..44) is one of the five groups in
// rhombohedral axes ("(Rhomb.)").
bool IsRhombohedralSetting(int point_group);

// The viewing turn: 180 degrees about the east axis so that c points up,
// and for the rhombohedral settings a further turn that brings [111] up.
// `alpha` is the cell angle in degrees; the caller has checked it below
// 120 for the rhombohedral settings (ValidateForPointGroup).
core::Vec3 ViewingTurn(core::Vec3 v, int point_group, double alpha);

// VectorToOrientation for vectors computed from a crystal basis: a vector
// within kVerticalSinTolerance of the vertical counts as vertical and gets
// azimuth 0, as an exactly vertical one does. Otherwise the azimuth of a
// vertical direction would be the noise of cos 90 or sin 180 in the basis
// or an Euler matrix (about 1e-16).
core::Direction CrystalVectorDirection(core::Vec3 v);

// Sine of the angle from the vertical below which a computed vector counts
// as vertical: far above the roundoff of the basis (1e-16) and far below
// the resolution of the 9-decimal outputs (1e-9 degrees = 1.7e-11 rad).
inline constexpr double kVerticalSinTolerance = 1e-12;

// ValidateCell plus the limit of the rhombohedral turn: for the
// "(Rhomb.)" settings alpha must stay below 120 degrees, where
// tan(alpha / 2) / tan 60 reaches 1.
core::Status ValidateForPointGroup(const TStructure& phase, int point_group);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_STRUCTURE_H_

#ifndef VORNET_CORE_DIRECTION_H_
#define VORNET_CORE_DIRECTION_H_

#include <cstdint>

namespace vornet::core {

// A direction on the unit sphere, in degrees.
//   phi: azimuth clockwise from north, normalised to [0, 360).
//   rho: pole distance from the upward vertical (zenith), in [0, 180];
//        rho < 90 points up, 90 is horizontal, rho > 90 points down.
// A Linear with trend t and plunge p is (t, 90 + p); a Planar with dip
// direction a and dip d is held by its upward normal (a, d).
struct Direction {
  double phi = 0.0;
  double rho = 0.0;

  static Direction FromPhiRho(double phi, double rho) { return {phi, rho}; }
  // Downward line: trend t, plunge p (degrees, p >= 0 downward).
  static Direction FromTrendPlunge(double trend, double plunge) {
    return {trend, 90.0 + plunge};
  }
  // Plane by its upward normal: dip direction a, dip d.
  static Direction FromDipDirectionDip(double dip_direction, double dip) {
    return {dip_direction, dip};
  }

  friend bool operator==(const Direction&, const Direction&) = default;
};

// Unit vector in a right-handed north-east-down frame.
struct Vec3 {
  double north = 0.0;
  double east = 0.0;
  double down = 0.0;

  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Item type of an orientation item. The numeric values are the index of
// the type selector and the item-type byte of the mark record.
enum class ItemType : std::uint8_t { kLinear = 0, kPlanar = 1 };

// The mark record stores the type as a byte; anything but 1 reads Linear.
inline ItemType ItemTypeFromIndex(int index) {
  return index == 1 ? ItemType::kPlanar : ItemType::kLinear;
}

}  // namespace vornet::core

#endif  // VORNET_CORE_DIRECTION_H_

#ifndef VORNET_DENSITY_DENSITY_GRID_H_
#define VORNET_DENSITY_DENSITY_GRID_H_

#include <cstddef>
#include <vector>

#include "core/direction.h"
#include "core/projection.h"

namespace vornet::density {

// How a project window fills its density grid.
enum class DensityMode {
  kPlain,        // kernel sum over the items' directions
  kWeighted,     // the same, each item weighted by its value-column number
  kContourData,  // interpolation of the value-column numbers
};

// Value of a node outside the computed disc (normalised radius >= 1.1).
inline constexpr double kOutsideNodeValue = -0.00001;
// Normalised node radius from which nodes are outside; nodes between the
// primitive circle (1) and this radius are computed.
inline constexpr double kOutsideNodeRadius = 1.1;

// Nodes per side for the `Quality` item index: "low" 21, "medium" 51,
// "high" 101; any other index gives 21.
int NodeCountOfQuality(int quality);

// The square grid of a density stereogram and its statistics.
//
// Node (i, j) lies at the screen offset (i - H, j - H) pixels from the
// chart centre for a primitive circle of radius H pixels: i runs along the
// screen's x axis (left to right), j along its y axis (top to bottom).
struct DensityGrid {
  int nodes = 0;       // M: 21, 51 or 101; 0 when there is no grid
  int half_width = 0;  // H = (M - 1) / 2
  // value[i][j] at values[i * M + j].
  std::vector<double> values;
  double minimum = 0.0;
  double maximum = 0.0;
  double uniform = 0.0;  // the uniform density U ("Mean density")

  double at(int i, int j) const {
    return values[static_cast<std::size_t>(i) * static_cast<std::size_t>(nodes) +
                  static_cast<std::size_t>(j)];
  }
  double& at(int i, int j) {
    return values[static_cast<std::size_t>(i) * static_cast<std::size_t>(nodes) +
                  static_cast<std::size_t>(j)];
  }
  // A grid of fewer than 10 rows (none yet, or discarded) is recomputed
  // before use and draws nothing.
  bool usable() const { return nodes >= 10; }
  void Discard() { *this = DensityGrid(); }
};

// The items a grid is computed from, in table order.
struct DensityItems {
  // (phi, rho) per row as DecodeItem gives them, normalised: phi in
  // [0, 360), rho in [0, 180] from the zenith.
  std::vector<core::Direction> directions;
  // The value-column number of every row (weighted and contour-data
  // modes); empty in plain density.
  std::vector<double> values;
  // Axes (every input notation but azimuth/pole distance): an item and its
  // opposite direction stand for the same thing.
  bool axial = true;
};

// The window state a grid depends on besides the items and options.
struct DensityView {
  core::Projection projection = core::Projection::kEqualAngle;
  // Lower or upper; upper and lower is not offered in the density view and
  // counts as upper (pole distance = theta).
  core::Hemisphere hemisphere = core::Hemisphere::kLower;
  // The chart's angle offset (render::Chart::angle_offset, -90 with north
  // at the top): node azimuths follow the net rotation.
  double angle_offset = -90.0;
};

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_GRID_H_

#include "density/density_computation.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/projection.h"
#include "core/tolerances.h"
#include "density/node_pool.h"
#include "render/chart.h"

namespace vornet::density {
namespace {

// Starting values of the statistics: any node that takes part replaces
// them (strict comparisons, so a grid without such a node keeps them).
constexpr double kDensityMinimumStart = 1e308;
constexpr double kDensityMaximumStart = -1e308;
// The right-dihedra counts lie between 0 and the number of valid sets.
constexpr double kDihedraMinimumStart = 1e12;
constexpr double kDihedraMaximumStart = 0.0;

// Uniform density per item of the counting and kernel methods, before
// the factor 2 of axial data: the share of the sphere's area that one
// item's kernel integrates to.
constexpr double kFisherUniformPerItem = 1.0 / (4.0 * core::kPi);
// The counting-area field is in per mille of the sphere.
constexpr double kPerMille = 1000.0;

double NodeRadius(int i, int j, int half_width) {
  if (half_width <= 0) return HUGE_VAL;  // no grid: every node outside
  const double dx = i - half_width;
  const double dy = j - half_width;
  return std::sqrt(dx * dx + dy * dy) / half_width;
}

bool NodeInside(int i, int j, int half_width) {
  return NodeRadius(i, j, half_width) < kOutsideNodeRadius;
}

// An M x M grid of kOutsideNodeValue, without statistics.
DensityGrid EmptyGrid(int nodes) {
  if (nodes < 0) nodes = 0;
  DensityGrid grid;
  grid.nodes = nodes;
  grid.half_width = (nodes - 1) / 2;
  grid.values.assign(
      static_cast<std::size_t>(nodes) * static_cast<std::size_t>(nodes),
      kOutsideNodeValue);
  return grid;
}

bool Cancelled(const DensityProgress* progress) {
  return progress != nullptr && progress->ProgressCancelled();
}

// The start of column `column`: false when the computation was cancelled.
bool StartColumn(DensityProgress* progress, int column) {
  if (progress == nullptr) return true;
  if (progress->ProgressCancelled()) return false;
  progress->SetProgressPosition(column + 1);
  return true;
}

// Plain density: with MUD every node is divided by U first; the nodes of
// value 0 or more take part (the outside value stays negative).
void PlainStatistics(DensityGrid& grid, bool scale_mud, double uniform) {
  // Without items U is 0 and every inside node 0: there is no multiple
  // of U to express, and the nodes keep their values.
  const bool divide = scale_mud && uniform > 0.0;
  double minimum = kDensityMinimumStart;
  double maximum = kDensityMaximumStart;
  for (double& value : grid.values) {
    if (divide) value /= uniform;
    if (value >= 0.0) {
      if (value < minimum) minimum = value;
      if (value > maximum) maximum = value;
    }
  }
  grid.minimum = minimum;
  grid.maximum = maximum;
}

// Weighted density and contour data: every inside node takes part
// whatever its sign, then the outside nodes take the minimum, so that no
// contour level separates them from the disc.
void ValueStatistics(DensityGrid& grid) {
  double minimum = kDensityMinimumStart;
  double maximum = kDensityMaximumStart;
  for (int i = 0; i < grid.nodes; ++i) {
    for (int j = 0; j < grid.nodes; ++j) {
      if (!NodeInside(i, j, grid.half_width)) continue;
      const double value = grid.at(i, j);
      if (value < minimum) minimum = value;
      if (value > maximum) maximum = value;
    }
  }
  for (int i = 0; i < grid.nodes; ++i) {
    for (int j = 0; j < grid.nodes; ++j) {
      if (!NodeInside(i, j, grid.half_width)) grid.at(i, j) = minimum;
    }
  }
  grid.minimum = minimum;
  grid.maximum = maximum;
}

GridComputation CancelledComputation() {
  GridComputation result;
  result.cancelled = true;
  return result;
}

}  // namespace

NodeGeometry NodeAt(int i, int j, int half_width, double angle_offset) {
  NodeGeometry node;
  node.azimuth = render::ChartAngleOfScreenOffset(
      static_cast<double>(i - half_width), static_cast<double>(j - half_width),
      angle_offset);
  node.radius = NodeRadius(i, j, half_width);
  return node;
}

core::Direction NodeDirection(const NodeGeometry& node,
                              const DensityView& view) {
  const double theta = core::AngleFromRadiusDeg(view.projection, node.radius);
  const double rho =
      view.hemisphere == core::Hemisphere::kLower ? 180.0 - theta : theta;
  return {node.azimuth, rho};
}

double UniformDensity(const DensityParameters& parameters, DensityMode mode,
                      bool axial, int item_count) {
  if (mode != DensityMode::kPlain) return 1.0;
  double per_item = 0.0;
  switch (parameters.method) {
    case document::DensityMethod::kCosineSums:
      per_item = 1.0 / (2.0 * (parameters.cosine_exp + 1.0));
      break;
    case document::DensityMethod::kFisher:
      per_item = kFisherUniformPerItem;
      break;
    case document::DensityMethod::kCircleCount:
      per_item =
          (1.0 - std::cos(core::DegToRad(parameters.circle_angle))) / 2.0;
      break;
    case document::DensityMethod::kCircleArea:
      per_item = parameters.circle_area / kPerMille;
      break;
  }
  if (axial) per_item *= 2.0;
  return per_item * item_count;
}

GridComputation ComputeGrid(const DensityItems& items, DensityMode mode,
                            const DensityParameters& parameters,
                            const DensityView& view,
                            DensityProgress* progress, int threads) {
  GridComputation result;
  result.grid = EmptyGrid(parameters.nodes);
  DensityGrid& grid = result.grid;
  if (progress != nullptr) progress->SetProgressTotal(grid.nodes);

  const DensityKernel kernel(items, mode, parameters);
  const auto column_task = [&](int i) {
    if (!StartColumn(progress, i)) return false;
    // The column's inside nodes go to the kernel in one call; the
    // outside nodes keep kOutsideNodeValue.
    std::vector<core::Direction> directions;
    std::vector<int> rows;
    directions.reserve(static_cast<std::size_t>(grid.nodes));
    rows.reserve(static_cast<std::size_t>(grid.nodes));
    for (int j = 0; j < grid.nodes; ++j) {
      const NodeGeometry node = NodeAt(i, j, grid.half_width, view.angle_offset);
      if (node.radius < kOutsideNodeRadius) {
        directions.push_back(NodeDirection(node, view));
        rows.push_back(j);
      }
    }
    if (directions.empty()) return true;
    std::vector<double> values(directions.size());
    kernel.EvaluateMany(directions, values);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      grid.at(i, rows[k]) = values[k];
    }
    return true;
  };
  const bool completed = RunGridColumns(
      grid.nodes, GridThreadCount(threads, grid.nodes), column_task);
  if (!completed || Cancelled(progress)) return CancelledComputation();

  const int item_count = static_cast<int>(items.directions.size());
  double uniform = UniformDensity(parameters, mode, items.axial, item_count);
  if (mode == DensityMode::kPlain) {
    PlainStatistics(grid, parameters.scale_mud, uniform);
  } else {
    ValueStatistics(grid);
  }
  if (parameters.scale_mud) uniform = 1.0;
  grid.uniform = uniform;
  return result;
}

GridComputation ComputeRightDihedraGrid(const NodeFunction& node_function,
                                        int valid_sets, int nodes,
                                        const DensityView& view,
                                        DensityProgress* progress,
                                        int threads) {
  GridComputation result;
  result.grid = EmptyGrid(nodes);
  DensityGrid& grid = result.grid;
  if (progress != nullptr) progress->SetProgressTotal(grid.nodes);

  // A node costs a scan over every valid set, so cancel is polled at
  // every node as well as at every column.
  const auto column_task = [&](int i) {
    if (!StartColumn(progress, i)) return false;
    for (int j = 0; j < grid.nodes; ++j) {
      const NodeGeometry node = NodeAt(i, j, grid.half_width, view.angle_offset);
      if (!(node.radius < kOutsideNodeRadius)) continue;
      if (Cancelled(progress)) return false;
      const double theta =
          core::AngleFromRadiusDeg(view.projection, node.radius);
      grid.at(i, j) = node_function(node.azimuth, theta);
    }
    return true;
  };
  const bool completed = RunGridColumns(
      grid.nodes, GridThreadCount(threads, grid.nodes), column_task);
  if (!completed || Cancelled(progress)) return CancelledComputation();

  double minimum = kDihedraMinimumStart;
  double maximum = kDihedraMaximumStart;
  for (const double value : grid.values) {
    if (value >= 0.0) {
      if (value < minimum) minimum = value;
      if (value > maximum) maximum = value;
    }
  }
  grid.minimum = minimum;
  grid.maximum = maximum;
  grid.uniform = valid_sets / 2.0;
  return result;
}

}  // namespace vornet::density

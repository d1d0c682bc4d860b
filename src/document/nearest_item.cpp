/*
 * Finds the table row nearest a picked direction, and places an item's visible end on the chart.
 * FindNearestItem decodes every row in table order with the project's projection and default mark,
 * and measures angles in sphere coordinates. DisplayedEnd works from one direction alone and flips
 * it into the shown hemisphere before projecting.
 */
#include "document/nearest_item.h"

#include "core/spherical.h"
#include "document/decode_item.h"

namespace vornet::document {
namespace {

// Larger than any angle between two directions.
constexpr double kNoDistance = 181.0;

}  // namespace

NearestItem FindNearestItem(const Project& project, core::Direction target,
                            double max_angle) {
  const bool axes = project.notation != core::Notation::kPoleDistance;
  NearestItem nearest;
  double best = kNoDistance;
  const Table& table = project.table;
  for (int row = 1; row <= table.row_count(); ++row) {
    const DecodedItem item =
        DecodeItem(table, row, project.projection, project.default_mark);
    if (!item.status.ok()) continue;
    auto consider = [&](core::Direction end) {
      const double d = core::AngleBetween(end, target);
      // The strict less-than keeps the earlier row on ties. The row records its decoded direction
      // even when its opposite end was the closer one.
      if (d < best && d <= max_angle) {
        best = d;
        nearest.row = row;
        nearest.direction = item.direction;
      }
    };
    consider(item.direction);
    if (axes) consider(core::OppositeDirection(item.direction));
  }
  return nearest;
}

render::ChartPoint DisplayedEnd(core::Direction item,
                                core::Projection projection,
                                core::Hemisphere hemisphere,
                                bool pole_distance_notation) {
  core::Direction end = core::NormalizePhiRho(item);
  const bool lower = hemisphere == core::Hemisphere::kLower;
  const bool hidden = lower ? end.rho < 90.0 : end.rho > 90.0;
  if (hidden && !pole_distance_notation) end = core::OppositeDirection(end);
  // The lower view measures centre distance from the other pole: an end with rho 150 is drawn at
  // theta 30.
  const double theta = lower ? 180.0 - end.rho : end.rho;
  return {end.phi, core::ProjectedRadiusDeg(projection, theta)};
}

}  // namespace vornet::document

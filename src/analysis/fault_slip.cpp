#include "analysis/fault_slip.h"

#include <algorithm>
#include <utility>

#include "core/projection.h"
#include "core/spherical.h"
#include "document/decode_item.h"

namespace vornet::analysis {
namespace {

constexpr double kHalfTurnDeg = 180.0;
constexpr char kPlanarWord[] = "Planar";

}  // namespace

std::optional<SlipSense> SlipSenseOf(const render::Mark& mark) {
  if (mark.vector_kind == static_cast<int>(SlipSense::kNormal)) {
    return SlipSense::kNormal;
  }
  if (mark.vector_kind == static_cast<int>(SlipSense::kReverse)) {
    return SlipSense::kReverse;
  }
  return std::nullopt;
}

int EffectiveMinAngle(int min_angle_deg) {
  return std::clamp(min_angle_deg, kMinMinAngleDeg, kMaxMinAngleDeg);
}

bool IsValidFaultSlipAngle(double angle_deg, int min_angle_deg) {
  const double min_angle = EffectiveMinAngle(min_angle_deg);
  return angle_deg > min_angle && angle_deg < kHalfTurnDeg - min_angle;
}

FaultSlipScan FindFaultSlipSets(const document::Table& table, int min_angle_deg,
                                const render::Mark& default_mark,
                                int row_count) {
  FaultSlipScan scan;
  const int last = row_count < 0 ? table.row_count()
                                 : std::min(row_count, table.row_count());
  // The nearest Planar row seen so far and its decoded normal: the fault
  // row of every slip row until the next Planar row.
  int fault_row = 0;
  core::Direction fault_normal;
  for (int row = 1; row <= last; ++row) {
    document::DecodedItem item = document::DecodeItem(
        table, row, core::Projection::kEqualAngle, default_mark);
    if (!item.status.ok()) {
      scan.status = std::move(item.status);
      scan.failed_row = row;
      scan.sets.clear();
      return scan;
    }
    const std::optional<SlipSense> sense = SlipSenseOf(item.mark);
    if (sense) {
      ++scan.slip_rows;
      if (fault_row != 0) {
        const double angle = core::AngleBetween(fault_normal, item.direction);
        const core::PlaneThrough movement =
            core::PlaneThroughPoints(fault_normal, item.direction);
        if (IsValidFaultSlipAngle(angle, min_angle_deg) && movement.defined) {
          scan.sets.push_back({row, fault_row, *sense, item.direction,
                               fault_normal, movement.plane});
        }
      }
    }
    // A Planar row becomes the fault row of the rows below it (never of
    // itself, even when its own mark names a sense).
    if (table.Cell(row, document::Table::kTypeColumn) == kPlanarWord) {
      fault_row = row;
      fault_normal = item.direction;
    }
  }
  return scan;
}

}  // namespace vornet::analysis

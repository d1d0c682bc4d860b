#ifndef VORNET_ANALYSIS_FAULT_SLIP_H_
#define VORNET_ANALYSIS_FAULT_SLIP_H_

#include <optional>
#include <vector>

#include "core/direction.h"
#include "core/status.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::analysis {

// Fault-slip data sets: a fault plane and the slip direction measured on
// it, the input of the palaeostress methods (PT after Turner, right
// dihedra).
//
// A set is formed from two rows of the table:
//   - the slip row: any row whose mark has the displacement sense "normal
//     displ." (vector kind 1) or "reverse displ." (vector kind 2); its
//     decoded direction is the slip direction L;
//   - the fault row: the nearest row above the slip row whose Type column
//     reads "Planar"; its decoded direction is the fault plane's normal N
//     (for Clar and strike/dip planars the upward normal).
// A set is valid when the fault row exists and the angle a between N and
// L satisfies MinAngle < a < 180 - MinAngle: with the default MinAngle 75
// the slip direction lies within 15 degrees of the fault plane. B, the
// pole of the plane through N and L (PlaneThroughPoints, an upward
// normal), is the normal of the movement plane.
//
// Several slip rows in a row share the Planar row above them.

// MinAngle of the vector options: whole degrees, 1..89, default 75.
inline constexpr int kDefaultMinAngleDeg = 75;
inline constexpr int kMinMinAngleDeg = 1;
inline constexpr int kMaxMinAngleDeg = 89;

enum class SlipSense {
  kNormal = 1,   // "normal displ.": the hanging wall moved down
  kReverse = 2,  // "reverse displ.": the hanging wall moved up
};

// The sense of a slip row's mark; nullopt when the row is no slip row.
// The vector kind alone decides (the vector flag need not be set).
std::optional<SlipSense> SlipSenseOf(const render::Mark& mark);

// MinAngle limited to the range of its control, 1..89, so that a value
// from a damaged settings file can neither admit a slip direction
// parallel to the fault normal nor reject every set.
int EffectiveMinAngle(int min_angle_deg);

// The angle test: MinAngle < angle < 180 - MinAngle (strict), with
// MinAngle limited as EffectiveMinAngle does.
bool IsValidFaultSlipAngle(double angle_deg, int min_angle_deg);

struct FaultSlipSet {
  int slip_row = 0;
  int fault_row = 0;
  SlipSense sense = SlipSense::kNormal;
  core::Direction slip;           // L, as decoded
  core::Direction normal;         // N, as decoded
  core::Direction movement_pole;  // B = PlaneThroughPoints(N, L)
};

struct FaultSlipScan {
  // kCorrupt "Data corrupt!" when a row cannot be decoded; the scan then
  // stops and `sets` is empty.
  core::Status status;
  int failed_row = 0;
  std::vector<FaultSlipSet> sets;  // the valid sets, by slip row
  int slip_rows = 0;               // slip rows seen, valid or not
};

// The valid fault-slip sets among rows 1..`row_count` (all rows when
// negative or beyond the table). Every one of these rows is decoded once
// (a slip row is known by its mark), so a corrupt row anywhere in the
// range stops the scan. `default_mark` is the base of the marks' texts.
FaultSlipScan FindFaultSlipSets(const document::Table& table, int min_angle_deg,
                                const render::Mark& default_mark,
                                int row_count = -1);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_FAULT_SLIP_H_

#ifndef VORNET_ANALYSIS_PALEOSTRESS_H_
#define VORNET_ANALYSIS_PALEOSTRESS_H_

#include <cstdint>

#include "analysis/fault_slip.h"
#include "core/direction.h"
#include "document/command_result.h"
#include "document/project.h"

namespace vornet::analysis {

// PT after Turner (Turner 1953): for every valid fault-slip data set
// (fault_slip.h) the axes of greatest compression P and of greatest
// tension T, taken in the movement plane (pole B) at fixed angles from the
// fault normal N: P 60 degrees from N, that is 30 degrees from the fault
// plane, and T 90 degrees from P on the other side of N. B, P and T are
// mutually perpendicular. Normal displacement turns P from N toward the
// vertical, reverse displacement away from it.

inline constexpr char kPaleostressPtLabel[] = "Paleostress PT...";

// Turning angles of N about B (degrees) before the sense rule below.
inline constexpr double kTurnerPAngleDeg = 60.0;
inline constexpr double kTurnerTAngleDeg = -30.0;
// Small turn of N about B that probes which sense raises its pole
// distance (degrees).
inline constexpr double kTurnProbeDeg = 0.01;

// The items PT adds: default marks with these symbols, these comments.
inline constexpr std::uint8_t kPAxisSymbol = 3;  // circle
inline constexpr std::uint8_t kTAxisSymbol = 4;  // rectangle
inline constexpr char kPAxisComment[] = "P (pression)";
inline constexpr char kTAxisComment[] = "T (tension)";

struct PtAxes {
  core::Direction p;  // normalised (NormalizePhiRho)
  core::Direction t;
};

// The angle N is turned about B for the axis of angle `theta` (60 for P,
// -30 for T). With d+ and d- the pole distances of N turned by +0.01 and
// -0.01 degrees about B:
//   N pole distance <= 90, normal:  -theta if d+ >= d-, else +theta
//   N pole distance <= 90, reverse: +theta if d+ >= d-, else -theta
//   N pole distance  > 90, normal:  +theta if d+ >= d-, else -theta
//   N pole distance  > 90, reverse: -theta if d+ >= d-, else +theta
// A vertical fault plane (N horizontal, pole distance exactly 90) is
// turned as a plane dipping just under 90 degrees toward its recorded dip
// direction would be, the limit of the first two rows: the hanging wall
// is the block on the side the dip direction points to. This keeps PT
// continuous in the dip and keeps its T axis inside the extensional
// dihedra that the right-dihedra method counts for the same set.
double TurnerTurnAngle(const FaultSlipSet& set, double theta_deg);

// P and T of one valid set: N turned about B by the angles above.
PtAxes TurnerPtAxes(const FaultSlipSet& set);

struct PtResult : document::CommandResult {
  int valid_sets = 0;  // sets that gave a P and a T item
  int failed_row = 0;  // a row that failed decoding, 0 when none
};

// The command "&PT after Turner":
//   1. the undo snapshot "Paleostress PT..."; undo_suspended is set for
//      the adds below, so the command is one undo step;
//   2. the valid sets among the rows present now (rows added below are
//      not scanned); for each, in slip-row order, a P and then a T item
//      appended through the input panel: type Linear, the default mark
//      with symbol 3 (P) or 4 (T), Clar's notation (the input notation
//      switches to it), trend and plunge of the downward end of the axis
//      as texts rounded to 9 decimals, comment "P (pression)" or
//      "T (tension)";
//   3. both input fields reset to "0", the project marked changed, the
//      text view shown unless the text or stereogram view is, and
//      undo_suspended cleared.
// Afterwards current_mark is the T mark of the last set. A slip row
// without a Planar row above it, or failing the angle test, adds nothing
// and no message names it. A row that cannot be decoded stops the
// command before anything is added, with the warning "Data corrupt!"
// (`failed_row` names the row; the snapshot stays).
// The redraw of a shown stereogram is the window's.
PtResult RunPtAfterTurner(document::Project& project, int min_angle_deg);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_PALEOSTRESS_H_

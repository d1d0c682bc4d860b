#ifndef VORNET_ANALYSIS_ANGULAR_RELATIONS_H_
#define VORNET_ANALYSIS_ANGULAR_RELATIONS_H_

#include <string>
#include <vector>

#include "core/direction.h"
#include "core/notation.h"
#include "core/status.h"
#include "document/command_result.h"
#include "document/project.h"

namespace vornet::analysis {

// The angular relations of two items: the angle between them and the
// derived linears and planars (common plane, intersection, the planes and
// directions that bisect the pair, normals), which the user may add to
// the table.
//
// Items are directions (phi, rho) of core/direction.h; a Planar is its
// upward normal. The relations are those of great-circle geometry: the
// common plane holds both items (for planars: both poles), its pole B is
// then perpendicular to both; the bisectors s (of the unit vector sum)
// and d (s turned 90 degrees about B) lie in the common plane.

inline constexpr char kCalculateLabel[] = "Calculate...";

// Angle below which two items count as parallel (degrees, on the angle
// modulo 180).
inline constexpr double kParallelToleranceDeg = 0.00001;

enum class RelationCase {
  kLinearLinear,  // "Angle (linear, linear)"
  kPlanarPlanar,  // "Angle (planar, planar)"
  kLinearPlanar,  // "Angle (linear, planar)", either order
};

// One row of the list `DirDataList`.
struct RelationRow {
  bool add = false;          // "Add:" tick box, initially not ticked
  std::string azimuth_text;  // "Azimut:"
  std::string dip_text;      // "Dip:"
  core::ItemType type = core::ItemType::kLinear;
  std::string comment;  // "Comment:"
  // The direction of the row's result: the line itself, or a plane's pole.
  core::Direction direction;

  // "Type:" column: "linear" or "planar".
  std::string TypeText() const;

  friend bool operator==(const RelationRow&, const RelationRow&) = default;
};

// What the dialog `TAngularRelations` shows for two items.
struct AngularRelations {
  RelationCase relation_case = RelationCase::kLinearLinear;
  std::string angles_caption;  // caption of the "Angles:" group
  std::string angle_line;      // `AngleEdit`
  // The angle between the items (degrees); for a linear and a planar the
  // angle between the linear and the plane's normal, folded into 0..90.
  double angle = 0.0;
  // Empty for parallel items.
  std::vector<RelationRow> rows;
};

// The dialog contents for items (d1, t1) and (d2, t2):
//   - the case from the two types;
//   - two linears or two planars: "angle = " a "°; 180°-angle = " 180-a
//     "°"; one of each: a folded into 0..90 and "linear to plane (normal)
//     = " a "°; linear with plane = " 90-a "°"; numbers in fixed point
//     with one decimal, at most four significant digits;
//   - for items that are not parallel (the angle modulo 180 not below
//     0.00001, and a common plane exists) the rows of the case, with
//     their values in azimuth/pole distance form (phi, rho) when
//     `notation` is azimuth/pole distance, else NormalizeOrientation's
//     azimuth and plunge (linear) or dip direction and dip (planar);
//     written in fixed point with two decimals, at most four significant
//     digits ("123.50" for 123.456).
AngularRelations ComputeAngularRelations(core::Direction d1, core::ItemType t1,
                                         core::Direction d2, core::ItemType t2,
                                         core::Notation notation);

// The read-only item box of the dialog: its caption (" Phi / Rho        Type "
// in azimuth/pole distance notation, else " Azimut/Plunge    Type " for a
// Linear and " Azimut/Dip       Type " for others) and its text: the
// row's azimuth text, three spaces, its dip text, four spaces and its
// type text, as the table holds them.
struct RelationItemBox {
  std::string caption;
  std::string text;
};

struct AngularRelationsDialog {
  // kCorrupt "Data corrupt!" when a row cannot be decoded (then nothing
  // else is filled), kInvalidArgument for a row number out of range.
  core::Status status;
  RelationItemBox box1;
  RelationItemBox box2;
  AngularRelations relations;
};

// The dialog for rows `row1` and `row2` of the project's table: both
// decoded (their types from their marks), in the project's notation.
AngularRelationsDialog AngularRelationsForRows(const document::Project& project,
                                               int row1, int row2);

// The command's pair: the first selected row and the next selected row
// after it. False unless exactly two rows are selected.
bool SelectedRelationRows(const document::Project& project, int* row1,
                          int* row2);

// OK of the dialog: the snapshot "Calculate...", then for every ticked row
// in list order an item added through the input panel: the default mark,
// the row's texts and comment, type Linear for "linear", else Planar with
// the great circle set in the mark; in strike/dip notation the item is
// added in Clar's notation and strike/dip is selected again afterwards.
// undo_suspended is set around the adds, so the whole is one undo step.
// Nothing ticked: only the snapshot. Messages of refused adds are
// collected in order.
document::CommandResult AddRelationRows(document::Project& project,
                                        const std::vector<RelationRow>& rows);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_ANGULAR_RELATIONS_H_

/*
 * Computes the angular relations of two items: the angle between them and, unless they are
 * parallel, derived planes and directions from their common plane B and the bisectors s and d.
 * AngularRelationsForRows decodes two table rows and fills the dialog through
 * ComputeAngularRelations. SelectedRelationRows picks the pair from the selection. AddRelationRows
 * then adds the ticked rows as table entries in a single undo step.
 */
#include "analysis/angular_relations.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/number_format.h"
#include "core/spherical.h"
#include "document/decode_item.h"
#include "document/entry_commands.h"
#include "document/item_entry.h"
#include "document/table.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

using core::Direction;
using core::ItemType;
using document::Table;

constexpr double kHalfTurnDeg = 180.0;
constexpr double kRightAngleDeg = 90.0;
// Great-circle entry of the mark's circle set.
constexpr int kGreatCircleEntry = 90;

// Angle line and list texts: fixed point, at most four significant digits.
constexpr int kPrecision = 4;
// Angles are shown with one decimal and row values with two, both limited to four significant
// digits.
constexpr int kAngleDecimals = 1;
constexpr int kValueDecimals = 2;

// For example, 123.456 gives "123.5".
std::string AngleText(double angle) {
  return core::FormatFixed(angle, kPrecision, kAngleDecimals);
}

// In pole-distance notation the row shows raw phi and rho. Otherwise NormalizeOrientation converts
// by type, so one direction can show different values as a linear row and as a planar row.
RelationRow MakeRow(Direction direction, ItemType type, std::string comment,
                    core::Notation notation) {
  RelationRow row;
  row.type = type;
  row.comment = std::move(comment);
  row.direction = direction;
  double first = direction.phi;
  double second = direction.rho;
  if (notation != core::Notation::kPoleDistance) {
    const core::ClarOrientation clar =
        core::NormalizeOrientation(direction, type);
    first = clar.azimuth;
    second = clar.inclination;
  }
  row.azimuth_text = core::FormatFixed(first, kPrecision, kValueDecimals);
  row.dip_text = core::FormatFixed(second, kPrecision, kValueDecimals);
  return row;
}

// OrientationToVector gives unit vectors, so their sum points along the bisector of the two items;
// this is s.
core::Vec3 Sum(core::Vec3 a, core::Vec3 b) {
  return {a.north + b.north, a.east + b.east, a.down + b.down};
}

// The text joins the table's cells as stored, not reformatted, so it matches what the user typed.
RelationItemBox ItemBox(const Table& table, int row, ItemType type,
                        core::Notation notation) {
  RelationItemBox box;
  if (notation == core::Notation::kPoleDistance) {
    box.caption = " Phi / Rho        Type ";
  } else if (type == ItemType::kLinear) {
    box.caption = " Azimut/Plunge    Type ";
  } else {
    box.caption = " Azimut/Dip       Type ";
  }
  box.text = std::string(table.Cell(row, Table::kFirstAngleColumn)) + "   " +
             std::string(table.Cell(row, Table::kSecondAngleColumn)) + "    " +
             std::string(table.Cell(row, Table::kTypeColumn));
  return box;
}

}  // namespace

std::string RelationRow::TypeText() const {
  return type == ItemType::kLinear ? "linear" : "planar";
}

AngularRelations ComputeAngularRelations(Direction d1, ItemType t1,
                                         Direction d2, ItemType t2,
                                         core::Notation notation) {
  AngularRelations out;
  // The angle is taken between the raw directions, so two same-type items can give any value up to
  // 180.
  double alpha = core::AngleBetween(d1, d2);
  if (t1 == t2) {
    const bool linears = t1 == ItemType::kLinear;
    out.relation_case =
        linears ? RelationCase::kLinearLinear : RelationCase::kPlanarPlanar;
    out.angles_caption =
        linears ? "Angle (linear, linear)" : "Angle (planar, planar)";
    out.angle_line = "angle = " + AngleText(alpha) +
                     "°; 180°-angle = " + AngleText(kHalfTurnDeg - alpha) + "°";
  } else {
    out.relation_case = RelationCase::kLinearPlanar;
    out.angles_caption = "Angle (linear, planar)";
    // The angle between the linear and the plane's normal, as an axis.
    if (alpha > kRightAngleDeg) alpha = kHalfTurnDeg - alpha;
    out.angle_line =
        "linear to plane (normal) = " + AngleText(alpha) +
        "°; linear with plane = " + AngleText(kRightAngleDeg - alpha) + "°";
  }
  out.angle = alpha;

  // Parallel (or, for two items of one type, antiparallel) items span no
  // plane: the pole B and the bisectors would be meaningless.
  if (std::fmod(alpha, kHalfTurnDeg) < kParallelToleranceDeg ||
      alpha > kHalfTurnDeg - kParallelToleranceDeg) {
    return out;
  }
  const core::PlaneThrough common = core::PlaneThroughPoints(d1, d2);
  // Even when the check passes, PlaneThroughPoints can report no plane; then the angle is filled
  // but there are no rows.
  if (!common.defined) return out;
  const Direction b = common.plane;

  auto add = [&](Direction d, ItemType type, const char* comment) {
    out.rows.push_back(MakeRow(d, type, comment, notation));
  };
  switch (out.relation_case) {
    case RelationCase::kLinearLinear:
    case RelationCase::kPlanarPlanar: {
      // d is s turned 90 degrees about B, so s and d both lie in the common plane and are
      // perpendicular to each other.
      const Direction s = core::VectorToOrientation(
          Sum(core::OrientationToVector(d1), core::OrientationToVector(d2)));
      const Direction d = core::RotateOrientation(s, kRightAngleDeg, b);
      add(b, ItemType::kPlanar, "Common plane");
      if (out.relation_case == RelationCase::kLinearLinear) {
        // Each bisector of two linears is offered both as a plane (with that pole) and as a
        // direction.
        add(s, ItemType::kPlanar, "Dividing plane");
        add(d, ItemType::kPlanar, "Dividing plane");
        add(s, ItemType::kLinear, "Dividing direction");
        add(d, ItemType::kLinear, "Dividing direction");
      } else {
        // B is perpendicular to both poles, so as a linear it lies in both planes and is their
        // intersection.
        add(b, ItemType::kLinear, "Intersection direction");
        add(s, ItemType::kPlanar, "Dividing plane");
        add(d, ItemType::kPlanar, "Dividing plane");
      }
      break;
    }
    case RelationCase::kLinearPlanar: {
      // The linear is chosen by type, so the argument order does not matter.
      const Direction linear = t1 == ItemType::kLinear ? d1 : d2;
      add(b, ItemType::kPlanar, "Common plane");
      add(b, ItemType::kLinear, "Normal to both");
      // The linear's own direction, used as a pole, gives the plane perpendicular to it.
      add(linear, ItemType::kPlanar, "Normal to linear");
      break;
    }
  }
  return out;
}

AngularRelationsDialog AngularRelationsForRows(const document::Project& project,
                                               int row1, int row2) {
  AngularRelationsDialog dialog;
  const document::DecodedItem item1 = document::DecodeItem(
      project.table, row1, project.projection, project.default_mark);
  // The first row that fails is reported; the second row is not decoded in that case.
  if (!item1.status.ok()) {
    dialog.status = item1.status;
    return dialog;
  }
  const document::DecodedItem item2 = document::DecodeItem(
      project.table, row2, project.projection, project.default_mark);
  if (!item2.status.ok()) {
    dialog.status = item2.status;
    return dialog;
  }
  // Types come from the decoded marks, not from the type column text.
  const ItemType t1 = item1.mark.type();
  const ItemType t2 = item2.mark.type();
  dialog.box1 = ItemBox(project.table, row1, t1, project.notation);
  dialog.box2 = ItemBox(project.table, row2, t2, project.notation);
  dialog.relations = ComputeAngularRelations(
      item1.direction, t1, item2.direction, t2, project.notation);
  return dialog;
}

bool SelectedRelationRows(const document::Project& project, int* row1,
                          int* row2) {
  const Table& table = project.table;
  if (table.SelectedCount() != 2) return false;
  const int first = table.FirstSelectedRow();
  int second = first + 1;
  while (second <= table.row_count() && !table.IsSelected(second)) ++second;
  if (second > table.row_count()) return false;
  if (row1 != nullptr) *row1 = first;
  if (row2 != nullptr) *row2 = second;
  return true;
}

document::CommandResult AddRelationRows(document::Project& project,
                                        const std::vector<RelationRow>& rows) {
  document::CommandResult result;
  // The snapshot is taken before undo is suspended, so all the following adds undo as one step.
  result.snapshot = document::TakeUndoSnapshot(project, kCalculateLabel);
  const bool was_suspended = project.undo_suspended;
  project.undo_suspended = true;
  for (const RelationRow& row : rows) {
    if (!row.add) continue;
    document::ItemEntry entry;
    entry.mark = project.default_mark;
    entry.first_text = row.azimuth_text;
    entry.second_text = row.dip_text;
    entry.comment = row.comment;
    entry.type = row.type;
    // Setting the type selector clears the vector and circle options;
    // a planar then gets its great circle.
    entry.mark.item_type = static_cast<std::uint8_t>(row.type);
    entry.mark.vector = false;
    entry.mark.circles = false;
    if (row.type == ItemType::kPlanar) {
      entry.mark.circle_set[kGreatCircleEntry] = true;
      entry.mark.circles = true;
    }
    const bool strike_dip = project.notation == core::Notation::kStrikeDip;
    entry.notation = strike_dip ? core::Notation::kClar : project.notation;
    const document::EntryResult added = document::AddEntry(project, entry);
    // Strike/dip is selected again after each add, so the project ends in the notation it started
    // with.
    if (strike_dip) project.NotationExecute(core::Notation::kStrikeDip);
    for (const document::CommandMessage& message : added.messages) {
      result.messages.push_back(message);
    }
    // The result counts as changed if any add changed the project, even when later adds are
    // refused.
    result.changed = result.changed || added.changed;
  }
  // The earlier suspension state is restored rather than cleared, so a caller that had already
  // suspended undo keeps it suspended.
  project.undo_suspended = was_suspended;
  return result;
}

}  // namespace vornet::analysis

/*
 * Rotates or mirrors the orientation of every table row and writes each result back in that row's
 * own notation, with helpers for the Rotate dialog. RunRotationCommand takes the undo snapshot,
 * decodes and turns all rows into TurnedRow values, and only then writes cells, so a corrupt row
 * changes nothing. RotateData, MirrorData and RunQuickRotation all go through it. The dialog mode
 * follows the project notation: pole-distance fields in one mode, Clar azimuth and dip in the
 * other. QuickRotationOptions gives fixed 1-degree turns about three axes. RotateAroundOptions
 * builds the axis from a menu position or a dragged pole.
 */
#include "analysis/rotation.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/decode_item.h"
#include "document/item_record.h"
#include "document/table.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

using document::Table;

constexpr double kFullTurnDeg = 360.0;
constexpr double kHalfTurnDeg = 180.0;
constexpr double kRightAngleDeg = 90.0;
constexpr double kQuickStepDeg = 1.0;

// A row turned and ready to be written back.
struct TurnedRow {
  int row = 0;
  // The notation the row was decoded in, which decides how first and second are written back.
  std::optional<core::Notation> notation;
  document::ItemRecord record;
  double first = 0.0;
  double second = 0.0;
};

// The type by which DecodeItem read the row: Clar rows are Linear when
// column 4 reads "Linear", strike/dip rows Planar when it reads "Planar".
// Writing back with the same type keeps the row meaning what it meant.
core::ItemType DecodedType(std::optional<core::Notation> notation,
                           std::string_view type_word) {
  // Strike/dip rows are Linear unless the type reads "Planar". All other rows are Planar unless it
  // reads "Linear".
  if (notation == core::Notation::kStrikeDip) {
    return type_word == "Planar" ? core::ItemType::kPlanar
                                 : core::ItemType::kLinear;
  }
  return type_word == "Linear" ? core::ItemType::kLinear
                               : core::ItemType::kPlanar;
}

}  // namespace

RotateDialogMode RotateDialogModeFor(core::Notation notation) {
  // Only pole-distance notation selects pole-distance mode; Clar and strike/dip both use the Clar
  // fields.
  return notation == core::Notation::kPoleDistance
             ? RotateDialogMode::kPoleDistance
             : RotateDialogMode::kClar;
}

std::string_view RotateModeLabel(RotateDialogMode mode) {
  return mode == RotateDialogMode::kPoleDistance ? "Azimut / Pole distance"
                                                 : "Clar´s notation";
}

std::string_view RotateAxisAzimuthCaption(RotateDialogMode mode) {
  return mode == RotateDialogMode::kPoleDistance ? "Phi:" : "Azimut:";
}

std::string_view RotateAxisDipCaption(RotateDialogMode mode) {
  return mode == RotateDialogMode::kPoleDistance ? "Rho:" : "Dip:";
}

core::Direction RotationAxis(const RotateOptions& options,
                             RotateDialogMode mode) {
  // In Clar mode dip is an inclination, so the pole distance is dip + 90. Azimut 30 with dip 20
  // gives rho 110.
  const double rho = mode == RotateDialogMode::kPoleDistance
                         ? options.dip
                         : options.dip + kRightAngleDeg;
  return core::Direction::FromPhiRho(options.azimut, rho);
}

double NormalizedRotationAngle(double angle_deg) {
  double angle = angle_deg;
  // Only one full turn is added or taken off: 270 gives -90, -200 gives 160, and 600 gives 240.
  if (angle > kHalfTurnDeg) angle -= kFullTurnDeg;
  if (angle < -kHalfTurnDeg) angle += kFullTurnDeg;
  return angle;
}

bool IsNoRotation(double angle_deg) {
  const double magnitude = std::fabs(angle_deg);
  // A magnitude near 0, or near a full turn, counts as no rotation.
  return magnitude < kNoRotationDeg ||
         magnitude > kFullTurnDeg - kNoRotationDeg;
}

RotationResult RunRotationCommand(document::Project& project,
                                  const RotateOptions& options,
                                  RotationKind kind) {
  RotationResult result;
  result.snapshot = document::TakeUndoSnapshot(project, kRotateMirrorLabel);

  const core::Direction axis =
      RotationAxis(options, RotateDialogModeFor(project.notation));
  // A non-finite angle becomes 0, which for a rotation returns early. The snapshot has already
  // been taken, and nothing else changes.
  const double raw_angle = std::isfinite(options.angle) ? options.angle : 0.0;
  // A mirror ignores the angle entirely.
  if (kind == RotationKind::kRotate && IsNoRotation(raw_angle)) return result;
  const double angle = NormalizedRotationAngle(raw_angle);

  // Decode and turn every row before writing any, so that a corrupt row
  // leaves the table as it was.
  Table& table = project.table;
  std::vector<TurnedRow> turned;
  turned.reserve(static_cast<std::size_t>(table.row_count()));
  for (int row = 1; row <= table.row_count(); ++row) {
    document::DecodedItem item = document::DecodeItem(
        table, row, project.projection, project.default_mark);
    if (!item.status.ok()) {
      result.failed_row = row;
      result.messages.push_back(
          {document::MessageKind::kWarning, std::move(item.status)});
      return result;
    }
    core::Direction d = item.direction;
    if (kind == RotationKind::kMirror) {
      // Mirroring maps the azimuth to 360 - phi and keeps the pole distance, so phi 30 becomes
      // 330.
      d = {kFullTurnDeg - d.phi, d.rho};
    } else {
      d = core::RotateOrientation(d, angle, axis);
    }

    TurnedRow out{row, item.notation, std::move(item.record)};
    // The type is taken as DecodeItem read it, so writing back does not change what the row means.
    const core::ItemType type =
        DecodedType(item.notation, table.Cell(row, Table::kTypeColumn));
    // Strike/dip rows also rewrite the DipDir field of the record, because the turn can move the
    // dip into another quadrant.
    if (item.notation == core::Notation::kStrikeDip) {
      const core::StrikeOrientation strike = core::StrikeQuadrant(d, type);
      out.record.Set("DipDir", core::QuadrantWord(strike.quadrant_code));
      out.first = strike.azimuth;
      out.second = strike.inclination;
    } else if (item.notation == core::Notation::kClar) {
      const core::ClarOrientation clar = core::NormalizeOrientation(d, type);
      out.first = clar.azimuth;
      out.second = clar.inclination;
    } else {
      // Rows in pole-distance notation, or with no notation, store phi and rho directly.
      out.first = d.phi;
      out.second = d.rho;
    }
    turned.push_back(std::move(out));
  }

  for (const TurnedRow& t : turned) {
    if (t.notation) project.NotationExecute(*t.notation);
    if (t.notation == core::Notation::kStrikeDip) {
      // Only strike/dip rows get their record column rewritten.
      table.SetCell(t.row, Table::kRecordColumn, t.record.ToText());
    }
    table.SetCell(t.row, Table::kFirstAngleColumn,
                  document::FormatAngleText(t.first));
    table.SetCell(t.row, Table::kSecondAngleColumn,
                  document::FormatAngleText(t.second));
  }
  project.panel.first_text = "0";
  project.panel.second_text = "0";
  // An empty table gives changed false, but the project is still marked changed.
  result.changed = !turned.empty();
  project.MarkChanged();
  return result;
}

RotationResult RotateData(document::Project& project,
                          const RotateOptions& options) {
  return RunRotationCommand(project, options, RotationKind::kRotate);
}

RotationResult MirrorData(document::Project& project) {
  return RunRotationCommand(project, RotateOptions{}, RotationKind::kMirror);
}

RotateOptions QuickRotationOptions(QuickRotation which,
                                   core::Notation notation) {
  const bool pole_distance = notation == core::Notation::kPoleDistance;
  // In Clar mode the field holds the inclination (positive down), in
  // pole-distance mode the pole distance, 90 more.
  const double horizontal = pole_distance ? kRightAngleDeg : 0.0;
  const double down = pole_distance ? kHalfTurnDeg : kRightAngleDeg;
  RotateOptions options;
  switch (which) {
    // X is the horizontal axis at azimuth 90, Y the vertical axis, and Z the horizontal axis at
    // azimuth 0.
    case QuickRotation::kXPlus:
    case QuickRotation::kXMinus:
      options = {kRightAngleDeg, horizontal, kQuickStepDeg};
      break;
    case QuickRotation::kYPlus:
    case QuickRotation::kYMinus:
      options = {0.0, down, kQuickStepDeg};
      break;
    case QuickRotation::kZPlus:
    case QuickRotation::kZMinus:
      options = {0.0, horizontal, kQuickStepDeg};
      break;
  }
  // The minus variants turn by -1 degree.
  if (which == QuickRotation::kXMinus || which == QuickRotation::kYMinus ||
      which == QuickRotation::kZMinus) {
    options.angle = -kQuickStepDeg;
  }
  return options;
}

std::optional<RotationResult> RunQuickRotation(document::Project& project,
                                               RotateOptions& options,
                                               QuickRotation which) {
  // Quick rotations work only in the stereogram view with the angle tool. Otherwise nullopt is
  // returned and options is left as it was.
  if (project.view != document::View::kStereo ||
      project.tool != document::ChartTool::kAngle) {
    return std::nullopt;
  }
  // The caller's options are overwritten with the preset that was used.
  options = QuickRotationOptions(which, project.notation);
  // The undo flag is set for the call and then restored to its previous value.
  const bool was_suspended = project.undo_suspended;
  project.undo_suspended = true;
  RotationResult result = RotateData(project, options);
  project.undo_suspended = was_suspended;
  return result;
}

std::optional<RotateOptions> RotateAroundOptions(
    const RotateOptions& options, RotateAroundChoice choice, double menu_angle,
    double menu_radius, core::Direction drag_pole, core::Projection projection,
    core::Hemisphere hemisphere, core::Notation notation) {
  // The negated test also rejects NaN. A radius above 1 lies outside the primitive circle.
  if (!(menu_radius <= 1.0)) return std::nullopt;
  core::Direction axis =
      choice == RotateAroundChoice::kCursor
          ? core::Direction::FromPhiRho(
                menu_angle, core::AngleFromRadiusDeg(projection, menu_radius))
          : drag_pole;
  // For the lower hemisphere the pole distance is mirrored to 180 - rho, so 30 becomes 150.
  if (hemisphere == core::Hemisphere::kLower) {
    axis.rho = kHalfTurnDeg - axis.rho;
  }
  RotateOptions out = options;
  // The axis is stored in the dialog's convention: phi and rho, or the Clar azimuth and
  // inclination of its Linear downward end.
  if (notation == core::Notation::kPoleDistance) {
    out.azimut = axis.phi;
    out.dip = axis.rho;
  } else {
    const core::ClarOrientation line =
        core::NormalizeOrientation(axis, core::ItemType::kLinear);
    out.azimut = line.azimuth;
    out.dip = line.inclination;
  }
  return out;
}

}  // namespace vornet::analysis

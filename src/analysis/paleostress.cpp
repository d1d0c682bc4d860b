/*
 * Computes the P and T axes after Turner for each valid fault-slip set by turning the fault normal
 * N about the movement-plane pole B, then appends them to the table as Linear items.
 * TurnerTurnAngle picks the sign of each turn from a small probe rotation, and TurnerPtAxes
 * applies it for the P and T angles. RunPtAfterTurner takes the undo snapshot first, scans the
 * table once, then adds a P and a T entry per set through AddEntry with undo suspended, so the
 * whole command is one undo step.
 */
#include "analysis/paleostress.h"

#include <cstdint>
#include <utility>

#include "core/number_format.h"
#include "core/notation.h"
#include "core/spherical.h"
#include "document/entry_commands.h"
#include "document/item_entry.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

constexpr double kRightAngleDeg = 90.0;

// One P or T item as the input panel receives it.
document::ItemEntry AxisEntry(const render::Mark& default_mark,
                              core::Direction axis, std::uint8_t symbol,
                              const char* comment) {
  // Normalising to phi/rho and then to a Linear Clar orientation gives the trend and plunge of the
  // axis's downward end, which become the entry texts.
  const core::ClarOrientation line = core::NormalizeOrientation(
      core::NormalizePhiRho(axis), core::ItemType::kLinear);
  document::ItemEntry entry;
  entry.notation = core::Notation::kClar;
  entry.first_text = core::InputFieldText(line.azimuth);
  entry.second_text = core::InputFieldText(line.inclination);
  entry.type = core::ItemType::kLinear;
  entry.comment = comment;
  // The default mark is copied, but its symbol and item type are overridden, so the mark's type
  // agrees with entry.type.
  entry.mark = default_mark;
  entry.mark.symbol = symbol;
  entry.mark.item_type = static_cast<std::uint8_t>(core::ItemType::kLinear);
  return entry;
}

}  // namespace

double TurnerTurnAngle(const FaultSlipSet& set, double theta_deg) {
  const core::Direction n = set.normal;
  const core::Direction b = set.movement_pole;
  // Probing both senses by kTurnProbeDeg shows which one raises N's pole distance near N, with no
  // analytic derivative needed.
  const double up_plus = core::RotateOrientation(n, kTurnProbeDeg, b).rho;
  const double up_minus = core::RotateOrientation(n, -kTurnProbeDeg, b).rho;
  const bool plus_raises = up_plus >= up_minus;
  const bool normal = set.sense == SlipSense::kNormal;
  // Normal displacement turns N toward the vertical end nearest to it
  // (pole distance falling for an upward N, rising for a downward one),
  // reverse displacement away from it.
  const bool raise_pole_distance = (n.rho > kRightAngleDeg) == normal;
  // If the wanted change matches what a positive turn does, theta is kept; otherwise it is
  // negated. For example, rho 40, normal, with d+ >= d- gives -theta.
  return raise_pole_distance == plus_raises ? theta_deg : -theta_deg;
}

PtAxes TurnerPtAxes(const FaultSlipSet& set) {
  const core::Direction& n = set.normal;
  const core::Direction& b = set.movement_pole;
  return {core::NormalizePhiRho(core::RotateOrientation(
              n, TurnerTurnAngle(set, kTurnerPAngleDeg), b)),
          core::NormalizePhiRho(core::RotateOrientation(
              n, TurnerTurnAngle(set, kTurnerTAngleDeg), b))};
}

PtResult RunPtAfterTurner(document::Project& project, int min_angle_deg) {
  PtResult result;
  // The snapshot is taken before the scan, so it remains even when a corrupt row ends the command.
  result.snapshot = document::TakeUndoSnapshot(project, kPaleostressPtLabel);
  const FaultSlipScan scan =
      FindFaultSlipSets(project.table, min_angle_deg, project.default_mark,
                        project.table.row_count());
  // A failed scan returns before any AddEntry call, so the table is unchanged.
  if (!scan.status.ok()) {
    result.failed_row = scan.failed_row;
    result.messages.push_back({document::MessageKind::kWarning, scan.status});
    return result;
  }

  // The previous flag is saved and restored at the end, so a caller that had already suspended
  // undo keeps that state.
  const bool was_suspended = project.undo_suspended;
  project.undo_suspended = true;
  for (const FaultSlipSet& set : scan.sets) {
    const PtAxes axes = TurnerPtAxes(set);
    const document::EntryResult p = document::AddEntry(
        project,
        AxisEntry(project.default_mark, axes.p, kPAxisSymbol, kPAxisComment));
    const document::EntryResult t = document::AddEntry(
        project,
        AxisEntry(project.default_mark, axes.t, kTAxisSymbol, kTAxisComment));
    // Messages are collected for P and then T, and changed becomes true if either add changed the
    // project.
    for (const document::EntryResult* added : {&p, &t}) {
      for (const document::CommandMessage& message : added->messages) {
        result.messages.push_back(message);
      }
      result.changed = result.changed || added->changed;
    }
    ++result.valid_sets;
  }
  project.panel.first_text = "0";
  project.panel.second_text = "0";
  project.MarkChanged();
  // Any other view is replaced by the text view, and a text or stereogram view is left as it is.
  if (project.view != document::View::kText &&
      project.view != document::View::kStereo) {
    project.view = document::View::kText;
  }
  project.undo_suspended = was_suspended;
  return result;
}

}  // namespace vornet::analysis

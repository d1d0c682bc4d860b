/*
 * Adds items at stereogram positions by filling the project's input panel as if typed, then
 * calling AddEntry. AddAtPointer takes one undo snapshot, suspends undo around the single adds,
 * and picks the positions and types for the entry. AddOne turns one display position into field
 * texts in the input notation, adds the item and resets the fields. The messages and changed flags
 * of all adds are gathered into one CommandResult.
 */
#include "document/pointer_add.h"

#include <string>
#include <utility>

#include "core/notation.h"
#include "core/number_format.h"
#include "core/spherical.h"
#include "document/entry_commands.h"
#include "document/undo.h"

namespace vornet::document {
namespace {

// Entry 90 of a mark's circles: the great circle.
constexpr int kGreatCircleEntry = 90;

void AddOne(Project& project, core::ItemType type, core::Direction at,
            bool great_circle, CommandResult& result) {
  ChangePanelType(project, type);
  // The great-circle flags are set in current_mark itself, so they stay set for later adds.
  if (great_circle && type == core::ItemType::kPlanar) {
    project.current_mark.circle_set[kGreatCircleEntry] = true;
    project.current_mark.circles = true;
  }
  // Display rho is the centre distance theta. In the lower view it becomes sphere rho as 180 -
  // theta, so theta 30 gives rho 150.
  const double rho =
      project.hemisphere == core::Hemisphere::kLower ? 180.0 - at.rho : at.rho;
  const core::Direction direction{at.phi, rho};
  InputPanel& panel = project.panel;
  // Cleared first, so that only the strike/dip case leaves a quadrant button down.
  panel.quadrant.clear();
  switch (project.notation) {
    case core::Notation::kClar: {
      const core::ClarOrientation clar =
          core::NormalizeOrientation(direction, type);
      panel.first_text = core::InputFieldText(clar.azimuth);
      panel.second_text = core::InputFieldText(clar.inclination);
      break;
    }
    case core::Notation::kStrikeDip: {
      const core::StrikeOrientation strike =
          core::StrikeQuadrant(direction, type);
      panel.first_text = core::InputFieldText(strike.azimuth);
      panel.second_text = core::InputFieldText(strike.inclination);
      panel.quadrant = std::string(core::QuadrantWord(strike.quadrant_code));
      break;
    }
    case core::Notation::kPoleDistance: {
      const core::Direction normal = core::NormalizePhiRho(direction);
      panel.first_text = core::InputFieldText(normal.phi);
      panel.second_text = core::InputFieldText(normal.rho);
      break;
    }
  }
  panel.comment.clear();
  EntryResult added = AddEntry(project);
  for (CommandMessage& message : added.messages) {
    result.messages.push_back(std::move(message));
  }
  // Accumulates over the several adds of one entry. An add that reports a new row counts as a
  // change.
  result.changed = result.changed || added.changed || added.row > 0;
  panel.first_text = "0";
  panel.second_text = "0";
}

}  // namespace

CommandResult AddAtPointer(Project& project, PointerAdd entry,
                           bool great_circle,
                           const PointerPositions& positions) {
  CommandResult result;
  // A radius above 1 lies outside the primitive: the empty result is returned with no snapshot.
  if (positions.m_radius > 1.0) return result;
  result.snapshot = TakeUndoSnapshot(project, kAddDataLabel);
  // The previous flag is restored at the end rather than cleared, so a caller that had already
  // suspended undo keeps it suspended.
  const bool was_suspended = project.undo_suspended;
  project.undo_suspended = true;
  const core::Direction m = positions.m;
  // The planar's pole is taken 90 degrees further out in rho than M. For example, rho 20 gives
  // 110, which AddOne turns into 70 in the lower view.
  const core::Direction dip_line{m.phi, m.rho + 90.0};
  using core::ItemType;
  switch (entry) {
    case PointerAdd::kLinear:
      AddOne(project, ItemType::kLinear, m, great_circle, result);
      break;
    case PointerAdd::kLinearP3:
      AddOne(project, ItemType::kLinear, positions.p3, great_circle, result);
      break;
    case PointerAdd::kPlanar:
      AddOne(project, ItemType::kPlanar, m, great_circle, result);
      break;
    case PointerAdd::kPlanarDipDirection:
      AddOne(project, ItemType::kPlanar, dip_line, great_circle, result);
      break;
    case PointerAdd::kPlanarP3:
      AddOne(project, ItemType::kPlanar, positions.p3, great_circle, result);
      break;
    case PointerAdd::kLinearP2PlanarP3:
      AddOne(project, ItemType::kPlanar, positions.p3, great_circle, result);
      AddOne(project, ItemType::kLinear, m, great_circle, result);
      break;
    case PointerAdd::kLinearP1P2PlanarP3:
      AddOne(project, ItemType::kPlanar, positions.p3, great_circle, result);
      AddOne(project, ItemType::kLinear, m, great_circle, result);
      AddOne(project, ItemType::kLinear, positions.p1, great_circle, result);
      break;
  }
  project.undo_suspended = was_suspended;
  return result;
}

}  // namespace vornet::document

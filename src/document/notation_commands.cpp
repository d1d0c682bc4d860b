/*
 * Maps the input notation to what the window shows, and runs the notation and conversion commands
 * against the enabled states kept in the project. UpdateNotationCommandStates writes those states
 * from the current notation, and NotationCommandEnabled reads them. RunNotationCommand and the
 * conversion both change the notation through Project::NotationExecute.
 */
#include "document/notation_commands.h"

#include <utility>

#include "document/undo.h"

namespace vornet::document {

NotationPresentation PresentNotation(core::Notation notation) {
  const bool strike_dip = notation == core::Notation::kStrikeDip;
  const bool pole_distance = notation == core::Notation::kPoleDistance;
  NotationPresentation p;
  p.label = core::NotationLabel(notation);
  p.label_centred = !strike_dip;
  p.quadrant_buttons_visible = strike_dip;
  p.first_caption = pole_distance ? "Phi:" : "Azimut:";
  p.second_caption = pole_distance ? "Rho:" : "Dip/Plunge:";
  p.type_selector_italic = pole_distance;
  p.paleostress_menu_enabled = !pole_distance;
  p.add_inverted_visible = pole_distance;
  return p;
}

bool NotationCommandEnabled(const Project& project, core::Notation notation) {
  switch (notation) {
    case core::Notation::kClar:
      return project.notation_commands.clar;
    case core::Notation::kStrikeDip:
      return project.notation_commands.strike_dip;
    case core::Notation::kPoleDistance:
      return project.notation_commands.pole_distance;
  }
  // Reached only by a value outside the three enumerators.
  return false;
}

void RunNotationCommand(Project& project, core::Notation notation) {
  if (!NotationCommandEnabled(project, notation)) return;
  project.NotationExecute(notation);
}

void UpdateNotationCommandStates(Project& project) {
  NotationCommandStates& states = project.notation_commands;
  // Without rows only the submenu changes, so the three notation states left by earlier updates or
  // by Delete stay as they were.
  if (!project.HasRows()) {
    states.convert_menu = false;
    return;
  }
  const bool pole_distance = project.notation == core::Notation::kPoleDistance;
  states.clar = !pole_distance;
  states.strike_dip = !pole_distance;
  states.pole_distance = pole_distance;
  states.convert_menu = !pole_distance;
}

CommandResult ConvertNotationCommand(Project& project,
                                     NotationConversion conversion,
                                     const ConfirmCallback& selected_only) {
  CommandResult result;
  // The snapshot is taken before converting and stays in the result even when the conversion
  // fails.
  result.snapshot = TakeUndoSnapshot(project, kConvertNotationLabel);
  // The callback is asked only when rows are selected and it is non-null. With no selection every
  // row is converted without a question.
  const bool only_selected = project.SelectedCount() > 0 && selected_only &&
                             selected_only(kConvertSelectedOnlyQuestion);
  const core::Status status = ConvertNotation(
      project.table, conversion, only_selected, project.default_mark);
  if (!status.ok()) {
    result.messages.push_back({MessageKind::kWarning, status});
    return result;
  }
  // NotationExecute also switches the hemisphere to lower, unless Clar was already the notation.
  project.NotationExecute(core::Notation::kClar);
  result.changed = true;
  project.MarkChanged();
  return result;
}

}  // namespace vornet::document

#ifndef VORNET_DOCUMENT_NOTATION_COMMANDS_H_
#define VORNET_DOCUMENT_NOTATION_COMMANDS_H_

#include <string>

#include "core/notation.h"
#include "document/command_result.h"
#include "document/convert_notation.h"
#include "document/project.h"

namespace vornet::document {

// The notation commands of a project window ("&Clar´s Notation",
// "&Strike/Dip", "&Azimut / Pole distance") and the two conversion
// commands of the Data menu's "&Convert" submenu.

inline constexpr char kConvertNotationLabel[] = "Convert notation";
inline constexpr char kConvertSelectedOnlyQuestion[] =
    "Convert selected rows only ?";

// What the window shows for an input notation.
struct NotationPresentation {
  std::string label;          // `NotationLabel`: the caption without "&"
  bool label_centred = true;  // left-aligned in strike/dip notation
  bool quadrant_buttons_visible = false;  // strike/dip only
  std::string first_caption;              // "Azimut:" or "Phi:" (also column 2)
  std::string second_caption;         // "Dip/Plunge:" or "Rho:" (also column 3)
  bool type_selector_italic = false;  // azimuth/pole distance
  bool paleostress_menu_enabled = true;  // not in azimuth/pole distance
  bool add_inverted_visible = false;     // "Add &inverted direction(s)"

  friend bool operator==(const NotationPresentation&,
                         const NotationPresentation&) = default;
};
NotationPresentation PresentNotation(core::Notation notation);

// A notation command chosen by the user: NotationExecute (project.h).
// Nothing happens when it is the current notation, or when the command is
// disabled (NotationCommandEnabled).
void RunNotationCommand(Project& project, core::Notation notation);

bool NotationCommandEnabled(const Project& project, core::Notation notation);

// The notation part of the window's command update. With rows: Clar or
// strike/dip ticked disables azimuth/pole distance and enables the
// "&Convert" submenu; azimuth/pole distance ticked disables the other two
// and the submenu. The ticked notation's family is enabled, so that the
// ticked command is never left disabled (a table that mixes families,
// loaded from a file, would otherwise leave no notation to choose).
// Without rows the submenu is disabled and the notation commands keep
// their states (Delete enables all three when it empties the table).
void UpdateNotationCommandStates(Project& project);

// ConvertNotation command: snapshot "Convert notation"; when rows are
// selected, asks "Convert selected rows only ?" (true: the selected rows,
// false: all; a null callback converts all); converts (convert_notation.h)
// and makes Clar's notation the input notation. A row that does not decode
// gives the warning "Data corrupt!" and leaves the table and the notation
// as they were.
CommandResult ConvertNotationCommand(Project& project,
                                     NotationConversion conversion,
                                     const ConfirmCallback& selected_only);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_NOTATION_COMMANDS_H_

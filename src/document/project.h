#ifndef VORNET_DOCUMENT_PROJECT_H_
#define VORNET_DOCUMENT_PROJECT_H_

#include <filesystem>
#include <string>
#include <vector>

#include "core/notation.h"
#include "core/projection.h"
#include "document/table.h"
#include "render/chart_label.h"
#include "render/mark.h"

namespace vornet::document {

// The views of a project window; exactly one is ticked.
enum class View {
  kText,           // TextData1
  kStereo,         // StereoData1
  kDensityStereo,  // DensityStereoData1
  kRoseDiagram,    // RoseDiagramData1
  kGlobalComment,  // GlobalComment1
  kEuler,          // EulerData1
};

// The `view` byte of a label made on `view`: the stereogram, density and
// rose views have their own; the others, which show no chart, give
// render::kLabelAllViews.
int LabelViewOf(View view);

// The chart tools; at most one is ticked (none in a new window).
enum class ChartTool { kNone, kAngle, kLabel, kCircSel, kCircSelPlus };

// One undo snapshot: its file and the label naming the change.
struct UndoEntry {
  std::string file_name;
  std::string label;

  friend bool operator==(const UndoEntry&, const UndoEntry&) = default;
};

// The input panel of a project window as the commands see it: the two
// value texts, the type, the pressed quadrant button and the comment.
struct InputPanel {
  std::string first_text = "0";   // `Azimut`
  std::string second_text = "0";  // `Dip`
  core::ItemType type = core::ItemType::kLinear;
  std::string quadrant;  // "" when no button is down
  std::string comment;
  // "&Modify": enabled while exactly one row is loaded into the panel.
  bool modify_enabled = false;
};

// Enabled states of the three notation commands and of the "&Convert"
// submenu. They are kept rather than derived: while the table has rows
// the command update disables the other notation family, and only
// deleting the last row enables all three again (notation_commands.h).
struct NotationCommandStates {
  bool clar = true;           // NotationClar
  bool strike_dip = true;     // NotationStrikeDip
  bool pole_distance = true;  // Poledistance
  bool convert_menu = false;  // "&Convert"

  friend bool operator==(const NotationCommandStates&,
                         const NotationCommandStates&) = default;
};

// Editing of extra-column cells (cell_editing.h). While
// `property_editing` is set the table selects single cells instead of
// whole rows.
struct CellEditState {
  bool property_editing = false;
  bool chooser_open = false;  // the value chooser is shown over the cell
  bool typing = false;        // a cell's text is being typed in place
  int row = 0;                // the cell last selected; 0 when none
  int column = 0;

  friend bool operator==(const CellEditState&, const CellEditState&) = default;
};

// A project: what one project window owns, without the window. The table
// is the only store of orientation data; everything else is the state
// that commands, files, undo and diagrams read and set. The app shows it;
// the engine's commands change it.
struct Project {
  Project();

  Table table;
  std::vector<std::string> global_comment;  // lines
  // Chart labels: drawing and hit-testing order.
  std::vector<render::ChartLabel> labels;

  // Modes (the ticked command of each group).
  core::Notation notation = core::Notation::kClar;
  core::Projection projection = core::Projection::kEqualAngle;
  core::Hemisphere hemisphere = core::Hemisphere::kLower;
  View view = View::kText;
  ChartTool tool = ChartTool::kNone;

  InputPanel panel;
  render::Mark current_mark = render::DefaultMark();
  // The mark dialog's default record: the base from which `M` texts are
  // decoded. The app keeps it equal to the shared dialog's.
  render::Mark default_mark = render::DefaultMark();

  NotationCommandStates notation_commands;
  CellEditState cell_edit;

  std::string file_name;  // full path; empty for a new window
  bool file_writable = false;
  bool modified = false;
  bool density_stale = true;
  bool undo_suspended = false;
  bool selection_suspended = false;

  // Undo: the stem names this project's snapshot files in
  // `undo_directory`; `max_undo` is the preference of that name.
  std::filesystem::path undo_directory;
  int max_undo = 10;
  std::string undo_stem;  // GUID text with braces, 38 characters
  int undo_counter = 0;   // 0..255, number of the next snapshot file
  std::vector<UndoEntry> undo_table;  // oldest first

  // Sort state remembered while the table is unsorted for writing.
  int sort_column = -1;
  bool sort_direction = false;

  bool HasRows() const { return table.row_count() > 0; }
  // First selected row (0 if none) and the number of selected rows, in
  // the table's shown order.
  int CurrentRow() const { return table.FirstSelectedRow(); }
  int SelectedCount() const { return table.SelectedCount(); }
  bool CanSave() const { return HasRows() && file_writable && modified; }
  // Every table change ends with this.
  void MarkChanged() {
    modified = true;
    density_stale = true;
  }

  // Makes `notation` the input notation: headers of columns 2 and 3, and
  // the hemisphere (lower for Clar and strike/dip, upper and lower for
  // azimuth/pole distance). Nothing happens when it already is, not even
  // the hemisphere switch. What the window shows for a notation (label,
  // quadrant buttons, captions) follows from `notation` alone
  // (NotationPresentation, notation_commands.h).
  void NotationExecute(core::Notation new_notation);
};

// A new GUID in its standard 38-character text form with braces, upper-case
// hexadecimal: "{8-4-4-4-12}".
std::string NewUndoStem();

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_PROJECT_H_

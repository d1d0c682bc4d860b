// The commands of a project window by name: what each runs and when it is
// enabled and ticked. The frame routes its menu commands here.

#include "app/child_commands.h"

#include <QLatin1String>
#include <QString>
#include <optional>

#include "app/VN_CHILDWIN.h"
#include "app/mark_dialog.h"
#include "app/row_clipboard.h"
#include "density/density_grid.h"
#include "document/notation_commands.h"
#include "document/row_commands.h"

namespace vornet::app {
namespace {

using document::View;

// Pairs a command name with the type change it asks for. ExecuteCommand passes the change to
// ChangeSelectedType, and StateOf enables all four entries only while at least one row is
// selected.
struct TypeCommandName {
  const char* name;
  document::TypeCommand command;
};
// Each table is scanned in order, and a name must match an entry exactly to count. A name missing
// from every table falls through to the single-name checks below.
constexpr TypeCommandName kTypeCommands[] = {
    {"LinearSel", document::TypeCommand::kLinear},
    {"PlanarSel", document::TypeCommand::kPlanar},
    {"ConLinearSel", document::TypeCommand::kConvertToLinear},
    {"ConPlanarSel", document::TypeCommand::kConvertToPlanar},
};

// The two conversions are enabled only when the project has rows and
// notation_commands.convert_menu is set. They run through RunConversion.
struct ConversionCommand {
  const char* name;
  document::NotationConversion conversion;
};
constexpr ConversionCommand kConversionCommands[] = {
    {"StrikeDiptoClarNotation", document::NotationConversion::kStrikeDipToClar},
    {"ClartoStrikeDipNotation", document::NotationConversion::kClarToStrikeDip},
};

// The ticked view is the one equal to project_.view. DensityStereoData1 and RoseDiagramData1 also
// need rows to be enabled; the other four entries are always enabled.
struct ViewCommand {
  const char* name;
  View view;
};
constexpr ViewCommand kViewCommands[] = {
    {"TextData1", View::kText},
    {"StereoData1", View::kStereo},
    {"DensityStereoData1", View::kDensityStereo},
    {"RoseDiagramData1", View::kRoseDiagram},
    {"GlobalComment1", View::kGlobalComment},
    {"EulerData1", View::kEuler},
};

// Enabled through HemisphereEnabled for the current view, and ticked when the entry equals
// project_.hemisphere.
struct HemisphereCommand {
  const char* name;
  core::Hemisphere hemisphere;
};
constexpr HemisphereCommand kHemisphereCommands[] = {
    {"LowerHemisphere1", core::Hemisphere::kLower},
    {"UpperHemisphere1", core::Hemisphere::kUpper},
    {"UpperLowerHemisphere1", core::Hemisphere::kUpperLower},
};

// The engine's NotationCommandEnabled decides whether each notation may be chosen. The entry
// matching project_.notation is ticked.
struct NotationCommand {
  const char* name;
  core::Notation notation;
};
constexpr NotationCommand kNotationCommands[] = {
    {"NotationClar", core::Notation::kClar},
    {"NotationStrikeDip", core::Notation::kStrikeDip},
    {"Poledistance", core::Notation::kPoleDistance},
};

// Both projections are always enabled; the one equal to project_.projection is ticked.
struct ProjectionCommand {
  const char* name;
  core::Projection projection;
};
constexpr ProjectionCommand kProjectionCommands[] = {
    {"EqualAngle", core::Projection::kEqualAngle},
    {"EqualArea", core::Projection::kEqualArea},
};

struct ColumnCommand {
  const char* name;
  density::DensityMode mode;
};
constexpr ColumnCommand kColumnCommands[] = {
    {"Weighteddensity1", density::DensityMode::kWeighted},
    {"ContourData1", density::DensityMode::kContourData},
};

}  // namespace

// Both conditions must hold. One row with three extra columns is disabled, and so are two rows
// with no extra column.
bool ColumnCommandsEnabled(const document::Table& table) {
  return table.row_count() >= 2 && table.extra_column_count() > 0;
}

// Only these three views draw a chart. Text, global comment and Euler give false, which disables
// CopyChart and SaveChartAs there.
bool IsChartView(View view) {
  return view == View::kStereo || view == View::kDensityStereo ||
         view == View::kRoseDiagram;
}

// In the density stereogram, kLower and kUpper give true and kUpperLower gives false.
bool HemisphereEnabled(View view, core::Hemisphere hemisphere) {
  switch (view) {
    case View::kStereo:
      return true;
    case View::kDensityStereo:
      return hemisphere != core::Hemisphere::kUpperLower;
    default:
      return false;
  }
}

namespace {

// The chart tools by their command names.
struct ToolCommand {
  const char* name;
  document::ChartTool tool;
};
// Enabled through ChartToolEnabled per tool, and ticked when project_.tool equals the entry.
constexpr ToolCommand kToolCommands[] = {
    {"AngleTool", document::ChartTool::kAngle},
    {"CircSelTool", document::ChartTool::kCircSel},
    {"CircSelPlusTool", document::ChartTool::kCircSelPlus},
    {"LabelTool", document::ChartTool::kLabel},
};

}  // namespace

// Returns true when the name was handled. It returns false when StateOf reports the command
// disabled (for example UnDo1 with an empty undo table) or when no branch knows the name.
bool TVNTChild::ExecuteCommand(const QString& name) {
  if (!StateOf(name).enabled) return false;
  // A true result means the rotation handler took the name, so nothing below runs.
  if (RunRotationCommandNamed(name)) return true;
  for (const ViewCommand& command : kViewCommands) {
    if (name == QLatin1String(command.name)) {
      SwitchView(command.view);
      return true;
    }
  }
  for (const HemisphereCommand& command : kHemisphereCommands) {
    if (name == QLatin1String(command.name)) {
      SetHemisphere(command.hemisphere);
      return true;
    }
  }
  for (const NotationCommand& command : kNotationCommands) {
    if (name == QLatin1String(command.name)) {
      SetNotation(command.notation);
      return true;
    }
  }
  for (const ProjectionCommand& command : kProjectionCommands) {
    if (name == QLatin1String(command.name)) {
      SetProjection(command.projection);
      return true;
    }
  }
  for (const TypeCommandName& command : kTypeCommands) {
    if (name == QLatin1String(command.name)) {
      // Shows the engine's messages first. Refresh redraws the changed rows, and StateChanged lets
      // the frame ask StateOf again for its menus.
      ShowMessages(document::ChangeSelectedType(project_, command.command));
      Refresh();
      emit StateChanged();
      return true;
    }
  }
  for (const ConversionCommand& command : kConversionCommands) {
    if (name == QLatin1String(command.name)) {
      RunConversion(command.conversion);
      return true;
    }
  }
  for (const ToolCommand& command : kToolCommands) {
    if (name == QLatin1String(command.name)) {
      SetChartTool(command.tool);
      return true;
    }
  }
  // Chart commands return straight away; each checks IsChartView itself as well.
  if (name == QLatin1String("DeleteAllLabels")) {
    DeleteAllLabels();
    return true;
  }
  if (name == QLatin1String("CopyChart")) {
    CopyChart();
    return true;
  }
  if (name == QLatin1String("SaveChartAs")) {
    SaveChartAs();
    return true;
  }
  // Every branch of this chain ends at the shared return true below. Only the final else returns
  // false.
  if (name == QLatin1String("WulffSchmidtNet")) {
    ToggleNet();
  } else if (name == QLatin1String("Weighteddensity1")) {
    RunColumnCommand(density::DensityMode::kWeighted);
  } else if (name == QLatin1String("ContourData1")) {
    RunColumnCommand(density::DensityMode::kContourData);
  } else if (name == QLatin1String("UnDo1")) {
    RunUndo();
  } else if (name == QLatin1String("AddInvDir")) {
    ShowMessages(document::AddInvertedDirections(project_));
    Refresh();
    emit StateChanged();
  } else if (name == QLatin1String("ModMarkSel")) {
    // The dialog opens on the current mark, which follows the row loaded
    // into the panel, with the panel's type.
    StorePanel();
    render::Mark mark = project_.current_mark;
    // The dialog edits a copy of the mark. When the dialog does not confirm, the project is left
    // unchanged but the command still counts as handled.
    if (!TMarkDialog::Shared(this).Edit(mark, project_.panel.type)) {
      return true;
    }
    ShowMessages(document::ModifyMarks(project_, mark));
    Refresh();
    emit StateChanged();
  } else if (name == QLatin1String("DeleteSel")) {
    RunDelete(/*cut=*/false);
  } else if (name == QLatin1String("CutSel")) {
    RunDelete(/*cut=*/true);
  } else if (name == QLatin1String("CopySel")) {
    RunCopy();
  } else if (name == QLatin1String("PasteSel")) {
    RunPaste();
  } else if (name == QLatin1String("SelectAllSel")) {
    // Only the selection changes, so it is copied into the view and the panel without a Refresh.
    document::SelectAllRows(project_);
    SyncSelectionToView();
    ShowPanel();
    emit StateChanged();
  } else if (name == QLatin1String("InvertSelection")) {
    document::InvertRowSelection(project_);
    SyncSelectionToView();
    ShowPanel();
    emit StateChanged();
  } else if (name == QLatin1String("AddData")) {
    RunAdd();
  } else if (name == QLatin1String("ModifyData")) {
    RunModify();
  } else {
    return false;
  }
  return true;
}

// Answers the frame's question of whether a command is enabled and whether it is ticked. Brace
// results that give one value leave the ticked member at its default.
CommandState TVNTChild::StateOf(const QString& name) const {
  // Computed once because several branches below share them.
  const bool rows = project_.HasRows();
  const bool selected = project_.SelectedCount() > 0;
  // A rotation command's state takes priority. An empty optional means the name is not a rotation
  // command.
  if (const std::optional<CommandState> state = RotationCommandState(name)) {
    return *state;
  }
  for (const ViewCommand& command : kViewCommands) {
    if (name == QLatin1String(command.name)) {
      bool enabled = true;
      // With an empty table, DensityStereoData1 and RoseDiagramData1 are disabled while
      // StereoData1 and TextData1 stay enabled.
      if (command.view == View::kDensityStereo ||
          command.view == View::kRoseDiagram) {
        enabled = rows;
      }
      return {enabled, project_.view == command.view};
    }
  }
  for (const HemisphereCommand& command : kHemisphereCommands) {
    if (name == QLatin1String(command.name)) {
      return {HemisphereEnabled(project_.view, command.hemisphere),
              project_.hemisphere == command.hemisphere};
    }
  }
  for (const NotationCommand& command : kNotationCommands) {
    if (name == QLatin1String(command.name)) {
      return {document::NotationCommandEnabled(project_, command.notation),
              project_.notation == command.notation};
    }
  }
  for (const ProjectionCommand& command : kProjectionCommands) {
    if (name == QLatin1String(command.name)) {
      return {true, project_.projection == command.projection};
    }
  }
  for (const TypeCommandName& command : kTypeCommands) {
    if (name == QLatin1String(command.name)) return {selected};
  }
  for (const ConversionCommand& command : kConversionCommands) {
    if (name == QLatin1String(command.name)) {
      return {rows && project_.notation_commands.convert_menu};
    }
  }
  for (const ToolCommand& command : kToolCommands) {
    if (name == QLatin1String(command.name)) {
      return {ChartToolEnabled(command.tool), project_.tool == command.tool};
    }
  }
  if (name == QLatin1String("DeleteAllLabels")) return {HasLabels()};
  // Not in the text, global comment and Euler views.
  if (name == QLatin1String("CopyChart") ||
      name == QLatin1String("SaveChartAs")) {
    return {IsChartView(project_.view)};
  }
  if (name == QLatin1String("WulffSchmidtNet")) return {true, net_shown_};
  // Enabling also needs the column dialog to exist; ticking follows the density window's current
  // mode.
  for (const auto& [command, mode] : kColumnCommands) {
    if (name == QLatin1String(command)) {
      return {
          ColumnCommandsEnabled(project_.table) && column_dialog_ != nullptr,
          density_window_.mode == mode};
    }
  }
  // Enabled while there is at least one undo step.
  if (name == QLatin1String("UnDo1")) return {!project_.undo_table.empty()};
  if (name == QLatin1String("DeleteSel") || name == QLatin1String("CutSel") ||
      name == QLatin1String("CopySel") || name == QLatin1String("ModMarkSel") ||
      name == QLatin1String("CopySelToProject")) {
    return {selected};
  }
  if (name == QLatin1String("AddInvDir")) {
    // Enabled only with a selection in pole distance notation. With Clar notation it stays
    // disabled even when rows are selected.
    return {selected && project_.notation == core::Notation::kPoleDistance};
  }
  // Depends on the clipboard's contents, not on the project.
  if (name == QLatin1String("PasteSel")) return {ClipboardHoldsRows()};
  if (name == QLatin1String("SelectAllSel") ||
      name == QLatin1String("InvertSelection")) {
    return {rows};
  }
  if (name == QLatin1String("AddData")) return {true};
  if (name == QLatin1String("ModifyData")) {
    return {project_.panel.modify_enabled};
  }
  // Names matched nowhere get a default-constructed state.
  return {};
}

}  // namespace vornet::app

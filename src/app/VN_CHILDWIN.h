#ifndef VORNET_APP_VN_CHILDWIN_H_
#define VORNET_APP_VN_CHILDWIN_H_

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "analysis/rotation.h"
#include "crystal/euler_data.h"
#include "density/density_computation.h"
#include "density/rose_count.h"
#include "document/command_result.h"
#include "document/convert_notation.h"
#include "document/options.h"
#include "document/project.h"
#include "render/chart_export.h"
#include "render/chart_tools.h"
#include "render/net.h"
#include "render/plot_item.h"
#include "render/stereogram_view.h"

class QAction;
class QItemSelection;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QWheelEvent;
class QPlainTextEdit;
class QStackedWidget;
class QTableView;

namespace vornet::app {

class ChartWidget;
class EulerPanel;
class InputPanel;
class Prompter;
class TAngularRelations;
class TableModel;
class TContWeightDataDLG;
class TDensityOpionsDlg;
class TLabelDlg;
class TProgressWin;
struct PrintSource;
class TRotateDlg;

// What the frame shares with every project window; all outlive it.
struct ChildServices {
  document::Settings* settings = nullptr;  // the shared dialogs' settings
  Prompter* prompter = nullptr;
  TProgressWin* progress = nullptr;  // none: computations show no progress
  std::filesystem::path undo_directory;
  // The shared density options dialog: its options-changed flag is taken
  // by every density computation and it keeps the statistics of the last
  // one. None: the flag counts as clear.
  TDensityOpionsDlg* density_options = nullptr;
  // The shared column dialog of the weighted-density and contour-data
  // modes; it holds the value column every computation reads. None: the
  // two column commands are disabled.
  TContWeightDataDLG* column_dialog = nullptr;
  // The shared label dialog. None: the window makes one of its own.
  TLabelDlg* label_dialog = nullptr;
  // The shared rotate dialog, whose values carry over between windows,
  // and the angular-relations dialog. None: the window makes its own at
  // their first use.
  TRotateDlg* rotate_dialog = nullptr;
  TAngularRelations* relations_dialog = nullptr;
};

// What a project window shows in the frame's status bar: one simple text
// line, or the five panels 0..4 of a chart tool drag (italic in the upper
// and lower view).
struct ChartStatus {
  bool panels = false;
  bool italic = false;
  QString text;
  std::array<QString, 5> panel;
};

// Enabled and ticked state of one command of a project window.
struct CommandState {
  bool enabled = false;
  bool ticked = false;
};

// A project window: one open data set. It owns the document::Project and
// shows it (the table with the input panel above it, the chart views and
// the global comment editor); every rule (adding, deleting, undo, files,
// drawing) is the engine's, which this window calls and then refreshes
// its widgets from the project.
//
// Commands are addressed by their object names ("StereoData1",
// "LowerHemisphere1", "DeleteSel", ...), which is how the frame routes its
// menu commands to the active window (ExecuteCommand) and copies their
// states back (StateOf).
class TVNTChild : public QWidget {
  Q_OBJECT

 public:
  // The project starts in the notation and projection of the
  // preferences.
  explicit TVNTChild(const ChildServices& services, QWidget* parent = nullptr);
  ~TVNTChild() override;

  document::Project& project() { return project_; }
  const document::Project& project() const { return project_; }

  // Reads `path` into this (new, empty) window; refused lines are shown
  // one box each. kFailed: the file could not be read (its warning was
  // shown; the window stays empty). kNotAProjectFile: a project file whose
  // first line is not the header; nothing is shown, the caller reports it.
  enum class LoadOutcome { kLoaded, kFailed, kNotAProjectFile };
  LoadOutcome LoadFile(const QString& path);

  // Fills this new, empty window with a project made elsewhere (the copy
  // of selected rows into a new project).
  void AdoptProject(document::Project project);

  // Crash restore: fills this new window from an undo file; the
  // failure is shown as a warning.
  bool RestoreUndoFile(const std::filesystem::path& file);

  // Save as: asks for a file starting in `directory`, which then becomes
  // the chosen file's directory, and writes it. Save: writes to the
  // window's file when CanSave is set, else runs Save as. A failed write
  // has shown its warning.
  enum class SaveOutcome { kSaved, kCancelled, kFailed };
  SaveOutcome Save(QString* directory);
  SaveOutcome SaveAs(QString* directory);
  SaveOutcome WriteTo(const QString& path);

  // The commands by name; unknown names do nothing (false) and have a
  // disabled state.
  bool ExecuteCommand(const QString& name);
  CommandState StateOf(const QString& name) const;
  // Caption of "&UnDo" after the undo rule.
  QString UndoCaption() const;

  // The window's own command update (the frame runs it on every update).
  // Outside the density view it also returns to plain density (the
  // weighted-density and contour-data marks go) and marks the grid stale.
  void UpdateCommandState();
  // Redraws the diagram of the current view.
  void RedrawDiagram();

  // The net axis and the view rotation (the chart's angle offset) of this
  // window; the diagram properties dialog edits the rotation. The next
  // RedrawDiagram applies a changed offset to the chart.
  render::NetView& net_view() { return net_; }
  bool net_shown() const { return net_shown_; }

  // The chart tools (`AngleTool`, `CircSelTool`, `CircSelPlusTool`,
  // `LabelTool`): at most one is active. Choosing one unchecks the others
  // and repaints; choosing the active one, or one the current view does
  // not enable, does nothing. kNone switches the tools off.
  void SetChartTool(document::ChartTool tool);
  document::ChartTool chart_tool() const { return project_.tool; }
  // The stereogram view enables all four tools, the density view the
  // angle and label tools, the rose view the label tool, other views none.
  bool ChartToolEnabled(document::ChartTool tool) const;

  // Chart labels. EditLabel loads the label dialog from the label and on
  // OK takes its values over (an emptied text deletes the label, after
  // the question of DeleteLabel); DeleteLabel asks "Delete label?",
  // DeleteAllLabels ("Delete &all labels") "Delete all labels?". Each
  // change redraws and marks the project modified.
  void EditLabel(int index);
  void DeleteLabel(int index);
  void DeleteAllLabels();
  bool HasLabels() const { return !project_.labels.empty(); }

  // The angle menu's commands on the item nearest to `menu_position`
  // (within the "Mouse select angle"): the item is marked with a red
  // crosshair and its row alone selected, then the command runs; nothing
  // happens outside the primitive or when no item is near enough.
  enum class ItemCommand {
    kModify,       // "&Modify item"
    kModifyMark,   // "M&odify item mark"
    kShowComment,  // "&Show comment"
    kCut,          // "&Cut item"
    kDelete,       // "&Delete item"
    kCopy,         // "Co&py item"
    // "Ca&lculate angular relations (· +)": a second item nearest to P1
    // of the last drag gets the blue crosshair; both rows go to the
    // angular-relations dialog.
    kAngularRelations,
  };
  void RunItemCommand(ItemCommand command,
                      const render::ToolPoint& menu_position);

  // The window's crystal orientations (phases and the Euler list), filled
  // by the Euler angle data editor or an EBSD import; ShowEulerData shows
  // them in the Euler data view after they changed.
  crystal::EulerData& euler_data() { return euler_data_; }
  void ShowEulerData();

  // Whether the rotation commands have their shortcuts (Ctrl+R and the
  // quick rotations Ctrl+X/Y/Z, with Alt for minus): the preference
  // "Rotate data using shortcut keys" as it was when the window was made.
  bool has_rotation_shortcuts() const { return rotation_shortcuts_; }

  // The status bar text this window asks the frame to show; the frame
  // reads it on ChartStatusChanged.
  const ChartStatus& chart_status() const { return chart_status_; }

  // The density view's state: mode, value column and the cached grid.
  const density::DensityWindow& density_window() const {
    return density_window_;
  }
  // Throws the cached density grid away, so that the next redraw of the
  // density view computes it again.
  void DiscardDensityGrid() { density_window_.grid.Discard(); }
  // What the last redraw of the density view did with the grid (whether it
  // was computed again or reused).
  const density::DensityOutcome& last_density_outcome() const {
    return last_density_outcome_;
  }

  // The Edit menu's clipboard commands: the focused text field's
  // cut/copy/paste, or the table's row commands while the table has the
  // focus.
  void EditCut();
  void EditCopy();
  void EditPaste();

  // The frame's save-dialog directory, which closing with Save as uses
  // and updates; set by the frame.
  void set_save_directory(QString* directory) { save_directory_ = directory; }

  // Chart export and printing (child_export.cpp). "Copy c&hart" and
  // "Save c&hart as..." work in the chart views only; the chart is drawn
  // off screen at the export size and the window's chart stays as it is.
  void CopyChart();
  void SaveChartAs();
  // The chart of the current view rendered for export onto `canvas`, a
  // surface of `size`.
  void PaintExportChart(render::ExportSize size, render::Canvas& canvas);
  // The text, stereogram, density or rose view is shown.
  bool PrintableView() const;
  // What printing prints: the listing in the text view, else the chart.
  PrintSource PrintSourceOf();
  // The folder the chart save dialog starts in; it follows each save.
  void set_chart_directory(const QString& directory) {
    chart_directory_ = directory;
  }

 signals:
  // The project changed in a way the frame's command states depend on.
  void StateChanged();
  // The pointer, a tool drag or the net controls changed chart_status().
  void ChartStatusChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTable(QWidget* page);
  void BuildTableMenu();

  // Input panel <-> project.panel.
  void StorePanel();
  void ShowPanel();
  void ShowNotation();

  // After every command: the messages as boxes, the table, the panel.
  void ShowMessages(const document::CommandResult& result);
  void Refresh();
  void SyncSelectionToView();
  void LayoutCommentColumn();
  // The view's selection changed by `selected` and `deselected`; the
  // table's flags follow.
  void OnViewSelectionChanged(const QItemSelection& selected,
                              const QItemSelection& deselected);

  void RunAdd();
  void RunModify();
  void RunDelete(bool cut);
  void RunCopy();
  void RunPaste();
  void RunUndo();
  void RunConversion(document::NotationConversion conversion);
  void SortByHeader(int model_column);
  // Moving a row by dragging it in the table; true when the event is
  // used up.
  bool DragFilter(QMouseEvent* event);

  void SwitchView(document::View view);
  // The page of pages_ that shows `view`.
  int PageOf(document::View view) const;
  void SetHemisphere(core::Hemisphere hemisphere);
  void SetProjection(core::Projection projection);
  void SetNotation(core::Notation notation);
  void ToggleNet();
  // "&Weighted density" / "Con&tour data": the column dialog, then the
  // density view in that mode.
  void RunColumnCommand(density::DensityMode mode);
  void ApplyGlobalComment();

  // The Euler data view (child_euler.cpp): its page, the orientation type
  // that sets the input type, and "&Add orientation data".
  void BuildEulerPage();
  void ChooseOrientationType(crystal::OrientationType type);
  void RunEulerAdd();
  void EditEulerMark();

  // The diagram views (child_diagrams.cpp).
  void RedrawStereogram();
  void RedrawDensity();
  void RedrawRose();
  void ShowBareChart();
  // The diagram of `view` as the chart's paint and every export draw it
  // (none for the views without a chart); ShowDiagram sets it on the
  // chart widget with the screen's extras on top.
  render::DiagramDrawing DiagramDrawingOf(document::View view);
  void ShowDiagram();
  render::StereogramScene StereogramSceneOf() const;
  // The warnings after a diagram view was chosen, when warnings are on.
  void ShowDiagramWarnings();
  // Drawn over every diagram view at each paint: the tool drag's temporary
  // items, the chart labels and the crosshairs.
  void PaintChartExtras(render::Chart& chart, render::Canvas& canvas);

  // The chart's mouse and keyboard (child_chart_input.cpp): net and view
  // controls and the tools. True when the event was used up.
  bool ChartEvent(QEvent* event);
  void ChartMouseMove(QMouseEvent* event);
  void ChartMousePress(QMouseEvent* event);
  void ChartMouseRelease(QMouseEvent* event);
  bool ChartWheel(QWheelEvent* event);
  bool ChartKey(QKeyEvent* event);
  bool ChartDoubleClick(QMouseEvent* event);
  render::NetControlContext NetContext() const;
  // Redraws and shows the status the engine asks for; false when the
  // event was not the net's.
  bool ApplyNetResult(const render::NetControlResult& result);
  render::ReadoutContext ReadoutContextOf() const;
  void ShowStatusText(const QString& text);
  void ShowStatusPanels(const std::array<std::string, 4>& panels);
  void RunCircleSelection(const render::ToolPoint& pointer);
  // Alt + Ctrl + left press with the angle tool: a Linear or Planar (the
  // input panel's type) at the pointer, as one undo step.
  void RunPointerAdd(const render::ToolPoint& menu_position);
  // The label tool: a left press over a label starts dragging it, on
  // empty ground it creates one at the pixel. True when the press was
  // used up.
  bool LabelToolPress(QPointF pixel);
  bool LabelToolMove(QPointF pixel);
  // The chart's context menu at widget position `position`: the label
  // menu `LabelPop` with the label tool, the circle menu `CircSelPop` with
  // a circle tool; only inside the primitive.
  void ShowChartMenu(QPoint position);
  // The angle tool's menu `AnglePop` opened at `menu_position`
  // (child_angle_menu.cpp).
  void FillAngleMenu(QMenu& menu, const render::ToolPoint& menu_position);
  void LabelsChanged();

  // Rotation, mirroring and angular relations (child_rotation.cpp). The
  // rotation commands by name; nullopt for other names.
  void BuildRotationActions();
  std::optional<CommandState> RotationCommandState(const QString& name) const;
  bool RunRotationCommandNamed(const QString& name);
  // Rotate (with the dialog), Ctrl+R (without it) and Mirror.
  void RunRotateDialog();
  void RunRotation(analysis::RotationKind kind);
  void RunQuickRotation(analysis::QuickRotation which);
  // Whether `event` (a shortcut override in one of the window's text
  // fields) is a key of a rotation shortcut, which then goes to the
  // shortcut rather than to the field.
  bool IsRotationShortcut(const QKeyEvent& event) const;
  // "&Rotate around" "(+)" / "(x)" from the angle menu at `menu_position`.
  void RunRotateAround(analysis::RotateAroundChoice choice,
                       const render::ToolPoint& menu_position);
  // The angular-relations dialog for two rows; on "&Ok" its ticked rows
  // are added as one undo step.
  void RunAngularRelations(int row1, int row2);
  // "&Paste item at (+)": the clipboard's first row at `menu_position`.
  void RunPasteItem(const render::ToolPoint& menu_position);

  document::Project project_;
  document::Settings* settings_;
  Prompter* prompter_;
  QString* save_directory_ = nullptr;
  QString chart_directory_;

  TProgressWin* progress_;
  TDensityOpionsDlg* density_options_;
  TContWeightDataDLG* column_dialog_;
  TLabelDlg* label_dialog_;
  TRotateDlg* rotate_dialog_;
  TAngularRelations* relations_dialog_;
  bool rotation_shortcuts_ = false;
  std::vector<QAction*> rotation_actions_;

  // What the last redraw collected; the chart's drawing reads it.
  std::vector<render::PlotItem> plot_items_;
  std::vector<density::RoseItem> rose_items_;
  density::DensityWindow density_window_;
  density::DensityOutcome last_density_outcome_;
  bool mixed_types_ = false;

  render::NetView net_;
  bool net_shown_ = false;

  // Mouse state of the chart between press and release.
  struct ChartPress {
    bool inside = false;      // left, middle or right press in the primitive
    bool moved = false;       // the pointer left P1 since the press
    bool dragging = false;    // a tool drag is in progress
    bool menu_guard = false;  // a chart context menu is open
    render::ToolPoint p1;
    render::ToolPoint p2;
    render::TwoPointReading reading;  // P3 and the angle of the last drag
  };
  ChartPress press_;
  // The temporary drawing (items of class 99) until the next pointer move.
  std::optional<render::ToolDrawing> tool_drawing_;
  ChartStatus chart_status_;
  // Index in project_.labels of the label being dragged; -1 when none.
  int label_drag_ = -1;

  QStackedWidget* pages_ = nullptr;
  QWidget* text_page_ = nullptr;
  ChartWidget* chart_ = nullptr;
  QPlainTextEdit* global_comment_ = nullptr;
  EulerPanel* euler_panel_ = nullptr;
  // The window's crystal orientations; not saved with the project.
  crystal::EulerData euler_data_;

  InputPanel* input_panel_ = nullptr;

  QTableView* table_view_ = nullptr;
  TableModel* model_ = nullptr;
  // Set while the window writes the engine's selection into the view, so
  // that the view's signals do not write it back.
  bool syncing_selection_ = false;
  bool loading_comment_ = false;
};

}  // namespace vornet::app

#endif  // VORNET_APP_VN_CHILDWIN_H_

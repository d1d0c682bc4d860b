#ifndef VORNET_APP_VN_CHILDWIN_H_
#define VORNET_APP_VN_CHILDWIN_H_

#include <QString>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "density/density_computation.h"
#include "density/rose_count.h"
#include "document/command_result.h"
#include "document/convert_notation.h"
#include "document/options.h"
#include "document/project.h"
#include "render/net.h"
#include "render/plot_item.h"
#include "render/stereogram_view.h"

class QMouseEvent;
class QPlainTextEdit;
class QStackedWidget;
class QTableView;

namespace vornet::app {

class ChartWidget;
class InputPanel;
class Prompter;
class TableModel;
class TContWeightDataDLG;
class TDensityOpionsDlg;
class TProgressWin;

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

 signals:
  // The project changed in a way the frame's command states depend on.
  void StateChanged();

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
  void OnViewSelectionChanged();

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
  void SetHemisphere(core::Hemisphere hemisphere);
  void SetProjection(core::Projection projection);
  void SetNotation(core::Notation notation);
  void ToggleNet();
  // "&Weighted density" / "Con&tour data": the column dialog, then the
  // density view in that mode.
  void RunColumnCommand(density::DensityMode mode);
  void ApplyGlobalComment();

  // The diagram views (child_diagrams.cpp).
  void RedrawStereogram();
  void RedrawDensity();
  void RedrawRose();
  void ShowBareChart();
  render::StereogramScene StereogramSceneOf() const;
  // The warnings after a diagram view was chosen, when warnings are on.
  void ShowDiagramWarnings();

  document::Project project_;
  document::Settings* settings_;
  Prompter* prompter_;
  QString* save_directory_ = nullptr;

  TProgressWin* progress_;
  TDensityOpionsDlg* density_options_;
  TContWeightDataDLG* column_dialog_;

  // What the last redraw collected; the chart's drawing reads it.
  std::vector<render::PlotItem> plot_items_;
  std::vector<density::RoseItem> rose_items_;
  density::DensityWindow density_window_;
  density::DensityOutcome last_density_outcome_;
  bool mixed_types_ = false;

  render::NetView net_;
  bool net_shown_ = false;

  QStackedWidget* pages_ = nullptr;
  QWidget* text_page_ = nullptr;
  ChartWidget* chart_ = nullptr;
  QPlainTextEdit* global_comment_ = nullptr;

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

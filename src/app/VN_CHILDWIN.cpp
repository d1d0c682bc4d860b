/*
 * A project window: it owns a project_ and shows it on four stacked pages (text page with input
 * panel and table, chart, global comment, Euler page). User actions are routed into the document::
 * command functions, and their messages are shown through the prompter. After a change, Refresh
 * rebuilds the table view from project_, and StateChanged tells the frame to update command
 * states. Selection lives both as the table's row flags and in the view's selection model.
 * SyncSelectionToView copies flags to the view, and OnViewSelectionChanged copies view changes
 * back, with syncing_selection_ keeping the two directions from feeding each other.
 */
#include "app/VN_CHILDWIN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/chart_widget.h"
#include "app/child_commands.h"
#include "app/cont_weight_data_dialog.h"
#include "app/input_panel.h"
#include "app/label_dialog.h"
#include "app/prompter.h"
#include "app/qt_text.h"
#include "app/row_clipboard.h"
#include "app/table_delegate.h"
#include "app/table_model.h"
#include "document/clipboard_forms.h"
#include "document/entry_commands.h"
#include "document/notation_commands.h"
#include "document/row_commands.h"
#include "document/undo.h"

namespace vornet::app {
namespace {

using document::Table;
using document::View;

// Room around a column caption in the header, in pixels.
constexpr int kHeaderPaddingPx = 16;

}  // namespace

TVNTChild::TVNTChild(const ChildServices& services, QWidget* parent)
    : QWidget(parent),
      settings_(services.settings),
      prompter_(services.prompter),
      progress_(services.progress),
      density_options_(services.density_options),
      column_dialog_(services.column_dialog),
      label_dialog_(services.label_dialog),
      rotate_dialog_(services.rotate_dialog),
      relations_dialog_(services.relations_dialog) {
  setObjectName(QStringLiteral("VNTChild"));
  // Without a shared label dialog the window makes its own, parented to this window so that it
  // goes with it.
  if (label_dialog_ == nullptr) label_dialog_ = new TLabelDlg(this);

  const document::Preferences& preferences = settings_->preferences;
  project_.undo_directory = services.undo_directory;
  project_.max_undo = preferences.max_undo;
  // A default_projection of 1 selects equal-area; any other value gives equal-angle.
  project_.projection = preferences.default_projection == 1
                            ? core::Projection::kEqualArea
                            : core::Projection::kEqualAngle;
  // The notation is switched through NotationExecute before any widget exists, so the first
  // ShowNotation already shows it.
  if (preferences.pole_distance_default()) {
    project_.NotationExecute(core::Notation::kPoleDistance);
  }

  // PageOf depends on the order of the addWidget calls below: text page 0, chart 1, comment page
  // 2, and the Euler page that BuildEulerPage adds as 3.
  pages_ = new QStackedWidget(this);
  text_page_ = new QWidget(pages_);
  auto* text_layout = new QVBoxLayout(text_page_);
  text_layout->setContentsMargins(0, 0, 0, 0);
  text_layout->setSpacing(0);
  input_panel_ = new InputPanel(text_page_);
  text_layout->addWidget(input_panel_);
  connect(input_panel_, &InputPanel::AddRequested, this, [this] { RunAdd(); });
  connect(input_panel_, &InputPanel::ModifyRequested, this,
          [this] { RunModify(); });
  connect(input_panel_, &InputPanel::Edited, this, [this] { StorePanel(); });
  // The panel is stored before ChangePanelType so that the type change works on the values being
  // edited; the mark is then shown again from project_.current_mark.
  connect(input_panel_, &InputPanel::TypeChanged, this,
          [this](core::ItemType type) {
            StorePanel();
            document::ChangePanelType(project_, type);
            input_panel_->ShowMark(project_.current_mark);
          });
  BuildTable(text_page_);
  pages_->addWidget(text_page_);

  chart_ = new ChartWidget(pages_);
  // Chart events pass through eventFilter, where ChartEvent may consume them before the
  // rotation-key and table checks.
  chart_->installEventFilter(this);
  chart_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chart_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { ShowChartMenu(position); });
  pages_->addWidget(chart_);

  auto* comment_page = new QWidget(pages_);
  auto* comment_layout = new QVBoxLayout(comment_page);
  auto* comment_caption =
      new QLabel(QStringLiteral("Global Comment ..."), comment_page);
  global_comment_ = new QPlainTextEdit(comment_page);
  global_comment_->setObjectName(QStringLiteral("GlobalCommentMemo"));
  comment_layout->addWidget(comment_caption);
  comment_layout->addWidget(global_comment_);
  pages_->addWidget(comment_page);
  connect(global_comment_, &QPlainTextEdit::textChanged, this,
          [this] { ApplyGlobalComment(); });
  BuildEulerPage();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);

  // After the text fields exist: the rotation shortcuts take some of
  // their keys.
  BuildRotationActions();

  // The first display, in the same order Refresh uses for notation and panel; Refresh also sizes
  // the columns and restores the selection.
  ShowNotation();
  ShowPanel();
  Refresh();
  resize(640, 460);
}

TVNTChild::~TVNTChild() {
  // The views read the project and the collected items; they go while
  // those still exist.
  delete pages_;
}

// --- Building ---------------------------------------------------------------

void TVNTChild::BuildTable(QWidget* page) {
  // Table row r is model row r - 1, and Table::kCommentColumn and the other data columns map
  // through TableModel::ModelColumn. Whole rows are selected, and no cell is edited in place: rows
  // change only through the panel and the commands.
  table_view_ = new QTableView(page);
  table_view_->setObjectName(QStringLiteral("TextDataView"));
  model_ = new TableModel(&project_, table_view_);
  table_view_->setModel(model_);
  table_view_->setItemDelegate(new TableDelegate(table_view_));
  table_view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_view_->verticalHeader()->hide();
  // Rows are set to the font height plus 4 pixels.
  table_view_->verticalHeader()->setDefaultSectionSize(
      table_view_->fontMetrics().height() + 4);
  table_view_->horizontalHeader()->setSectionsClickable(true);
  table_view_->horizontalHeader()->setHighlightSections(false);
  table_view_->setWordWrap(false);
  // The view itself is filtered for the Delete key; its viewport is filtered for resizes and for
  // the row drag of DragFilter.
  table_view_->installEventFilter(this);
  table_view_->viewport()->installEventFilter(this);
  connect(table_view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { SortByHeader(section); });
  connect(table_view_->selectionModel(), &QItemSelectionModel::selectionChanged,
          this,
          [this](const QItemSelection& selected,
                 const QItemSelection& deselected) {
            OnViewSelectionChanged(selected, deselected);
          });
  BuildTableMenu();
  page->layout()->addWidget(table_view_);
}

void TVNTChild::BuildTableMenu() {
  table_view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_view_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) {
            // The menu is built anew on each request, so every entry's enabled state comes from
            // StateOf at that moment.
            QMenu menu(this);
            struct Entry {
              const char* name;
              const char* caption;
            };
            static constexpr Entry kEntries[] = {
                {"LinearSel", "&Linear"},
                {"PlanarSel", "&Planar"},
                {"ConLinearSel", "Convert to L&inear"},
                {"ConPlanarSel", "Convert to P&lanar"},
                {"SelectAllSel", "&Select all row/item(s)"},
                {"CutSel", "C&ut selected row/item(s)"},
                {"DeleteSel", "&Delete selected row/item(s)"},
                {"CopySel", "&Copy selected row/item(s)"},
                {"PasteSel", "&Paste item(s)"},
                {"InvertSelection", "In&vert selection"},
                {"AngularRel", "C&alculate angular relations"},
                {"AddInvDir", "Add &inverted direction(s)"},
            };
            // The first four entries make the "&Type" submenu.
            constexpr int kTypeEntries = 4;
            QAction* modify_marks =
                menu.addAction(QStringLiteral("&Modify mark(s)"));
            modify_marks->setObjectName(QStringLiteral("ModMarkSel"));
            modify_marks->setEnabled(
                StateOf(QStringLiteral("ModMarkSel")).enabled);
            connect(modify_marks, &QAction::triggered, this, [this] {
              ExecuteCommand(QStringLiteral("ModMarkSel"));
            });
            QMenu* type_menu = menu.addMenu(QStringLiteral("&Type"));
            int index = 0;
            for (const Entry& entry : kEntries) {
              const QString name = QString::fromLatin1(entry.name);
              // The post-increment sends entries 0..3 into the Type submenu and all later ones
              // into the main menu.
              QMenu* target = index++ < kTypeEntries ? type_menu : &menu;
              QAction* action =
                  target->addAction(QString::fromUtf8(entry.caption));
              action->setObjectName(name);
              action->setEnabled(StateOf(name).enabled);
              // Adding inverted directions is offered in azimuth/pole
              // distance notation only.
              if (name == QLatin1String("AddInvDir")) {
                action->setVisible(project_.notation ==
                                   core::Notation::kPoleDistance);
              }
              // The name is captured by value, so each action runs its command through
              // ExecuteCommand under its object name.
              connect(action, &QAction::triggered, this,
                      [this, name] { ExecuteCommand(name); });
            }
            menu.exec(table_view_->viewport()->mapToGlobal(position));
          });
}

// --- Panel -------------------------------------------------------------------

void TVNTChild::StorePanel() { input_panel_->Store(project_.panel); }

void TVNTChild::ShowPanel() {
  input_panel_->Show(project_.panel);
  input_panel_->ShowMark(project_.current_mark);
}

void TVNTChild::ShowNotation() {
  input_panel_->ShowNotation(project_.notation);
}

// --- Refreshing --------------------------------------------------------------

void TVNTChild::ShowMessages(const document::CommandResult& result) {
  // Messages marked as warnings go to Warn; every other kind goes to Inform.
  for (const document::CommandMessage& message : result.messages) {
    const QString text = MessageText(message.status.message());
    if (message.kind == document::MessageKind::kWarning) {
      prompter_->Warn(text);
    } else {
      prompter_->Inform(text);
    }
  }
}

void TVNTChild::Refresh() {
  // The reset clears the view's selection, which SyncSelectionToView restores further down.
  model_->Reset();
  const Table& table = project_.table;
  QHeaderView* header = table_view_->horizontalHeader();
  for (int column = 1; column <= table.column_count(); ++column) {
    if (column == Table::kCommentColumn) continue;
    // The stored widths were chosen for a smaller font; a column is never
    // shown narrower than its caption.
    const int caption_width = header->fontMetrics().horizontalAdvance(
                                  FromUtf8(table.Header(column))) +
                              kHeaderPaddingPx;
    // Example: a caption 60 pixels wide needs 76; a stored width of 50 is shown as 76, and 90
    // stays 90.
    header->resizeSection(TableModel::ModelColumn(column),
                          std::max(table.column_width(column), caption_width));
  }
  LayoutCommentColumn();
  SyncSelectionToView();
  ShowNotation();
  ShowPanel();
  // The diagram is redrawn only when a chart page is showing.
  if (IsChartView(project_.view)) RedrawDiagram();
}

void TVNTChild::LayoutCommentColumn() {
  // The comment column fills the panel. Columns shown wider than their
  // stored width (see Refresh) take the difference from the panel.
  const Table& table = project_.table;
  const QHeaderView* header = table_view_->horizontalHeader();
  // Example: a column stored at 50 and shown at 76 adds 26 pixels, which the comment column gives
  // up.
  int widened_px = 0;
  for (int column = 1; column <= table.column_count(); ++column) {
    if (column == Table::kCommentColumn) continue;
    widened_px += header->sectionSize(TableModel::ModelColumn(column)) -
                  table.column_width(column);
  }
  // The width available is the view's width minus both frame edges and the widening. Whether the
  // vertical scroll bar shows is passed on to LayoutColumns.
  const document::CommentColumnLayout layout = project_.table.LayoutColumns(
      table_view_->width() - 2 * table_view_->frameWidth() - widened_px,
      table_view_->verticalScrollBar()->isVisible());
  table_view_->horizontalHeader()->resizeSection(
      TableModel::ModelColumn(Table::kCommentColumn), layout.width);
}

void TVNTChild::SyncSelectionToView() {
  QItemSelection selection;
  const Table& table = project_.table;
  const int last_column = model_->columnCount() - 1;
  int run_start = 0;
  // The loop runs one past the last row so that a run reaching the last row is closed too.
  // Example: rows 2, 3 and 5 of 6 selected give the model ranges 1..2 and 4..4.
  for (int row = 1; row <= table.row_count() + 1; ++row) {
    const bool selected = row <= table.row_count() && table.IsSelected(row);
    if (selected && run_start == 0) run_start = row;
    if (!selected && run_start != 0) {
      selection.select(model_->index(run_start - 1, 0),
                       model_->index(row - 2, last_column));
      run_start = 0;
    }
  }
  // Cleared first, then selected: replacing one selection by another in
  // a single step makes the selection model compare every old range with
  // every new one, minutes for the 50,000 ranges of a scattered selection
  // of 100,000 rows.
  syncing_selection_ = true;
  QItemSelectionModel* model = table_view_->selectionModel();
  model->clearSelection();
  model->select(selection, QItemSelectionModel::Select);
  syncing_selection_ = false;
}

void TVNTChild::OnViewSelectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
  if (syncing_selection_) return;
  // The table's flags equal the view's selection before the change, so
  // the change alone brings them up to date (asking the view row by row
  // costs a search of its ranges for every row).
  Table& table = project_.table;
  const auto apply = [&table](const QItemSelection& ranges, bool flag) {
    for (const QItemSelectionRange& range : ranges) {
      // Model rows are table rows minus one; the clamp keeps any range inside 1..row_count.
      const int last = std::min(range.bottom() + 1, table.row_count());
      for (int row = std::max(range.top() + 1, 1); row <= last; ++row) {
        table.SetSelected(row, flag);
      }
    }
  };
  // Deselections are applied first, so a row listed in both sets ends up selected.
  apply(deselected, false);
  apply(selected, true);
  // After the flags are updated, SelectionChanged lets the project react, and the panel and
  // notation are shown again from project_.
  document::SelectionChanged(project_);
  ShowNotation();
  ShowPanel();
  emit StateChanged();
}

// --- Commands ----------------------------------------------------------------

void TVNTChild::RunAdd() {
  // AddEntry reads project_.panel, so the fields must be stored before it runs.
  StorePanel();
  const document::EntryResult result = document::AddEntry(project_);
  ShowMessages(result);
  // A row number above 0 means a row was added; only then is the view refreshed and scrolled.
  if (result.row > 0) {
    Refresh();
    // Add from the panel keeps the new row in sight.
    table_view_->scrollTo(model_->index(result.row - 1, 0),
                          QAbstractItemView::EnsureVisible);
  }
  emit StateChanged();
}

void TVNTChild::RunModify() {
  // While the panel's Modify is disabled (SwitchView disables it for the Euler view), the request
  // does nothing.
  if (!project_.panel.modify_enabled) return;
  StorePanel();
  const document::EntryResult result = document::ModifyEntry(project_);
  ShowMessages(result);
  if (result.changed) Refresh();
  emit StateChanged();
}

void TVNTChild::RunDelete(bool cut) {
  // The callback is true only when the user answers OK; the delete functions ask through it before
  // removing rows.
  const document::ConfirmCallback confirm = [this](std::string_view question) {
    return prompter_->Ask(FromUtf8(question), Prompter::Buttons::kOkCancel) ==
           Prompter::Answer::kOk;
  };
  if (cut) {
    const document::CutResult result =
        document::CutSelectedRows(project_, confirm);
    // The clipboard receives rows only when the cut returned their forms.
    if (result.forms) PutRowsOnClipboard(*result.forms);
    ShowMessages(result);
  } else {
    ShowMessages(document::DeleteSelectedRows(project_, confirm));
  }
  Refresh();
  emit StateChanged();
}

void TVNTChild::RunCopy() {
  // Copy leaves the table as it is, so no Refresh is needed; with no forms the clipboard stays
  // untouched.
  const std::optional<document::ClipboardForms> forms =
      document::CopySelectedRows(project_.table);
  if (forms) PutRowsOnClipboard(*forms);
  emit StateChanged();
}

void TVNTChild::RunPaste() {
  const std::string own = RowsFromClipboard();
  // An empty clipboard text means there is nothing to paste, and then nothing is refreshed or
  // signalled.
  if (own.empty()) return;
  ShowMessages(document::PasteRows(project_, own));
  Refresh();
  emit StateChanged();
}

void TVNTChild::RunConversion(document::NotationConversion conversion) {
  const document::ConfirmCallback selected_only =
      [this](std::string_view question) {
        // Yes means "selected rows only"; any other answer returns false.
        return prompter_->Ask(FromUtf8(question), Prompter::Buttons::kYesAll) ==
               Prompter::Answer::kYes;
      };
  ShowMessages(
      document::ConvertNotationCommand(project_, conversion, selected_only));
  Refresh();
  emit StateChanged();
}

void TVNTChild::RunUndo() {
  const core::Status status = document::UndoLast(project_);
  if (!status.ok()) prompter_->Warn(MessageText(status.message()));
  // The page is set from project_.view after the undo, so the shown page matches the restored
  // project before Refresh.
  pages_->setCurrentIndex(PageOf(project_.view));
  Refresh();
  emit StateChanged();
}

void TVNTChild::SortByHeader(int model_column) {
  const int column = TableModel::DataColumn(model_column);
  Table& table = project_.table;
  // Clicking the current sort column again reverses its order; any other column starts ascending.
  const bool descending =
      table.sort_column() == column ? !table.sort_descending() : false;
  table.Sort(column, descending);
  Refresh();
  emit StateChanged();
}

void TVNTChild::EditCut() {
  // A focused line edit or text memo takes the key as plain text editing; only the table's text
  // view cuts rows.
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    line->cut();
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
    text->cut();
  } else if (project_.view == View::kText) {
    RunDelete(/*cut=*/true);
  }
}

void TVNTChild::EditCopy() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    line->copy();
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
    text->copy();
  } else if (project_.view == View::kText) {
    RunCopy();
  }
}

void TVNTChild::EditPaste() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    line->paste();
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
    text->paste();
  } else if (project_.view == View::kText) {
    RunPaste();
  }
}

QString TVNTChild::UndoCaption() const {
  return FromUtf8(document::UndoCaption(project_));
}

void TVNTChild::UpdateCommandState() {
  // Sorting by the row numbers means going back to the order of entry.
  if (project_.table.sort_column() == Table::kNumberColumn) {
    project_.table.Unsort();
    model_->Reset();
    SyncSelectionToView();
  }
  // The notation command states are updated first, and the panel's Modify button then follows
  // project_.panel.modify_enabled.
  document::UpdateNotationCommandStates(project_);
  input_panel_->SetModifyEnabled(project_.panel.modify_enabled);
  // The density modes belong to the density view: leaving it returns to
  // plain density, and the grid no longer matches what the view will show.
  if (project_.view != View::kDensityStereo) {
    density_window_.mode = density::DensityMode::kPlain;
    density_window_.right_dihedra = false;
    project_.density_stale = true;
  }
}

// --- Views -------------------------------------------------------------------

void TVNTChild::SwitchView(View view) {
  if (project_.view == view) return;
  // loading_comment_ keeps the textChanged signal of setPlainText from reaching
  // ApplyGlobalComment, which would mark the project changed.
  if (view == View::kGlobalComment) {
    loading_comment_ = true;
    QStringList lines;
    for (const std::string& line : project_.global_comment) {
      lines.push_back(FromUtf8(line));
    }
    global_comment_->setPlainText(lines.join(QLatin1Char('\n')));
    loading_comment_ = false;
  }
  project_.view = view;
  // The density stereogram shows one hemisphere only, so the combined upper/lower choice becomes
  // lower on entering it.
  if (view == View::kDensityStereo &&
      project_.hemisphere == core::Hemisphere::kUpperLower) {
    project_.hemisphere = core::Hemisphere::kLower;
  }
  pages_->setCurrentIndex(PageOf(view));
  // The Euler page shows the orientation type of its own panel, and Modify is disabled while it is
  // shown.
  if (view == View::kEuler) {
    ChooseOrientationType(euler_data_.panel.type);
    project_.panel.modify_enabled = false;
    ShowPanel();
  }
  if (IsChartView(view)) RedrawDiagram();
  ShowDiagramWarnings();
  emit StateChanged();
}

int TVNTChild::PageOf(View view) const {
  // Pages in the order the constructor adds them.
  if (view == View::kText) return 0;
  if (IsChartView(view)) return 1;
  // Every view that is not text, a chart or Euler maps to the comment page.
  return view == View::kEuler ? 3 : 2;
}

void TVNTChild::SetHemisphere(core::Hemisphere hemisphere) {
  if (project_.hemisphere == hemisphere) return;
  project_.hemisphere = hemisphere;
  // Choosing upper/lower leaves the density flag as it is; any single hemisphere marks the density
  // grid stale.
  if (hemisphere != core::Hemisphere::kUpperLower) {
    project_.density_stale = true;
  }
  RedrawDiagram();
  emit StateChanged();
}

void TVNTChild::SetProjection(core::Projection projection) {
  if (project_.projection == projection) return;
  project_.projection = projection;
  project_.density_stale = true;
  RedrawDiagram();
  emit StateChanged();
}

void TVNTChild::ToggleNet() {
  const double offset = net_.angle_offset;
  net_shown_ = !net_shown_;
  render::SetNetShown(net_, net_shown_);
  // Switching the net off can turn the view back; density nodes follow
  // the view rotation.
  if (net_.angle_offset != offset) project_.density_stale = true;
  if (project_.view == View::kStereo) RedrawDiagram();
  emit StateChanged();
}

void TVNTChild::RunColumnCommand(density::DensityMode mode) {
  // Without a column dialog the command does nothing, and a cancelled dialog changes nothing
  // either.
  if (column_dialog_ == nullptr) return;
  const density::ColumnDialogMode dialog_mode =
      mode == density::DensityMode::kWeighted
          ? density::ColumnDialogMode::kWeighted
          : density::ColumnDialogMode::kContourData;
  if (column_dialog_->Execute(project_.table, dialog_mode) !=
      QDialog::Accepted) {
    return;
  }
  if (column_dialog_->table_changed()) {
    // The column's decimal commas became points: the table differs from
    // its file.
    project_.MarkChanged();
    model_->Reset();
    SyncSelectionToView();
  }
  density_window_.mode = mode;
  // Kept with this window: the dialog's column is a column number of the
  // table it was last shown on, which need not be this one.
  density_window_.value_column = column_dialog_->value_column();
  project_.density_stale = true;
  if (project_.view == View::kDensityStereo) {
    RedrawDiagram();
    emit StateChanged();
  } else {
    // SwitchView redraws and emits StateChanged itself, so those are not repeated here.
    SwitchView(View::kDensityStereo);
  }
}

void TVNTChild::SetNotation(core::Notation notation) {
  document::RunNotationCommand(project_, notation);
  ShowNotation();
  // The model is rebuilt after the notation command, and the selection is restored because the
  // reset clears it.
  model_->Reset();
  SyncSelectionToView();
  if (IsChartView(project_.view)) RedrawDiagram();
  emit StateChanged();
}

void TVNTChild::ApplyGlobalComment() {
  if (loading_comment_) return;
  project_.global_comment.clear();
  // The text is split on newlines with empty parts kept, so an empty memo stores one empty line.
  const QStringList lines =
      global_comment_->toPlainText().split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    project_.global_comment.push_back(line.toStdString());
  }
  // A comment change marks the project changed only when the table has rows.
  if (project_.HasRows()) project_.MarkChanged();
  emit StateChanged();
}

// --- Events ------------------------------------------------------------------

void TVNTChild::closeEvent(QCloseEvent* event) {
  // The save question comes only when the project is modified. No closes without saving; Cancel,
  // or Yes with a failed save, keeps the window open.
  if (project_.modified) {
    const Prompter::Answer answer =
        prompter_->Ask(windowTitle() + QStringLiteral("\n\nSave data file?"),
                       Prompter::Buttons::kYesNoCancel);
    if (answer == Prompter::Answer::kCancel) {
      event->ignore();
      return;
    }
    if (answer == Prompter::Answer::kYes &&
        Save(save_directory_) == SaveOutcome::kFailed) {
      // The write failed and its warning was shown: closing now would
      // throw the data away, so the window stays open.
      event->ignore();
      return;
    }
  }
  // The window returns to the text view before it accepts the close.
  SwitchView(View::kText);
  event->accept();
}

bool TVNTChild::eventFilter(QObject* watched, QEvent* event) {
  // A chart event that ChartEvent handles ends here; others go on to the checks below.
  if (watched == chart_ && ChartEvent(event)) return true;
  // Filtered without being accepted: the key goes on to the rotation
  // shortcut instead of the text field's clipboard or undo key.
  if (event->type() == QEvent::ShortcutOverride &&
      IsRotationShortcut(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A plain Delete in the table is always consumed. It deletes only when DeleteKeyRunsDelete
    // allows it, and the key never reaches the view.
    if (watched == table_view_ && key->key() == Qt::Key_Delete &&
        key->modifiers() == Qt::NoModifier) {
      if (document::DeleteKeyRunsDelete(project_)) RunDelete(/*cut=*/false);
      return true;
    }
  }
  if (watched == table_view_->viewport()) {
    // A viewport resize lays the comment column out again so that it keeps filling the panel.
    if (event->type() == QEvent::Resize) LayoutCommentColumn();
    if (event->type() == QEvent::MouseMove ||
        event->type() == QEvent::MouseButtonRelease) {
      // DragFilter consumes left-button moves, so the view does not widen the selection; releases
      // always pass on to the view.
      return DragFilter(static_cast<QMouseEvent*>(event));
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TVNTChild::DragFilter(QMouseEvent* event) {
  // A row is moved by pressing the mouse on it and releasing it over
  // another row, as in a list view: a plain drag moves, it does not widen
  // the selection (Shift and Ctrl clicks still do).
  if (event->modifiers() != Qt::NoModifier) return false;
  // A move with only the left button held is consumed; other moves reach the view.
  if (event->type() == QEvent::MouseMove) {
    return event->buttons() == Qt::LeftButton;
  }
  if (event->button() != Qt::LeftButton) return false;
  const int y = event->position().toPoint().y();
  // A release above the rows (over the header) counts as row 1.
  const int target = y < 0 ? 1 : table_view_->rowAt(y) + 1;
  // The dragged row is the project's current row, the one the press made current.
  const int dragged = project_.CurrentRow();
  if (target < 1 || dragged < 1 || target == dragged) return false;
  const document::DragResult result =
      document::DragRow(project_, dragged, target);
  ShowMessages(result);
  if (result.changed) {
    Refresh();
    emit StateChanged();
  }
  // The release still goes on to the view, so its click handling completes as usual.
  return false;
}

}  // namespace vornet::app

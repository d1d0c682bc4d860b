/*
 * Main frame of a multi-window program: it builds the menus, a view toolbar and a six-panel status
 * bar, owns the shared dialogs, and hosts project windows (TVNTChild) in a QMdiArea. Most menu
 * commands are routed: a triggered action passes its object name to the active window's
 * ExecuteCommand, and MDIActionUpdate reads each routed command's enabled and ticked state back
 * from that window after commands, window activation and opening the Edit menu. Settings load
 * once, from whichever of showEvent and StartUp runs first, and are saved at exit with the last
 * open and save folders. The undo folder exists while the program runs; closeEvent deletes it
 * after all windows closed, so RestoreAfterCrash treats a filled folder at start-up as a crash.
 */
#include "app/VN_MAIN.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/angular_relations_dialog.h"
#include "app/cont_weight_data_dialog.h"
#include "app/density_options_dialog.h"
#include "app/diagram_dialog.h"
#include "app/label_dialog.h"
#include "app/mark_dialog.h"
#include "app/preferences_dialog.h"
#include "app/print_dialog.h"
#include "app/progress_win.h"
#include "app/prompter.h"
#include "app/qt_text.h"
#include "app/rose_diagram_dialog.h"
#include "app/rotate_dialog.h"
#include "app/vector_options_dialog.h"
#include "document/row_commands.h"
#include "document/undo.h"
#include "io/column_definitions.h"
#include "io/settings.h"
#include "io/settings_store.h"

namespace vornet::app {
namespace {

// Captions and patterns alternate, separated by '|'; FileOpen passes the text through QtFileFilter
// before the prompter's file chooser gets it.
constexpr char kOpenFilter[] =
    "All Files (*.*)|*.*|Vornet Text (*.txt)|*.txt|Vornet (*.vnt)|*.vnt";

// Status bar panel widths in pixels, and what a resize gives them: panel 0
// takes the bar's width less kStatusReservedPx, panels 1 to 4 become
// kStatusResizedPx wide.
constexpr int kStatusPanelWidths[6] = {200, 100, 100, 100, 100, 10};
// Example: a status bar 1000 px wide gives panel 0 a width of 530 px; below 470 px the width is
// clamped to 0. Panel 5 keeps its initial 10 px.
constexpr int kStatusReservedPx = 470;
constexpr int kStatusResizedPx = 110;

// Untitled numbers wrap around: after "Untitled 999" comes "Untitled 1" again, since 999 % 999 + 1
// is 1.
constexpr int kMaxUntitledNumber = 999;

// The splash window: its size in pixels and how long it stays.
constexpr int kSplashWidthPx = 360;
constexpr int kSplashHeightPx = 180;
constexpr int kSplashMs = 5000;

}  // namespace

// Builds the three default locations: an undo folder "Vornet" under the system temp folder, the
// settings file in the per-user writable config folder, and the column definition file beside the
// executable.
FramePaths FramePaths::Default() {
  FramePaths paths;
  paths.undo_directory =
      std::filesystem::path(QDir::tempPath().toStdString()) / "Vornet";
  const QString config =
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  paths.settings_file =
      std::filesystem::path(config.toStdString()) / "settings.reg";
  paths.column_definition_file =
      std::filesystem::path(
          QCoreApplication::applicationDirPath().toStdString()) /
      "Vornet.hdo";
  return paths;
}

// Uses the default locations and no prompter, so the frame makes and owns its own QtPrompter.
TMainForm::TMainForm(QWidget* parent)
    : TMainForm(FramePaths::Default(), nullptr, parent) {}

TMainForm::TMainForm(const FramePaths& paths, Prompter* prompter,
                     QWidget* parent)
    : QMainWindow(parent), paths_(paths), prompter_(prompter) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Vornet"));
  // A prompter passed in stays the caller's; only one made here is owned through own_prompter_,
  // and prompter_ points to whichever is used.
  if (prompter_ == nullptr) {
    own_prompter_ = std::make_unique<QtPrompter>(this);
    prompter_ = own_prompter_.get();
  }
  // The undo files of every window live here; it exists while the
  // program runs, so finding it filled at start-up means a crash.
  std::error_code error;
  // The error_code form keeps a failure from throwing; it is ignored here, and RestoreAfterCrash
  // later sees the folder's error and offers no restore.
  std::filesystem::create_directories(paths_.undo_directory, error);
  // The extra-column dialog reads its offered columns from this file. A
  // program folder that cannot be written is no reason to stop: the file
  // is then missing, which that dialog reports when it reads it.
  if (!paths_.column_definition_file.empty()) {
    io::CreateColumnDefinitionsIfMissing(paths_.column_definition_file);
  }

  // The shared dialogs in the order of the program's start-up. The mark
  // dialog is reached through TMarkDialog::Shared, which takes the first
  // one made.
  new TMarkDialog(this);
  // Each dialog has the frame as parent, so Qt deletes it together with the frame; the raw
  // pointers stay valid for the frame's lifetime.
  rose_dialog_ = new TRoseDiagramDlg(this);
  density_dialog_ = new TDensityOpionsDlg(this);
  progress_win_ = new TProgressWin(this);
  preferences_dialog_ = new TPreferencesDlg(this);
  diagram_dialog_ = new TDiagramDlg(this);
  vector_dialog_ = new TVectorOptions(this);
  column_dialog_ = new TContWeightDataDLG(this);
  label_dialog_ = new TLabelDlg(this);
  rotate_dialog_ = new TRotateDlg(this);
  relations_dialog_ = new TAngularRelations(this);
  print_dialog_ = new TStereoPrintDialog(this);
  // The area must exist before CreateActions, because the Window menu connects to it and
  // MDIActionUpdate reads its windows.
  mdi_area_ = new QMdiArea(this);
  mdi_area_->setObjectName(QStringLiteral("MdiArea"));
  setCentralWidget(mdi_area_);
  // Actions come before the first MDIActionUpdate, which looks them up with at() and would throw
  // for a name not yet registered.
  CreateActions();
  CreateStatusBar();
  // Qt emits this also with no window when the last one goes away, so the commands are disabled
  // again then.
  connect(mdi_area_, &QMdiArea::subWindowActivated, this,
          [this] { MDIActionUpdate(); });
  // No project window exists yet, so this disables every routed command and Save, Save as and
  // Print.
  MDIActionUpdate();
  resize(1024, 720);
}

TMainForm::~TMainForm() {
  // The project windows go first, while the settings and the prompter they
  // use still exist, and without their signals reaching a frame that is
  // being taken apart.
  disconnect(mdi_area_, nullptr, this, nullptr);
  // The windows' lambdas capture this, so their connections to the frame are cut before any of
  // them is destroyed.
  for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
    if (window->widget() != nullptr)
      disconnect(window->widget(), nullptr, this, nullptr);
  }
  // Deleting the area here destroys the project windows before members such as settings_ and the
  // owned prompter, which would otherwise go first, before the QObject base deletes its children.
  delete mdi_area_;
  // The splash screen has no parent, so nothing else deletes it with the frame; if it already
  // closed and deleted itself this pointer is null, and deleting null does nothing.
  delete splash_.data();
}

// --- Commands ----------------------------------------------------------------

QAction* TMainForm::AddAction(QMenu* menu, const char* name,
                              const QString& caption,
                              const QKeySequence& shortcut) {
  // The action is parented to the frame and registered under its object name; a second action with
  // the same name replaces the map entry, leaving the first in its menu but unreachable by name.
  auto* item = new QAction(caption, this);
  item->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) item->setShortcut(shortcut);
  if (menu != nullptr) menu->addAction(item);
  actions_[item->objectName()] = item;
  return item;
}

// Routed actions are listed in routed_, so MDIActionUpdate takes their enabled and ticked states
// from the active window; the object name doubles as the command string the window executes.
QAction* TMainForm::AddRoutedAction(QMenu* menu, const char* name,
                                    const QString& caption, bool checkable) {
  QAction* item = AddAction(menu, name, caption);
  item->setCheckable(checkable);
  const QString command = item->objectName();
  routed_.push_back(command);
  connect(item, &QAction::triggered, this, [this, command] {
    if (TVNTChild* child = ActiveChild()) child->ExecuteCommand(command);
    // A command can change the state of others, such as untick one view when another is chosen, so
    // all states are read again after it.
    MDIActionUpdate();
  });
  return item;
}

void TMainForm::CreateActions() {
  // Object names are the keys for actions_, for routed_ and for the command strings sent to
  // ExecuteCommand, so a renamed action must match the names the project window knows and the
  // names looked up below.
  QMenu* file_menu = menuBar()->addMenu(QStringLiteral("&File"));
  connect(AddAction(file_menu, "FileNew1", QStringLiteral("&New"),
                    QKeySequence(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, [this] { FileNew(); });
  connect(AddAction(file_menu, "FileOpen1", QStringLiteral("&Open"),
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, [this] { FileOpen(); });
  connect(AddAction(file_menu, "FileClose1", QStringLiteral("&Close")),
          &QAction::triggered, this, [this] { FileClose(); });
  connect(AddAction(file_menu, "FileSave1", QStringLiteral("&Save"),
                    QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, [this] { FileSave(); });
  connect(AddAction(file_menu, "FileSaveAs1", QStringLiteral("Save &as...")),
          &QAction::triggered, this, [this] { FileSaveAs(); });
  connect(AddAction(file_menu, "Print", QStringLiteral("&Print")),
          &QAction::triggered, this, [this] { PrintActive(); });
  connect(
      AddAction(file_menu, "PrinterSetup", QStringLiteral("P&rinter setup")),
      &QAction::triggered, this, [this] { print_dialog_->PrinterSetup(); });
  file_menu->addSeparator();
  // Exit goes through QWidget::close, so closeEvent asks each project window about saving before
  // the frame closes.
  connect(AddAction(file_menu, "FileExit1", QStringLiteral("&Exit")),
          &QAction::triggered, this, &QWidget::close);

  QMenu* edit_menu = menuBar()->addMenu(QStringLiteral("&Edit"));
  // Undo is routed; MDIActionUpdate replaces its caption with the active window's UndoCaption, and
  // resets it to "&UnDo" with no window.
  QAction* undo = AddRoutedAction(edit_menu, "UnDo1", QStringLiteral("&UnDo"),
                                  /*checkable=*/false);
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
  undo->setStatusTip(QStringLiteral("UnDo data table modification"));
  edit_menu->addSeparator();
  // Cut, Copy and Paste call the window directly and are not in routed_, so MDIActionUpdate never
  // disables them; with no window they only refresh the states.
  connect(AddAction(edit_menu, "EditCut1", QStringLiteral("C&ut"),
                    QKeySequence(Qt::CTRL | Qt::Key_X)),
          &QAction::triggered, this, [this] {
            if (TVNTChild* child = ActiveChild()) child->EditCut();
            MDIActionUpdate();
          });
  connect(AddAction(edit_menu, "EditCopy1", QStringLiteral("&Copy"),
                    QKeySequence(Qt::CTRL | Qt::Key_C)),
          &QAction::triggered, this, [this] {
            if (TVNTChild* child = ActiveChild()) child->EditCopy();
            MDIActionUpdate();
          });
  connect(AddAction(edit_menu, "EditPaste1", QStringLiteral("&Paste"),
                    QKeySequence(Qt::CTRL | Qt::Key_V)),
          &QAction::triggered, this, [this] {
            if (TVNTChild* child = ActiveChild()) child->EditPaste();
            MDIActionUpdate();
          });
  edit_menu->addSeparator();
  AddRoutedAction(edit_menu, "DeleteSel",
                  QStringLiteral("&Delete selected row/item(s)"), false);
  AddRoutedAction(edit_menu, "CopyChart", QStringLiteral("Copy c&hart"), false);
  AddRoutedAction(edit_menu, "SaveChartAs", QStringLiteral("Save c&hart as..."),
                  false);
  AddRoutedAction(edit_menu, "DeleteAllLabels",
                  QStringLiteral("Delete &all labels"), false);
  AddRoutedAction(edit_menu, "SelectAllSel",
                  QStringLiteral("&Select all row/item(s)"), false);
  AddRoutedAction(edit_menu, "InvertSelection",
                  QStringLiteral("In&vert selection"), false);
  edit_menu->addSeparator();
  QAction* preferences =
      AddAction(edit_menu, "Preferences", QStringLiteral("Pre&ferences"));
  preferences->setStatusTip(QStringLiteral("Show & edit preferences"));
  preferences->setToolTip(QStringLiteral("Show & edit preferences"));
  connect(preferences, &QAction::triggered, this,
          [this] { EditPreferences(); });
  // The Edit entries read their states afresh from the active window each time the menu opens.
  connect(edit_menu, &QMenu::aboutToShow, this, [this] { MDIActionUpdate(); });

  QMenu* view_menu = menuBar()->addMenu(QStringLiteral("&View"));
  // The view commands are checkable; their ticks come from the window's StateOf, not from the
  // action's own toggling.
  AddRoutedAction(view_menu, "TextData1", QStringLiteral("&Text"), true);
  AddRoutedAction(view_menu, "StereoData1", QStringLiteral("&Stereogram"),
                  true);
  AddRoutedAction(view_menu, "DensityStereoData1",
                  QStringLiteral("&Density stereogram"), true);
  AddRoutedAction(view_menu, "RoseDiagramData1",
                  QStringLiteral("&Rose diagram"), true);
  view_menu->addSeparator();
  AddRoutedAction(view_menu, "AngleTool", QStringLiteral("&Angle tool"), true)
      ->setStatusTip(
          QStringLiteral("Measure angles; add and modify data items"));
  AddRoutedAction(view_menu, "CircSelTool",
                  QStringLiteral("&Circle selection"), true)
      ->setStatusTip(QStringLiteral("Select items in the small circle"));
  AddRoutedAction(view_menu, "CircSelPlusTool",
                  QStringLiteral("Circle selection a&dding"), true)
      ->setStatusTip(
          QStringLiteral("Add items in the small circle to the selection"));
  AddRoutedAction(view_menu, "LabelTool", QStringLiteral("&Label tool"), true);
  view_menu->addSeparator();
  AddRoutedAction(view_menu, "GlobalComment1",
                  QStringLiteral("&Global comment ..."), true);
  AddRoutedAction(view_menu, "EulerData1",
                  QStringLiteral("EBSD euler angle data"), true);

  QMenu* options_menu = menuBar()->addMenu(QStringLiteral("&Options"));
  QMenu* input_menu =
      options_menu->addMenu(QStringLiteral("Data &input format"));
  AddRoutedAction(input_menu, "NotationClar",
                  QString::fromUtf8("&Clar\u00B4s Notation"), true);
  AddRoutedAction(input_menu, "NotationStrikeDip",
                  QStringLiteral("&Strike/Dip"), true);
  AddRoutedAction(input_menu, "Poledistance",
                  QStringLiteral("&Azimut / Pole distance"), true);
  // Not routed: diagram properties are shared settings, so the command works with no project
  // window open too.
  connect(AddAction(options_menu, "DiagramProperties",
                    QStringLiteral("Dia&gram properties")),
          &QAction::triggered, this, [this] { EditDiagramProperties(); });
  QMenu* projection_menu = options_menu->addMenu(QStringLiteral("&Projection"));
  AddRoutedAction(projection_menu, "EqualAngle", QStringLiteral("Equal &angle"),
                  true);
  AddRoutedAction(projection_menu, "EqualArea", QStringLiteral("Equal a&rea"),
                  true);
  QMenu* hemisphere_menu = options_menu->addMenu(QStringLiteral("&Hemisphere"));
  AddRoutedAction(hemisphere_menu, "LowerHemisphere1", QStringLiteral("&Lower"),
                  true);
  AddRoutedAction(hemisphere_menu, "UpperHemisphere1", QStringLiteral("&Upper"),
                  true);
  AddRoutedAction(hemisphere_menu, "UpperLowerHemisphere1",
                  QStringLiteral("Upper and lower"), true);
  // Its caption follows the active window's projection.
  AddRoutedAction(options_menu, "WulffSchmidtNet",
                  NetCommandCaption(core::Projection::kEqualAngle), true);
  // These three option dialogs edit frame-wide settings and redraw the windows whose view uses
  // them.
  connect(AddAction(options_menu, "VectorDisplacementVector",
                    QStringLiteral("&Vector / Displacement vector")),
          &QAction::triggered, this, [this] { EditVectorOptions(); });
  connect(AddAction(options_menu, "DensityDataContouring",
                    QStringLiteral("&Density/Data contouring")),
          &QAction::triggered, this, [this] { EditDensityOptions(); });
  connect(
      AddAction(options_menu, "RoseDiagram", QStringLiteral("&Rose diagram")),
      &QAction::triggered, this, [this] { EditRoseOptions(); });

  QMenu* data_menu = menuBar()->addMenu(QStringLiteral("&Data"));
  AddRoutedAction(data_menu, "RotateDataDlg", QStringLiteral("&Rotate"), false)
      ->setStatusTip(QStringLiteral("Rotate data"));
  AddRoutedAction(data_menu, "Mirror_data_vert",
                  QStringLiteral("&Mirror (vertical)"), false);
  AddRoutedAction(data_menu, "AngularRel",
                  QStringLiteral("C&alculate angular relations"), false)
      ->setStatusTip(
          QStringLiteral("Calculates angular relationsships of of two items"));
  data_menu->addSeparator();
  AddRoutedAction(data_menu, "ContourData1", QStringLiteral("Con&tour data"),
                  true);
  AddRoutedAction(data_menu, "Weighteddensity1",
                  QStringLiteral("&Weighted density"), true);
  QMenu* convert_menu = data_menu->addMenu(QStringLiteral("&Convert"));
  convert_menu->setObjectName(QStringLiteral("Convert1"));
  AddRoutedAction(convert_menu, "StrikeDiptoClarNotation",
                  QString::fromUtf8("&Strike/Dip to Clar\u00B4s notation"),
                  false);
  AddRoutedAction(convert_menu, "ClartoStrikeDipNotation",
                  QString::fromUtf8("&Clar\u00B4s to Strike/Dip notation"),
                  false);
  // Added by hand to routed_, so the window decides whether it is enabled, but triggering it runs
  // CopySelectionToNewWindow in the frame instead of ExecuteCommand.
  QAction* copy_to_project =
      AddAction(data_menu, "CopySelToProject",
                QStringLiteral("Copy selected row/item(s) to &project"));
  routed_.push_back(copy_to_project->objectName());
  connect(copy_to_project, &QAction::triggered, this,
          [this] { CopySelectionToNewWindow(); });

  QToolBar* tools = addToolBar(QStringLiteral("Views"));
  tools->setObjectName(QStringLiteral("ViewToolBar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The toolbar reuses the menu's QAction objects, so ticks and enabled states always match; at()
  // throws if a name was not registered above.
  for (const char* name :
       {"TextData1", "StereoData1", "DensityStereoData1", "RoseDiagramData1"}) {
    tools->addAction(actions_.at(QString::fromLatin1(name)));
  }
  tools->addSeparator();
  for (const char* name :
       {"LowerHemisphere1", "UpperHemisphere1", "UpperLowerHemisphere1"}) {
    tools->addAction(actions_.at(QString::fromLatin1(name)));
  }

  QMenu* window_menu = menuBar()->addMenu(QStringLiteral("&Window"));
  // The Window entries are not made through AddAction, so they are not in actions_ and
  // MDIActionUpdate never disables them.
  connect(window_menu->addAction(QStringLiteral("&Cascade")),
          &QAction::triggered, mdi_area_, &QMdiArea::cascadeSubWindows);
  connect(window_menu->addAction(QStringLiteral("Tile &horizontally")),
          &QAction::triggered, this, [this] { Tile(Qt::Horizontal); });
  connect(window_menu->addAction(QStringLiteral("Tile &vertically")),
          &QAction::triggered, this, [this] { Tile(Qt::Vertical); });
  connect(window_menu->addAction(QStringLiteral("&Minimize all")),
          &QAction::triggered, this, [this] {
            for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
              window->showMinimized();
            }
          });
  connect(window_menu->addAction(QStringLiteral("&Arrange all")),
          &QAction::triggered, mdi_area_, &QMdiArea::tileSubWindows);

  QMenu* help_menu = menuBar()->addMenu(QStringLiteral("&Help"));
  connect(AddAction(help_menu, "Contents1", QStringLiteral("&Contents")),
          &QAction::triggered, this, [] {
            // VORNET_MANUAL_PATH is set at build time; the desktop's default handler opens the
            // file.
            QDesktopServices::openUrl(
                QUrl::fromLocalFile(QString::fromUtf8(VORNET_MANUAL_PATH)));
          });
  // The manual has no separate index; the entry stays hidden.
  AddAction(help_menu, "Index1", QStringLiteral("&Index"))->setVisible(false);
  connect(AddAction(help_menu, "HelpAbout1", QStringLiteral("&about...")),
          &QAction::triggered, this, &TMainForm::ShowAbout);
}

// Example with three windows in an area 601 px high: tops 0, 200 and 400, bottoms 200, 400 and
// 601, so integer division hands the spare pixel to the last window and the windows cover the
// whole height. Minimized windows are left out.
void TMainForm::Tile(Qt::Orientation orientation) {
  // Horizontal tiling stacks the windows one above the other, each as wide
  // as the area; vertical tiling sets them side by side.
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
    if (!window->isMinimized()) windows.push_back(window);
  }
  // With no window to tile, the division by count below would divide by zero.
  if (windows.isEmpty()) return;
  const QRect area = mdi_area_->viewport()->rect();
  const int count = static_cast<int>(windows.size());
  for (int i = 0; i < count; ++i) {
    // A maximized window is first brought back to normal so the geometry set next applies to it.
    windows[i]->showNormal();
    if (orientation == Qt::Horizontal) {
      const int top = area.height() * i / count;
      const int bottom = area.height() * (i + 1) / count;
      windows[i]->setGeometry(0, top, area.width(), bottom - top);
    } else {
      const int left = area.width() * i / count;
      const int right = area.width() * (i + 1) / count;
      windows[i]->setGeometry(left, 0, right - left, area.height());
    }
  }
}

void TMainForm::CreateStatusBar() {
  // Six labels with the widths of kStatusPanelWidths; ShowChartStatus and resizeEvent only touch
  // panels 0 to 4.
  for (int i = 0; i < 6; ++i) {
    status_panels_[i] = new QLabel(statusBar());
    status_panels_[i]->setFixedWidth(kStatusPanelWidths[i]);
    statusBar()->addWidget(status_panels_[i]);
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Panels are null until CreateStatusBar has run.
  if (status_panels_[0] == nullptr) return;
  status_panels_[0]->setFixedWidth(
      std::max(0, statusBar()->width() - kStatusReservedPx));
  for (int i = 1; i <= 4; ++i) {
    status_panels_[i]->setFixedWidth(kStatusResizedPx);
  }
}

void TMainForm::ShowChartStatus(const TVNTChild* child) {
  // Signals from windows other than the active one are ignored, so background windows never
  // overwrite the bar.
  if (child != ActiveChild() || status_panels_[0] == nullptr) return;
  const ChartStatus& status = child->chart_status();
  for (int i = 0; i <= 4; ++i) {
    QLabel* panel = status_panels_[i];
    // In panel mode each of panels 0 to 4 shows its own text; otherwise panel 0 shows the single
    // text and panels 1 to 4 are cleared.
    panel->setText(status.panels ? status.panel[static_cast<std::size_t>(i)]
                   : i == 0      ? status.text
                                 : QString());
    QFont font = panel->font();
    // Italics apply only in panel mode; a single-text status is always shown upright.
    font.setItalic(status.panels && status.italic);
    panel->setFont(font);
  }
}

// Unlike actions_.at(), an unknown name gives null instead of throwing.
QAction* TMainForm::action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

TVNTChild* TMainForm::ActiveChild() const {
  // The current window, also while the frame itself is not the active
  // window of the desktop.
  QMdiSubWindow* window = mdi_area_->currentSubWindow();
  if (window == nullptr) window = mdi_area_->activeSubWindow();
  // A sub-window whose widget is not a TVNTChild counts as no project window.
  return window == nullptr ? nullptr
                           : qobject_cast<TVNTChild*>(window->widget());
}

void TMainForm::MDIActionUpdate() {
  TVNTChild* child = ActiveChild();
  // A window with rotation shortcuts takes Ctrl+X for its quick rotation;
  // the Cut command keeps the key only while no such window is active.
  actions_.at(QStringLiteral("EditCut1"))
      ->setShortcut(child != nullptr && child->has_rotation_shortcuts()
                        ? QKeySequence()
                        : QKeySequence(Qt::CTRL | Qt::Key_X));
  if (child == nullptr) {
    for (const QString& name : routed_) {
      actions_.at(name)->setEnabled(false);
      actions_.at(name)->setChecked(false);
    }
    actions_.at(QStringLiteral("UnDo1"))->setText(QStringLiteral("&UnDo"));
    for (const char* name : {"FileSave1", "FileSaveAs1", "Print"}) {
      actions_.at(QString::fromLatin1(name))->setEnabled(false);
    }
    return;
  }
  // The window brings its command states up to date first, so the StateOf reads below see the
  // current project.
  child->UpdateCommandState();
  for (const QString& name : routed_) {
    const CommandState state = child->StateOf(name);
    QAction* item = actions_.at(name);
    item->setEnabled(state.enabled);
    // Non-checkable actions take only the enabled flag; a ticked state for them is ignored.
    if (item->isCheckable()) item->setChecked(state.ticked);
  }
  actions_.at(QStringLiteral("UnDo1"))->setText(child->UndoCaption());
  const document::Project& project = child->project();
  actions_.at(QStringLiteral("WulffSchmidtNet"))
      ->setText(NetCommandCaption(project.projection));
  // Save needs the project's CanSave; Save as only needs the project to have rows; Print needs
  // both a printer and a printable view.
  actions_.at(QStringLiteral("FileSave1"))->setEnabled(project.CanSave());
  actions_.at(QStringLiteral("FileSaveAs1"))->setEnabled(project.HasRows());
  actions_.at(QStringLiteral("Print"))
      ->setEnabled(print_dialog_->HasPrinter() && child->PrintableView());
}

void TMainForm::PrintActive() {
  TVNTChild* child = ActiveChild();
  // The same view check as for the Print action, so a view that cannot print is never sent to the
  // print dialog.
  if (child == nullptr || !child->PrintableView()) return;
  print_dialog_->Execute(child->PrintSourceOf());
}

// --- Project windows ---------------------------------------------------------

ChildServices TMainForm::ChildServicesOf() {
  // The services point into objects owned by the frame, so no project window may outlive it; the
  // destructor deletes the area first for this reason.
  return {
      &settings_,       prompter_,      progress_win_, paths_.undo_directory,
      density_dialog_,  column_dialog_, label_dialog_, rotate_dialog_,
      relations_dialog_};
}

QString TMainForm::NextUntitledName() {
  // Example: with the counter at 5 the next name is "Untitled 6"; at 999 it becomes "Untitled 1".
  untitled_counter_ = untitled_counter_ % kMaxUntitledNumber + 1;
  return QStringLiteral("Untitled ") + QString::number(untitled_counter_);
}

QMdiSubWindow* TMainForm::AddChildWindow(TVNTChild* child) {
  // Both the window and its sub-window delete themselves when closed, so closing needs no further
  // cleanup here.
  child->setAttribute(Qt::WA_DeleteOnClose);
  // The window gets a pointer to the frame's save folder, so a save in any window moves the folder
  // for all of them and for the settings written at exit.
  child->set_save_directory(&save_directory_);
  child->set_chart_directory(open_directory_);
  connect(child, &TVNTChild::StateChanged, this, [this] { MDIActionUpdate(); });
  // The lambda holds the raw child pointer; the connection ends when the child, its sender, is
  // destroyed.
  connect(child, &TVNTChild::ChartStatusChanged, this,
          [this, child] { ShowChartStatus(child); });
  QMdiSubWindow* window = mdi_area_->addSubWindow(child);
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

TVNTChild* TMainForm::OpenProjectWindow(const QString& name) {
  auto* child = new TVNTChild(ChildServicesOf());
  child->setWindowTitle(name);
  const QFileInfo file(name);
  // A name that is no existing file, such as an untitled name, gives an empty window with that
  // title.
  if (file.exists() && file.isFile()) {
    // Only kNotAProjectFile rejects the file; the window is deleted before it ever joined the
    // area, and any other outcome keeps it.
    if (child->LoadFile(name) == TVNTChild::LoadOutcome::kNotAProjectFile) {
      delete child;
      prompter_->Inform(file.fileName() +
                        QStringLiteral(" is not a Vornet project file."));
      return nullptr;
    }
  }
  QMdiSubWindow* window = AddChildWindow(child);
  window->showNormal();
  mdi_area_->setActiveSubWindow(window);
  MDIActionUpdate();
  return child;
}

void TMainForm::CopySelectionToNewWindow() {
  TVNTChild* source = ActiveChild();
  // Without a window or with nothing selected the command does nothing.
  if (source == nullptr || source->project().SelectedCount() == 0) return;
  auto* child = new TVNTChild(ChildServicesOf());
  child->setWindowTitle(NextUntitledName());
  child->AdoptProject(document::CopySelectionToProject(source->project()));
  QMdiSubWindow* window = AddChildWindow(child);
  window->showNormal();
  mdi_area_->setActiveSubWindow(window);
  MDIActionUpdate();
}

std::vector<TVNTChild*> TMainForm::Children() const {
  std::vector<TVNTChild*> children;
  for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
    if (auto* child = qobject_cast<TVNTChild*>(window->widget())) {
      children.push_back(child);
    }
  }
  return children;
}

void TMainForm::EditDiagramProperties() {
  TVNTChild* active = ActiveChild();
  const TDiagramDlg::Outcome outcome = diagram_dialog_->Edit(
      settings_.diagram, active != nullptr ? &active->net_view() : nullptr);
  if (!outcome.accepted) return;
  // The density nodes follow the view rotation.
  if (outcome.view_rotated && active != nullptr) {
    active->project().density_stale = true;
  }
  for (TVNTChild* child : Children()) child->RedrawDiagram();
  MDIActionUpdate();
}

void TMainForm::EditVectorOptions() {
  if (!vector_dialog_->Edit(settings_.vector)) return;
  for (TVNTChild* child : Children()) {
    // Only stereogram windows draw vectors, so only they are redrawn.
    if (child->project().view == document::View::kStereo) {
      child->RedrawDiagram();
    }
  }
}

void TMainForm::EditDensityOptions() {
  density_dialog_->setOptions(settings_.density);
  if (density_dialog_->exec() != QDialog::Accepted) return;
  settings_.density = density_dialog_->options();
  // Peeked, not taken: every density window whose grid is thrown away
  // computes it again whatever the flag says when it is drawn.
  const bool changed = density_dialog_->PeekOptionsChanged();
  for (TVNTChild* child : Children()) {
    if (child->project().view != document::View::kDensityStereo) continue;
    // Windows in other views are skipped here; the existing comment explains why they still
    // rebuild correctly later.
    if (changed) child->DiscardDensityGrid();
    child->RedrawDiagram();
  }
  MDIActionUpdate();
}

void TMainForm::EditRoseOptions() {
  rose_dialog_->setOptions(settings_.rose);
  if (rose_dialog_->exec() != QDialog::Accepted) return;
  settings_.rose = rose_dialog_->options();
  for (TVNTChild* child : Children()) {
    if (child->project().view == document::View::kRoseDiagram) {
      child->RedrawDiagram();
    }
  }
}

void TMainForm::EditPreferences() {
  // Edit returns false when the dialog was not accepted, and then nothing changes.
  if (!preferences_dialog_->Edit(settings_.preferences, settings_.store)) {
    return;
  }
  // Each window holds its own copy of the undo depth; the next snapshot
  // uses (and trims to) the new one.
  for (TVNTChild* child : Children()) {
    child->project().max_undo = settings_.preferences.max_undo;
  }
  MDIActionUpdate();
}

void TMainForm::FileNew() { OpenProjectWindow(NextUntitledName()); }

// A cancelled chooser returns an empty name, which ends the command.
void TMainForm::FileOpen() {
  const QString name = prompter_->ChooseOpenFile(
      open_directory_, QtFileFilter(QString::fromLatin1(kOpenFilter)));
  if (name.isEmpty()) return;
  // The folder is remembered even if the file then turns out not to be a project file.
  open_directory_ = QFileInfo(name).absolutePath();
  OpenProjectWindow(name);
}

void TMainForm::FileSave() {
  TVNTChild* child = ActiveChild();
  if (child == nullptr || !child->project().CanSave()) return;
  // The window gets the frame's save folder so that saving can move it to where the file went.
  child->Save(&save_directory_);
  MDIActionUpdate();
}

void TMainForm::FileSaveAs() {
  TVNTChild* child = ActiveChild();
  if (child == nullptr || !child->project().HasRows()) return;
  child->SaveAs(&save_directory_);
  MDIActionUpdate();
}

void TMainForm::FileClose() {
  // The window's close may be refused, such as through its save question; the states are refreshed
  // either way.
  if (QMdiSubWindow* window = mdi_area_->currentSubWindow()) window->close();
  MDIActionUpdate();
}

// --- Start-up and exit -------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Later shows, such as after minimizing, end here; so does the first show if StartUp already
  // loaded the settings, and then neither the reset below nor the splash happens.
  if (settings_loaded_) return;
  LoadSettingsOnce();
  // No density grid is out of date before any window drew one.
  density_dialog_->TakeOptionsChanged();
  ShowSplash();
}

QString TMainForm::VersionText() {
  // Major, minor and build number, separated by ".".
  return QStringLiteral("Version: ") + QStringLiteral(VORNET_VERSION);
}

void TMainForm::ShowSplash() {
  // The splash window `TLogo`: the program's name and version; it closes
  // itself after kSplashMs, on a click, or when a file from the command
  // line opens.
  QPixmap picture(kSplashWidthPx, kSplashHeightPx);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPointSize(font.pointSize() * 3);
    font.setBold(true);
    painter.setFont(font);
    // With a height of 180 px, the name is centred in the top 120 px and the version in the bottom
    // 120 px, from 60 px down, in a bold font three times the default size.
    painter.drawText(picture.rect().adjusted(0, 0, 0, -kSplashHeightPx / 3),
                     Qt::AlignCenter, QStringLiteral("Vornet"));
    painter.setFont(QFont());
    painter.drawText(picture.rect().adjusted(0, kSplashHeightPx / 3, 0, 0),
                     Qt::AlignCenter, VersionText());
  }
  splash_ = new QSplashScreen(picture);
  splash_->setObjectName(QStringLiteral("Logo"));
  splash_->setAttribute(Qt::WA_DeleteOnClose);
  splash_->show();
  // The splash screen is the timer's receiver, so if it already closed and deleted itself the
  // pending close is not called.
  QTimer::singleShot(kSplashMs, splash_, &QWidget::close);
}

void TMainForm::LoadSettingsOnce() {
  if (settings_loaded_) return;
  // Set before reading, so a failed read is not retried by the next call.
  settings_loaded_ = true;
  settings_store_ =
      std::make_unique<io::FileSettingsStore>(paths_.settings_file);
  const core::Status read = settings_store_->Read();
  // A damaged file is described through SettingsDamageMessage; any other failure shows the status
  // message; loading goes on in both cases.
  if (!read.ok()) {
    prompter_->Warn(read.code() == core::StatusCode::kFormatError
                        ? MessageText(io::SettingsDamageMessage(
                              paths_.settings_file, settings_store_->damage()))
                        : MessageText(read.message()));
  }
  io::LoadSettings(*settings_store_, settings_);
  open_directory_ = FromUtf8(settings_.preferences.open_directory);
  save_directory_ = FromUtf8(settings_.preferences.save_directory);
}

void TMainForm::SaveSettingsAtExit() {
  // Settings that were never loaded are not written, which keeps a frame that never started from
  // overwriting the file.
  if (settings_store_ == nullptr) return;
  settings_.preferences.open_directory = open_directory_.toStdString();
  settings_.preferences.save_directory = save_directory_.toStdString();
  const core::Status saved = io::SaveSettings(*settings_store_, settings_);
  if (!saved.ok()) prompter_->Warn(MessageText(saved.message()));
}

void TMainForm::StartUp(const QStringList& arguments) {
  // Settings load before any window opens, so the windows get the stored folders and options.
  LoadSettingsOnce();
  // Arguments run in order, and switches act on the windows opened so far: "a.vnt /VDE b.vnt"
  // switches only a.vnt to the density view. A file that opens closes the splash.
  for (const QString& argument : arguments) {
    const QFileInfo file(argument);
    if (file.exists() && file.isFile()) {
      OpenProjectWindow(file.absoluteFilePath());
      open_directory_ = file.absolutePath();
      if (splash_ != nullptr) splash_->close();
      continue;
    }
    // Anything that is not an existing file is a switch; upper-casing makes "/vde" work like
    // "/VDE".
    RunSwitch(argument.toUpper());
  }
  // Crash restore runs after the command line, so restored windows are added to those it opened.
  RestoreAfterCrash();
  MDIActionUpdate();
}

void TMainForm::RunSwitch(const QString& upper_switch) {
  // Frame-level switches work without any window; the rest need an active project window, and
  // unknown switches are ignored.
  if (upper_switch == QLatin1String("/CAS")) {
    mdi_area_->cascadeSubWindows();
    return;
  }
  if (upper_switch == QLatin1String("/TIH")) {
    Tile(Qt::Horizontal);
    return;
  }
  if (upper_switch == QLatin1String("/TIV")) {
    Tile(Qt::Vertical);
    return;
  }
  if (upper_switch == QLatin1String("/WIM")) {
    showMaximized();
    return;
  }
  TVNTChild* child = ActiveChild();
  if (child == nullptr) return;
  child->UpdateCommandState();
  if (upper_switch == QLatin1String("/CHM")) {
    // ActiveChild found a window, so currentSubWindow or activeSubWindow is set; this maximizes
    // the current one.
    mdi_area_->currentSubWindow()->showMaximized();
    return;
  }
  static const std::pair<const char*, const char*> kViewSwitches[] = {
      {"/VPR", "StereoData1"},      {"/VDE", "DensityStereoData1"},
      {"/VRO", "RoseDiagramData1"}, {"/VLH", "LowerHemisphere1"},
      {"/VUH", "UpperHemisphere1"}, {"/VBH", "UpperLowerHemisphere1"},
  };
  // Each view switch runs the same command as its menu entry on the active window.
  for (const auto& [text, command] : kViewSwitches) {
    if (upper_switch == QLatin1String(text)) {
      child->ExecuteCommand(QString::fromLatin1(command));
      return;
    }
  }
}

void TMainForm::RestoreAfterCrash() {
  std::error_code error;
  // A folder that is missing or cannot be read sets error, so no restore is offered.
  if (std::filesystem::is_empty(paths_.undo_directory, error) || error) return;
  if (prompter_->Ask(
          QStringLiteral("Vornet was terminated abnormally!\n"
                         "Restore from the latest undo information?"),
          Prompter::Buttons::kYesNo) != Prompter::Answer::kYes) {
    // On No the undo files stay until closeEvent removes the whole folder at exit.
    return;
  }
  const std::vector<std::filesystem::path> files =
      document::FindCrashRestoreFiles(paths_.undo_directory);
  // Each restore file becomes an untitled window, and the windows are cascaded at the end.
  for (const std::filesystem::path& file : files) {
    auto* child = new TVNTChild(ChildServicesOf());
    child->setWindowTitle(NextUntitledName());
    child->RestoreUndoFile(file);
    AddChildWindow(child)->showNormal();
  }
  mdi_area_->cascadeSubWindows();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Last window first, each with its own save question; one that stays
  // open (Cancel) cancels the exit.
  QList<QMdiSubWindow*> windows =
      mdi_area_->subWindowList(QMdiArea::CreationOrder);
  // Reverse creation order closes the newest window first; close() returns false when a window
  // stays open.
  for (qsizetype i = windows.size() - 1; i >= 0; --i) {
    if (!windows[i]->close()) {
      event->ignore();
      MDIActionUpdate();
      return;
    }
  }
  // The splash would otherwise stay on screen, since it has no parent.
  if (splash_ != nullptr) splash_->close();
  SaveSettingsAtExit();
  std::error_code error;
  // The undo folder goes only after every window closed and the settings were saved, so an exit
  // without this step leaves it filled for RestoreAfterCrash; a removal error is ignored.
  std::filesystem::remove_all(paths_.undo_directory, error);
  event->accept();
}

void TMainForm::ShowAbout() {
  // The about box shows the program name over the version line from VersionText.
  QMessageBox::about(this, QStringLiteral("About Vornet"),
                     QStringLiteral("Vornet\n") + VersionText());
}

}  // namespace vornet::app

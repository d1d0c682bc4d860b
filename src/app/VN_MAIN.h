#ifndef VORNET_APP_VN_MAIN_H_
#define VORNET_APP_VN_MAIN_H_

#include <QMainWindow>
#include <QPointer>
#include <QSplashScreen>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "document/options.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace vornet::io {
class FileSettingsStore;
}

namespace vornet::app {

class Prompter;
class TAngularRelations;
class TContWeightDataDLG;
class TLabelDlg;
class TDensityOpionsDlg;
class TDiagramDlg;
class TPreferencesDlg;
class TProgressWin;
class TRotateDlg;
class TRoseDiagramDlg;
class TStereoPrintDialog;
class TVNTChild;
class TVectorOptions;
struct ChildServices;

// Where the frame keeps its files. The defaults are the running program's:
// the undo directory is the system's temporary folder followed by
// "Vornet/", the settings file lives in the application's configuration
// folder, the column definition file "Vornet.hdo" beside the program.
// Tests give their own temporary folders.
struct FramePaths {
  std::filesystem::path undo_directory;
  std::filesystem::path settings_file;
  std::filesystem::path column_definition_file;

  static FramePaths Default();
};

// The frame window: a multi-document area holding the project windows
// (TVNTChild), the menus that open, save and close them, the view and
// option commands routed to the active project window, and the status
// bar. Exactly one exists for the life of the program.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // The running program: message boxes and file dialogs of Qt.
  explicit TMainForm(QWidget* parent = nullptr);
  // `prompter` (not owned, outlives the frame) takes every box and dialog.
  TMainForm(const FramePaths& paths, Prompter* prompter,
            QWidget* parent = nullptr);
  ~TMainForm() override;

  QMdiArea* mdi_area() const { return mdi_area_; }
  document::Settings& settings() { return settings_; }
  const std::filesystem::path& undo_directory() const {
    return paths_.undo_directory;
  }

  // The start-up after the frame is shown: the settings, then the command
  // line (files to open and the switches "/CAS", "/TIH", "/TIV", "/WIM",
  // "/CHM", "/VPR", "/VDE", "/VRO", "/VLH", "/VUH", "/VBH"), then the crash
  // check of the undo directory.
  void StartUp(const QStringList& arguments);

  // A project window named `name`; when a file of that name exists it is
  // read into it. Null when the file is a project file whose first line
  // is not the header (reported; no window opens).
  TVNTChild* OpenProjectWindow(const QString& name);
  // "Untitled " and the next number, 1 to 999 and round again.
  QString NextUntitledName();

  // The project window whose commands the frame runs; null when none.
  TVNTChild* ActiveChild() const;
  // A frame command by its object name ("FileSave1", "StereoData1", ...).
  QAction* action(const QString& name) const;
  // Refreshes the frame's commands from the active project window.
  void MDIActionUpdate();
  // The shared print dialog.
  TStereoPrintDialog* print_dialog() const { return print_dialog_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateActions();
  void CreateStatusBar();
  // Shows the chart read-outs of `child` when it is the active window.
  void ShowChartStatus(const TVNTChild* child);
  QAction* AddAction(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
  QAction* AddRoutedAction(QMenu* menu, const char* name,
                           const QString& caption, bool checkable);
  void LoadSettingsOnce();
  void SaveSettingsAtExit();
  void RestoreAfterCrash();
  void RunSwitch(const QString& upper_switch);
  void Tile(Qt::Orientation orientation);
  QMdiSubWindow* AddChildWindow(TVNTChild* child);
  ChildServices ChildServicesOf();
  void ShowAbout();
  void ShowSplash();
  // "Version: " and the program's version numbers.
  static QString VersionText();

  // The option commands: each shows its shared dialog and, on OK, keeps
  // the edited settings and redraws the project windows they concern.
  void EditDiagramProperties();
  void EditVectorOptions();
  void EditDensityOptions();
  void EditRoseOptions();
  // "Pre&ferences": on OK the frame's preferences and store ticks take the
  // edits; the undo depth reaches the open project windows at once, the
  // notation, projection and rotation shortcuts only new windows.
  void EditPreferences();
  std::vector<TVNTChild*> Children() const;

  void FileNew();
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  void FileClose();
  // "&Print": the print dialog for the active project window.
  void PrintActive();
  void CopySelectionToNewWindow();

  FramePaths paths_;
  std::unique_ptr<Prompter> own_prompter_;
  Prompter* prompter_ = nullptr;
  document::Settings settings_;
  std::unique_ptr<io::FileSettingsStore> settings_store_;
  bool settings_loaded_ = false;

  int untitled_counter_ = 0;
  QString open_directory_;
  QString save_directory_;

  // The shared dialogs, children of the frame.
  TRoseDiagramDlg* rose_dialog_ = nullptr;
  TDensityOpionsDlg* density_dialog_ = nullptr;
  TProgressWin* progress_win_ = nullptr;  // the shared progress window
  TPreferencesDlg* preferences_dialog_ = nullptr;
  TDiagramDlg* diagram_dialog_ = nullptr;
  TVectorOptions* vector_dialog_ = nullptr;
  TContWeightDataDLG* column_dialog_ = nullptr;
  TLabelDlg* label_dialog_ = nullptr;
  TStereoPrintDialog* print_dialog_ = nullptr;
  TRotateDlg* rotate_dialog_ = nullptr;
  TAngularRelations* relations_dialog_ = nullptr;
  QMdiArea* mdi_area_ = nullptr;
  std::map<QString, QAction*> actions_;
  QStringList routed_;  // names of the commands run by the project window
  QLabel* status_panels_[6] = {};
  QPointer<QSplashScreen> splash_;  // null once it closed
};

}  // namespace vornet::app

#endif  // VORNET_APP_VN_MAIN_H_

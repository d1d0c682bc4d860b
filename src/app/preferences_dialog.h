#ifndef VORNET_APP_PREFERENCES_DIALOG_H_
#define VORNET_APP_PREFERENCES_DIALOG_H_

#include <QDialog>

#include "document/options.h"
#include "document/preferences.h"

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace vornet::app {

// The preferences dialog (caption "Preferences"), one instance for the
// program. Three pages:
//  - "Default": the input notation (`DefaultInput`) and the projection
//    (`Projection`) of new project windows;
//  - "Settings": whether anything is kept at exit (`SaveConf` "Save
//    settings"), which option groups are kept (the check list
//    `StoreSettings`, usable only while "Save settings" is ticked) and what
//    saving does with a sorted table (`SaveDataOpt`);
//  - "Miscellaneous": rotation shortcuts (`QuickRotate`), the chart tools'
//    pick angle (`MaxMouse`, whole degrees 1..180), the optional messages
//    (`Warnings`) and the undo depth (`max_UnDo`, 0..99).
//
// The folders the frame remembers are preferences too but have no control:
// they pass through the dialog unchanged. "&Cancel" (or Esc, or closing
// the window) brings every control back to what it showed when the dialog
// opened.
class TPreferencesDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPreferencesDlg(QWidget* parent = nullptr);

  // Shows the dialog modally with `preferences` and `store`. OK writes the
  // edited values into both and returns true; Cancel leaves them and
  // returns false.
  bool Edit(document::Preferences& preferences, document::StoreSettings& store);

  // Sets the controls; these are the values Cancel restores. A number
  // outside its field's range is shown at the nearer bound; a choice the
  // control does not have shows its first item.
  void Load(const document::Preferences& preferences,
            const document::StoreSettings& store);
  // The values the controls hold now; the folders are those last loaded.
  document::Preferences preferences() const;
  document::StoreSettings store_settings() const;

  void accept() override;
  void reject() override;

 private:
  QWidget* BuildDefaultPage();
  QWidget* BuildSettingsPage();
  QWidget* BuildMiscellaneousPage();
  void UpdateStoreListState();

  QTabWidget* pages_ = nullptr;
  QButtonGroup* default_input_ = nullptr;
  QButtonGroup* projection_ = nullptr;
  QCheckBox* save_conf_ = nullptr;
  QListWidget* store_settings_ = nullptr;
  QButtonGroup* save_data_opt_ = nullptr;
  QCheckBox* quick_rotate_ = nullptr;
  QSpinBox* max_mouse_ = nullptr;
  QCheckBox* warnings_ = nullptr;
  QSpinBox* max_undo_ = nullptr;

  document::Preferences loaded_preferences_;
  document::StoreSettings loaded_store_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_PREFERENCES_DIALOG_H_

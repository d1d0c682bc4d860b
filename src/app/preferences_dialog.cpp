/*
 * Builds the preferences dialog's three tab pages and moves values between its controls and a
 * Preferences / StoreSettings pair. Load writes the controls and keeps both records. preferences()
 * starts from the kept Preferences and overlays each control's value, so fields without a control
 * pass through unchanged. Edit runs Load, then the modal loop, then reads back. accept first
 * commits any half-typed number. reject reloads the kept records, so a cancelled edit leaves
 * nothing behind in the controls.
 */
#include "app/preferences_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "app/dialog_buttons.h"
#include "app/qt_text.h"
#include "app/radio_group.h"

namespace vornet::app {
namespace {

using document::Preferences;
using document::StoreSettings;

// A caption's second line, set below its check box and indented to the
// box's text so that both lines read as one caption.
QLabel* SecondLine(const QString& text, const QCheckBox* box, QWidget* parent) {
  // The indent is the check indicator's width plus its label spacing, so this text starts exactly
  // under the box's own caption text.
  auto* label = new QLabel(text, parent);
  const int indent =
      box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
      box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  label->setIndent(indent);
  // The buddy passes this label's focus to the check box.
  label->setBuddy(const_cast<QCheckBox*>(box));
  return label;
}

// A whole-number field with its range and a caption in two lines.
QSpinBox* AddNumberField(QWidget* parent, QGridLayout* grid, int row,
                         const char* name, const QString& first_line,
                         const QString& second_line, int minimum, int maximum,
                         const QString& unit) {
  auto* first = new QLabel(first_line, parent);
  auto* second = new QLabel(second_line, parent);
  auto* field = new QSpinBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setRange(minimum, maximum);
  field->setAlignment(Qt::AlignRight);
  // A number typed outside the range becomes the nearer bound.
  field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // Both caption lines point to the field, so a mnemonic on either one focuses it.
  first->setBuddy(field);
  second->setBuddy(field);
  grid->addWidget(first, row, 0);
  grid->addWidget(second, row + 1, 0);
  // The field spans both caption rows and is centred between them. The unit label does the same in
  // column 2.
  grid->addWidget(field, row, 1, 2, 1, Qt::AlignVCenter);
  if (!unit.isEmpty()) {
    grid->addWidget(new QLabel(unit, parent), row, 2, 2, 1, Qt::AlignVCenter);
  }
  return field;
}

}  // namespace

TPreferencesDlg::TPreferencesDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PreferencesDlg"));
  setWindowTitle(QStringLiteral("Preferences"));

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  pages_->addTab(BuildDefaultPage(), QStringLiteral("Default"));
  pages_->addTab(BuildSettingsPage(), QStringLiteral("Settings"));
  pages_->addTab(BuildMiscellaneousPage(), QStringLiteral("Miscellaneous"));

  QHBoxLayout* buttons = OkCancelRow(this, QStringLiteral("&Ok"));

  auto* top = new QVBoxLayout(this);
  top->addWidget(pages_);
  top->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);

  // Toggling "Save settings" enables or disables the group list immediately, not only when Load
  // runs.
  connect(save_conf_, &QCheckBox::toggled, this,
          [this] { UpdateStoreListState(); });
  // Loading default-constructed records gives the controls a state and gives reject something to
  // restore before the first Edit.
  Load(Preferences{}, StoreSettings{});
}

QWidget* TPreferencesDlg::BuildDefaultPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  default_input_ =
      AddRadioGroup(page, layout, "DefaultInput", QStringLiteral("Data type:"),
                    {QStringLiteral("Clar notation (azimut, dip)"),
                     QStringLiteral("Azimut / pole distance (phi, rho)")});
  projection_ = AddRadioGroup(
      page, layout, "Projection", QStringLiteral("Projection:"),
      {QStringLiteral("equal angle"), QStringLiteral("equal area")});
  layout->addStretch();
  return page;
}

QWidget* TPreferencesDlg::BuildSettingsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  save_conf_ = new QCheckBox(QStringLiteral("Save settings"), page);
  save_conf_->setObjectName(QStringLiteral("SaveConf"));
  layout->addWidget(save_conf_);

  store_settings_ = new QListWidget(page);
  store_settings_->setObjectName(QStringLiteral("StoreSettings"));
  // One check item per group name, in order. Item i is read from and written to groups[i] in Load
  // and store_settings().
  for (const std::string_view name : document::kSettingsGroupNames) {
    auto* item = new QListWidgetItem(FromUtf8(name), store_settings_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // Tall enough for all six groups without a scroll bar.
  store_settings_->setFixedHeight(store_settings_->sizeHintForRow(0) *
                                      store_settings_->count() +
                                  2 * store_settings_->frameWidth() + 4);
  layout->addWidget(store_settings_);

  save_data_opt_ = AddRadioGroup(page, layout, "SaveDataOpt",
                                 QStringLiteral("If data table is sorted"),
                                 {QStringLiteral("save the sorted table"),
                                  QStringLiteral("unsort data before saving"),
                                  QStringLiteral("ask before saving data")});
  layout->addStretch();
  return page;
}

QWidget* TPreferencesDlg::BuildMiscellaneousPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);

  quick_rotate_ =
      new QCheckBox(QStringLiteral("Rotate data using shortcut "), page);
  quick_rotate_->setObjectName(QStringLiteral("QuickRotate"));
  layout->addWidget(quick_rotate_);
  layout->addWidget(SecondLine(QStringLiteral("keys (no confirmation!)"),
                               quick_rotate_, page));

  auto* grid = new QGridLayout;
  // The range comes from the Preferences constants, so Load's clamp and the field agree on the
  // limits. The unit label is a degree sign.
  max_mouse_ = AddNumberField(
      page, grid, 0, "MaxMouse", QStringLiteral("Mouse selection"),
      QStringLiteral("(maximum Angle):"), Preferences::kMinMouseSelectAngle,
      Preferences::kMaxMouseSelectAngle, QString::fromUtf8("\u00B0"));
  // The undo depth starts at 0; its upper bound comes from Preferences.
  max_undo_ = AddNumberField(
      page, grid, 2, "max_UnDo", QStringLiteral("Maximum number of"),
      QStringLiteral("UnDo steps"), 0, Preferences::kMaxUndoSteps, QString());
  // The empty column 3 takes the spare width, so fields and units stay packed to the left.
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);

  // "&&" is a literal ampersand in a caption.
  warnings_ = new QCheckBox(QStringLiteral("Display warning &&"), page);
  warnings_->setObjectName(QStringLiteral("Warnings"));
  layout->addWidget(warnings_);
  layout->addWidget(
      SecondLine(QStringLiteral("information messages"), warnings_, page));
  layout->addStretch();
  return page;
}

void TPreferencesDlg::UpdateStoreListState() {
  store_settings_->setEnabled(save_conf_->isChecked());
}

void TPreferencesDlg::Load(const Preferences& preferences,
                           const StoreSettings& store) {
  // Both records are kept for reject, and for preferences() to take the fields that have no
  // control from.
  loaded_preferences_ = preferences;
  loaded_store_ = store;
  CheckItem(default_input_, preferences.default_input);
  CheckItem(projection_, preferences.default_projection);
  save_conf_->setChecked(store.save_settings);
  // The loop runs over the list's items, so groups beyond the item count are neither read nor
  // shown.
  for (int i = 0; i < store_settings_->count(); ++i) {
    store_settings_->item(i)->setCheckState(
        store.groups[static_cast<std::size_t>(i)] ? Qt::Checked
                                                  : Qt::Unchecked);
  }
  CheckItem(save_data_opt_, preferences.save_data_options);
  quick_rotate_->setChecked(preferences.quick_rotate);
  // Clamped before setting. An angle above kMaxMouseSelectAngle shows as that maximum, and one
  // below the minimum shows as the minimum.
  max_mouse_->setValue(std::clamp(preferences.mouse_select_angle,
                                  Preferences::kMinMouseSelectAngle,
                                  Preferences::kMaxMouseSelectAngle));
  warnings_->setChecked(preferences.warnings);
  max_undo_->setValue(
      std::clamp(preferences.max_undo, 0, Preferences::kMaxUndoSteps));
  // Called explicitly because setChecked emits toggled only when the state actually changes.
  UpdateStoreListState();
}

Preferences TPreferencesDlg::preferences() const {
  // Starting from the loaded record is what carries the remembered folders through unchanged.
  Preferences preferences = loaded_preferences_;
  preferences.default_input = default_input_->checkedId();
  preferences.default_projection = projection_->checkedId();
  preferences.save_data_options = save_data_opt_->checkedId();
  preferences.quick_rotate = quick_rotate_->isChecked();
  preferences.mouse_select_angle = max_mouse_->value();
  preferences.warnings = warnings_->isChecked();
  preferences.max_undo = max_undo_->value();
  return preferences;
}

StoreSettings TPreferencesDlg::store_settings() const {
  // The record is freshly constructed. Only save_settings and the groups that have list items are
  // set from the controls.
  StoreSettings store;
  store.save_settings = save_conf_->isChecked();
  for (int i = 0; i < store_settings_->count(); ++i) {
    store.groups[static_cast<std::size_t>(i)] =
        store_settings_->item(i)->checkState() == Qt::Checked;
  }
  return store;
}

bool TPreferencesDlg::Edit(Preferences& preferences, StoreSettings& store) {
  Load(preferences, store);
  // On Cancel the caller's records are not touched. reject has already put the controls back.
  if (exec() != QDialog::Accepted) return false;
  preferences = this->preferences();
  store = store_settings();
  return true;
}

void TPreferencesDlg::accept() {
  // A number still being typed counts as entered: OK takes what the field
  // shows, brought into its range, rather than the value before the edit.
  max_mouse_->interpretText();
  max_undo_->interpretText();
  QDialog::accept();
}

void TPreferencesDlg::reject() {
  // Reloads the records from the last Load, undoing every control change before the dialog closes.
  Load(loaded_preferences_, loaded_store_);
  QDialog::reject();
}

}  // namespace vornet::app

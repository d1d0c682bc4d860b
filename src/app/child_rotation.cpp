// Rotation, mirroring and angular relations in a project window: the
// commands "&Rotate" (with the shared rotate dialog), Ctrl+R (without it),
// "&Mirror (vertical)", the six quick rotations, "Rotate around" from the
// angle menu, "C&alculate angular relations" and "&Paste item at (+)".
// Every rule is the engine's (analysis/rotation.h,
// analysis/angular_relations.h, document/clipboard_forms.h); this file
// binds it to the window's dialogs, shortcuts, cursor and chart.

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>

#include "analysis/angular_relations.h"
#include "app/VN_CHILDWIN.h"
#include "app/angular_relations_dialog.h"
#include "app/chart_widget.h"
#include "app/child_commands.h"
#include "app/prompter.h"
#include "app/rotate_dialog.h"
#include "app/row_clipboard.h"
#include "core/projection.h"
#include "document/clipboard_forms.h"

namespace vornet::app {
namespace {

using analysis::QuickRotation;

struct QuickRotationCommand {
  const char* name;
  QuickRotation which;
  QKeyCombination key;
};
constexpr QuickRotationCommand kQuickRotations[] = {
    {"RotateDataXplus", QuickRotation::kXPlus, Qt::CTRL | Qt::Key_X},
    {"RotateDataXminus", QuickRotation::kXMinus,
     Qt::CTRL | Qt::ALT | Qt::Key_X},
    {"RotateDataYplus", QuickRotation::kYPlus, Qt::CTRL | Qt::Key_Y},
    {"RotateDataYminus", QuickRotation::kYMinus,
     Qt::CTRL | Qt::ALT | Qt::Key_Y},
    {"RotateDataZplus", QuickRotation::kZPlus, Qt::CTRL | Qt::Key_Z},
    {"RotateDataZminus", QuickRotation::kZMinus,
     Qt::CTRL | Qt::ALT | Qt::Key_Z},
};

constexpr char kRotateDialogCommand[] = "RotateDataDlg";
constexpr char kRotateCommand[] = "RotateData";
constexpr char kMirrorCommand[] = "Mirror_data_vert";
constexpr char kAngularRelationsCommand[] = "AngularRel";
constexpr char kPasteItemCommand[] = "PasteItem";

// The busy cursor while a rotation rewrites the table; gone before any
// message box shows.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The shared dialog in `slot`, or one of the window's own, made at its
// first use when the frame gave none.
template <typename Dialog>
Dialog& DialogIn(Dialog*& slot, QWidget* owner) {
  if (slot == nullptr) slot = new Dialog(owner);
  return *slot;
}

bool IsTextField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

}  // namespace

void TVNTChild::BuildRotationActions() {
  rotation_shortcuts_ = settings_->preferences.quick_rotate;
  // Actions of this window, so that their shortcuts work while it (or one
  // of its fields) has the focus, whatever the frame's menus hold.
  auto add = [this](const char* name, const QString& caption,
                    QKeyCombination key) {
    auto* action = new QAction(caption, this);
    const QString command = QString::fromLatin1(name);
    action->setObjectName(command);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (rotation_shortcuts_) action->setShortcut(QKeySequence(key));
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, command] { ExecuteCommand(command); });
    rotation_actions_.push_back(action);
  };
  add(kRotateCommand, QStringLiteral("&Rotate"), Qt::CTRL | Qt::Key_R);
  for (const QuickRotationCommand& command : kQuickRotations) {
    add(command.name, QString::fromLatin1(command.name), command.key);
  }
  if (!rotation_shortcuts_) return;
  // The text fields would take Ctrl+X/Y/Z as cut, redo and undo first.
  // The fields of dialogs owned by this window keep their keys.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (IsTextField(widget) &&
        qobject_cast<const QDialog*>(widget->window()) == nullptr) {
      widget->installEventFilter(this);
    }
  }
}

bool TVNTChild::IsRotationShortcut(const QKeyEvent& event) const {
  if (!rotation_shortcuts_) return false;
  const QKeySequence pressed(QKeyCombination(
      event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
  for (const QAction* action : rotation_actions_) {
    if (action->shortcut() == pressed) return true;
  }
  return false;
}

std::optional<CommandState> TVNTChild::RotationCommandState(
    const QString& name) const {
  const bool rows = project_.HasRows();
  if (name == QLatin1String(kRotateDialogCommand) ||
      name == QLatin1String(kRotateCommand) ||
      name == QLatin1String(kMirrorCommand)) {
    return CommandState{rows};
  }
  // The quick rotations are never disabled: outside the stereogram with
  // the angle tool their keys do nothing.
  for (const QuickRotationCommand& command : kQuickRotations) {
    if (name == QLatin1String(command.name)) return CommandState{true};
  }
  if (name == QLatin1String(kAngularRelationsCommand)) {
    return CommandState{project_.SelectedCount() == 2};
  }
  if (name == QLatin1String(kPasteItemCommand)) {
    return CommandState{ClipboardHoldsRows()};
  }
  return std::nullopt;
}

bool TVNTChild::RunRotationCommandNamed(const QString& name) {
  if (name == QLatin1String(kRotateDialogCommand)) {
    RunRotateDialog();
    return true;
  }
  if (name == QLatin1String(kRotateCommand)) {
    RunRotation(analysis::RotationKind::kRotate);
    return true;
  }
  if (name == QLatin1String(kMirrorCommand)) {
    RunRotation(analysis::RotationKind::kMirror);
    return true;
  }
  for (const QuickRotationCommand& command : kQuickRotations) {
    if (name == QLatin1String(command.name)) {
      RunQuickRotation(command.which);
      return true;
    }
  }
  if (name == QLatin1String(kAngularRelationsCommand)) {
    int row1 = 0;
    int row2 = 0;
    if (analysis::SelectedRelationRows(project_, &row1, &row2)) {
      RunAngularRelations(row1, row2);
    }
    return true;
  }
  return false;
}

void TVNTChild::RunRotateDialog() {
  TRotateDlg& dialog = DialogIn(rotate_dialog_, this);
  dialog.SetMode(analysis::RotateDialogModeFor(project_.notation));
  if (!dialog.Execute()) return;
  RunRotation(analysis::RotationKind::kRotate);
}

void TVNTChild::RunRotation(analysis::RotationKind kind) {
  StorePanel();
  analysis::RotationResult result;
  {
    BusyCursor busy;
    result = analysis::RunRotationCommand(
        project_, DialogIn(rotate_dialog_, this).options(), kind);
  }
  ShowMessages(result);
  Refresh();
  emit StateChanged();
}

void TVNTChild::RunQuickRotation(QuickRotation which) {
  // The dialog's fields take the values in the mode of the notation at
  // the key press; the rotation may switch the notation row by row.
  const analysis::RotateDialogMode mode =
      analysis::RotateDialogModeFor(project_.notation);
  TRotateDlg& dialog = DialogIn(rotate_dialog_, this);
  analysis::RotateOptions options = dialog.options();
  StorePanel();
  std::optional<analysis::RotationResult> result;
  {
    BusyCursor busy;
    result = analysis::RunQuickRotation(project_, options, which);
  }
  if (!result) return;
  dialog.SetMode(mode);
  dialog.SetOptions(options);
  ShowMessages(*result);
  Refresh();
  emit StateChanged();
}

void TVNTChild::RunRotateAround(analysis::RotateAroundChoice choice,
                                const render::ToolPoint& menu_position) {
  TRotateDlg& dialog = DialogIn(rotate_dialog_, this);
  const core::Direction drag_pole = press_.reading.p3;
  const std::optional<analysis::RotateOptions> options =
      analysis::RotateAroundOptions(dialog.options(), choice,
                                    menu_position.angle, menu_position.radius,
                                    drag_pole, project_.projection,
                                    project_.hemisphere, project_.notation);
  if (!options) return;

  // The axis as shown: the menu position, or P3 at the radius of its
  // centre distance.
  render::Crosshair crosshair;
  crosshair.mode = render::CrosshairMode::kPolar;
  crosshair.colour = render::kRed;
  crosshair.position =
      choice == analysis::RotateAroundChoice::kCursor
          ? render::ChartPoint{menu_position.angle, menu_position.radius}
          : render::ChartPoint{
                drag_pole.phi,
                core::ProjectedRadiusDeg(project_.projection, drag_pole.rho)};
  render::Chart& chart = chart_->chart();
  chart.SetCrosshair(0, crosshair);
  chart_->repaint();

  dialog.SetMode(analysis::RotateDialogModeFor(project_.notation));
  dialog.SetOptions(*options);
  RunRotateDialog();

  chart.SetCrosshair(0, {});
  RedrawDiagram();
  emit StateChanged();
}

void TVNTChild::RunAngularRelations(int row1, int row2) {
  const analysis::AngularRelationsDialog contents =
      analysis::AngularRelationsForRows(project_, row1, row2);
  if (!contents.status.ok()) {
    prompter_->Warn(MessageText(contents.status.message()));
    return;
  }
  TAngularRelations& dialog = DialogIn(relations_dialog_, this);
  dialog.Load(contents);
  if (!dialog.Execute()) return;
  StorePanel();
  ShowMessages(analysis::AddRelationRows(project_, dialog.rows()));
  Refresh();
  emit StateChanged();
}

void TVNTChild::RunPasteItem(const render::ToolPoint& menu_position) {
  const std::string own = RowsFromClipboard();
  if (own.empty()) return;
  ShowMessages(document::PasteItemAt(project_, own, menu_position.angle,
                                     menu_position.radius));
  Refresh();
  emit StateChanged();
}

}  // namespace vornet::app

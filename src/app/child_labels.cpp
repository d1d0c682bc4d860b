// Chart labels of a project window and the chart's context menus: the
// angle menu (child_angle_menu.cpp), the label menu (edit, delete, delete
// all) and the circle-selection menu.
// Label geometry, drawing and hit testing are the engine's
// (render/chart_label.h).

#include <QAction>
#include <QMenu>

#include "app/VN_CHILDWIN.h"
#include "app/chart_widget.h"
#include "app/label_dialog.h"
#include "app/prompter.h"
#include "render/chart_label.h"

namespace vornet::app {
namespace {

using document::ChartTool;

constexpr char kDeleteLabelQuestion[] = "Delete label?";
constexpr char kDeleteAllLabelsQuestion[] = "Delete all labels?";

}  // namespace

// Label edits need only a redraw of the diagram rather than a full Refresh, but they still mark
// the project modified.
void TVNTChild::LabelsChanged() {
  project_.modified = true;
  RedrawDiagram();
  emit StateChanged();
}

// An out-of-range index returns before the question is asked. This covers -1 from a menu opened
// where no label was hit.
void TVNTChild::DeleteLabel(int index) {
  if (index < 0 || index >= static_cast<int>(project_.labels.size())) return;
  if (prompter_->Ask(QString::fromLatin1(kDeleteLabelQuestion),
                     Prompter::Buttons::kOkCancel) != Prompter::Answer::kOk) {
    return;
  }
  project_.labels.erase(project_.labels.begin() + index);
  LabelsChanged();
}

void TVNTChild::DeleteAllLabels() {
  // With no labels nothing is asked.
  if (project_.labels.empty()) return;
  if (prompter_->Ask(QString::fromLatin1(kDeleteAllLabelsQuestion),
                     Prompter::Buttons::kOkCancel) != Prompter::Answer::kOk) {
    return;
  }
  project_.labels.clear();
  LabelsChanged();
}

// If the dialog is cancelled, nothing changes. A label whose edited text is empty is deleted
// instead, and DeleteLabel asks for confirmation again.
void TVNTChild::EditLabel(int index) {
  if (index < 0 || index >= static_cast<int>(project_.labels.size())) return;
  label_dialog_->LoadFrom(project_.labels[index]);
  if (!label_dialog_->Execute()) return;
  const render::ChartLabel edited =
      label_dialog_->Label(document::LabelViewOf(project_.view));
  if (edited.text.empty()) {
    DeleteLabel(index);
    return;
  }
  // The rotate switch is applied to the stored label first, so its angle is converted with the
  // net's angle offset. That angle, the radius and the box are then copied back over the edited
  // label. The dialog's text and style win, but the label keeps its place.
  render::ChartLabel& label = project_.labels[index];
  // The place stays; switching "rotate with diagram" converts the angle so
  // that the label stays where it is shown.
  render::SetChartLabelRotates(label, edited.rotating(), net_.angle_offset);
  const double radius = label.radius;
  const double angle = label.angle;
  const render::PixelBox box = label.box;
  label = edited;
  label.radius = radius;
  label.angle = angle;
  label.box = box;
  LabelsChanged();
}

void TVNTChild::ShowChartMenu(QPoint position) {
  const render::ChartPoint pointer =
      chart_->chart().PixelToChart(position.x(), position.y());
  // Chart radius 1.0 is the edge of the net. A right-click outside it, for example at radius 1.2,
  // opens no menu.
  if (pointer.radius >= 1.0) return;
  const ChartTool tool = project_.tool;
  QMenu menu(this);
  if (tool == ChartTool::kAngle && project_.view == document::View::kStereo) {
    FillAngleMenu(menu,
                  render::ToolPointAtPixel(chart_->chart(), project_.projection,
                                           position.x(), position.y()));
  } else if (tool == ChartTool::kLabel) {
    menu.setObjectName(QStringLiteral("LabelPop"));
    // A negative result means no label is under the pointer, which disables Edit and Delete. The
    // lambdas capture this index by value, as it was when the menu opened.
    const int target = render::HitTestChartLabels(
        project_.labels, document::LabelViewOf(project_.view), position.x(),
        position.y());
    QAction* edit = menu.addAction(QStringLiteral("&Edit label"));
    edit->setEnabled(target >= 0);
    connect(edit, &QAction::triggered, this,
            [this, target] { EditLabel(target); });
    QAction* remove = menu.addAction(QStringLiteral("&Delete label"));
    remove->setEnabled(target >= 0);
    connect(remove, &QAction::triggered, this,
            [this, target] { DeleteLabel(target); });
    QAction* remove_all = menu.addAction(QStringLiteral("Delete &all labels"));
    // "Delete all" depends only on whether any label exists, not on the hit test.
    remove_all->setEnabled(HasLabels());
    connect(remove_all, &QAction::triggered, this,
            [this] { DeleteAllLabels(); });
  } else if (tool == ChartTool::kCircSel || tool == ChartTool::kCircSelPlus) {
    menu.setObjectName(QStringLiteral("CircSelPop"));
    struct Entry {
      const char* name;
      const char* caption;
    };
    // Each entry's object name is also the command name passed to StateOf and ExecuteCommand, so
    // one string drives both enabling and running.
    static constexpr Entry kEntries[] = {
        {"CutSel", "C&ut selected row/item(s)"},
        {"DeleteSel", "&Delete selected row/item(s)"},
        {"CopySel", "&Copy selected row/item(s)"},
    };
    for (const Entry& entry : kEntries) {
      const QString name = QString::fromLatin1(entry.name);
      QAction* action = menu.addAction(QString::fromUtf8(entry.caption));
      action->setObjectName(name);
      action->setEnabled(StateOf(name).enabled);
      connect(action, &QAction::triggered, this,
              [this, name] { ExecuteCommand(name); });
    }
    menu.addSeparator();
    QAction* marks = menu.addAction(QStringLiteral("&Modify mark(s)"));
    marks->setObjectName(QStringLiteral("ModMarkSel"));
    marks->setEnabled(project_.SelectedCount() > 0);
    connect(marks, &QAction::triggered, this, [this] {
      ExecuteCommand(QStringLiteral("ModMarkSel"));
      RedrawDiagram();
    });
  } else {
    // Other tools get no menu, and the guard below is not set for them.
    return;
  }
  // The guard is set before the menu's modal loop runs and is not cleared in this method.
  press_.menu_guard = true;
  menu.exec(chart_->mapToGlobal(position));
  // The temporary drawing goes with the menu.
  tool_drawing_.reset();
  chart_->update();
}

}  // namespace vornet::app

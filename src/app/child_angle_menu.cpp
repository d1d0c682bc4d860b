// The angle tool's chart menu `AnglePop`: the "&Add" submenu, items
// added at the menu position M, at the press point P1 or at P3, the pole
// of the great circle through P1 and P2 (document/pointer_add.h); the
// commands on the item nearest to M (document/nearest_item.h); "&Paste
// item at (+)"; and "&Rotate around" M or P3 (child_rotation.cpp).

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QTableView>

#include "analysis/angular_relations.h"
#include "app/VN_CHILDWIN.h"
#include "app/chart_widget.h"
#include "app/child_commands.h"
#include "app/prompter.h"
#include "app/qt_text.h"
#include "app/row_clipboard.h"
#include "app/table_model.h"
#include "document/circle_selection.h"
#include "document/entry_commands.h"
#include "document/nearest_item.h"
#include "document/pointer_add.h"

namespace vornet::app {
namespace {

using document::PointerAdd;

// One entry of the "&Add" submenu: its caption, the engine's add kind, and whether a great circle
// is added as well.
struct AddEntry {
  const char* caption;
  PointerAdd add;
  bool great_circle;
  // 1: the entry names P1, P2 or P3 and is shown only after a drag; 0:
  // shown only without one.
  int tag;
};

// The submenu lists these in table order. Entries with the same add kind differ only in great
// circle or tag; for example "linear" and "linear (P2)" are both kLinear, and the tag alone
// decides which of the two is shown.
constexpr AddEntry kAddEntries[] = {
    {"linear", PointerAdd::kLinear, false, 0},
    {"planar", PointerAdd::kPlanar, false, 0},
    {"planar (dip direction)", PointerAdd::kPlanarDipDirection, false, 0},
    {"planar with great circle", PointerAdd::kPlanar, true, 0},
    {"planar (dip direction) with great circle",
     PointerAdd::kPlanarDipDirection, true, 0},
    {"linear (P2)", PointerAdd::kLinear, false, 1},
    {"linear (P3)", PointerAdd::kLinearP3, false, 1},
    {"planar (P2)", PointerAdd::kPlanar, false, 1},
    {"planar (P3)", PointerAdd::kPlanarP3, false, 1},
    {"planar (P2) with great circle", PointerAdd::kPlanar, true, 1},
    {"planar (P3) with great circle", PointerAdd::kPlanarP3, true, 1},
    {"linear (P2), planar (P3)", PointerAdd::kLinearP2PlanarP3, false, 1},
    {"linear (P2), planar (P3) with great circle",
     PointerAdd::kLinearP2PlanarP3, true, 1},
    {"linear (P1), linear (P2), planar (P3)", PointerAdd::kLinearP1P2PlanarP3,
     false, 1},
    {"linear (P1), linear (P2), planar (P3) with great circle",
     PointerAdd::kLinearP1P2PlanarP3, true, 1},
};

// An item command entry; RunItemCommand runs it on the item nearest the menu position.
struct ItemEntry {
  const char* caption;
  TVNTChild::ItemCommand command;
};

// These six follow the "&Add" submenu in this order.
constexpr ItemEntry kItemEntries[] = {
    {"&Modify item", TVNTChild::ItemCommand::kModify},
    {"M&odify item mark", TVNTChild::ItemCommand::kModifyMark},
    {"&Show comment", TVNTChild::ItemCommand::kShowComment},
    {"&Cut item", TVNTChild::ItemCommand::kCut},
    {"&Delete item", TVNTChild::ItemCommand::kDelete},
    {"Co&py item", TVNTChild::ItemCommand::kCopy},
};

// Crosshair 0, in red, marks the item found nearest M.
constexpr render::Colour kCrosshairColour = render::kRed;
// The second item of "Ca&lculate angular relations (· +)", found from P1.
constexpr render::Colour kSecondCrosshairColour = render::kBlue;

// A polar crosshair in `colour` on the end of an item's direction that the
// project's view shows.
render::Crosshair ItemCrosshair(const document::Project& project,
                                core::Direction direction,
                                render::Colour colour) {
  // A polar crosshair placed on the end of the direction that the project's projection, hemisphere
  // and notation show.
  render::Crosshair crosshair;
  crosshair.mode = render::CrosshairMode::kPolar;
  crosshair.colour = colour;
  crosshair.position =
      document::DisplayedEnd(direction, project.projection, project.hemisphere,
                             project.notation == core::Notation::kPoleDistance);
  return crosshair;
}

}  // namespace

// Selects the item nearest the menu position (and, for angular relations, the item nearest P1),
// marks them with crosshairs, runs the command, then clears both crosshairs.
void TVNTChild::RunItemCommand(ItemCommand command,
                               const render::ToolPoint& menu_position) {
  // A radius above 1 is outside the primitive, so nothing happens; a radius of exactly 1 still
  // proceeds.
  if (menu_position.radius > 1.0) return;
  document::Table& table = project_.table;
  // Table rows are numbered from 1. Every row is deselected first, so only the items found here
  // end up selected.
  for (int row = 1; row <= table.row_count(); ++row) {
    table.SetSelected(row, false);
  }
  // The menu position becomes a direction in the project's hemisphere, and the nearest item within
  // the preference's mouse select angle is looked up.
  const core::Direction target = document::CircleDirectionOf(
      menu_position.angle, menu_position.theta, project_.hemisphere);
  const document::NearestItem found = document::FindNearestItem(
      project_, target, settings_->preferences.mouse_select_angle);
  // Row 0 means no item lies within that angle. The cleared selection still reaches the table
  // view, and no command runs.
  if (found.row == 0) {
    SyncSelectionToView();
    return;
  }
  render::Chart& chart = chart_->chart();
  // repaint rather than update, so the crosshair is visible at once, before any question box
  // opens.
  chart.SetCrosshair(
      0, ItemCrosshair(project_, found.direction, kCrosshairColour));
  chart_->repaint();
  table.SetSelected(found.row, true);
  // Angular relations needs a second item, the one nearest the press point P1.
  if (command == ItemCommand::kAngularRelations) {
    const core::Direction second_target = document::CircleDirectionOf(
        press_.p1.angle, press_.p1.theta, project_.hemisphere);
    const document::NearestItem second = document::FindNearestItem(
        project_, second_target, settings_->preferences.mouse_select_angle);
    // With no second item, the crosshair is cleared, only the first item stays selected, and the
    // command ends without asking anything.
    if (second.row == 0) {
      chart.SetCrosshair(0, {});
      chart_->update();
      document::SelectionChanged(project_);
      SyncSelectionToView();
      ShowPanel();
      emit StateChanged();
      return;
    }
    chart.SetCrosshair(
        1, ItemCrosshair(project_, second.direction, kSecondCrosshairColour));
    chart_->repaint();
    table.SetSelected(second.row, true);
  }
  // The project is told of the changed selection before the table view and input panel are brought
  // in line with it.
  document::SelectionChanged(project_);
  SyncSelectionToView();
  ShowPanel();

  switch (command) {
    case ItemCommand::kCut:
      RunDelete(/*cut=*/true);
      break;
    case ItemCommand::kDelete:
      RunDelete(/*cut=*/false);
      break;
    case ItemCommand::kCopy:
      RunCopy();
      break;
    case ItemCommand::kModifyMark:
      ExecuteCommand(QStringLiteral("ModMarkSel"));
      break;
    case ItemCommand::kModify:
      if (prompter_->Ask(QStringLiteral("Modify this item?"),
                         Prompter::Buttons::kYesNo) == Prompter::Answer::kYes) {
        // The model counts rows from 0 and the table from 1, hence `found.row - 1`; the row is
        // scrolled into view before switching to the text view.
        table_view_->scrollTo(model_->index(found.row - 1, 0),
                              QAbstractItemView::EnsureVisible);
        SwitchView(document::View::kText);
      }
      break;
    case ItemCommand::kShowComment: {
      // Read from the input panel, which ShowPanel has just refreshed.
      const std::string& comment = project_.panel.comment;
      prompter_->Inform(comment.empty() ? QStringLiteral("No comment!")
                                        : FromUtf8(comment));
      break;
    }
    case ItemCommand::kAngularRelations:
      if (prompter_->Ask(QStringLiteral("Calculate angular relations?"),
                         Prompter::Buttons::kYesNo) == Prompter::Answer::kYes) {
        // Both items may be one row; it is then related to itself.
        int row1 = project_.CurrentRow();
        int row2 = row1;
        analysis::SelectedRelationRows(project_, &row1, &row2);
        RunAngularRelations(row1, row2);
      }
      break;
  }
  // Both crosshairs go after every command that reaches the switch; chart views are then redrawn
  // without them.
  chart.SetCrosshair(0, {});
  chart.SetCrosshair(1, {});
  if (IsChartView(project_.view)) RedrawDiagram();
  emit StateChanged();
}

// Fills the angle tool's chart menu for a press or drag ending at `menu_position`; `press_`
// supplies P1 and P3.
void TVNTChild::FillAngleMenu(QMenu& menu,
                              const render::ToolPoint& menu_position) {
  menu.setObjectName(QStringLiteral("AnglePop"));
  QMenu* add_menu = menu.addMenu(QStringLiteral("&Add"));
  const bool dragged = press_.moved;
  const bool pole_distance = project_.notation == core::Notation::kPoleDistance;
  for (const AddEntry& entry : kAddEntries) {
    QAction* action = add_menu->addAction(QString::fromUtf8(entry.caption));
    // Tag 1 entries show only after a drag and tag 0 entries only without one: five entries
    // without a drag, ten after.
    bool visible = (entry.tag == 1) == dragged;
    // In pole distance notation, "planar (dip direction)" without a great circle is hidden; its
    // great circle form stays.
    if (pole_distance && entry.add == PointerAdd::kPlanarDipDirection &&
        !entry.great_circle) {
      visible = false;
    }
    action->setVisible(visible);
    // The entry and menu position are copied into the handler, but P1 and P3 are read from
    // `press_` when the action fires. StorePanel runs first so the add uses the panel's current
    // values.
    connect(action, &QAction::triggered, this, [this, entry, menu_position] {
      StorePanel();
      document::PointerPositions positions;
      positions.m = menu_position.display();
      positions.m_radius = menu_position.radius;
      positions.p1 = press_.p1.display();
      positions.p3 = press_.reading.p3;
      ShowMessages(document::AddAtPointer(project_, entry.add,
                                          entry.great_circle, positions));
      Refresh();
      emit StateChanged();
    });
  }
  for (const ItemEntry& entry : kItemEntries) {
    QAction* action = menu.addAction(QString::fromUtf8(entry.caption));
    connect(action, &QAction::triggered, this, [this, entry, menu_position] {
      RunItemCommand(entry.command, menu_position);
    });
  }
  const int rows = project_.table.row_count();
  QAction* relations = menu.addAction(
      QString::fromUtf8("Ca&lculate angular relations (\u00B7 +)"));
  // Needs a drag, so that P1 and M differ, and at least two rows to relate.
  relations->setEnabled(dragged && rows > 1);
  connect(relations, &QAction::triggered, this, [this, menu_position] {
    RunItemCommand(ItemCommand::kAngularRelations, menu_position);
  });

  QAction* paste = menu.addAction(QStringLiteral("&Paste item at (+)"));
  paste->setObjectName(QStringLiteral("PasteItem"));
  // Enabled only while the clipboard holds rows.
  paste->setEnabled(ClipboardHoldsRows());
  connect(paste, &QAction::triggered, this,
          [this, menu_position] { RunPasteItem(menu_position); });

  QMenu* rotate_menu = menu.addMenu(QStringLiteral("&Rotate around"));
  rotate_menu->setObjectName(QStringLiteral("RotateAround"));
  rotate_menu->menuAction()->setStatusTip(
      QStringLiteral("Rotate around position"));
  rotate_menu->setEnabled(rows > 0);
  QAction* cursor = rotate_menu->addAction(QStringLiteral("(+)"));
  cursor->setStatusTip(QStringLiteral("Cursor position"));
  connect(cursor, &QAction::triggered, this, [this, menu_position] {
    RunRotateAround(analysis::RotateAroundChoice::kCursor, menu_position);
  });
  QAction* drag_pole = rotate_menu->addAction(QStringLiteral("(x)"));
  drag_pole->setStatusTip(QStringLiteral("Perpendicular to start/end drag"));
  drag_pole->setEnabled(dragged);
  connect(drag_pole, &QAction::triggered, this, [this, menu_position] {
    RunRotateAround(analysis::RotateAroundChoice::kDragPole, menu_position);
  });
}

}  // namespace vornet::app

// The chart's mouse and keyboard in a project window: the net and view
// controls (arrow keys, keypad plus and minus, wheel, dragging outside the
// primitive, double click) and the chart tools (angle tool, circle
// selection), with the pointer read-outs of the status bar. Every rule is
// the engine's (render/net.h, render/chart_tools.h,
// document/circle_selection.h); this file routes events to it.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>

#include "app/VN_CHILDWIN.h"
#include "app/chart_widget.h"
#include "app/child_commands.h"
#include "app/label_dialog.h"
#include "app/qt_text.h"
#include "core/spherical.h"
#include "document/circle_selection.h"
#include "document/notation_commands.h"
#include "document/pointer_add.h"
#include "render/chart_label.h"

namespace vornet::app {
namespace {

using document::ChartTool;
using document::View;

bool IsCircleTool(ChartTool tool) {
  return tool == ChartTool::kCircSel || tool == ChartTool::kCircSelPlus;
}

// Arrows map directly; any other key is kOther unless it is a keypad plus or minus.
render::NetKey NetKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
      return render::NetKey::kLeft;
    case Qt::Key_Right:
      return render::NetKey::kRight;
    case Qt::Key_Up:
      return render::NetKey::kUp;
    case Qt::Key_Down:
      return render::NetKey::kDown;
    default:
      break;
  }
  // Only the numeric keypad's plus and minus turn the view.
  if ((event.modifiers() & Qt::KeypadModifier) != 0) {
    if (event.key() == Qt::Key_Plus) return render::NetKey::kKeypadPlus;
    if (event.key() == Qt::Key_Minus) return render::NetKey::kKeypadMinus;
  }
  return render::NetKey::kOther;
}

bool CtrlHeld(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ControlModifier) != 0;
}

}  // namespace

// --- Tools -------------------------------------------------------------------

bool TVNTChild::ChartToolEnabled(ChartTool tool) const {
  // Stereogram: every tool. Density stereogram: angle, label or none. Rose diagram: label or none.
  // Any other view: none only.
  switch (project_.view) {
    case View::kStereo:
      return true;
    case View::kDensityStereo:
      return tool == ChartTool::kAngle || tool == ChartTool::kLabel ||
             tool == ChartTool::kNone;
    case View::kRoseDiagram:
      // Labels can be placed on a rose diagram too.
      return tool == ChartTool::kLabel || tool == ChartTool::kNone;
    default:
      return tool == ChartTool::kNone;
  }
}

void TVNTChild::SetChartTool(ChartTool tool) {
  // Choosing the active tool again, or a tool the view disables, changes nothing. The temporary
  // drawing belonged to the old tool and is dropped.
  if (project_.tool == tool || !ChartToolEnabled(tool)) return;
  project_.tool = tool;
  tool_drawing_.reset();
  // The selection highlight of the stereogram follows the circle tools.
  if (IsChartView(project_.view)) RedrawDiagram();
  emit StateChanged();
}

// --- Status bar --------------------------------------------------------------

render::ReadoutContext TVNTChild::ReadoutContextOf() const {
  // The read-out captions follow the notation, so pole distance notation shows its own captions.
  const document::NotationPresentation presentation =
      document::PresentNotation(project_.notation);
  render::ReadoutContext context;
  context.azimuth_caption = presentation.first_caption;
  context.dip_caption = presentation.second_caption;
  context.hemisphere = project_.hemisphere;
  context.pole_distance_notation =
      project_.notation == core::Notation::kPoleDistance;
  return context;
}

void TVNTChild::ShowStatusText(const QString& text) {
  // Single-text mode, not italic; the panel texts are kept but not shown.
  chart_status_.panels = false;
  chart_status_.italic = false;
  chart_status_.text = text;
  emit ChartStatusChanged();
}

void TVNTChild::ShowStatusPanels(const std::array<std::string, 4>& panels) {
  chart_status_.panels = true;
  // The four given texts go to panel slots 1 to 4; slot 0 is left as it was.
  for (std::size_t i = 0; i < panels.size(); ++i) {
    chart_status_.panel[i + 1] = FromUtf8(panels[i]);
  }
  emit ChartStatusChanged();
}

// --- Net controls ------------------------------------------------------------

render::NetControlContext TVNTChild::NetContext() const {
  render::NetControlContext context;
  context.stereogram_view = project_.view == View::kStereo;
  context.net_shown = net_shown_;
  context.label_tool = project_.tool == ChartTool::kLabel;
  return context;
}

bool TVNTChild::ApplyNetResult(const render::NetControlResult& result) {
  // An unhandled result returns false, so ChartEvent lets the event go on.
  if (!result.handled) return false;
  const double offset = chart_->chart().angle_offset();
  // Density nodes follow the view rotation.
  if (result.density_stale || net_.angle_offset != offset) {
    project_.density_stale = true;
  }
  // A full redraw takes precedence; otherwise the chart takes the net's angle offset and a repaint
  // is scheduled.
  if (result.redraw_diagram) {
    RedrawDiagram();
  } else if (result.redraw_net || result.repaint) {
    // The stereogram's drawing reads the net state at every paint.
    chart_->chart().set_angle_offset(net_.angle_offset);
    chart_->update();
  }
  if (result.show_status) {
    const render::ReadoutContext context = ReadoutContextOf();
    ShowStatusText(FromUtf8(render::NetStatusText(
        net_, context.azimuth_caption, context.dip_caption, context.hemisphere,
        context.pole_distance_notation)));
  }
  return true;
}

// True when the net consumed the key, which ChartEvent passes on as the filter's result.
bool TVNTChild::ChartKey(QKeyEvent* event) {
  return ApplyNetResult(render::NetKeyPress(
      net_, NetKeyOf(*event), CtrlHeld(event->modifiers()), NetContext()));
}

bool TVNTChild::ChartWheel(QWheelEvent* event) {
  const QPointF position = event->position();
  const render::ChartPoint pointer =
      chart_->chart().PixelToChart(position.x(), position.y());
  // Only the vertical wheel delta is used; the pointer's radius tells the engine whether the wheel
  // turned inside or outside the primitive.
  return ApplyNetResult(render::NetWheel(net_, event->angleDelta().y(),
                                         CtrlHeld(event->modifiers()),
                                         pointer.radius, NetContext()));
}

bool TVNTChild::ChartDoubleClick(QMouseEvent* event) {
  const QPointF position = event->position();
  const render::ChartPoint pointer =
      chart_->chart().PixelToChart(position.x(), position.y());
  render::NetControlResult result =
      render::NetDoubleClick(net_, pointer.radius, NetContext());
  // The status text stays as it was.
  result.show_status = false;
  return ApplyNetResult(result);
}

// --- Mouse -------------------------------------------------------------------

void TVNTChild::ChartMouseMove(QMouseEvent* event) {
  const Qt::MouseButtons buttons = event->buttons();
  // While the menu guard is set, moves with the left or right button held are ignored; the first
  // move with neither held clears it.
  if (press_.menu_guard) {
    if ((buttons & (Qt::LeftButton | Qt::RightButton)) != 0) return;
    press_.menu_guard = false;
  }
  render::Chart& chart = chart_->chart();
  const QPointF position = event->position();
  // The chart learns the pointer pixel before a label drag can take the move.
  chart.set_mouse_pixel(position.x(), position.y());
  if (LabelToolMove(position)) return;
  const render::ToolPoint pointer = render::ToolPointAtPixel(
      chart, project_.projection, position.x(), position.y());
  const bool stereogram = project_.view == View::kStereo;

  // On or outside the rim, a pointing hand shows where the net controls act (net shown,
  // stereogram), and any drag state is reset.
  if (pointer.radius >= 1.0) {
    chart_->setCursor(net_shown_ && stereogram ? Qt::PointingHandCursor
                                               : Qt::ArrowCursor);
    press_.moved = false;
  } else {
    chart_->setCursor(Qt::CrossCursor);
  }
  if (project_.tool == ChartTool::kLabel) {
    // Over a label a hand; elsewhere the pointer that places a new one.
    const bool over_label =
        render::HitTestChartLabels(project_.labels,
                                   document::LabelViewOf(project_.view),
                                   position.x(), position.y()) >= 0;
    chart_->setCursor(over_label ? Qt::PointingHandCursor : Qt::DragMoveCursor);
  }
  // The previous temporary drawing goes.
  if (tool_drawing_) {
    tool_drawing_.reset();
    chart_->update();
  }
  // A press that began outside the primitive drives the net controls only.
  if (net_.outside_press) {
    ApplyNetResult(
        render::NetMove(net_, {pointer.angle, pointer.radius}, NetContext()));
    return;
  }
  // Without an inside press, the status shows the plain pointer read-out, in rose diagram form
  // when that view is active.
  if (!press_.inside) {
    ShowStatusText(FromUtf8(render::PointerStatusText(
        pointer, project_.view == View::kRoseDiagram, ReadoutContextOf())));
  }

  // Tools follow the pointer in the stereogram always, and in the density stereogram only with the
  // left button held.
  const bool tool_view = stereogram || (project_.view == View::kDensityStereo &&
                                        (buttons & Qt::LeftButton) != 0);
  if (pointer.radius > 1.0 || !tool_view) return;
  press_.moved =
      pointer.radius != press_.p1.radius || pointer.angle != press_.p1.angle;
  const ChartTool tool = project_.tool;
  // Only a real tool (neither none nor label) turns an inside press into a drag.
  if (tool != ChartTool::kNone && tool != ChartTool::kLabel && press_.inside) {
    press_.dragging = true;
  }
  if (!press_.inside || !press_.moved) return;

  press_.p2 = pointer;
  // The reading is kept in `press_`; the menu handlers and RunPointerAdd take its P3.
  press_.reading = render::MeasureTwoPoints(press_.p1, pointer);
  const bool left_held = (buttons & Qt::LeftButton) != 0;
  render::ToolDrawing drawing;
  drawing.p1 = press_.p1;
  drawing.p2 = pointer;
  drawing.reading = press_.reading;
  drawing.projection = project_.projection;
  drawing.hemisphere = project_.hemisphere;
  drawing.pole_distance_notation =
      project_.notation == core::Notation::kPoleDistance;
  // The angle drawing follows any held button; the circle drawing follows only the left button.
  if (tool == ChartTool::kAngle) {
    drawing.kind = render::ToolDrawingKind::kAngle;
    tool_drawing_ = drawing;
  } else if (IsCircleTool(tool) && left_held) {
    drawing.kind = render::ToolDrawingKind::kCircle;
    tool_drawing_ = drawing;
  }
  // Two-point panels show unless a circle tool is moved without the left button, and only when the
  // reading is defined.
  if (!(IsCircleTool(tool) && !left_held) && press_.reading.defined) {
    ShowStatusPanels(render::TwoPointPanels(press_.p1, pointer, press_.reading,
                                            ReadoutContextOf()));
  }
  press_.moved = true;
  if (tool_drawing_) chart_->update();
}

void TVNTChild::ChartMousePress(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  // Other buttons are ignored and leave the press state untouched.
  if (button != Qt::LeftButton && button != Qt::MiddleButton &&
      button != Qt::RightButton) {
    return;
  }
  // Cleared at every press, so a menu opened without a drag shows the tag 0 entries.
  press_.moved = false;
  const QPointF position = event->position();
  // LabelToolPress returns true on every path, so a left press with the label tool always ends
  // here.
  if (button == Qt::LeftButton && project_.tool == ChartTool::kLabel &&
      LabelToolPress(position)) {
    return;
  }
  const render::ToolPoint pointer = render::ToolPointAtPixel(
      chart_->chart(), project_.projection, position.x(), position.y());
  // On or outside the rim, the press goes to the net controls and the status text is cleared;
  // `press_.inside` stays false.
  if (pointer.radius >= 1.0) {
    render::NetPress(net_, {pointer.angle, pointer.radius},
                     button == Qt::LeftButton, NetContext());
    ShowStatusText(QString());
    return;
  }
  // An inside press records P1 and switches the status to empty panels, italic for the upper/lower
  // hemisphere.
  press_.inside = true;
  press_.p1 = pointer;
  chart_status_.panels = true;
  chart_status_.italic = project_.hemisphere == core::Hemisphere::kUpperLower;
  chart_status_.text.clear();
  for (QString& panel : chart_status_.panel) panel.clear();
  emit ChartStatusChanged();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Ctrl+Alt with the left button, angle tool, stereogram: the item is added at once, with no
  // menu.
  if (project_.view == View::kStereo && project_.tool == ChartTool::kAngle &&
      button == Qt::LeftButton && (modifiers & Qt::AltModifier) != 0 &&
      (modifiers & Qt::ControlModifier) != 0) {
    RunPointerAdd(pointer);
  }
}

// Adds a linear or planar at the pointer, matching the panel's item type. M and P1 come from the
// given position and the press; P3 is the last two-point reading.
void TVNTChild::RunPointerAdd(const render::ToolPoint& menu_position) {
  // A direct add takes the type of the input panel.
  StorePanel();
  document::PointerPositions positions;
  positions.m = menu_position.display();
  positions.m_radius = menu_position.radius;
  positions.p1 = press_.p1.display();
  positions.p3 = press_.reading.p3;
  const document::PointerAdd entry =
      project_.panel.type == core::ItemType::kPlanar
          ? document::PointerAdd::kPlanar
          : document::PointerAdd::kLinear;
  ShowMessages(document::AddAtPointer(project_, entry, /*great_circle=*/false,
                                      positions));
  Refresh();
  emit StateChanged();
}

void TVNTChild::ChartMouseRelease(QMouseEvent* event) {
  // `moved` is saved before the press state is reset, because the circle selection below depends
  // on it.
  const bool moved = press_.moved;
  label_drag_ = -1;
  press_.menu_guard = false;
  press_.dragging = false;
  press_.inside = false;
  ApplyNetResult(render::NetRelease(net_, NetContext()));
  // Panels shown during the press give way to single-text mode with the stored text.
  if (chart_status_.panels) ShowStatusText(chart_status_.text);
  // A circle selection runs only when a left drag with a circle tool ends.
  if (moved && IsCircleTool(project_.tool) &&
      event->button() == Qt::LeftButton) {
    const QPointF position = event->position();
    RunCircleSelection(render::ToolPointAtPixel(
        chart_->chart(), project_.projection, position.x(), position.y()));
  }
}

void TVNTChild::RunCircleSelection(const render::ToolPoint& pointer) {
  const core::Direction centre = document::CircleDirectionOf(
      press_.p1.angle, press_.p1.theta, project_.hemisphere);
  const core::Direction end = document::CircleDirectionOf(
      pointer.angle, pointer.theta, project_.hemisphere);
  // The circle's centre is P1 and its radius is the angle from P1 to the release point; the plus
  // tool passes true.
  document::SelectInCircle(project_, centre, core::AngleBetween(centre, end),
                           project_.tool == ChartTool::kCircSelPlus);
  SyncSelectionToView();
  ShowPanel();
  RedrawDiagram();
  emit StateChanged();
}

// --- Labels ------------------------------------------------------------------

bool TVNTChild::LabelToolPress(QPointF pixel) {
  const int view = document::LabelViewOf(project_.view);
  const int hit =
      render::HitTestChartLabels(project_.labels, view, pixel.x(), pixel.y());
  // A hit starts a drag of that label; LabelToolMove places it at each move until release resets
  // `label_drag_` to -1.
  if (hit >= 0) {
    label_drag_ = hit;
    return true;
  }
  // The dialog shows what it was left with by its last use.
  if (!label_dialog_->Execute()) return true;
  render::ChartLabel label = label_dialog_->Label(view);
  if (label.text.empty()) return true;
  // The new label is placed at the pressed pixel, appended, and the project marked modified.
  render::PlaceChartLabel(label, chart_->chart(), {pixel.x(), pixel.y()});
  project_.labels.push_back(std::move(label));
  project_.modified = true;
  RedrawDiagram();
  emit StateChanged();
  return true;
}

bool TVNTChild::LabelToolMove(QPointF pixel) {
  // An index out of range, or no drag, leaves the move to the chart tools.
  if (label_drag_ < 0 ||
      label_drag_ >= static_cast<int>(project_.labels.size())) {
    return false;
  }
  render::PlaceChartLabel(project_.labels[label_drag_], chart_->chart(),
                          {pixel.x(), pixel.y()});
  // A moved label is saved with the project.
  project_.modified = true;
  chart_->update();
  return true;
}

// Returns whether the event is consumed. Move, press and release never are, so the widget still
// receives them; double click, wheel and keys are consumed only when the net handles them.
bool TVNTChild::ChartEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      ChartMouseMove(static_cast<QMouseEvent*>(event));
      return false;
    case QEvent::MouseButtonPress:
      ChartMousePress(static_cast<QMouseEvent*>(event));
      return false;
    case QEvent::MouseButtonRelease:
      ChartMouseRelease(static_cast<QMouseEvent*>(event));
      return false;
    case QEvent::MouseButtonDblClick:
      return ChartDoubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
      return ChartWheel(static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
      return ChartKey(static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

}  // namespace vornet::app

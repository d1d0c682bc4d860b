/*
 * Drives a project window's chart with synthetic key, wheel, mouse and context-menu events, then
 * checks the net view, the status read-outs, the selection, the added rows and the labels that
 * result. ChartControlsTest builds a TVNTChild from its own settings, the fixture's scripted
 * prompter and a scripted label dialog, shows it at 600 x 500, and finds the chart and the text
 * table by object name. Test points come from the chart's own ChartToPixel with the equal-angle
 * radius tan(theta/2), so every event lands on an exact azimuth and centre distance whatever the
 * widget geometry. Most tests first switch to the stereogram view, with or without the net,
 * because the controls act on that view.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/app_fixture.h"
#include "app/chart_widget.h"
#include "app/label_dialog.h"
#include "core/spherical.h"
#include "document/decode_item.h"
#include "document/options.h"

namespace vornet::app {
namespace {

using document::ChartTool;

// Multiplying by kDeg turns degrees into radians, so 180 * kDeg is pi.
constexpr double kDeg = std::numbers::pi / 180.0;

// A label dialog answered from the test: OK with what it holds, or Cancel.
class ScriptedLabelDlg : public TLabelDlg {
 public:
  // Counts each showing, lets on_show change the dialog's fields as a user would, and then returns
  // answer as the OK (true) or Cancel (false) result.
  bool Execute() override {
    ++shown;
    if (on_show) on_show(*this);
    return answer;
  }
  // What the user changes in the dialog before answering.
  std::function<void(ScriptedLabelDlg&)> on_show;
  // Stays as set until a test changes it, so a test that sets it to false must set it back before
  // it expects a label.
  bool answer = true;
  // Lets tests tell whether a press opened the dialog, as when a press on an existing label drags
  // it instead.
  int shown = 0;
};

// Chart radius of centre distance theta in the equal-angle projection.
double WulffRadius(double theta_deg) { return std::tan(theta_deg * kDeg / 2); }

// Each test gets a fresh window, chart and table, so the net view and the selections start from
// their defaults.
class ChartControlsTest : public AppTest {
 protected:
  // child_ is built from Services(), which takes the addresses of settings_ and label_dialog_;
  // they are declared before child_, so both exist when the window is constructed. The fixed size
  // gives the chart a pixel geometry before any point is computed.
  ChartControlsTest() : child_(Services()) {
    child_.resize(600, 500);
    child_.show();
    chart_ = child_.findChild<ChartWidget*>(QStringLiteral("PolChart"));
    table_ = child_.findChild<QTableView*>(QStringLiteral("TextDataView"));
  }

  // The third member is left null; label_dialog is set afterwards, so the window's label tool and
  // EditLabel show the scripted dialog.
  ChildServices Services() {
    ChildServices services{&settings_, &prompter_, nullptr, UndoDir()};
    services.label_dialog = &label_dialog_;
    return services;
  }

  // Types the trend and the plunge into the Azimut and Dip edits and confirms each with Return.
  // selectAll comes first so that the typed text replaces the field's text instead of being
  // appended to it; each call adds one table row.
  void AddLinear(const QString& trend, const QString& plunge) {
    auto* azimut = child_.findChild<QLineEdit*>(QStringLiteral("Azimut"));
    auto* dip = child_.findChild<QLineEdit*>(QStringLiteral("Dip"));
    azimut->selectAll();
    KeyClicks(azimut, trend);
    KeyClick(azimut, Qt::Key_Return);
    dip->selectAll();
    KeyClicks(dip, plunge);
    KeyClick(dip, Qt::Key_Return);
  }

  // "StereoData1" switches to the stereogram view, and "WulffSchmidtNet" also turns the net on,
  // which the net key, wheel and drag controls need.
  void ShowStereogram(bool net) {
    ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("StereoData1")));
    if (net) {
      ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("WulffSchmidtNet")));
    }
  }

  // Widget position of chart angle `angle` at centre distance `theta`.
  QPointF At(double angle, double theta) const {
    // theta 30 gives a chart radius of tan(15°) ≈ 0.268. theta 90 gives tan(45°) = 1, so AtRadius
    // with 1.05, 1.1 or 1.2 lands outside the net circle.
    const render::PixelPoint p =
        chart_->chart().ChartToPixel(angle, WulffRadius(theta));
    return {p.x, p.y};
  }
  QPointF AtRadius(double angle, double radius) const {
    const render::PixelPoint p = chart_->chart().ChartToPixel(angle, radius);
    return {p.x, p.y};
  }

  // Sends only a KeyPress straight to the chart, with no shortcut override and no release, unlike
  // KeyClick of the fixture.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(chart_, &press);
  }
  // A vertical wheel step of `delta` in Qt's eighths of a degree, where 120 is one notch. The
  // global position comes from the widget position, so the chart sees a consistent event.
  void Wheel(QPointF at, int delta,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(at, chart_->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart_, &event);
  }
  // `button` is the button that changed and `buttons` the ones held after the event, so a press
  // passes the same button twice and a release passes NoButton as held.
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button,
             Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, at, chart_->mapToGlobal(at), button, buttons,
                      modifiers);
    QApplication::sendEvent(chart_, &event);
  }
  // A move reports no changed button, only the buttons held during it.
  void Move(QPointF at, Qt::MouseButtons buttons = Qt::NoButton) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, buttons);
  }
  // Press at `from`, move to `to` with the button held, release there.
  void Drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton) {
    // The first move gives the chart the pointer position before the press. Only one move happens
    // with the button held, so a tool sees a single step from `from` to `to`.
    Move(from);
    Mouse(QEvent::MouseButtonPress, from, button, button);
    Move(to, button);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }

  // Grabbing paints the chart, so equal images mean that nothing new was drawn; painting also
  // stores the label boxes used by the label test.
  QImage Picture() { return chart_->grab().toImage(); }

  // Document rows count from 1 and view rows from 0, hence row - 1. This reads what the table view
  // shows, not the document's selection flag.
  bool RowShownSelected(int row) const {
    return table_->selectionModel()->isRowSelected(row - 1, QModelIndex());
  }

  // settings_ and label_dialog_ come before child_ because the constructor hands their addresses
  // to it; moving them below child_ would pass objects that are not yet constructed.
  document::Settings settings_;
  ScriptedLabelDlg label_dialog_;
  TVNTChild child_;
  // Null until the constructor finds "PolChart"; findChild gives null when nothing has that name.
  ChartWidget* chart_ = nullptr;
  QTableView* table_ = nullptr;
};

// --- Net and view controls ---------------------------------------------------

TEST_F(ChartControlsTest, ArrowKeysTurnAndTiltTheNetAndRedraw) {
  // Right turns the net axis by one degree, to phi 1.0 at rho 90. Up then leaves it unchanged
  // because rho may not pass 90.
  ShowStereogram(/*net=*/true);
  const QImage before = Picture();
  Key(Qt::Key_Right);
  EXPECT_EQ(child_.net_view().axis, (core::Direction{1.0, 90.0}));
  EXPECT_NE(Picture(), before);  // the net was drawn again
  Key(Qt::Key_Up);               // net rho stays within 90
  EXPECT_EQ(child_.net_view().axis, (core::Direction{1.0, 90.0}));
  Key(Qt::Key_Down);
  // Down has taken rho from 90 to 89. With Ctrl the step is a tenth of a degree, so Left gives phi
  // 1.0 - 0.1 = 0.9.
  Key(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_NEAR(child_.net_view().axis.phi, 0.9, 1e-9);
  EXPECT_NEAR(child_.net_view().axis.rho, 89.0, 1e-9);
  // The net pole is read out as one text, not as panels, with the dip given as 90 - rho = 90 - 89
  // = 1.0.
  EXPECT_FALSE(child_.chart_status().panels);
  EXPECT_EQ(child_.chart_status().text,
            QStringLiteral("Azimut: 0.9 °; Dip/Plunge: 1.0 ° (net pole)"));
  // Any other key without Ctrl rounds the axis to whole degrees.
  Key(Qt::Key_A);
  EXPECT_EQ(child_.net_view().axis, (core::Direction{1.0, 89.0}));
}

TEST_F(ChartControlsTest, KeypadTurnsTheViewUnderAFixedNet) {
  ShowStereogram(/*net=*/true);
  // The keypad plus turns the view by one degree, taking the offset from -90 to -89. The net's
  // azimuth moves the other way, 0 - 1 wrapped to 359, so the net stays fixed on screen.
  Key(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(child_.net_view().angle_offset, -89.0);
  EXPECT_EQ(child_.net_view().axis.phi, 359.0);
  EXPECT_EQ(chart_->chart().angle_offset(), -89.0);
  // The plus of the main keyboard is no view control.
  Key(Qt::Key_Plus);
  EXPECT_EQ(child_.net_view().angle_offset, -89.0);
}

TEST_F(ChartControlsTest, KeysDoNothingWithoutTheNet) {
  // Without the net, the arrow keys neither move the axis nor write a read-out.
  ShowStereogram(/*net=*/false);
  Key(Qt::Key_Right);
  EXPECT_EQ(child_.net_view().axis, render::NetView::kStartAxis);
  EXPECT_EQ(child_.chart_status().text, QString());
}

TEST_F(ChartControlsTest, WheelTiltsOutsideAndTurnsTheViewInside) {
  ShowStereogram(/*net=*/true);
  // Cleared first so the test can see which wheel steps mark the density as needing to be computed
  // again.
  child_.project().density_stale = false;
  // Outside the circle, two notches down (-240) tilt the net to rho 88 and leave the density
  // untouched.
  Wheel(AtRadius(45.0, 1.05), -240);
  EXPECT_EQ(child_.net_view().axis, (core::Direction{0.0, 88.0}));
  EXPECT_FALSE(child_.project().density_stale);

  // Inside the circle, one notch up turns the view instead: the offset goes from -90 to -91 and
  // phi to 1. This marks the view as rotated and the density as stale, and the read-out gives the
  // dip as 90 - 88 = 2.0.
  Wheel(At(45.0, 30.0), 120);
  EXPECT_EQ(child_.net_view().angle_offset, -91.0);
  EXPECT_EQ(child_.net_view().axis.phi, 1.0);
  EXPECT_TRUE(child_.net_view().view_rotated);
  EXPECT_TRUE(child_.project().density_stale);
  EXPECT_EQ(chart_->chart().angle_offset(), -91.0);
  EXPECT_EQ(child_.chart_status().text,
            QStringLiteral("Azimut: 1.0 °; Dip/Plunge: 2.0 ° (net pole)"));
}

TEST_F(ChartControlsTest, DragOutsideTurnsTheNetAndDoubleClickResets) {
  ShowStereogram(/*net=*/true);
  // Dragging outside the circle from chart angle 10 to 40 turns the net by the 30 degrees between
  // them.
  Drag(AtRadius(10.0, 1.1), AtRadius(40.0, 1.1));
  EXPECT_NEAR(child_.net_view().axis.phi, 30.0, 1e-6);

  // Turning the view first gives the inside double-click something to reset: the offset returns to
  // -90 while the net axis keeps its turn. Only the double-click outside resets the axis.
  Key(Qt::Key_Plus, Qt::KeypadModifier);
  Mouse(QEvent::MouseButtonDblClick, At(0.0, 20.0), Qt::LeftButton,
        Qt::LeftButton);
  EXPECT_EQ(child_.net_view().angle_offset, -90.0);  // inside: view reset
  EXPECT_NE(child_.net_view().axis, render::NetView::kStartAxis);
  Mouse(QEvent::MouseButtonDblClick, AtRadius(0.0, 1.2), Qt::LeftButton,
        Qt::LeftButton);
  EXPECT_EQ(child_.net_view().axis, render::NetView::kStartAxis);
}

// --- Pointer read-outs -------------------------------------------------------

TEST_F(ChartControlsTest, PointerReadsAzimuthAndDip) {
  ShowStereogram(/*net=*/false);
  // In the lower view, a point 30 from the centre reads as a dip of 90 - 30 = 60. Outside the
  // circle the read-out is empty.
  Move(At(45.0, 30.0));
  EXPECT_EQ(child_.chart_status().text,
            QStringLiteral("Azimut: 45.0 °; Dip/Plunge: 60.0 °"));
  Move(AtRadius(45.0, 1.1));
  EXPECT_EQ(child_.chart_status().text, QString());

  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("UpperHemisphere1")));
  // In the upper view, 70 from the centre gives 90 - 70 = 20, shown as a negative dip of -20.
  Move(At(200.0, 70.0));
  EXPECT_EQ(child_.chart_status().text,
            QStringLiteral("Azimut: 200.0 °; Dip/Plunge: -20.0 °"));
}

// --- Angle tool --------------------------------------------------------------

TEST_F(ChartControlsTest, AngleToolMeasuresBetweenPressAndPointer) {
  ShowStereogram(/*net=*/false);
  // The angle tool needs a chart view, which ShowStereogram has set; in the text view the request
  // is ignored, as ToolsFollowTheView checks.
  child_.SetChartTool(ChartTool::kAngle);
  ASSERT_EQ(child_.chart_tool(), ChartTool::kAngle);
  const QImage before = Picture();

  Move(At(30.0, 40.0));
  Mouse(QEvent::MouseButtonPress, At(30.0, 40.0), Qt::LeftButton,
        Qt::LeftButton);
  // The press switches the status to panels, but no angle is given until the pointer moves.
  EXPECT_TRUE(child_.chart_status().panels);
  EXPECT_EQ(child_.chart_status().panel[4], QString());
  Move(At(120.0, 40.0), Qt::LeftButton);

  // Spherical law of cosines: two points 40 from the centre, 90 apart in
  // azimuth.
  const double angle =
      std::acos(std::cos(40 * kDeg) * std::cos(40 * kDeg)) / kDeg;
  // Both points read as dip 90 - 40 = 50. The expected angle is acos(cos²40) = acos(0.5868) ≈ 54.1
  // degrees, formatted to one decimal like the panel.
  const ChartStatus& status = child_.chart_status();
  ASSERT_TRUE(status.panels);
  EXPECT_EQ(status.panel[1], QStringLiteral("P1: 30.0 °/ 50.0 °"));
  EXPECT_EQ(status.panel[2], QStringLiteral("P2: 120.0 °/ 50.0 °"));
  EXPECT_TRUE(status.panel[3].startsWith(QStringLiteral("P3: ")));
  EXPECT_EQ(status.panel[4],
            QStringLiteral("Angle = %1 °").arg(angle, 0, 'f', 1));
  EXPECT_NE(Picture(), before);  // the temporary drawing is shown

  Mouse(QEvent::MouseButtonRelease, At(120.0, 40.0), Qt::LeftButton,
        Qt::NoButton);
  // Releasing the button ends the measurement and the panel read-out.
  EXPECT_FALSE(child_.chart_status().panels);
  // The next move clears the temporary drawing.
  Move(AtRadius(0.0, 1.3));
  EXPECT_EQ(Picture(), before);
}

TEST_F(ChartControlsTest, PressWithoutMoveShowsNoReading) {
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kAngle);
  Mouse(QEvent::MouseButtonPress, At(30.0, 40.0), Qt::LeftButton,
        Qt::LeftButton);
  // A move onto the press point gives a zero-length measurement, which leaves the P3 and angle
  // panels empty.
  Move(At(30.0, 40.0), Qt::LeftButton);
  EXPECT_EQ(child_.chart_status().panel[3], QString());
  EXPECT_EQ(child_.chart_status().panel[4], QString());
}

TEST_F(ChartControlsTest, ToolsFollowTheView) {
  AddLinear(QStringLiteral("10"), QStringLiteral("20"));
  // No rows are needed for the tool rules; the row only gives the density view something to show.
  child_.SetChartTool(ChartTool::kAngle);  // text view: no tools
  EXPECT_EQ(child_.chart_tool(), ChartTool::kNone);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("DensityStereoData1")));
  // The density view refuses circle selection but takes the angle tool.
  child_.SetChartTool(ChartTool::kCircSel);
  EXPECT_EQ(child_.chart_tool(), ChartTool::kNone);
  child_.SetChartTool(ChartTool::kAngle);
  EXPECT_EQ(child_.chart_tool(), ChartTool::kAngle);
}

TEST_F(ChartControlsTest, AltCtrlPressAddsALinearAtThePointer) {
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kAngle);
  // Alt+Ctrl turns the press into data entry instead of a measurement.
  Mouse(QEvent::MouseButtonPress, At(30.0, 20.0), Qt::LeftButton,
        Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier);
  ASSERT_EQ(child_.project().table.row_count(), 1);
  // Lower view: 20 from the centre is a plunge of 70.
  EXPECT_EQ(child_.project().table.Cell(1, document::Table::kTypeColumn),
            "Linear");
  EXPECT_EQ(std::stod(std::string(child_.project().table.Cell(
                1, document::Table::kSecondAngleColumn))),
            70.0);
  // The addition is recorded as one undoable step named "Add data".
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo (Add data)"));
}

TEST_F(ChartControlsTest, AngleMenuAddsThePlaneThroughBothPoints) {
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kAngle);
  // A drag with the right button ends with the menu at P2.
  Drag(At(30.0, 40.0), At(120.0, 40.0), Qt::RightButton);
  QStringList shown;
  // While the popup is open the event call below has not returned, so the menu is inspected from a
  // zero-delay timer that fires as events are processed with the popup showing.
  QTimer::singleShot(0, [&shown] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("AnglePop"));
    // The first entry's submenu holds the add commands. Only its visible entries are collected,
    // and "planar (P3)" is kept to be triggered.
    QMenu* add = menu->actions().front()->menu();
    QAction* plane = nullptr;
    for (QAction* action : add->actions()) {
      if (action->isVisible()) shown.push_back(action->text());
      if (action->text() == QStringLiteral("planar (P3)")) plane = action;
    }
    // Closing the popup first lets the event call return, and triggering the action then adds the
    // plane.
    menu->close();
    ASSERT_NE(plane, nullptr);
    plane->trigger();
  });
  const QPointF at = At(120.0, 40.0);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at.toPoint(),
                          chart_->mapToGlobal(at.toPoint()));
  QApplication::sendEvent(chart_, &event);

  EXPECT_EQ(shown.size(), 10);  // only the entries naming P1, P2 or P3
  EXPECT_FALSE(shown.contains(QStringLiteral("linear")));
  // Exactly one row is added. Its pole is decoded from the stored table text, so the 0.01
  // tolerance covers the table's two-decimal rounding.
  ASSERT_EQ(child_.project().table.row_count(), 1);
  // The plane holds both picked lines (lower view, plunges of 50), to the
  // two decimals the table keeps.
  const core::Direction pole =
      document::DecodeItem(child_.project().table, 1,
                           child_.project().projection,
                           child_.project().default_mark)
          .direction;
  for (const double trend : {30.0, 120.0}) {
    EXPECT_NEAR(core::AngleBetween(pole, {trend, 140.0}), 90.0, 0.01) << trend;
  }
}

TEST_F(ChartControlsTest, ItemCommandsActOnTheNearestItemOnly) {
  // Row 1 sits 40 from the centre at azimuth 30. Row 2, with a plunge of 10, sits 80 from the
  // centre at azimuth 200.
  AddLinear(QStringLiteral("30"), QStringLiteral("50"));  // 40 from centre
  AddLinear(QStringLiteral("200"), QStringLiteral("10"));
  child_.project().table.SetCell(1, document::Table::kCommentColumn,
                                 "fold axis");
  ShowStereogram(/*net=*/false);
  settings_.preferences.mouse_select_angle = 10;
  // A ToolPoint carries the chart angle, its equal-angle radius and the centre distance theta.
  auto at = [this](double angle, double theta) {
    return render::ToolPoint{angle, WulffRadius(theta), theta};
  };

  // 12 degrees away: beyond the select angle, nothing is asked or shown.
  child_.RunItemCommand(TVNTChild::ItemCommand::kShowComment, at(30.0, 52.0));
  EXPECT_TRUE(prompter_.prompts.empty());

  // Three degrees of azimuth and two of distance from row 1 is within the 10-degree select angle,
  // so row 1's comment is shown. The next point is near row 2, which has no comment.
  child_.RunItemCommand(TVNTChild::ItemCommand::kShowComment, at(33.0, 42.0));
  child_.RunItemCommand(TVNTChild::ItemCommand::kShowComment, at(200.0, 78.0));
  EXPECT_EQ(prompter_.TextsOf(ScriptedPrompter::Kind::kInformation),
            (std::vector<QString>{QStringLiteral("fold axis"),
                                  QStringLiteral("No comment!")}));
  // Only the item last acted on stays selected, and no crosshair is left on the chart.
  EXPECT_FALSE(child_.project().table.IsSelected(1));
  EXPECT_TRUE(child_.project().table.IsSelected(2));
  EXPECT_EQ(chart_->chart().crosshair(0).mode, render::CrosshairMode::kOff);

  // The queued Yes confirms the question. The window then goes to the text view with row 1 as the
  // only selected row.
  prompter_.answers.push_back(Prompter::Answer::kYes);
  child_.RunItemCommand(TVNTChild::ItemCommand::kModify, at(30.0, 40.0));
  EXPECT_EQ(prompter_.TextsOf(ScriptedPrompter::Kind::kQuestion).back(),
            QStringLiteral("Modify this item?"));
  EXPECT_EQ(child_.project().view, document::View::kText);
  EXPECT_TRUE(child_.project().table.IsSelected(1));
  EXPECT_FALSE(child_.project().table.IsSelected(2));
}

// --- Circle selection
// ----------------------------------------------------------

TEST_F(ChartControlsTest, CircleSelectionSelectsTheRowsInside) {
  // Rows 1 and 3 lie on opposite sides of the centre, 10 degrees each, so they are 20 apart.
  AddLinear(QStringLiteral("30"), QStringLiteral("80"));   // 10 from centre
  AddLinear(QStringLiteral("210"), QStringLiteral("30"));  // far away
  AddLinear(QStringLiteral("210"), QStringLiteral("80"));  // 20 from (30, 10)
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kCircSel);

  // Circle about row 1 of opening 5.
  Drag(At(30.0, 10.0), At(30.0, 15.0));
  // The opening is the distance from the press point to the release point, here 15 - 10 = 5
  // degrees, which catches only row 1.
  EXPECT_TRUE(child_.project().table.IsSelected(1));
  EXPECT_FALSE(child_.project().table.IsSelected(2));
  EXPECT_FALSE(child_.project().table.IsSelected(3));
  EXPECT_TRUE(RowShownSelected(1));

  // Adding: a circle about row 2 keeps row 1.
  child_.SetChartTool(ChartTool::kCircSelPlus);
  // Row 2, with a plunge of 30, is 60 from the centre; the circle of opening 2 about it is added
  // to the existing selection.
  Drag(At(210.0, 60.0), At(210.0, 62.0));
  EXPECT_TRUE(child_.project().table.IsSelected(1));
  EXPECT_TRUE(child_.project().table.IsSelected(2));
  EXPECT_FALSE(child_.project().table.IsSelected(3));

  // A press and release without moving selects nothing new, deselects
  // nothing.
  child_.SetChartTool(ChartTool::kCircSel);
  // With an opening of zero the plain tool neither replaces nor clears the selection.
  Drag(At(100.0, 50.0), At(100.0, 50.0));
  EXPECT_TRUE(child_.project().table.IsSelected(1));
  EXPECT_TRUE(child_.project().table.IsSelected(2));

  // A new circle of opening 25 about row 1 takes row 3, drops row 2.
  Drag(At(30.0, 10.0), At(30.0, 35.0));
  // The plain tool replaces the selection: opening 25 reaches row 3, 20 away, and drops row 2.
  EXPECT_TRUE(child_.project().table.IsSelected(1));
  EXPECT_FALSE(child_.project().table.IsSelected(2));
  EXPECT_TRUE(child_.project().table.IsSelected(3));
}

TEST_F(ChartControlsTest, RightButtonDragSelectsNothing) {
  AddLinear(QStringLiteral("30"), QStringLiteral("80"));
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kCircSel);
  // The same drag made with the right button leaves the row unselected.
  Drag(At(30.0, 10.0), At(30.0, 15.0), Qt::RightButton);
  EXPECT_FALSE(child_.project().table.IsSelected(1));
}

// --- Labels
// --------------------------------------------------------------------

TEST_F(ChartControlsTest, LabelToolPlacesALabelAndDragsIt) {
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kLabel);
  label_dialog_.memo()->setPlainText(QStringLiteral("Fault"));
  // The label is set to rotate with the diagram and to belong to this chart only. Clearing
  // modified lets the test see that adding a label marks the project.
  label_dialog_.rotates()->setChecked(true);
  label_dialog_.all_charts()->setChecked(false);
  child_.project().modified = false;

  Mouse(QEvent::MouseButtonPress, At(90.0, 30.0), Qt::LeftButton,
        Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, At(90.0, 30.0), Qt::LeftButton,
        Qt::NoButton);
  // The press and release open the dialog once. The label is stored at the chart radius and angle
  // of the press, not at pixel positions.
  ASSERT_EQ(label_dialog_.shown, 1);
  ASSERT_EQ(child_.project().labels.size(), 1u);
  const render::ChartLabel& label = child_.project().labels[0];
  EXPECT_EQ(label.text, "Fault");
  EXPECT_NEAR(label.radius, WulffRadius(30.0), 1e-9);
  EXPECT_NEAR(label.angle, 90.0, 1e-9);
  EXPECT_EQ(label.rotates, 1);
  EXPECT_EQ(label.view, render::kLabelStereogramView);
  EXPECT_TRUE(child_.project().modified);

  // Painting stores the box; a press inside it drags the label along.
  Picture();
  const render::PixelBox box = child_.project().labels[0].box;
  ASSERT_LT(box.left, box.right);
  // The press at the centre of the painted box grabs the label. The move with the button held
  // carries it to 50 from the centre at angle 180, and no new dialog opens.
  const QPointF grip((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
  Move(At(180.0, 50.0), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, At(180.0, 50.0), Qt::LeftButton,
        Qt::NoButton);
  EXPECT_EQ(label_dialog_.shown, 1);  // no new label
  ASSERT_EQ(child_.project().labels.size(), 1u);
  EXPECT_NEAR(child_.project().labels[0].radius, WulffRadius(50.0), 1e-9);
  EXPECT_NEAR(child_.project().labels[0].angle, 180.0, 1e-9);
}

TEST_F(ChartControlsTest, LabelToolAddsNothingOnCancelOrEmptyText) {
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kLabel);
  label_dialog_.memo()->setPlainText(QStringLiteral("Fold"));
  // The first press is cancelled. The second is answered OK with an empty text, and neither adds a
  // label although both show the dialog.
  label_dialog_.answer = false;
  Mouse(QEvent::MouseButtonPress, At(90.0, 30.0), Qt::LeftButton,
        Qt::LeftButton);
  label_dialog_.answer = true;
  label_dialog_.memo()->clear();
  Mouse(QEvent::MouseButtonPress, At(90.0, 30.0), Qt::LeftButton,
        Qt::LeftButton);
  EXPECT_EQ(label_dialog_.shown, 2);
  EXPECT_TRUE(child_.project().labels.empty());
}

TEST_F(ChartControlsTest, EditingTurnsAndClearingDeletesAfterTheQuestion) {
  ShowStereogram(/*net=*/false);
  child_.SetChartTool(ChartTool::kLabel);
  label_dialog_.memo()->setPlainText(QStringLiteral("Fold"));
  label_dialog_.rotates()->setChecked(false);  // fixed to the screen
  // The view is turned away from its reset offset of -90 so that screen angles and chart angles
  // differ.
  child_.net_view().angle_offset = -60.0;      // view turned by 30
  child_.RedrawDiagram();
  Mouse(QEvent::MouseButtonPress, At(90.0, 30.0), Qt::LeftButton,
        Qt::LeftButton);
  // For a screen-fixed label, the chart angle 90 plus the offset -60 gives the stored 30.
  ASSERT_EQ(child_.project().labels.size(), 1u);
  // Screen-fixed: chart angle + offset, wrapped.
  EXPECT_NEAR(child_.project().labels[0].angle, 30.0, 1e-9);

  // Edit: switching "rotate with diagram" on gives angle - offset.
  label_dialog_.on_show = [](ScriptedLabelDlg& dialog) {
    dialog.rotates()->setChecked(true);
  };
  child_.EditLabel(0);
  EXPECT_EQ(child_.project().labels[0].rotates, 1);
  // With rotation switched on, the angle is stored as 30 - (-60) = 90; the text is left as it was.
  EXPECT_NEAR(child_.project().labels[0].angle, 90.0, 1e-9);
  EXPECT_EQ(child_.project().labels[0].text, "Fold");

  // Clearing the text deletes the label only when confirmed.
  child_.project().modified = false;
  label_dialog_.on_show = [](ScriptedLabelDlg& dialog) {
    dialog.memo()->clear();
  };
  child_.EditLabel(0);  // no answer: Cancel
  EXPECT_EQ(child_.project().labels.size(), 1u);
  EXPECT_EQ(prompter_.TextsOf(ScriptedPrompter::Kind::kQuestion).back(),
            QStringLiteral("Delete label?"));
  // Ok confirms the deletion. The label goes and the project is marked modified.
  prompter_.answers.push_back(Prompter::Answer::kOk);
  child_.EditLabel(0);
  EXPECT_TRUE(child_.project().labels.empty());
  EXPECT_TRUE(child_.project().modified);
}

TEST_F(ChartControlsTest, DeleteAllLabelsAsksFirst) {
  render::ChartLabel label;
  label.text = "A";
  // Two copies of one label.
  child_.project().labels = {label, label};
  // With no queued answer the question is turned down, so both labels stay.
  child_.DeleteAllLabels();
  EXPECT_EQ(child_.project().labels.size(), 2u);
  prompter_.answers.push_back(Prompter::Answer::kOk);
  child_.DeleteAllLabels();
  EXPECT_FALSE(child_.HasLabels());
  // Each call asks the same question, the turned-down one included.
  EXPECT_EQ(prompter_.TextsOf(ScriptedPrompter::Kind::kQuestion),
            (std::vector<QString>{QStringLiteral("Delete all labels?"),
                                  QStringLiteral("Delete all labels?")}));
}

}  // namespace
}  // namespace vornet::app

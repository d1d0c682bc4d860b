// Rotation, mirroring, angular relations and "Paste item at" as the user
// reaches them in a project window: menus, dialogs, shortcuts and the
// angle tool's chart menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/VN_MAIN.h"
#include "app/angular_relations_dialog.h"
#include "app/app_fixture.h"
#include "app/chart_widget.h"
#include "app/rotate_dialog.h"
#include "document/options.h"
#include "document/table.h"

namespace vornet::app {
namespace {

using document::ChartTool;
using document::Table;

// Degrees to radians. WulffRadius maps a centre distance θ to tan(θ/2): 40° gives about 0.364, and
// 90° gives 1, the edge of the net.
constexpr double kDeg = std::numbers::pi / 180.0;

// Chart radius of centre distance theta in the equal-angle projection.
double WulffRadius(double theta_deg) { return std::tan(theta_deg * kDeg / 2); }

// The downward pole (trend, plunge) of the plane through two lines, from
// their unit vectors in north-east-down coordinates.
std::pair<double, double> PoleOfPlaneThrough(double t1, double p1, double t2,
                                             double p2) {
  // North, east and down axes, so a positive plunge points downward. Trend 30, plunge 50 gives
  // about (0.557, 0.321, 0.766).
  auto unit = [](double t, double p) {
    return std::array<double, 3>{std::cos(p * kDeg) * std::cos(t * kDeg),
                                 std::cos(p * kDeg) * std::sin(t * kDeg),
                                 std::sin(p * kDeg)};
  };
  const auto a = unit(t1, p1);
  const auto b = unit(t2, p2);
  // The cross product a × b is normal to the plane through both lines.
  std::array<double, 3> n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                          a[0] * b[1] - a[1] * b[0]};
  const double length = std::hypot(n[0], n[1], n[2]);
  // The normal is turned to point down and scaled to unit length, so the pole lies in the lower
  // hemisphere and asin gives a plunge from 0 to 90.
  const double sign = n[2] < 0 ? -1.0 : 1.0;
  for (double& c : n) c *= sign / length;
  double trend = std::atan2(n[1], n[0]) / kDeg;
  // atan2 returns -180 to 180, so the trend is moved into 0 to 360: -105 becomes 255.
  if (trend < 0) trend += 360.0;
  return {trend, std::asin(n[2]) / kDeg};
}

class RotationFlowTest : public AppTest {
 protected:
  RotationFlowTest() { MakeChild(); }

  void MakeChild() {
    // The fixture's two dialogs are handed to the child, so tests read the same dialog objects
    // that the commands show.
    ChildServices services{&settings_, &prompter_, nullptr, UndoDir()};
    services.rotate_dialog = &rotate_dialog_;
    services.relations_dialog = &relations_dialog_;
    child_ = std::make_unique<TVNTChild>(services);
    child_->resize(600, 500);
    child_->show();
    // Its shortcuts and focus need it to be the active window.
    QApplication::setActiveWindow(child_.get());
    // The stereogram widget, through which At and the mouse helpers map chart positions to pixels.
    chart_ = child_->findChild<ChartWidget*>(QStringLiteral("PolChart"));
  }

  QLineEdit* Field(const char* name) {
    return child_->findChild<QLineEdit*>(QString::fromLatin1(name));
  }

  // An item typed into the input panel (Clar's notation).
  void AddItem(const QString& first, const QString& second,
               bool planar = false) {
    // Only the radio button whose caption matches the wanted type is clicked.
    for (QRadioButton* button : child_->findChildren<QRadioButton*>()) {
      if (button->text() ==
          (planar ? QStringLiteral("&Planar") : QStringLiteral("&Linear"))) {
        button->click();
      }
    }
    // Each field is filled by selecting its text, typing and pressing Return; after both, the item
    // is a new table row.
    for (const auto& [name, text] :
         {std::pair{"Azimut", first}, std::pair{"Dip", second}}) {
      QLineEdit* field = Field(name);
      field->selectAll();
      KeyClicks(field, text);
      KeyClick(field, Qt::Key_Return);
    }
  }

  double Angle(int row, int column) const {
    // Cells hold text such as "30.00", and stod reads the number. The tests count item rows from
    // 1.
    return std::stod(std::string(child_->project().table.Cell(row, column)));
  }
  double First(int row) const { return Angle(row, Table::kFirstAngleColumn); }
  double Second(int row) const { return Angle(row, Table::kSecondAngleColumn); }
  int Rows() const { return child_->project().table.row_count(); }

  void ShowStereogramWithAngleTool() {
    // The command must succeed. Then the angle tool is chosen, which the quick keys and the angle
    // menu tests depend on.
    ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("StereoData1")));
    child_->SetChartTool(ChartTool::kAngle);
  }

  // A key press as the keyboard sends it to the focused `widget`.
  static void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    // Press and release are sent straight to the widget, so no real keyboard or window system
    // focus is needed.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
  }

  // Runs `user` on the modal dialog of type D as soon as it shows.
  template <typename D>
  void OnDialog(const std::function<void(D&)>& user) {
    // `user` is captured by value because OnDialog returns before the timer fires. The callback
    // must close the dialog, or the command that opened it never returns.
    QTimer::singleShot(0, [user] {
      // ASSERT inside this void lambda ends only the lambda, not the test.
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      user(*dialog);
    });
  }
  static QDoubleSpinBox* RotateField(TRotateDlg& dialog, const char* name) {
    return dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
  }
  static void Click(QDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }

  // Widget position of chart angle `angle` at centre distance `theta`.
  QPointF At(double angle, double theta) const {
    // Uses the chart's own transform from angle and projected radius to pixels, so the points
    // follow the widget's current size.
    const render::PixelPoint p =
        chart_->chart().ChartToPixel(angle, WulffRadius(theta));
    return {p.x, p.y};
  }
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button,
             Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, chart_->mapToGlobal(at), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(chart_, &event);
  }
  // A drag with the right button, after which the angle menu opens at
  // its end.
  void RightDrag(QPointF from, QPointF to) {
    // A move comes first, so the chart has seen the pointer at `from` before the press.
    Mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  }
  // Opens the angle menu at `at` and hands it to `user`, who closes it.
  void WithAngleMenu(QPointF at, const std::function<void(QMenu&)>& user) {
    bool shown = false;
    // `shown` is captured by reference and read after sendEvent returns, which happens only once
    // the callback has closed the menu.
    QTimer::singleShot(0, [&shown, user] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->objectName(), QStringLiteral("AnglePop"));
      shown = true;
      // The menu is closed before `user` runs, so actions triggered there run after the menu's
      // loop, and any dialog they open runs its own loop.
      menu->close();
      user(*menu);
    });
    // A mouse-reason context menu event at `at`. sendEvent returns once the callback above has
    // closed the menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at.toPoint(),
                            chart_->mapToGlobal(at.toPoint()));
    QApplication::sendEvent(chart_, &event);
    EXPECT_TRUE(shown);
  }
  // Matches the full caption, ampersand included, and returns null when no entry matches.
  static QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }

  document::Settings settings_;
  TRotateDlg rotate_dialog_;
  TAngularRelations relations_dialog_;
  std::unique_ptr<TVNTChild> child_;
  // Set by MakeChild, and replaced along with child_ when a test calls MakeChild again.
  ChartWidget* chart_ = nullptr;
};

TEST_F(RotationFlowTest, RotateThroughTheDialogAndCancelKeepsEverything) {
  // With an empty table, the rotate, quick rotate and mirror commands start disabled.
  for (const char* name : {"RotateDataDlg", "RotateData", "Mirror_data_vert"}) {
    EXPECT_FALSE(child_->StateOf(QString::fromLatin1(name)).enabled) << name;
  }
  AddItem(QStringLiteral("10"), QStringLiteral("30"));
  AddItem(QStringLiteral("350"), QStringLiteral("40"), /*planar=*/true);
  EXPECT_TRUE(child_->StateOf(QStringLiteral("RotateDataDlg")).enabled);

  // 90 about the downward vertical (azimut 0, dip 90 in Clar's mode).
  OnDialog<TRotateDlg>([](TRotateDlg& dialog) {
    EXPECT_EQ(dialog.mode(), analysis::RotateDialogMode::kClar);
    // Azimuth 0 is left as loaded, so the axis is 0/90, straight down.
    RotateField(dialog, "Dip")->setValue(90.0);
    RotateField(dialog, "Angle")->setValue(90.0);
    Click(dialog, "OKBtn");
  });
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("RotateDataDlg")));
  // A vertical axis leaves dips unchanged and turns each azimuth by 90: 10 becomes 100, and 350
  // wraps to 80.
  EXPECT_DOUBLE_EQ(First(1), 100.0);
  EXPECT_DOUBLE_EQ(Second(1), 30.0);
  EXPECT_DOUBLE_EQ(First(2), 80.0);
  EXPECT_DOUBLE_EQ(Second(2), 40.0);
  EXPECT_EQ(child_->UndoCaption(), QStringLiteral("&UnDo (Rotate/Mirror)"));

  // Edits in a cancelled dialog are gone and nothing turns.
  OnDialog<TRotateDlg>([](TRotateDlg& dialog) {
    RotateField(dialog, "Azimut")->setValue(45.0);
    RotateField(dialog, "Angle")->setValue(-30.0);
    Click(dialog, "CancelBtn");
  });
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("RotateDataDlg")));
  // The dialog still holds the axis 0/90 and the angle 90 that OK accepted before.
  EXPECT_EQ(rotate_dialog_.options(), (analysis::RotateOptions{0, 90, 90}));
  EXPECT_DOUBLE_EQ(First(1), 100.0);

  // Ctrl+R's command rotates again with the dialog's values, unasked.
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("RotateData")));
  // 100 + 90 = 190, and no prompt was shown.
  EXPECT_DOUBLE_EQ(First(1), 190.0);
  EXPECT_TRUE(prompter_.prompts.empty());
}

TEST_F(RotationFlowTest, MirrorReflectsInTheNorthSouthPlane) {
  AddItem(QStringLiteral("30"), QStringLiteral("20"));
  AddItem(QStringLiteral("90"), QStringLiteral("30"), /*planar=*/true);
  // The north-south mirror maps azimuth a to 360 - a: 30 becomes 330 and 90 becomes 270. Dips stay
  // the same, and a second mirror restores both.
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("Mirror_data_vert")));
  EXPECT_DOUBLE_EQ(First(1), 330.0);
  EXPECT_DOUBLE_EQ(Second(1), 20.0);
  EXPECT_DOUBLE_EQ(First(2), 270.0);
  EXPECT_DOUBLE_EQ(Second(2), 30.0);
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("Mirror_data_vert")));
  EXPECT_DOUBLE_EQ(First(1), 30.0);
  EXPECT_DOUBLE_EQ(First(2), 90.0);

  // A dip beyond 90 cannot be decoded: the warning, and no row changes.
  child_->project().table.SetCell(2, Table::kSecondAngleColumn, "95.00");
  // The command still succeeds; the bad dip shows only as a warning.
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("Mirror_data_vert")));
  EXPECT_EQ(prompter_.TextsOf(ScriptedPrompter::Kind::kWarning),
            std::vector<QString>{QStringLiteral("Data corrupt!")});
  // Row 1 is valid yet unchanged, so the whole command stops on the bad row.
  EXPECT_DOUBLE_EQ(First(1), 30.0);
}

TEST_F(RotationFlowTest, QuickRotationKeysActOnlyInTheStereogramWithAngleTool) {
  AddItem(QStringLiteral("10"), QStringLiteral("30"));
  // Quick rotation must not add an undo step, so the caption is compared later.
  const QString undo = child_->UndoCaption();

  // Text view: the keys are the rotation's, not the field's undo or redo,
  // and they do nothing.
  QLineEdit* azimut = Field("Azimut");
  azimut->setFocus();
  azimut->selectAll();
  KeyClicks(azimut, QStringLiteral("12"));
  Press(azimut, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(azimut->text(), QStringLiteral("12"));
  Press(azimut, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(azimut->text(), QStringLiteral("12"));
  // Neither key rotated anything outside the stereogram.
  EXPECT_DOUBLE_EQ(First(1), 10.0);

  ShowStereogramWithAngleTool();
  chart_->setFocus();
  // Ctrl+Y turns by +1 about the vertical axis: azimuth 10 becomes 11, and the dip stays 30.
  Press(chart_, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(First(1), 11.0);
  EXPECT_DOUBLE_EQ(Second(1), 30.0);
  // The values stay in the dialog; no undo step is taken.
  EXPECT_EQ(rotate_dialog_.options(), (analysis::RotateOptions{0, 90, 1}));
  EXPECT_EQ(child_->UndoCaption(), undo);
  // Ctrl+Alt+Y turns back by 1 and leaves -1 as the dialog's angle.
  Press(chart_, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_DOUBLE_EQ(First(1), 10.0);
  EXPECT_EQ(rotate_dialog_.options(), (analysis::RotateOptions{0, 90, -1}));

  // Another tool: nothing.
  child_->SetChartTool(ChartTool::kCircSel);
  Press(chart_, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(First(1), 10.0);
}

TEST_F(RotationFlowTest, WithoutThePreferenceTheKeysStayWithTheFields) {
  // The preference is read when a child is made, so a new child is built after it is changed.
  settings_.preferences.quick_rotate = false;
  MakeChild();
  EXPECT_FALSE(child_->has_rotation_shortcuts());
  AddItem(QStringLiteral("10"), QStringLiteral("30"));
  QLineEdit* azimut = Field("Azimut");
  azimut->setFocus();
  azimut->selectAll();
  KeyClicks(azimut, QStringLiteral("12"));
  Press(azimut, Qt::Key_Z, Qt::ControlModifier);  // the field's undo
  // The field's own undo took back the typing.
  EXPECT_NE(azimut->text(), QStringLiteral("12"));

  ShowStereogramWithAngleTool();
  chart_->setFocus();
  // With the preference off, Ctrl+Y in the stereogram with the angle tool does nothing.
  Press(chart_, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(First(1), 10.0);
}

TEST_F(RotationFlowTest, AngularRelationsAddTheTickedRowsAsOneUndoStep) {
  // Two horizontal lines, north and east, 90 apart.
  AddItem(QStringLiteral("0"), QStringLiteral("0"));
  AddItem(QStringLiteral("90"), QStringLiteral("0"));
  // Relations need a selection: the command stays disabled until all rows are selected.
  EXPECT_FALSE(child_->StateOf(QStringLiteral("AngularRel")).enabled);
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("SelectAllSel")));
  ASSERT_TRUE(child_->StateOf(QStringLiteral("AngularRel")).enabled);
  const QString undo_before = child_->UndoCaption();

  OnDialog<TAngularRelations>([](TAngularRelations& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("AngleEdit"))->text(),
              QString::fromUtf8("angle = 90.0°; 180°-angle = 90.0°"));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("DirDataList"));
    // Five result rows, of which the common plane and the bisector are ticked below.
    ASSERT_EQ(list->topLevelItemCount(), 5);
    // Row 4: the direction 045/00 that bisects the pair.
    QTreeWidgetItem* bisector = list->topLevelItem(3);
    // Columns 1 to 3 hold azimuth, dip and type; column 0 holds the tick box.
    EXPECT_DOUBLE_EQ(bisector->text(1).toDouble(), 45.0);
    EXPECT_DOUBLE_EQ(bisector->text(2).toDouble(), 0.0);
    EXPECT_EQ(bisector->text(3), QStringLiteral("linear"));
    bisector->setCheckState(0, Qt::Checked);
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);  // common plane
    Click(dialog, "OKBtn");
  });
  // OK appends the ticked rows after the existing two, in list order: the plane as row 3 and the
  // bisector as row 4.
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("AngularRel")));
  ASSERT_EQ(Rows(), 4);
  const Table& table = child_->project().table;
  EXPECT_EQ(table.Cell(3, Table::kTypeColumn), "Planar");
  EXPECT_DOUBLE_EQ(Second(3), 0.0);  // the horizontal common plane
  EXPECT_EQ(table.Cell(4, Table::kTypeColumn), "Linear");
  EXPECT_DOUBLE_EQ(First(4), 45.0);
  EXPECT_DOUBLE_EQ(Second(4), 0.0);

  // Both new rows form one undo step: a single UnDo1 returns to two rows and to the old caption.
  EXPECT_EQ(child_->UndoCaption(), QStringLiteral("&UnDo (Calculate...)"));
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("UnDo1")));
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(child_->UndoCaption(), undo_before);

  // Cancel adds nothing.
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("SelectAllSel")));
  OnDialog<TAngularRelations>([](TAngularRelations& dialog) {
    dialog.findChild<QTreeWidget*>(QStringLiteral("DirDataList"))
        ->topLevelItem(0)
        ->setCheckState(0, Qt::Checked);
    Click(dialog, "CancelBtn");
  });
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("AngularRel")));
  EXPECT_EQ(Rows(), 2);
}

TEST_F(RotationFlowTest, ChartMenuRelatesTheItemsAtTheMenuAndAtP1) {
  AddItem(QStringLiteral("30"), QStringLiteral("50"));  // 40 from the centre
  AddItem(QStringLiteral("120"), QStringLiteral("50"));
  AddItem(QStringLiteral("250"), QStringLiteral("10"));
  ShowStereogramWithAngleTool();
  // The entry's caption, with its middle dot and plus sign, is compared as UTF-8 text.
  const QString entry = QString::fromUtf8("Ca&lculate angular relations (· +)");

  // Without a drag the entry is disabled.
  WithAngleMenu(At(30.0, 40.0), [&entry](QMenu& menu) {
    ASSERT_NE(Entry(menu, entry), nullptr);
    EXPECT_FALSE(Entry(menu, entry)->isEnabled());
  });

  // A drag from the 120/50 item to the 30/50 item. The menu opens at the drag's end, on 30, and P1
  // is the drag's start, on 120.
  RightDrag(At(120.0, 40.0), At(30.0, 40.0));
  // The confirming question is answered yes in advance.
  prompter_.answers.push_back(Prompter::Answer::kYes);
  QString box1;
  QString box2;
  bool crosshairs = false;
  WithAngleMenu(At(30.0, 40.0), [&](QMenu& menu) {
    QAction* action = Entry(menu, entry);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    OnDialog<TAngularRelations>([&](TAngularRelations& dialog) {
      box1 = dialog.findChild<QLineEdit*>(QStringLiteral("Box1"))->text();
      box2 = dialog.findChild<QLineEdit*>(QStringLiteral("Box2"))->text();
      const render::Chart& chart = chart_->chart();
      // Read while the dialog is open: crosshair 0 is red, and crosshair 1 is blue and in polar
      // mode.
      crosshairs = chart.crosshair(0).colour == render::kRed &&
                   chart.crosshair(1).colour == render::kBlue &&
                   chart.crosshair(1).mode == render::CrosshairMode::kPolar;
      Click(dialog, "CancelBtn");
    });
    action->trigger();
  });
  EXPECT_EQ(
      prompter_.TextsOf(ScriptedPrompter::Kind::kQuestion),
      std::vector<QString>{QStringLiteral("Calculate angular relations?")});
  // The boxes show the table's texts: azimuth, dip and type.
  EXPECT_TRUE(box1.trimmed().startsWith(QStringLiteral("30.00")))
      << box1.toStdString();
  EXPECT_TRUE(box2.trimmed().startsWith(QStringLiteral("120.00")))
      << box2.toStdString();
  EXPECT_TRUE(crosshairs);
  // Both related items end up selected and the third does not. Both crosshairs are off again, and
  // Cancel added no row.
  EXPECT_TRUE(child_->project().table.IsSelected(1));
  EXPECT_TRUE(child_->project().table.IsSelected(2));
  EXPECT_FALSE(child_->project().table.IsSelected(3));
  EXPECT_EQ(chart_->chart().crosshair(0).mode, render::CrosshairMode::kOff);
  EXPECT_EQ(chart_->chart().crosshair(1).mode, render::CrosshairMode::kOff);
  EXPECT_EQ(Rows(), 3);

  // P1 far from every item: no second item, no question.
  prompter_.prompts.clear();
  // 300/60 lies far from all three items, so the command stops before asking.
  RightDrag(At(300.0, 60.0), At(30.0, 40.0));
  WithAngleMenu(At(30.0, 40.0),
                [&entry](QMenu& menu) { Entry(menu, entry)->trigger(); });
  EXPECT_TRUE(prompter_.prompts.empty());
  EXPECT_EQ(chart_->chart().crosshair(0).mode, render::CrosshairMode::kOff);
}

TEST_F(RotationFlowTest, RotateAroundFillsTheDialogsAxis) {
  AddItem(QStringLiteral("10"), QStringLiteral("30"));
  ShowStereogramWithAngleTool();
  // The angle 25 set here must survive filling the axis.
  rotate_dialog_.SetOptions({0.0, 0.0, 25.0});

  // "(+)": the axis under the cursor, 40 from the centre of the lower
  // view: trend 30, plunge 50. The previous angle stays.
  analysis::RotateOptions shown;
  render::Crosshair during;
  WithAngleMenu(At(30.0, 40.0), [&](QMenu& menu) {
    QAction* around = Entry(menu, QStringLiteral("&Rotate around"));
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->statusTip(), QStringLiteral("Rotate around position"));
    QMenu* submenu = around->menu();
    QAction* cursor = Entry(*submenu, QStringLiteral("(+)"));
    QAction* drag = Entry(*submenu, QStringLiteral("(x)"));
    EXPECT_EQ(cursor->statusTip(), QStringLiteral("Cursor position"));
    EXPECT_EQ(drag->statusTip(),
              QStringLiteral("Perpendicular to start/end drag"));
    EXPECT_FALSE(drag->isEnabled());  // no drag yet
    OnDialog<TRotateDlg>([&](TRotateDlg& dialog) {
      shown = dialog.options();
      during = chart_->chart().crosshair(0);
      Click(dialog, "CancelBtn");
    });
    cursor->trigger();
  });
  // The axis is read back from a pixel position, hence the half-degree tolerance.
  EXPECT_NEAR(shown.azimut, 30.0, 0.5);
  EXPECT_NEAR(shown.dip, 50.0, 0.5);
  EXPECT_EQ(shown.angle, 25.0);
  // While the dialog is open, crosshair 0 marks the axis in red in polar mode; after Cancel it is
  // off.
  EXPECT_EQ(during.mode, render::CrosshairMode::kPolar);
  EXPECT_EQ(during.colour, render::kRed);
  EXPECT_EQ(chart_->chart().crosshair(0).mode, render::CrosshairMode::kOff);
  EXPECT_DOUBLE_EQ(First(1), 10.0);  // cancelled: nothing turned

  // "(x)": the pole of the great circle of the drag; OK rotates.
  RightDrag(At(30.0, 40.0), At(120.0, 40.0));
  WithAngleMenu(At(120.0, 40.0), [&](QMenu& menu) {
    QMenu* submenu = Entry(menu, QStringLiteral("&Rotate around"))->menu();
    QAction* drag = Entry(*submenu, QStringLiteral("(x)"));
    ASSERT_TRUE(drag->isEnabled());
    OnDialog<TRotateDlg>([&](TRotateDlg& dialog) {
      shown = dialog.options();
      // An angle of 0 turns nothing, yet OK still records an undo step.
      RotateField(dialog, "Angle")->setValue(0.0);
      Click(dialog, "OKBtn");
    });
    drag->trigger();
  });
  // For 30/50 and 120/50, the pole has a trend of 255 and a plunge of about 30.7.
  const auto [trend, plunge] = PoleOfPlaneThrough(30.0, 50.0, 120.0, 50.0);
  EXPECT_NEAR(shown.azimut, trend, 0.5);
  EXPECT_NEAR(shown.dip, plunge, 0.5);
  EXPECT_EQ(child_->UndoCaption(), QStringLiteral("&UnDo (Rotate/Mirror)"));
}

TEST_F(RotationFlowTest, PasteItemAtTheMenuPosition) {
  AddItem(QStringLiteral("10"), QStringLiteral("30"));
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("SelectAllSel")));
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("CopySel")));
  ShowStereogramWithAngleTool();
  // Chart angle 200 at a centre distance of 20.
  WithAngleMenu(At(200.0, 20.0), [](QMenu& menu) {
    QAction* paste = Entry(menu, QStringLiteral("&Paste item at (+)"));
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
  });
  ASSERT_EQ(Rows(), 2);
  // Lower view: 20 from the centre is a plunge of 70.
  EXPECT_NEAR(First(2), 200.0, 0.5);
  EXPECT_NEAR(Second(2), 70.0, 0.5);
  // The pasted item is its own undo step.
  EXPECT_EQ(child_->UndoCaption(), QStringLiteral("&UnDo (Paste item at)"));
}

TEST_F(RotationFlowTest, FrameMenusAndTheCutKey) {
  // The fixture's child is dropped, and the frame opens its own project windows.
  child_.reset();
  TMainForm frame({UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"},
                  &prompter_);
  frame.show();
  const struct {
    const char* name;
    QString caption;
  } kEntries[] = {
      {"RotateDataDlg", QStringLiteral("&Rotate")},
      {"Mirror_data_vert", QStringLiteral("&Mirror (vertical)")},
      {"AngularRel", QStringLiteral("C&alculate angular relations")},
  };
  for (const auto& e : kEntries) {
    QAction* action = frame.action(QString::fromLatin1(e.name));
    ASSERT_NE(action, nullptr) << e.name;
    EXPECT_EQ(action->text(), e.caption);
    // No project window is open yet, so all three commands are disabled.
    EXPECT_FALSE(action->isEnabled()) << e.name;
  }
  EXPECT_EQ(frame.action(QStringLiteral("RotateDataDlg"))->statusTip(),
            QStringLiteral("Rotate data"));
  QAction* cut = frame.action(QStringLiteral("EditCut1"));
  EXPECT_EQ(cut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));

  // A window with the rotation shortcuts takes Ctrl+X from Cut.
  frame.settings().preferences.quick_rotate = true;
  // Opened with quick_rotate on, this window takes Ctrl+X, and the frame's Cut loses its shortcut.
  TVNTChild* quick = frame.OpenProjectWindow(QStringLiteral("Untitled 1"));
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(cut->shortcut().isEmpty());
  frame.settings().preferences.quick_rotate = false;
  // A window opened with the preference off gives Cut its Ctrl+X back.
  ASSERT_NE(frame.OpenProjectWindow(QStringLiteral("Untitled 2")), nullptr);
  EXPECT_EQ(cut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  // The setting reached new windows only.
  EXPECT_TRUE(quick->has_rotation_shortcuts());
}

}  // namespace
}  // namespace vornet::app

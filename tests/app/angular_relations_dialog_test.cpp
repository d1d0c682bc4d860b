/*
 * Tests the TAngularRelations dialog: its fixed captions and list columns, and how Load spreads a
 * prepared AngularRelationsDialog over its boxes, angle group and list. It also checks that row
 * ticks start cleared and toggle under real mouse double clicks in the list's viewport. The
 * fixture finds child widgets by object name and sends each double click as the full press,
 * release, double-click, release sequence. An optional test saves a picture of the dialog filled
 * with computed relations.
 */
#include "app/angular_relations_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "app/app_fixture.h"

namespace vornet::app {
namespace {

using analysis::RelationRow;
using Column = TAngularRelations::Column;

// What the dialog is given for two items; written out here rather than
// computed, so that the test sees only how the dialog shows it.
analysis::AngularRelationsDialog TwoPlanars() {
  analysis::AngularRelationsDialog contents;
  contents.box1 = {" Azimut/Dip       Type ", "90.00   30.00    Planar"};
  contents.box2 = {" Azimut/Dip       Type ", "270.00   30.00    Planar"};
  contents.relations.relation_case = analysis::RelationCase::kPlanarPlanar;
  contents.relations.angles_caption = "Angle (planar, planar)";
  contents.relations.angle_line = "angle = 60.0°; 180°-angle = 120.0°";
  // The second row is built with add set to true, which Load is expected to clear.
  RelationRow common{false,          "0.00", "90.00", core::ItemType::kPlanar,
                     "Common plane", {}};
  RelationRow line{
      true, "0.00", "0.00", core::ItemType::kLinear, "Intersection direction",
      {}};
  contents.relations.rows = {common, line};
  return contents;
}

class AngularRelationsDialogTest : public ::testing::Test {
 protected:
  template <typename W>
  W* Child(const char* name) {
    auto* widget = dialog_.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QTreeWidget* List() { return Child<QTreeWidget>("DirDataList"); }

  // A double click as the mouse sends it, in the comment cell of `row`.
  void DoubleClickRow(int row) {
    QTreeWidget* list = List();
    // The point lies 10 pixels into the Comment column at the vertical centre of the row, in
    // viewport coordinates.
    const QPoint at(list->columnViewportPosition(Column::kComment) + 10,
                    list->visualItemRect(list->topLevelItem(row)).center().y());
    QWidget* viewport = list->viewport();
    // Every event goes to the viewport, because that is where an item view takes its mouse input.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        buttons, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
  }

  // app_ is declared before dialog_, so the QApplication already exists when the dialog is
  // constructed.
  QApplication& app_ = TestApplication();
  TAngularRelations dialog_;
};

TEST_F(AngularRelationsDialogTest, ShowsTheItemsTheAngleAndTheList) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Angular relationsships"));
  EXPECT_EQ(Child<QPushButton>("OKBtn")->text(), QStringLiteral("&Ok"));
  EXPECT_EQ(Child<QPushButton>("CancelBtn")->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(Child<QGroupBox>("DirDataGroup")->title(),
            QStringLiteral("Linears && planars "));
  EXPECT_EQ(List()->toolTip(),
            QStringLiteral("Double click in row to add linear or planar"));
  const QTreeWidgetItem* header = List()->headerItem();
  const QStringList columns = {
      QStringLiteral("Add:"), QStringLiteral("Azimut:"), QStringLiteral("Dip:"),
      QStringLiteral("Type:"), QStringLiteral("Comment:")};
  ASSERT_EQ(header->columnCount(), columns.size());
  for (int i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(header->text(i), columns[i]);
  }

  dialog_.Load(TwoPlanars());
  EXPECT_EQ(Child<QLabel>("Box1Caption")->text(),
            QStringLiteral(" Azimut/Dip       Type "));
  EXPECT_EQ(Child<QLineEdit>("Box1")->text(),
            QStringLiteral("90.00   30.00    Planar"));
  EXPECT_EQ(Child<QLineEdit>("Box2")->text(),
            QStringLiteral("270.00   30.00    Planar"));
  EXPECT_TRUE(Child<QLineEdit>("Box1")->isReadOnly());
  EXPECT_EQ(Child<QGroupBox>("AnglesGroup")->title(),
            QStringLiteral("Angle (planar, planar)"));
  EXPECT_EQ(Child<QLineEdit>("AngleEdit")->text(),
            QString::fromUtf8("angle = 60.0°; 180°-angle = 120.0°"));

  ASSERT_EQ(List()->topLevelItemCount(), 2);
  const QTreeWidgetItem* line = List()->topLevelItem(1);
  EXPECT_EQ(line->text(Column::kAzimut), QStringLiteral("0.00"));
  EXPECT_EQ(line->text(Column::kDip), QStringLiteral("0.00"));
  // The item type is shown in lower case in the list, whereas the boxes show "Planar" exactly as
  // given.
  EXPECT_EQ(line->text(Column::kType), QStringLiteral("linear"));
  EXPECT_EQ(line->text(Column::kComment),
            QStringLiteral("Intersection direction"));
  EXPECT_EQ(List()->topLevelItem(0)->text(Column::kType),
            QStringLiteral("planar"));
  // Every box starts unticked, whatever the rows said.
  for (const RelationRow& row : dialog_.rows()) EXPECT_FALSE(row.add);
}

TEST_F(AngularRelationsDialogTest, DoubleClickTogglesTheRowsTick) {
  dialog_.Load(TwoPlanars());
  // Showing the dialog and processing events lays the list out, which gives the row rectangles
  // used by DoubleClickRow real positions.
  dialog_.show();
  QApplication::processEvents();
  DoubleClickRow(1);
  std::vector<RelationRow> rows = dialog_.rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0].add);
  EXPECT_TRUE(rows[1].add);
  EXPECT_EQ(rows[1].comment, "Intersection direction");

  // A second double click on row 1 clears its tick, and a double click on row 0 ticks it, so each
  // row toggles on its own.
  DoubleClickRow(1);
  DoubleClickRow(0);
  rows = dialog_.rows();
  EXPECT_TRUE(rows[0].add);
  EXPECT_FALSE(rows[1].add);

  // A new pair starts without ticks.
  dialog_.Load(TwoPlanars());
  for (const RelationRow& row : dialog_.rows()) EXPECT_FALSE(row.add);
  dialog_.hide();
}

// A picture of the dialog for looking at it as a user does; runs only when
// VORNET_SCREENSHOT_DIR names a folder.
TEST_F(AngularRelationsDialogTest, Screenshot) {
  const QByteArray dir = qgetenv("VORNET_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "VORNET_SCREENSHOT_DIR is not set";
  analysis::AngularRelationsDialog contents;
  contents.box1 = {" Azimut/Plunge    Type ", " 0.00    0.00    Linear"};
  contents.box2 = {" Azimut/Plunge    Type ", " 90.00    0.00    Linear"};
  // The relations here come from ComputeAngularRelations for two horizontal linears whose trends
  // differ by 90 degrees, not from a hand-written table.
  contents.relations = analysis::ComputeAngularRelations(
      core::Direction::FromTrendPlunge(0, 0), core::ItemType::kLinear,
      core::Direction::FromTrendPlunge(90, 0), core::ItemType::kLinear,
      core::Notation::kClar);
  dialog_.Load(contents);
  dialog_.show();
  // Events are processed for at most 50 ms so the dialog is painted before grab() captures it.
  QApplication::processEvents(QEventLoop::AllEvents, 50);
  dialog_.grab().save(QString::fromLatin1(dir) +
                      QStringLiteral("/angular_relations_dialog.png"));
  dialog_.hide();
}

}  // namespace
}  // namespace vornet::app

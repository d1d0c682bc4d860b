/*
 * Drives a TVNTChild document window through its widgets as a user would: keys typed into the
 * Azimut and Dip fields, clicks on buttons, headers and rows, and named commands run with
 * ExecuteCommand, which returns false for a command that is off. The fixture finds the widgets
 * once by object name. Shown reads the table model with row and column numbers from 1, matching
 * the table's own numbering. Dialogs go to the scripted prompter: a test queues each answer before
 * the action that asks, then checks the recorded prompt texts.
 */
#include "app/VN_CHILDWIN.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QValidator>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "document/options.h"

namespace vornet::app {
namespace {

using Kind = ScriptedPrompter::Kind;

class ChildTest : public AppTest {
 protected:
  // The child gets the fixture's settings, the scripted prompter and the fixture's undo directory;
  // the title matters because the save question on close quotes it. A renamed widget makes
  // findChild return null, and the tests then crash rather than fail.
  ChildTest() : child_({&settings_, &prompter_, nullptr, UndoDir()}) {
    child_.setWindowTitle(QStringLiteral("Untitled 1"));
    azimut_ = child_.findChild<QLineEdit*>(QStringLiteral("Azimut"));
    dip_ = child_.findChild<QLineEdit*>(QStringLiteral("Dip"));
    table_ = child_.findChild<QTableView*>(QStringLiteral("TextDataView"));
  }

  // Types both values as a user does: select the field's text, type,
  // Enter; then the same in the second field, whose Enter runs Add.
  void Enter(const QString& first, const QString& second) {
    // selectAll makes the typed text replace what Azimut holds. Dip is not selected here; the
    // repeated entries in ClarEntriesAreStoredNormalised still expect its old text to be replaced.
    azimut_->selectAll();
    KeyClicks(azimut_, first);
    KeyClick(azimut_, Qt::Key_Return);
    KeyClicks(dip_, second);
    KeyClick(dip_, Qt::Key_Return);
  }

  // Column 1 is the "No:" column, 2 and 3 the two angles, 4 the type and 6 the comment; both
  // numbers are lowered by one for the model.
  QString Shown(int row, int data_column) const {
    return table_->model()
        ->index(row - 1, data_column - 1)
        .data(Qt::DisplayRole)
        .toString();
  }
  // Counts the rows stored in the project, whatever the view shows or however it is sorted.
  int Rows() const { return child_.project().table.row_count(); }

  // The input panel's type selector: "&Linear", "&Planar".
  QList<QRadioButton*> TypeRadios() {
    // Index 0 is Linear and 1 is Planar, in the order findChildren returns them.
    return child_.findChild<QWidget*>(QStringLiteral("TypeRadioGroup"))
        ->findChildren<QRadioButton*>();
  }

  // The quadrant buttons are named by direction, as "NW" or "NN"; click() emits the button's
  // clicked signal as a user press does.
  void PressQuadrant(const char* name) {
    child_.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
  }

  // settings_ is declared before child_, so it is built first and already exists when child_'s
  // constructor takes its address.
  document::Settings settings_;
  TVNTChild child_;
  QLineEdit* azimut_ = nullptr;
  QLineEdit* dip_ = nullptr;
  QTableView* table_ = nullptr;
};

// Enter in Azimut only moves focus to Dip; Enter in Dip runs Add. Angles are written with two
// decimals in six characters, so 45 shows as " 45.00".
TEST_F(ChildTest, EnterFlowAddsTheRowAndReturnsToTheFirstField) {
  azimut_->selectAll();
  KeyClicks(azimut_, QStringLiteral("120"));
  KeyClick(azimut_, Qt::Key_Return);
  EXPECT_EQ(child_.focusWidget(), dip_);
  EXPECT_EQ(Rows(), 0);  // Enter in the first field only moves on
  KeyClicks(dip_, QStringLiteral("45"));
  KeyClick(dip_, Qt::Key_Return);

  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(child_.focusWidget(), azimut_);
  EXPECT_EQ(Shown(1, 1), QStringLiteral("1:"));
  EXPECT_EQ(Shown(1, 2), QStringLiteral("120.00"));
  EXPECT_EQ(Shown(1, 3), QStringLiteral(" 45.00"));
  EXPECT_EQ(Shown(1, 4), QStringLiteral("Linear"));
  EXPECT_TRUE(prompter_.prompts.empty());
  EXPECT_TRUE(child_.project().modified);
  // Angles are right-aligned, the other columns left-aligned.
  const QAbstractItemModel* model = table_->model();
  // The alignment value may hold vertical flags too, so only the horizontal bits are compared.
  EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).toInt() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(model->index(0, 3).data(Qt::TextAlignmentRole).toInt() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(),
            QStringLiteral("No:"));
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(),
            QStringLiteral("Azimut:"));
}

// Clar entries normalised on Add; "," is a decimal separator as well.
TEST_F(ChildTest, TypedValuesSurviveCommandUpdatesAndSorting) {
  // The typed 77 stays pending without Enter while the command state is refreshed and the table is
  // sorted by its Azimut header; the field must still hold it afterwards. Enter in Dip without
  // typing reuses the 20 left from the first entry.
  Enter(QStringLiteral("10"), QStringLiteral("20"));
  azimut_->selectAll();
  KeyClicks(azimut_, QStringLiteral("77"));
  child_.UpdateCommandState();
  emit table_->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(azimut_->text(), QStringLiteral("77"));
  KeyClick(azimut_, Qt::Key_Return);
  KeyClick(dip_, Qt::Key_Return);
  EXPECT_EQ(Shown(2, 2), QStringLiteral(" 77.00"));
  EXPECT_EQ(Shown(2, 3), QStringLiteral(" 20.00"));
}

TEST_F(ChildTest, ClarEntriesAreStoredNormalised) {
  struct Case {
    const char* first;
    const char* second;
    const char* azimuth;
    const char* dip;
  };
  // For 350 and -100, the negative dip turns the azimuth to 170 with dip 100, and a dip past 90
  // turns it again to 350 with 180 - 100 = 80. An azimuth of -30 becomes -30 + 360 = 330.
  const Case cases[] = {
      {"30", "-20", "210.00", " 20.00"},    // negative dip turns the azimuth
      {"350", "-100", "350.00", " 80.00"},  // both turns apply
      {"-30", "45", "330.00", " 45.00"},
      {"12,5", "7.25", " 12.50", "  7.25"},
  };
  // Each Enter adds one row, so row is also the expected row count after each pass.
  int row = 0;
  for (const Case& c : cases) {
    Enter(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    ++row;
    ASSERT_EQ(Rows(), row) << c.first << " " << c.second;
    EXPECT_EQ(Shown(row, 2), QString::fromLatin1(c.azimuth)) << c.first;
    EXPECT_EQ(Shown(row, 3), QString::fromLatin1(c.dip)) << c.second;
  }
}

TEST_F(ChildTest, NumericFieldsAcceptTwoDecimalsWithinTheirRange) {
  struct Case {
    QLineEdit* field;
    const char* text;
    bool acceptable;
  };
  // Azimuth accepts -360 to 360 and dip -180 to 180, each with at most two decimals and either
  // separator. 360.01 fails the range, 1.234 the decimals and 12a the digits.
  const Case cases[] = {
      {azimut_, "-360", true},    {azimut_, "360,00", true},
      {azimut_, "360.01", false}, {azimut_, "1.234", false},
      {azimut_, "12a", false},    {dip_, "-180", true},
      {dip_, "180.5", false},     {dip_, "45,5", true},
  };
  for (const Case& c : cases) {
    QString text = QString::fromLatin1(c.text);
    // validate takes the text and cursor position by reference and may change them, so each case
    // passes its own copies. Only Acceptable counts; an Intermediate result reads as rejected.
    int position = 0;
    EXPECT_EQ(c.field->validator()->validate(text, position) ==
                  QValidator::Acceptable,
              c.acceptable)
        << c.text;
  }
}

// The quadrant buttons and the notation label follow the notation command. In Strike/Dip a planar
// item without a quadrant is refused with one information prompt and no row.
TEST_F(ChildTest, StrikeDipNeedsAQuadrantButton) {
  auto* quadrant_box =
      child_.findChild<QWidget*>(QStringLiteral("QuadrantButtons"));
  auto* label = child_.findChild<QLabel*>(QStringLiteral("NotationLabel"));
  EXPECT_TRUE(quadrant_box->isHidden());
  EXPECT_EQ(label->text(), QString::fromUtf8("Clar\u00B4s Notation"));
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("NotationStrikeDip")));
  EXPECT_FALSE(quadrant_box->isHidden());
  EXPECT_EQ(label->text(), QStringLiteral("Strike/Dip"));

  // findChild returns the first radio button, Linear; Planar is checked after it, so the entry
  // below is planar.
  child_.findChild<QRadioButton*>()->setChecked(true);        // &Linear
  TypeRadios()[1]->setChecked(true);  // &Planar
  Enter(QStringLiteral("200"), QStringLiteral("30"));
  EXPECT_EQ(Rows(), 0);
  ASSERT_EQ(prompter_.TextsOf(Kind::kInformation).size(), 1u);
  EXPECT_EQ(
      prompter_.TextsOf(Kind::kInformation)[0],
      QStringLiteral("No dip direction specified!\n(Specify dip direction)"));

  // Strike 200 is reduced to 20, which a plane dipping NW allows.
  PressQuadrant("NW");
  Enter(QStringLiteral("200"), QStringLiteral("30"));
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Shown(1, 2), QStringLiteral(" 20.00"));
  EXPECT_EQ(Shown(1, 3), QStringLiteral(" 30.00"));
  EXPECT_EQ(Shown(1, 4), QStringLiteral("Planar"));
  // The quadrant is kept as user data on the dip cell (model column 2), not in its shown text.
  EXPECT_EQ(table_->model()->index(0, 2).data(Qt::UserRole + 1).toString(),
            QStringLiteral("NW"));

  // Strike 10 with N is no dip direction for a plane.
  PressQuadrant("NN");
  // The refused entry adds no row, and its prompt quotes the type, both values and the quadrant.
  Enter(QStringLiteral("10"), QStringLiteral("30"));
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(prompter_.TextsOf(Kind::kInformation).back(),
            QStringLiteral("Planar\n10  30  N\nThis is not a valid dip "
                           "direction!\n(Check dip Quadrant)"));
}

// The two rows are entered in different notations, so loading the first one must switch the panel
// and the ticked notation back to Strike/Dip.
TEST_F(ChildTest, SelectingARowLoadsItIntoThePanel) {
  child_.ExecuteCommand(QStringLiteral("NotationStrikeDip"));
  TypeRadios()[1]->setChecked(true);
  PressQuadrant("NW");
  Enter(QStringLiteral("200"), QStringLiteral("30"));
  child_.ExecuteCommand(QStringLiteral("NotationClar"));
  TypeRadios()[0]->setChecked(true);
  Enter(QStringLiteral("15"), QStringLiteral("5"));
  ASSERT_EQ(Rows(), 2);
  auto* modify = child_.findChild<QPushButton*>(QStringLiteral("ModifyData"));
  // Modify is off while no row is selected.
  EXPECT_FALSE(modify->isEnabled());

  table_->selectRow(0);
  // Selecting model row 0 makes project row 1 current and loads unpadded values, the type radio
  // and the stored quadrant button.
  EXPECT_EQ(child_.project().CurrentRow(), 1);
  EXPECT_EQ(azimut_->text(), QStringLiteral("20.00"));
  EXPECT_EQ(dip_->text(), QStringLiteral("30.00"));
  EXPECT_TRUE(TypeRadios()[1]->isChecked());
  EXPECT_TRUE(
      child_.findChild<QAbstractButton*>(QStringLiteral("NW"))->isChecked());
  EXPECT_TRUE(child_.StateOf(QStringLiteral("NotationStrikeDip")).ticked);
  EXPECT_TRUE(modify->isEnabled());

  // Modify rewrites the loaded row in place.
  dip_->setText(QStringLiteral("35"));
  modify->click();
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(Shown(1, 3), QStringLiteral(" 35.00"));

  // Two rows selected: nothing is loaded, Modify is off.
  table_->selectAll();
  EXPECT_EQ(child_.project().SelectedCount(), 2);
  EXPECT_FALSE(modify->isEnabled());
}

// The caption names the last undoable command. Each Add is its own step, so after two adds and one
// delete, three UnDo1 runs empty the table and reset the caption and command.
TEST_F(ChildTest, UndoStepsBackWithItsCaption) {
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo"));
  EXPECT_FALSE(child_.StateOf(QStringLiteral("UnDo1")).enabled);
  Enter(QStringLiteral("10"), QStringLiteral("20"));
  Enter(QStringLiteral("30"), QStringLiteral("40"));
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo (Add/Modify)"));

  table_->selectRow(0);
  // DeleteSel asks before deleting, so the answer is queued first.
  prompter_.answers.push_back(Prompter::Answer::kOk);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("DeleteSel")));
  EXPECT_EQ(prompter_.TextsOf(Kind::kQuestion).back(),
            QStringLiteral("Delete selected row/item(s)?"));
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Shown(1, 2), QStringLiteral(" 30.00"));
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo (Delete/Cut)"));

  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("UnDo1")));
  ASSERT_EQ(Rows(), 2);
  // Undoing the delete puts the 10 row back in front, where it was.
  EXPECT_EQ(Shown(1, 2), QStringLiteral(" 10.00"));
  EXPECT_EQ(Shown(2, 2), QStringLiteral(" 30.00"));
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo (Add/Modify)"));
  child_.ExecuteCommand(QStringLiteral("UnDo1"));
  child_.ExecuteCommand(QStringLiteral("UnDo1"));
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo"));
  EXPECT_FALSE(child_.StateOf(QStringLiteral("UnDo1")).enabled);
}

TEST_F(ChildTest, DeleteKeyAsksFirstAndCancelKeepsTheRows) {
  Enter(QStringLiteral("10"), QStringLiteral("20"));
  // DeleteSel is off and the Delete key asks nothing until a row is selected. Answering Cancel to
  // the one question keeps the row.
  EXPECT_FALSE(child_.StateOf(QStringLiteral("DeleteSel")).enabled);
  KeyClick(table_, Qt::Key_Delete);  // nothing selected: no question
  EXPECT_TRUE(prompter_.prompts.empty());
  table_->selectRow(0);
  prompter_.answers.push_back(Prompter::Answer::kCancel);
  KeyClick(table_, Qt::Key_Delete);
  EXPECT_EQ(
      prompter_.TextsOf(Kind::kQuestion),
      (std::vector<QString>{QStringLiteral("Delete selected row/item(s)?")}));
  EXPECT_EQ(Rows(), 1);
}

TEST_F(ChildTest, CommentFieldDropsDoubleSlashesAndTabs) {
  auto* comment =
      child_.findChild<QPlainTextEdit*>(QStringLiteral("CommentMemo"));
  // The field rewrites its text as it is set, before any Add: a double slash becomes one and the
  // tab is dropped. Column 6 then stores the filtered text.
  comment->setPlainText(QStringLiteral("fault//plane\tF1"));
  EXPECT_EQ(comment->toPlainText(), QStringLiteral("fault/planeF1"));
  Enter(QStringLiteral("10"), QStringLiteral("20"));
  EXPECT_EQ(Shown(1, 6), QStringLiteral("fault/planeF1"));
}

TEST_F(ChildTest, CopyAndPasteAppendCopiesWhenNothingIsSelected) {
  Enter(QStringLiteral("10"), QStringLiteral("20"));
  Enter(QStringLiteral("30"), QStringLiteral("40"));
  child_.ExecuteCommand(QStringLiteral("SelectAllSel"));
  EXPECT_EQ(table_->selectionModel()->selectedRows().size(), 2);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("CopySel")));
  // Inverting a full selection leaves none, in the project and in the view alike. PasteSel with
  // nothing selected appends the copies after the last row, so rows 3 and 4 repeat rows 1 and 2.
  child_.ExecuteCommand(QStringLiteral("InvertSelection"));
  EXPECT_EQ(child_.project().SelectedCount(), 0);
  EXPECT_TRUE(table_->selectionModel()->selectedRows().isEmpty());
  ASSERT_TRUE(child_.StateOf(QStringLiteral("PasteSel")).enabled);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("PasteSel")));
  ASSERT_EQ(Rows(), 4);
  // Pasted cells arrive trimmed.
  EXPECT_EQ(Shown(3, 2), QStringLiteral("10.00"));
  EXPECT_EQ(Shown(4, 3), QStringLiteral("40.00"));
}

TEST_F(ChildTest, StrikeDipConvertsToClarAndBack) {
  child_.ExecuteCommand(QStringLiteral("NotationStrikeDip"));
  TypeRadios()[1]->setChecked(true);  // Planar
  PressQuadrant("NN");
  // A planar 80/40 with quadrant N is entered in Strike/Dip, then converted to Clar and back.
  Enter(QStringLiteral("80"), QStringLiteral("40"));
  ASSERT_EQ(Rows(), 1);
  // The command states are refreshed before the conversion command runs, since ExecuteCommand
  // returns false for a command that is off.
  child_.UpdateCommandState();
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("StrikeDiptoClarNotation")));
  EXPECT_TRUE(prompter_.prompts.empty());  // nothing selected: all rows
  // Strike 80 dipping north: dip direction 80 + 270.
  EXPECT_EQ(Shown(1, 2), QStringLiteral("350.00"));
  EXPECT_EQ(Shown(1, 3), QStringLiteral(" 40.00"));
  EXPECT_TRUE(child_.StateOf(QStringLiteral("NotationClar")).ticked);

  table_->selectRow(0);
  // With a row selected, the converter asks whether to convert only the selected rows, with
  // Yes/All buttons. The queued Yes converts row 1, and quadrant N returns as the dip cell's user
  // data.
  prompter_.answers.push_back(Prompter::Answer::kYes);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("ClartoStrikeDipNotation")));
  ASSERT_EQ(
      prompter_.TextsOf(Kind::kQuestion),
      (std::vector<QString>{QStringLiteral("Convert selected rows only ?")}));
  EXPECT_EQ(prompter_.prompts.back().buttons, Prompter::Buttons::kYesAll);
  EXPECT_EQ(Shown(1, 2), QStringLiteral(" 80.00"));
  EXPECT_EQ(Shown(1, 3), QStringLiteral(" 40.00"));
  EXPECT_EQ(table_->model()->index(0, 2).data(Qt::UserRole + 1).toString(),
            QStringLiteral("N"));
}

// Two identical planes of 120/30. ConLinearSel turns the first into its pole: 120 + 180 = 300 and
// 90 - 30 = 60. LinearSel changes only the second row's type.
TEST_F(ChildTest, TypeCommandsKeepOrConvertTheNumbers) {
  TypeRadios()[1]->setChecked(true);  // Planar
  Enter(QStringLiteral("120"), QStringLiteral("30"));
  Enter(QStringLiteral("120"), QStringLiteral("30"));
  table_->selectRow(0);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("ConLinearSel")));
  EXPECT_EQ(Shown(1, 2), QStringLiteral("300.00"));  // the plane's pole
  EXPECT_EQ(Shown(1, 3), QStringLiteral(" 60.00"));
  EXPECT_EQ(Shown(1, 4), QStringLiteral("Linear"));
  table_->selectRow(1);
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("LinearSel")));
  EXPECT_EQ(Shown(2, 2), QStringLiteral("120.00"));  // the numbers stay
  EXPECT_EQ(Shown(2, 3), QStringLiteral(" 30.00"));
  EXPECT_EQ(Shown(2, 4), QStringLiteral("Linear"));
  // Inverted directions belong to azimuth/pole distance rows only.
  EXPECT_FALSE(child_.StateOf(QStringLiteral("AddInvDir")).enabled);
}

TEST_F(ChildTest, DraggingARowMovesItBeforeTheTarget) {
  for (const char* azimuth : {"1", "2", "3", "4", "5"}) {
    Enter(QString::fromLatin1(azimuth), QStringLiteral("10"));
  }
  // The window is sized and shown so visualRect gives real cell rectangles for the synthetic mouse
  // events.
  child_.resize(640, 600);
  child_.show();
  QWidget* viewport = table_->viewport();
  // Gives the centre of the Azimut cell of a row numbered from 1, in viewport coordinates.
  const auto centre = [this](int row) {
    return QPointF(
        table_->visualRect(table_->model()->index(row - 1, 1)).center());
  };
  QMouseEvent press(QEvent::MouseButtonPress, centre(2),
                    viewport->mapToGlobal(centre(2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers each event straight to the viewport. The press on row 2 makes it current,
  // and the move to row 5 keeps the left button held.
  QApplication::sendEvent(viewport, &press);
  ASSERT_EQ(child_.project().CurrentRow(), 2);
  QMouseEvent move(QEvent::MouseMove, centre(5),
                   viewport->mapToGlobal(centre(5)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  EXPECT_EQ(child_.project().SelectedCount(), 1);  // a drag selects no range
  QMouseEvent release(QEvent::MouseButtonRelease, centre(5),
                      viewport->mapToGlobal(centre(5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);

  // Row 2 dropped on row 5 ends as row 4, the only selected row.
  const char* expected[] = {"  1.00", "  3.00", "  4.00", "  2.00", "  5.00"};
  // Removing row 2 leaves 1, 3, 4, 5; it goes in before the row that was 5, which makes it row 4.
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(Shown(row, 2), QString::fromLatin1(expected[row - 1])) << row;
  }
  EXPECT_EQ(child_.project().CurrentRow(), 4);
  EXPECT_EQ(child_.project().SelectedCount(), 1);
  EXPECT_EQ(child_.UndoCaption(), QString::fromUtf8("&UnDo (Drag row\u00B4s)"));
}

TEST_F(ChildTest, HeaderClicksSortAndTheRowNumbersUnsort) {
  Enter(QStringLiteral("30"), QStringLiteral("1"));
  Enter(QStringLiteral("5"), QStringLiteral("2"));
  Enter(QStringLiteral("120"), QStringLiteral("3"));
  QHeaderView* header = table_->horizontalHeader();
  // A first click on a header sorts ascending and a second on the same header descending. Clicking
  // "No:" returns to entry order, and sort_column is then -1, meaning no sorted column.
  emit header->sectionClicked(1);  // "Azimut:" ascending
  EXPECT_EQ(Shown(1, 2), QStringLiteral("  5.00"));
  EXPECT_EQ(Shown(3, 2), QStringLiteral("120.00"));
  emit header->sectionClicked(1);  // again: descending
  EXPECT_EQ(Shown(1, 2), QStringLiteral("120.00"));
  emit header->sectionClicked(0);  // "No:": back to the order of entry
  child_.UpdateCommandState();
  EXPECT_EQ(Shown(1, 2), QStringLiteral(" 30.00"));
  EXPECT_EQ(Shown(3, 2), QStringLiteral("120.00"));
  EXPECT_EQ(child_.project().table.sort_column(), -1);
}

TEST_F(ChildTest, ViewsSetTheHemisphereCommands) {
  Enter(QStringLiteral("30"), QStringLiteral("40"));
  // The stacked widget's page for the stereo view is named PolChart, and the text view's page has
  // no name.
  auto* pages = child_.findChild<QStackedWidget*>();
  const QString kHemispheres[] = {QStringLiteral("LowerHemisphere1"),
                                  QStringLiteral("UpperHemisphere1"),
                                  QStringLiteral("UpperLowerHemisphere1")};
  for (const QString& name : kHemispheres) {
    EXPECT_FALSE(child_.StateOf(name).enabled) << name.toStdString();
  }
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("StereoData1")));
  EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("PolChart"));
  EXPECT_TRUE(child_.StateOf(QStringLiteral("StereoData1")).ticked);
  EXPECT_FALSE(child_.StateOf(QStringLiteral("TextData1")).ticked);
  for (const QString& name : kHemispheres) {
    EXPECT_TRUE(child_.StateOf(name).enabled) << name.toStdString();
  }
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("UpperLowerHemisphere1")));
  EXPECT_TRUE(child_.StateOf(QStringLiteral("UpperLowerHemisphere1")).ticked);

  // The density view has no upper-and-lower mode: it switches to lower.
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("DensityStereoData1")));
  EXPECT_TRUE(child_.StateOf(QStringLiteral("LowerHemisphere1")).ticked);
  EXPECT_FALSE(child_.StateOf(QStringLiteral("UpperLowerHemisphere1")).enabled);

  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("TextData1")));
  EXPECT_EQ(pages->currentWidget()->objectName(), QString());
  // Back in the text view the hemisphere commands are off again, so running one returns false.
  EXPECT_FALSE(child_.ExecuteCommand(QStringLiteral("LowerHemisphere1")));
}

TEST_F(ChildTest, MixedTypesAreWarnedAboutInDensityAndRoseViews) {
  Enter(QStringLiteral("30"), QStringLiteral("40"));  // a Linear
  TypeRadios()[1]->setChecked(true);
  Enter(QStringLiteral("200"), QStringLiteral("60"));  // a Planar
  child_.ExecuteCommand(QStringLiteral("DensityStereoData1"));
  // Warnings are a setting and off by default. Once on, the rose view and the density view each
  // warn once about mixed types; the stereo view does not.
  EXPECT_TRUE(prompter_.prompts.empty());  // warnings are off by default

  settings_.preferences.warnings = true;
  child_.ExecuteCommand(QStringLiteral("RoseDiagramData1"));
  child_.ExecuteCommand(QStringLiteral("DensityStereoData1"));
  const QString kMixed =
      QStringLiteral("Orientation data contains Linears and Planars!");
  EXPECT_EQ(prompter_.TextsOf(Kind::kWarning),
            (std::vector<QString>{kMixed, kMixed}));
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  EXPECT_EQ(prompter_.TextsOf(Kind::kWarning).size(), 2u);
}

TEST_F(ChildTest, EditingTheGlobalCommentMarksATableWithRowsModified) {
  auto* comment =
      child_.findChild<QPlainTextEdit*>(QStringLiteral("GlobalCommentMemo"));
  child_.ExecuteCommand(QStringLiteral("GlobalComment1"));
  comment->setPlainText(QStringLiteral("first\nsecond"));
  // The memo is stored one string per line. Editing it sets modified only when the table has rows.
  EXPECT_EQ(child_.project().global_comment,
            (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(child_.project().modified);  // no rows yet

  child_.ExecuteCommand(QStringLiteral("TextData1"));
  Enter(QStringLiteral("30"), QStringLiteral("40"));
  // modified is cleared by hand so that only the memo's changes below can set it again; reloading
  // the memo's text when it is shown does not count as an edit.
  child_.project().modified = false;
  child_.ExecuteCommand(QStringLiteral("GlobalComment1"));
  EXPECT_EQ(comment->toPlainText(), QStringLiteral("first\nsecond"));
  EXPECT_FALSE(child_.project().modified);  // showing it changes nothing
  comment->appendPlainText(QStringLiteral("third"));
  EXPECT_TRUE(child_.project().modified);
}

TEST_F(ChildTest, StereogramIsPaintedOnTheChart) {
  Enter(QStringLiteral("30"), QStringLiteral("40"));
  child_.resize(500, 500);
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  QWidget* chart = child_.findChild<QWidget*>(QStringLiteral("PolChart"));
  // grab renders the chart into an image. The sample point 5 right of and 30 below the widget
  // centre lies inside the white disc; the corner point lies outside it.
  const QImage image = chart->grab().toImage();
  // The plot disc is white; its centre lies at the widget's centre, the
  // background around it is the chart colour.
  EXPECT_EQ(image.pixelColor(image.width() / 2 + 5, image.height() / 2 + 30),
            QColor(Qt::white));
  EXPECT_NE(image.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_TRUE(prompter_.prompts.empty());
}

TEST_F(ChildTest, ClosingAModifiedWindowAsksToSave) {
  child_.show();
  // An unmodified window closes without asking.
  EXPECT_TRUE(child_.close());  // unmodified: no question
  EXPECT_TRUE(prompter_.prompts.empty());

  // The second window is local, so it is destroyed at the end of the test. AddData with only
  // Azimut filled still sets modified.
  TVNTChild second({&settings_, &prompter_, nullptr, UndoDir()});
  TVNTChild* child = &second;
  child->setWindowTitle(QStringLiteral("Untitled 2"));
  child->show();
  auto* azimut = child->findChild<QLineEdit*>(QStringLiteral("Azimut"));
  azimut->setText(QStringLiteral("10"));
  child->ExecuteCommand(QStringLiteral("AddData"));
  ASSERT_TRUE(child->project().modified);

  prompter_.answers.push_back(Prompter::Answer::kCancel);
  // Cancel to the save question makes close return false and leaves the window shown; the question
  // quotes the window title.
  EXPECT_FALSE(child->close());
  ASSERT_EQ(prompter_.TextsOf(Kind::kQuestion).size(), 1u);
  EXPECT_EQ(prompter_.TextsOf(Kind::kQuestion)[0],
            QStringLiteral("Untitled 2\n\nSave data file?"));
  EXPECT_TRUE(child->isVisible());

  // Yes on a window without a file runs Save as; cancelling its dialog
  // still closes the window.
  prompter_.answers.push_back(Prompter::Answer::kYes);
  // Yes on the second close leads to one Save as prompt, and close still returns true.
  EXPECT_TRUE(child->close());
  EXPECT_EQ(prompter_.TextsOf(Kind::kSaveFile).size(), 1u);
}

TEST_F(ChildTest, ClosingKeepsTheWindowWhenTheSaveFails) {
  Enter(QStringLiteral("10"), QStringLiteral("20"));
  child_.show();
  // A folder cannot be written as a file.
  prompter_.answers.push_back(Prompter::Answer::kYes);
  // The folder path is queued as the Save as file name, so the write fails. Close then returns
  // false after one warning, the window stays and the project is still modified.
  prompter_.files.push_back(QString::fromStdString(Dir().string()));
  EXPECT_FALSE(child_.close());
  ASSERT_EQ(prompter_.TextsOf(Kind::kWarning).size(), 1u);
  EXPECT_EQ(prompter_.TextsOf(Kind::kWarning)[0],
            QStringLiteral("File access error"));
  EXPECT_TRUE(child_.isVisible());
  EXPECT_TRUE(child_.project().modified);
}

}  // namespace
}  // namespace vornet::app

/*
 * Tests the mark dialog, the mark box picture and the mark commands of a project window.
 * MarkDialogTest builds a standalone TMarkDialog, ticks rows of its option list and clicks its
 * buttons directly, then reads working_mark() and the enabling of the controls. MarkBoxPictureTest
 * draws into a RecordingCanvas and compares each recorded call. MarkCommandsTest adds items to a
 * TVNTChild and opens the shared dialog through the mark box or a command. Because that dialog is
 * modal, a zero-delay timer queues the answer so that it runs inside the dialog's own event loop.
 */
#include "app/mark_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <string>

#include "app/VN_CHILDWIN.h"
#include "app/app_fixture.h"
#include "app/colour_palette_box.h"
#include "app/mark_preview.h"
#include "document/options.h"
#include "document/table.h"
#include "render/recording_canvas.h"

namespace vornet::app {
namespace {

using render::Mark;

// A mark with every option: a reverse displacement vector, the great
// circle and the 10 degree small circle, red fill.
Mark MarkWithOptions(core::ItemType type) {
  Mark mark = render::DefaultMark();
  mark.symbol = 4;
  mark.item_type = static_cast<std::uint8_t>(type);
  mark.fill_colour = render::kRed;
  mark.vector = true;
  mark.vector_kind = 2;
  mark.circles = true;
  mark.circle_set[10] = true;
  mark.circle_set[90] = true;
  return mark;
}

class MarkDialogTest : public AppTest {
 protected:
  MarkDialogTest() { options_ = Find<QListWidget>("CircleVectorCheckListBox"); }

  template <typename W>
  W* Find(const char* name) const {
    W* widget = dialog_.findChild<W*>(QString::fromLatin1(name));
    // A missing widget records a failure that names it, so a renamed object shows up in the test
    // output.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  bool Enabled(const char* name) const {
    return Find<QWidget>(name)->isEnabled();
  }
  void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

  QListWidgetItem* Row(int row) const { return options_->item(row); }
  bool Ticked(int row) const { return Row(row)->checkState() == Qt::Checked; }
  bool RowEnabled(int row) const {
    return (Row(row)->flags() & Qt::ItemIsEnabled) != 0;
  }
  // Ticks or unticks an entry as a click on its box does.
  void Tick(int row, bool checked = true) {
    Row(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  // Returns -1 when no row is ticked; Clear and Default assert that result to prove that every
  // entry, headers included, ends up unticked.
  int AnyTickedRow() const {
    for (int row = 0; row < options_->count(); ++row) {
      if (Ticked(row)) return row;
    }
    return -1;
  }

  TMarkDialog dialog_;
  QListWidget* options_ = nullptr;
};

TEST_F(MarkDialogTest, StartsWithTheStartUpRecords) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Mark"));
  EXPECT_EQ(render::MarkToText(dialog_.working_mark()),
            "1000000000000000000400");
  EXPECT_EQ(dialog_.default_mark(), dialog_.working_mark());
  const Mark highlight = dialog_.selection_mark();
  EXPECT_EQ(highlight.symbol, 4);
  EXPECT_EQ(highlight.size, 1);
  // These colours are fixed start-up values of the selection mark, separate from the default mark
  // checked above.
  EXPECT_EQ(highlight.fill_colour, 65280u);
  EXPECT_EQ(highlight.line_colour, 65280u);
  EXPECT_EQ(highlight.vector_colour, 16711680u);
}

TEST_F(MarkDialogTest, OptionListHoldsHeadersEntriesAndAllSmallCircles) {
  // Seven fixed rows (three headers, three vector entries and the great circle) followed by 89
  // small-circle rows, running from 89° at row 7 down to 1° at row 95.
  ASSERT_EQ(options_->count(), 7 + 89);
  const char* const kFirstRows[] = {
      "Vector",           "vector",
      "   normal displ.", "   reverse displ.",
      "Circles",          "great circle (90\u00B0)",
      "small circles"};
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(Row(row)->text(), QString::fromUtf8(kFirstRows[row])) << row;
  }
  EXPECT_EQ(Row(7)->text(), QString::fromUtf8("89\u00B0"));
  EXPECT_EQ(Row(7 + 88)->text(), QString::fromUtf8("1\u00B0"));
  // Headers carry no tick box.
  for (int row : {0, 4, 6}) {
    EXPECT_FALSE(Row(row)->flags() & Qt::ItemIsUserCheckable) << row;
  }
  // The great circle keeps its own row inside the fixed block, so CircleRow(90) falls before the
  // first small-circle row.
  EXPECT_EQ(TMarkDialog::CircleRow(90), 5);
  EXPECT_EQ(TMarkDialog::CircleRow(89), 7);
  EXPECT_EQ(TMarkDialog::CircleRow(1), 95);
}

TEST_F(MarkDialogTest, SymbolButtonsSetTheSymbolFillAndEnabling) {
  Mark red = render::DefaultMark();
  red.symbol = 4;
  red.fill_colour = render::kRed;
  dialog_.LoadDialog(red, core::ItemType::kLinear);

  struct Case {
    int symbol;
    bool fill_enabled;
    bool size_enabled;
    render::Colour fill;
  };
  // Filled symbols take the selector's colour; lines-only ones have none.
  const Case kCases[] = {
      {1, false, true, render::kBlack},  {3, true, true, render::kRed},
      {0, false, false, render::kBlack}, {2, false, true, render::kBlack},
      {14, true, true, render::kRed},
  };
  for (const Case& c : kCases) {
    Click(QStringLiteral("Mark%1").arg(c.symbol).toLatin1().constData());
    const Mark mark = dialog_.working_mark();
    EXPECT_EQ(mark.symbol, c.symbol);
    EXPECT_EQ(mark.fill_colour, c.fill) << c.symbol;
    EXPECT_EQ(Enabled("MarkFillColor"), c.fill_enabled) << c.symbol;
    EXPECT_EQ(Enabled("MarkSize"), c.size_enabled) << c.symbol;
    EXPECT_EQ(Enabled("BorderLine"), c.size_enabled) << c.symbol;
  }
}

TEST_F(MarkDialogTest, SizeBorderAndColoursUpdateTheWorkingRecord) {
  auto* size = Find<QComboBox>("MarkSize");
  // The size list runs from "-4" to "12", with "Std." at index 4.
  ASSERT_EQ(size->count(), 17);
  EXPECT_EQ(size->itemText(0), QStringLiteral("-4"));
  EXPECT_EQ(size->itemText(4), QStringLiteral("Std."));
  EXPECT_EQ(size->itemText(16), QStringLiteral("12"));
  EXPECT_EQ(size->currentIndex(), 4);
  size->setCurrentIndex(16);
  Find<QComboBox>("BorderLine")->setCurrentIndex(2);
  Find<ColourPaletteBox>("MarkLineColor")->SetColour(render::kBlue);
  // Symbol 3 is filled, so clicking it first enables the fill selector before its colour is set.
  Click("Mark3");
  Find<ColourPaletteBox>("MarkFillColor")->SetColour(render::kGreen);
  const Mark mark = dialog_.working_mark();
  // The record stores the combo index, not the shown value: index 16 reads "12" but gives size 16.
  EXPECT_EQ(mark.size, 16);
  EXPECT_EQ(mark.border, 2);
  EXPECT_EQ(mark.line_colour, render::kBlue);
  EXPECT_EQ(mark.fill_colour, render::kGreen);
}

TEST_F(MarkDialogTest, VectorEntryGovernsTheDisplacementEntries) {
  dialog_.LoadDialog(render::DefaultMark(), core::ItemType::kLinear);
  // With the default record the vector entry can be ticked for a Linear item, but its displacement
  // entries stay disabled until it is ticked.
  EXPECT_TRUE(RowEnabled(TMarkDialog::kVectorRow));
  EXPECT_FALSE(RowEnabled(TMarkDialog::kNormalRow));
  EXPECT_FALSE(Enabled("VColor"));
  EXPECT_FALSE(Enabled("VSize"));

  Tick(TMarkDialog::kVectorRow);
  EXPECT_TRUE(dialog_.working_mark().vector);
  EXPECT_TRUE(RowEnabled(TMarkDialog::kNormalRow));
  EXPECT_TRUE(RowEnabled(TMarkDialog::kReverseRow));
  EXPECT_TRUE(Enabled("VColor"));
  EXPECT_TRUE(Enabled("VSize"));

  Tick(TMarkDialog::kNormalRow);
  // Normal gives kind 1, reverse gives kind 2, and no displacement tick gives kind 0; the two
  // entries exclude each other.
  EXPECT_EQ(dialog_.working_mark().vector_kind, 1);
  Tick(TMarkDialog::kReverseRow);  // excludes normal
  EXPECT_FALSE(Ticked(TMarkDialog::kNormalRow));
  EXPECT_EQ(dialog_.working_mark().vector_kind, 2);
  Tick(TMarkDialog::kReverseRow, false);
  EXPECT_EQ(dialog_.working_mark().vector_kind, 0);

  // Unticking "vector" keeps the displacement tick and the kind.
  Tick(TMarkDialog::kReverseRow);
  Tick(TMarkDialog::kVectorRow, false);
  const Mark mark = dialog_.working_mark();
  EXPECT_FALSE(mark.vector);
  EXPECT_EQ(mark.vector_kind, 2);
  EXPECT_TRUE(Ticked(TMarkDialog::kReverseRow));
  EXPECT_FALSE(RowEnabled(TMarkDialog::kReverseRow));
  EXPECT_FALSE(Enabled("VColor"));
  EXPECT_FALSE(Enabled("VSize"));
}

TEST_F(MarkDialogTest, CircleEntriesSetTheCirclesAndTheirControls) {
  for (const char* name : {"CColor", "CircleLineWidth", "CircleLineStyle"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  Tick(TMarkDialog::CircleRow(10));
  Tick(TMarkDialog::kGreatCircleRow);
  Mark mark = dialog_.working_mark();
  // Ticking any circle row sets the circles flag; unticking the last one clears it, as the end of
  // the test shows.
  EXPECT_TRUE(mark.circles);
  EXPECT_TRUE(mark.circle_set[10]);
  EXPECT_TRUE(mark.circle_set[90]);
  // Circles 10 and 90 end the mark text in 020A5A.
  EXPECT_TRUE(render::MarkToText(mark).ends_with("020A5A"));
  for (const char* name : {"CColor", "CircleLineWidth", "CircleLineStyle"}) {
    EXPECT_TRUE(Enabled(name)) << name;
  }
  Find<QComboBox>("CircleLineStyle")->setCurrentIndex(1);
  // The style is stored as the index of the line style combo.
  EXPECT_EQ(dialog_.working_mark().circle_style, 1);

  Tick(TMarkDialog::CircleRow(10), false);
  Tick(TMarkDialog::kGreatCircleRow, false);
  mark = dialog_.working_mark();
  EXPECT_FALSE(mark.circles);
  EXPECT_FALSE(mark.circle_set[10]);
  EXPECT_FALSE(Enabled("CColor"));
}

TEST_F(MarkDialogTest, ClearUnticksEveryOptionAndDisablesItsControls) {
  dialog_.LoadDialog(MarkWithOptions(core::ItemType::kLinear),
                     core::ItemType::kLinear);
  // The preconditions confirm that loading ticked the options and enabled their controls, so the
  // checks after Clear really test a change.
  ASSERT_TRUE(Ticked(TMarkDialog::kReverseRow));
  ASSERT_TRUE(Enabled("CColor"));
  Click("ClearBtn");
  EXPECT_EQ(AnyTickedRow(), -1);
  for (const char* name :
       {"VColor", "VSize", "CColor", "CircleLineWidth", "CircleLineStyle"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  EXPECT_FALSE(RowEnabled(TMarkDialog::kReverseRow));
  const Mark mark = dialog_.working_mark();
  EXPECT_FALSE(mark.vector);
  EXPECT_EQ(mark.vector_kind, 0);
  EXPECT_FALSE(mark.circles);
  EXPECT_FALSE(mark.circle_set[90]);
  // The symbol and its colours stay.
  EXPECT_EQ(mark.symbol, 4);
  EXPECT_EQ(mark.fill_colour, render::kRed);
  // No options left: the short text form.
  EXPECT_EQ(render::MarkToText(mark).size(), 22u);
}

TEST_F(MarkDialogTest, DefaultLoadsTheDefaultRecordForTheWorkingType) {
  dialog_.LoadDialog(MarkWithOptions(core::ItemType::kPlanar),
                     core::ItemType::kPlanar);
  Click("DefaultBtn");
  Mark expected = render::DefaultMark();
  // The default record only gains the working type; for Planar that type is stored as 1.
  expected.item_type = 1;
  EXPECT_EQ(dialog_.working_mark(), expected);
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Mark   (Planar)"));
  EXPECT_EQ(AnyTickedRow(), -1);
  EXPECT_EQ(Find<QComboBox>("MarkSize")->currentText(), QStringLiteral("Std."));
  EXPECT_TRUE(Find<QAbstractButton>("Mark1")->isChecked());
}

TEST_F(MarkDialogTest, LoadDialogFollowsTheItemType) {
  // The dialog is shown, and events are processed after each load, so the list has its size and
  // scroll position before indexAt reads its first visible row.
  dialog_.show();
  struct Case {
    core::ItemType type;
    const char* caption;
    bool vector_entry;
    int first_visible_row;
  };
  const Case kCases[] = {
      {core::ItemType::kPlanar, "Mark   (Planar)", false,
       TMarkDialog::kCirclesHeaderRow},
      {core::ItemType::kLinear, "Mark   (Linear)", true, 0},
  };
  for (const Case& c : kCases) {
    dialog_.LoadDialog(MarkWithOptions(c.type), c.type);
    QApplication::processEvents();
    EXPECT_EQ(dialog_.windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(RowEnabled(TMarkDialog::kVectorRow), c.vector_entry);
    // For Planar the list starts at the circles header, with the vector rows scrolled out of sight
    // and disabled; for Linear it starts at row 0.
    EXPECT_EQ(options_->indexAt(QPoint(2, 2)).row(), c.first_visible_row);
    EXPECT_TRUE(Ticked(TMarkDialog::kGreatCircleRow));
    EXPECT_TRUE(Ticked(TMarkDialog::CircleRow(10)));
    EXPECT_FALSE(Ticked(TMarkDialog::CircleRow(11)));
    EXPECT_EQ(dialog_.working_mark(), MarkWithOptions(c.type));
  }
  dialog_.hide();
}

TEST_F(MarkDialogTest, LoadDropsAVectorKindWithoutTheVectorFlag) {
  Mark mark = render::DefaultMark();
  mark.vector_kind = 2;
  dialog_.LoadDialog(mark, core::ItemType::kLinear);
  // The kind is dropped on load, not merely hidden: ticking the vector afterwards still yields
  // kind 0.
  EXPECT_FALSE(Ticked(TMarkDialog::kReverseRow));
  Tick(TMarkDialog::kVectorRow);
  EXPECT_EQ(dialog_.working_mark().vector_kind, 0);
}

TEST_F(MarkDialogTest, OkKeepsTheEditAndCancelRestoresTheLoadedMark) {
  const Mark loaded = MarkWithOptions(core::ItemType::kLinear);
  struct Case {
    const char* button;
    bool accepted;
  };
  for (const Case& c : {Case{"OKBtn", true}, Case{"CancelBtn", false}}) {
    // Edit blocks in the dialog's modal loop, and that loop runs this queued lambda while the
    // dialog is visible. The lambda captures the loop variable c by reference, which holds because
    // Edit returns before the next iteration.
    QTimer::singleShot(0, &dialog_, [&] {
      ASSERT_TRUE(dialog_.isVisible());
      Click("Mark7");
      Click("ClearBtn");
      Click(c.button);
    });
    Mark mark = loaded;
    EXPECT_EQ(dialog_.Edit(mark, core::ItemType::kLinear), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(mark.symbol, 7);
      EXPECT_FALSE(mark.circles);
      EXPECT_EQ(dialog_.working_mark(), mark);
    } else {
      // Cancel restores both the caller's record and the dialog itself: symbol 4 button, great
      // circle tick and enabled fill selector, since symbol 4 is filled.
      EXPECT_EQ(mark, loaded);
      EXPECT_EQ(dialog_.working_mark(), loaded);
      EXPECT_TRUE(Find<QAbstractButton>("Mark4")->isChecked());
      EXPECT_TRUE(Ticked(TMarkDialog::kGreatCircleRow));
      EXPECT_TRUE(Enabled("MarkFillColor"));
    }
  }
}

// --- The mark box picture ----------------------------------------------------

TEST(MarkBoxPictureTest, DrawsVectorLetterCircleAndStandardSymbol) {
  using Call = render::CanvasCall;
  struct Case {
    int vector_kind;
    double tip_y;
    double barb_y;
    const char* letter;
  };
  // Kind 1 puts the arrow tip at the lower end of the shaft (y 34). Kind 2 and kind 0 put it at
  // the upper end (y 22), with the barbs 4 pixels toward the shaft. Only the letter differs for
  // kind 0.
  const Case kCases[] = {{1, 34, 30, "n"}, {2, 22, 26, "r"}, {0, 22, 26, "x"}};
  for (const Case& c : kCases) {
    Mark mark = render::DefaultMark();
    mark.symbol = 4;
    mark.size = 16;  // drawn at "Std." all the same
    mark.vector = true;
    mark.vector_kind = c.vector_kind;
    mark.circles = true;
    mark.circle_set[90] = true;
    render::RecordingCanvas canvas;
    DrawMarkBox(mark, core::ItemType::kLinear, render::kWhite, canvas);
    const std::vector<Call>& calls = canvas.calls();
    // Seven calls: background, shaft, two barbs, letter, circle and symbol.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, Call::Kind::kRectangle);
    // The box spans 40 by 40 pixels, from 0 to 39, so its centre is (19, 19).
    EXPECT_EQ(calls[0].box, (render::PixelBox{0, 0, 39, 39}));
    EXPECT_EQ(calls[1].points,
              (std::vector<render::PixelPoint>{{34, 34}, {34, 22}}));
    EXPECT_EQ(calls[2].points,
              (std::vector<render::PixelPoint>{{34, c.tip_y}, {38, c.barb_y}}));
    EXPECT_EQ(calls[3].points,
              (std::vector<render::PixelPoint>{{34, c.tip_y}, {30, c.barb_y}}));
    EXPECT_EQ(calls[4].kind, Call::Kind::kText);
    EXPECT_EQ(calls[4].text, c.letter);
    EXPECT_EQ(calls[4].top_left, (render::PixelPoint{25, 25}));
    EXPECT_EQ(calls[5].kind, Call::Kind::kEllipse);
    EXPECT_EQ(calls[5].box, (render::PixelBox{2, 28, 11, 37}));
    // Symbol 4 at (19, 19) with the half size of "Std.", 10 pixels.
    EXPECT_EQ(calls[6].kind, Call::Kind::kRectangle);
    EXPECT_EQ(calls[6].box, (render::PixelBox{9, 9, 29, 29}));
  }
}

TEST(MarkBoxPictureTest, PlanarInputShowsNoVector) {
  Mark mark = render::DefaultMark();
  mark.symbol = 3;
  mark.vector = true;
  render::RecordingCanvas canvas;
  DrawMarkBox(mark, core::ItemType::kPlanar, render::kWhite, canvas);
  // With Planar input the vector flag is ignored, and symbol 3 is drawn as an ellipse.
  ASSERT_EQ(canvas.calls().size(), 2u);  // background and symbol
  EXPECT_EQ(canvas.calls()[1].kind, render::CanvasCall::Kind::kEllipse);
}

// --- In a project window
// -------------------------------------------------------

class MarkCommandsTest : public AppTest {
 protected:
  // settings_ is declared before child_, so it is built first and outlives the window that holds
  // its address.
  MarkCommandsTest() : child_({&settings_, &prompter_, nullptr, UndoDir()}) {
    table_ = child_.findChild<QTableView*>(QStringLiteral("TextDataView"));
  }

  void Add(const char* azimut, const char* dip, bool planar = false) {
    // Picks the item type by clicking the radio button whose caption matches; the edits then take
    // the angles, and AddData appends one table row.
    for (QRadioButton* button : child_.findChildren<QRadioButton*>()) {
      if (button->text() ==
          (planar ? QStringLiteral("&Planar") : QStringLiteral("&Linear"))) {
        button->click();
      }
    }
    child_.findChild<QLineEdit*>(QStringLiteral("Azimut"))
        ->setText(QString::fromLatin1(azimut));
    child_.findChild<QLineEdit*>(QStringLiteral("Dip"))
        ->setText(QString::fromLatin1(dip));
    ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("AddData")));
  }

  // Runs `open` while the shared mark dialog is answered by `answer`.
  void WithDialog(const std::function<void(TMarkDialog&)>& answer,
                  const std::function<void()>& open) {
    bool answered = false;
    // answered stays false if the dialog's event loop never ran while open() was blocking, so a
    // command that opens no dialog fails the final check.
    QTimer::singleShot(0, &child_, [&] {
      TMarkDialog& dialog = TMarkDialog::Shared(&child_);
      ASSERT_TRUE(dialog.isVisible());
      answered = true;
      answer(dialog);
    });
    open();
    EXPECT_TRUE(answered);
  }

  static void Click(TMarkDialog& dialog, const char* name) {
    dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
  }

  void ClickMarkBox() {
    auto* box = child_.findChild<MarkPreview*>(QStringLiteral("MarkBox"));
    ASSERT_NE(box, nullptr);
    const QPointF centre(20, 20);
    // The press should show the box sunken and the release should show it raised again; the dialog
    // opens from this press-and-release pair.
    QMouseEvent press(QEvent::MouseButtonPress, centre,
                      box->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_EQ(box->frameShadow(), QFrame::Sunken);
    QMouseEvent release(QEvent::MouseButtonRelease, centre,
                        box->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    EXPECT_EQ(box->frameShadow(), QFrame::Raised);
  }

  std::string Cell(int row, int column) const {
    return std::string(child_.project().table.Cell(row, column));
  }
  std::string RecordMark(int row) const {
    const std::string record = Cell(row, document::Table::kRecordColumn);
    const std::size_t at = record.find("M=");
    if (at == std::string::npos) return {};
    // Returns the text after "M=" up to a tab, line break, semicolon or the end. For example, "X
    // M=ABC;Y" yields "ABC". A record without "M=" yields an empty string.
    return record.substr(at + 2, record.find_first_of("\t\r\n;", at) - at - 2);
  }

  document::Settings settings_;
  TVNTChild child_;
  QTableView* table_ = nullptr;
};

TEST_F(MarkCommandsTest, MarkBoxOpensTheDialogOnTheCurrentMark) {
  Mark before = child_.project().current_mark;
  WithDialog(
      [&](TMarkDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mark   (Linear)"));
        EXPECT_EQ(dialog.working_mark(), before);
        Click(dialog, "Mark6");
        Click(dialog, "CancelBtn");
      },
      [&] { ClickMarkBox(); });
  // Cancel leaves the project's current mark as it was, even though symbol 6 was clicked in the
  // dialog.
  EXPECT_EQ(child_.project().current_mark, before);

  WithDialog(
      [&](TMarkDialog& dialog) {
        Click(dialog, "Mark6");
        Click(dialog, "OKBtn");
      },
      [&] { ClickMarkBox(); });
  EXPECT_EQ(child_.project().current_mark.symbol, 6);
  auto* box = child_.findChild<MarkPreview*>(QStringLiteral("MarkBox"));
  EXPECT_EQ(box->mark().symbol, 6);
  // New items take the new mark.
  Add("10", "20");
  // The mark column shows the symbol followed by a colon.
  EXPECT_EQ(Cell(1, document::Table::kMarkColumn), "6:");
}

TEST_F(MarkCommandsTest, ModifyMarksChangesTheSelectedRowsAndUndoes) {
  Add("10", "20");
  Add("30", "40");
  Add("50", "60", /*planar=*/true);
  // The command stays disabled until at least one row is selected.
  EXPECT_FALSE(child_.StateOf(QStringLiteral("ModMarkSel")).enabled);
  QItemSelectionModel* selection = table_->selectionModel();
  // View rows 0 and 2 are selected; they are table rows 1 and 3, because the table's cell rows
  // start at 1.
  selection->select(table_->model()->index(0, 0),
                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection->select(table_->model()->index(2, 0),
                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ASSERT_EQ(child_.project().SelectedCount(), 2);
  ASSERT_TRUE(child_.StateOf(QStringLiteral("ModMarkSel")).enabled);
  const std::string untouched = RecordMark(2);

  // Cancel changes nothing and takes no snapshot.
  const QString undo_before = child_.UndoCaption();
  WithDialog([](TMarkDialog& dialog) { Click(dialog, "CancelBtn"); },
             [&] { child_.ExecuteCommand(QStringLiteral("ModMarkSel")); });
  // A cancelled dialog takes no undo snapshot, so the undo caption keeps its earlier text.
  EXPECT_EQ(child_.UndoCaption(), undo_before);
  EXPECT_EQ(Cell(1, document::Table::kMarkColumn), "1:");

  WithDialog(
      [](TMarkDialog& dialog) {
        Click(dialog, "Mark5");
        dialog.findChild<QListWidget*>()
            ->item(TMarkDialog::kVectorRow)
            ->setCheckState(Qt::Checked);
        Click(dialog, "OKBtn");
      },
      [&] { child_.ExecuteCommand(QStringLiteral("ModMarkSel")); });

  Mark linear = render::DefaultMark();
  linear.symbol = 5;
  linear.vector = true;
  Mark planar = linear;
  // The planar row keeps its own item type, so the same edit gives it a different record from the
  // linear row.
  planar.item_type = 1;
  planar.vector = false;  // a plane carries no vector
  EXPECT_EQ(Cell(1, document::Table::kMarkColumn), "5:");
  EXPECT_EQ(Cell(3, document::Table::kMarkColumn), "5:");
  EXPECT_EQ(Cell(2, document::Table::kMarkColumn), "1:");
  EXPECT_EQ(RecordMark(1), render::MarkToText(linear));
  EXPECT_EQ(RecordMark(3), render::MarkToText(planar));
  EXPECT_EQ(RecordMark(2), untouched);
  // The edited mark also becomes the current mark for new items.
  EXPECT_EQ(child_.project().current_mark.symbol, 5);
  EXPECT_TRUE(child_.project().modified);
  EXPECT_EQ(child_.UndoCaption(), QStringLiteral("&UnDo (Modify marks)"));

  // A single undo reverts both changed rows, because the modification was stored as one step.
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("UnDo1")));
  EXPECT_EQ(Cell(1, document::Table::kMarkColumn), "1:");
  EXPECT_EQ(Cell(3, document::Table::kMarkColumn), "1:");
}

}  // namespace
}  // namespace vornet::app

/*
 * Tests the dialog that picks one extra table column as weights or as contour data and reports
 * which of its cells are unusable. The fixture adds three extra columns and five rows of mixed
 * text. Each test calls Prepare with a table and a mode, selects a list row and reads the Memo
 * lines and the OK button, and after accept or reject it reads value_column, table_changed and the
 * cells. The tests expect a decimal comma to be rewritten to a point as soon as a column is
 * selected, the rewrite to be kept on accept and undone on reject.
 */
#include "app/cont_weight_data_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/qstring_printer.h"

namespace vornet::app {
namespace {

using density::ColumnDialogMode;
using document::Table;

// Extra columns are numbered from kFirstExtraColumn in the order they are added, which gives the
// three offsets below.
constexpr int kWeight = Table::kFirstExtraColumn;  // column 7
constexpr int kPorosity = kWeight + 1;
constexpr int kDepth = kWeight + 2;

class ColumnDialogTest : public ::testing::Test {
 protected:
  ColumnDialogTest() {
    table_.AddExtraColumn({"Weight", "", true, 60});
    table_.AddExtraColumn({"Porosity", "", true, 60});
    table_.AddExtraColumn({"Depth", "", true, 60});
    // Weights with a non-number, a zero and a negative value; porosities
    // that are all positive numbers, one with a decimal comma; depths that
    // are numbers but not all above 0.
    const char* const rows[][3] = {{"1,5", "0,25", "-3"},
                                   {"abc", "2", "0"},
                                   {"0", "1e-3", "4,5"},
                                   {"-2", " 7 ", "12"},
                                   {"3", "8", "2.5"}};
    for (const auto& cells : rows) {
      // AppendRow returns the new row's number, and that number is used to address its cells.
      const int row = table_.AppendRow();
      for (int k = 0; k < 3; ++k) table_.SetCell(row, kWeight + k, cells[k]);
    }
  }

  QListWidget* List() {
    return dialog_.findChild<QListWidget*>(QStringLiteral("DataColumn"));
  }
  QStringList Memo() {
    return dialog_.findChild<QPlainTextEdit*>(QStringLiteral("Memo"))
        ->toPlainText()
        .split(QLatin1Char('\n'));
  }
  bool OkEnabled() {
    return dialog_.findChild<QPushButton*>(QStringLiteral("OKBtn"))
        ->isEnabled();
  }
  // Reads one column from row 1 to row_count, matching the table's 1-based rows.
  std::vector<std::string> Cells(int column) const {
    std::vector<std::string> cells;
    for (int row = 1; row <= table_.row_count(); ++row) {
      cells.emplace_back(table_.Cell(row, column));
    }
    return cells;
  }

  // Declared first so the QApplication exists before dialog_, a widget, is constructed.
  QApplication& app_ = TestApplication();
  Table table_;
  TContWeightDataDLG dialog_;
};

TEST_F(ColumnDialogTest, ShowsTheExtraColumnsWithNothingSelected) {
  // Before any Prepare the dialog reports column 0, meaning no column.
  EXPECT_EQ(dialog_.value_column(), 0);
  for (const auto& [mode, caption] :
       {std::pair{ColumnDialogMode::kWeighted, "Weighted density"},
        std::pair{ColumnDialogMode::kContourData, "Contour data"}}) {
    // Each Prepare sets the caption for its mode and lists the extra columns with none current, so
    // OK stays off until one is picked.
    dialog_.Prepare(table_, mode);
    EXPECT_EQ(dialog_.windowTitle(), QString::fromLatin1(caption));
    ASSERT_EQ(List()->count(), 3);
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Weight"));
    EXPECT_EQ(List()->item(2)->text(), QStringLiteral("Depth"));
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_EQ(Memo(), QStringList{QStringLiteral("No column selected.")});
    EXPECT_FALSE(OkEnabled());
  }
  const QLabel* label = dialog_.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Data column:"));
}

TEST_F(ColumnDialogTest, MemoListsTheCellsThatCannotBeUsed) {
  struct Case {
    ColumnDialogMode mode;
    int list_row;
    bool ok;
    std::vector<const char*> memo;
  };
  // Weighted density refuses text that is no number and values <= 0, while contour data refuses
  // only text that is no number. "1,5", "1e-3" and " 7 " all count as numbers.
  const Case cases[] = {
      {ColumnDialogMode::kWeighted,
       0,
       false,
       {"Column Weight selected.", "Row 2: \"abc\" is not a valid FP number!",
        "Row 3: \"0\" value <= 0!", "Row 4: \"-2\" value <= 0!"}},
      {ColumnDialogMode::kContourData,
       0,
       false,
       {"Column Weight selected.", "Row 2: \"abc\" is not a valid FP number!"}},
      {ColumnDialogMode::kWeighted,
       2,
       false,
       {"Column Depth selected.", "Row 1: \"-3\" value <= 0!",
        "Row 2: \"0\" value <= 0!"}},
      // Contour data takes zero and negative numbers.
      {ColumnDialogMode::kContourData,
       2,
       true,
       {"Column Depth selected.", "", "All elements are FP numbers."}},
      {ColumnDialogMode::kWeighted,
       1,
       true,
       {"Column Porosity selected.", "", "All elements are FP numbers.",
        "All values > 0."}},
  };
  for (const Case& c : cases) {
    dialog_.Prepare(table_, c.mode);
    List()->setCurrentRow(c.list_row);
    QStringList expected;
    for (const char* line : c.memo) expected << QString::fromLatin1(line);
    EXPECT_EQ(Memo(), expected) << "list row " << c.list_row;
    EXPECT_EQ(OkEnabled(), c.ok) << "list row " << c.list_row;
    // Rejecting between cases undoes the comma rewrites before the next Prepare.
    dialog_.reject();
  }
}

TEST_F(ColumnDialogTest, OkReportsTheColumnAndKeepsTheRewrittenCells) {
  dialog_.Prepare(table_, ColumnDialogMode::kWeighted);
  dialog_.show();
  // Selecting the weights leaves OK disabled, so the accept is refused.
  List()->setCurrentRow(0);  // weights: not confirmable
  dialog_.accept();
  EXPECT_TRUE(dialog_.isVisible());  // refused while OK is disabled
  List()->setCurrentRow(1);
  EXPECT_TRUE(OkEnabled());
  dialog_.accept();
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_EQ(dialog_.value_column(), kPorosity);
  EXPECT_TRUE(dialog_.table_changed());
  // Only "0,25" changed; "1e-3" and " 7 " keep their text.
  EXPECT_EQ(Cells(kPorosity),
            (std::vector<std::string>{"0.25", "2", "1e-3", " 7 ", "8"}));
  // The column that failed keeps its text.
  EXPECT_EQ(Cells(kWeight)[0], "1,5");
}

TEST_F(ColumnDialogTest, CancelChangesNothing) {
  dialog_.Prepare(table_, ColumnDialogMode::kContourData);
  List()->setCurrentRow(2);
  dialog_.accept();
  ASSERT_EQ(dialog_.value_column(), kDepth);
  const std::vector<std::string> depths = Cells(kDepth);
  // Accepting the depths keeps "4,5" rewritten as "4.5".
  EXPECT_EQ(depths[2], "4.5");

  dialog_.Prepare(table_, ColumnDialogMode::kWeighted);
  // A fresh Prepare starts with no change recorded.
  EXPECT_FALSE(dialog_.table_changed());
  List()->setCurrentRow(1);  // rewrites "0,25"
  EXPECT_EQ(Cells(kPorosity)[0], "0.25");
  dialog_.reject();
  // Reject keeps the column from the last accepted run, restores the porosity text and leaves the
  // earlier depth rewrite in place.
  EXPECT_EQ(dialog_.value_column(), kDepth);
  EXPECT_EQ(Cells(kPorosity)[0], "0,25");
  EXPECT_EQ(Cells(kDepth), depths);
}

TEST_F(ColumnDialogTest, TableWithoutExtraColumnsOffersNothing) {
  Table plain;
  plain.AppendRow();
  // A table without extra columns gives an empty list, so nothing can be confirmed.
  dialog_.Prepare(plain, ColumnDialogMode::kWeighted);
  EXPECT_EQ(List()->count(), 0);
  EXPECT_FALSE(OkEnabled());
  dialog_.reject();
  EXPECT_EQ(dialog_.value_column(), 0);
}

}  // namespace
}  // namespace vornet::app

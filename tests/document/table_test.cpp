#include "document/table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vornet::document {
namespace {

// Texts of one column, top to bottom.
std::vector<std::string> ColumnTexts(const Table& table, int column) {
  std::vector<std::string> texts;
  for (int row = 1; row <= table.row_count(); ++row) {
    texts.emplace_back(table.Cell(row, column));
  }
  return texts;
}

// A table whose comment column names each row in insertion order.
Table TableWithComments(const std::vector<std::string>& comments) {
  Table table;
  for (const std::string& comment : comments) {
    table.SetCell(table.AppendRow(), Table::kCommentColumn, comment);
  }
  return table;
}

TEST(Table, NewTableHasTheSixShownColumns) {
  Table table;
  EXPECT_EQ(table.column_count(), 6);
  EXPECT_EQ(table.row_count(), 0);
  EXPECT_EQ(table.sort_column(), -1);
  const std::vector<std::string> headers = {
      "", "No:", "Azimut:", "Dip/Plunge:", "Type:", "Mark:", "Comment:"};
  for (int column = 0; column <= 6; ++column) {
    EXPECT_EQ(table.Header(column), headers[static_cast<size_t>(column)]);
  }
  EXPECT_EQ(table.ColumnWidths(), (std::vector<int>{59, 62, 65, 69, 73, 195}));

  table.set_header_notation(core::Notation::kPoleDistance);
  EXPECT_EQ(table.Header(2), "Phi:");
  EXPECT_EQ(table.Header(3), "Rho:");
  table.set_header_notation(core::Notation::kStrikeDip);
  EXPECT_EQ(table.Header(2), "Azimut:");
  EXPECT_EQ(table.Header(3), "Dip/Plunge:");
}

TEST(Table, CellsKeepTheirLimitsAndColumnOneStoresNothing) {
  Table table;
  const int row = table.AppendRow();
  EXPECT_EQ(row, 1);
  table.SetCell(row, Table::kNumberColumn, "1:");
  EXPECT_EQ(table.Cell(row, Table::kNumberColumn), "");
  table.SetCell(row, Table::kCommentColumn, std::string(300, 'c'));
  EXPECT_EQ(table.Cell(row, Table::kCommentColumn), std::string(255, 'c'));

  // Out-of-range numbers read empty and write nothing.
  table.SetCell(2, 2, "x");
  table.SetCell(row, 7, "x");
  EXPECT_EQ(table.Cell(0, 2), "");
  EXPECT_EQ(table.Cell(row, 7), "");
  EXPECT_EQ(table.Cell(row, -1), "");
  EXPECT_EQ(table.RowCells(row).size(), 7u);
}

TEST(Table, InsertAndDeleteRenumberRows) {
  Table table = TableWithComments({"a", "b", "c"});
  EXPECT_EQ(table.InsertRow(2), 2);
  table.SetCell(2, Table::kCommentColumn, "new");
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"a", "new", "b", "c"}));
  EXPECT_EQ(table.InsertRow(5), 5);  // R + 1 appends
  EXPECT_EQ(table.InsertRow(7), 0);
  EXPECT_EQ(table.InsertRow(0), 0);
  EXPECT_TRUE(table.DeleteRow(5));
  EXPECT_TRUE(table.DeleteRow(1));
  EXPECT_FALSE(table.DeleteRow(4));
  EXPECT_EQ(ColumnTexts(table, 6), (std::vector<std::string>{"new", "b", "c"}));
}

TEST(Table, SelectionFlags) {
  Table table = TableWithComments({"a", "b", "c", "d"});
  EXPECT_EQ(table.FirstSelectedRow(), 0);
  table.SetSelected(3, true);
  table.SetSelected(2, true);
  EXPECT_EQ(table.FirstSelectedRow(), 2);
  EXPECT_EQ(table.SelectedCount(), 2);
  table.InvertSelection();
  EXPECT_TRUE(table.IsSelected(1));
  EXPECT_FALSE(table.IsSelected(2));
  EXPECT_EQ(table.DeleteSelectedRows(), 2);  // rows a and d
  EXPECT_EQ(ColumnTexts(table, 6), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(table.SelectedCount(), 0);
  table.SelectAll();
  EXPECT_EQ(table.SelectedCount(), 2);
  table.ClearSelection();
  EXPECT_EQ(table.FirstSelectedRow(), 0);
  EXPECT_FALSE(table.IsSelected(9));
}

TEST(Table, SortIsStableInBothDirectionsAndUnsortRestores) {
  // Column 2 holds angle texts; column 6 tells the rows apart.
  Table table;
  const struct {
    const char* angle;
    const char* name;
  } rows[] = {{" 45.50", "r1"},
              {"123.46", "r2"},
              {"  5.00", "r3"},
              {" 45.50", "r4"},
              {"  5.00", "r5"}};
  for (const auto& r : rows) {
    const int row = table.AppendRow();
    table.SetCell(row, 2, r.angle);
    table.SetCell(row, 6, r.name);
  }
  table.Sort(2, false);
  EXPECT_EQ(table.sort_column(), 2);
  EXPECT_FALSE(table.sort_descending());
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"r3", "r5", "r1", "r4", "r2"}));
  table.Sort(2, true);
  EXPECT_TRUE(table.sort_descending());
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"r2", "r1", "r4", "r3", "r5"}));
  table.Unsort();
  EXPECT_EQ(table.sort_column(), -1);
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5"}));
  table.Sort(9, false);  // no such column: nothing happens
  EXPECT_EQ(table.sort_column(), -1);
}

TEST(Table, SortFoldsLetterCase) {
  Table table = TableWithComments({"beta", "Alpha", "alpha", "Gamma"});
  table.Sort(6, false);
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"Alpha", "alpha", "beta", "Gamma"}));
}

TEST(Table, InsertedRowTakesItsPlaceInInsertionOrder) {
  // Unsorted: inserting and unsorting must not move anything.
  Table table = TableWithComments({"a", "b", "c"});
  table.SetCell(table.InsertRow(1), 6, "first");
  table.Unsort();
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"first", "a", "b", "c"}));

  // Sorted: the new row goes before the row it was inserted before, in
  // insertion order as well ("z" lands before "b").
  table = TableWithComments({"c", "a", "b"});
  table.Sort(6, false);  // a b c
  table.SetCell(table.InsertRow(2), 6, "z");
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"a", "z", "b", "c"}));
  table.SetCell(table.AppendRow(), 6, "last");
  table.Unsort();
  EXPECT_EQ(ColumnTexts(table, 6),
            (std::vector<std::string>{"c", "a", "z", "b", "last"}));
}

TEST(Table, ExtraColumnsAddMoveAndCut) {
  Table table = TableWithComments({"a", "b"});
  ExtraColumn size{"Size:", " ;large;small", false, 150};
  EXPECT_EQ(table.AddExtraColumn(size), 7);
  EXPECT_EQ(table.AddExtraColumn({"Locality:", "here", true, 120}), 8);
  EXPECT_EQ(table.column_count(), 8);
  EXPECT_EQ(table.Cell(1, 7), "");  // existing rows get empty cells
  EXPECT_EQ(table.Header(7), "Size:");
  EXPECT_EQ(table.column_width(8), 120);
  table.SetCell(1, 7, "large");
  table.SetCell(1, 8, "quarry");

  // Deleting the first moves the second, with width, flag and cells.
  EXPECT_TRUE(table.DeleteExtraColumn(7));
  EXPECT_EQ(table.column_count(), 7);
  EXPECT_EQ(table.extra_column(7),
            (ExtraColumn{"Locality:", "here", true, 120}));
  EXPECT_EQ(table.Cell(1, 7), "quarry");
  EXPECT_FALSE(table.DeleteExtraColumn(6));
  EXPECT_FALSE(table.DeleteExtraColumn(8));

  table.SetExtraColumn(
      7, {std::string(60, 'h'), std::string(90, 'v'), false, 100});
  EXPECT_EQ(table.Header(7), std::string(50, 'h'));
  EXPECT_EQ(table.extra_column(7).value_list, std::string(80, 'v'));

  table.SetColumnCount(9);
  EXPECT_EQ(table.column_count(), 9);
  EXPECT_EQ(table.column_width(9), kDefaultExtraColumnWidth);
  EXPECT_EQ(table.RowCells(2).size(), 10u);
  table.SetColumnCount(3);  // never below the six shown columns
  EXPECT_EQ(table.column_count(), 6);
  EXPECT_EQ(table.RowCells(1).size(), 7u);
}

TEST(Table, LayoutStretchesTheCommentColumn) {
  Table table;
  table.AddExtraColumn({"Size:", " ", false, 100});
  // 800 - 328 - 100 - 1 - 7 columns - 16 - 8 = 340
  const CommentColumnLayout layout = table.LayoutColumns(800, true);
  EXPECT_EQ(layout.width, 340);
  EXPECT_EQ(table.column_width(6), 340);
}

// A row's cells are packed into one block whose numbers grow past one
// byte at 128: texts around that length and rows of many columns must
// read back exactly, after every kind of write.
TEST(Table, CellsOfAnyLengthAndCountReadBack) {
  Table table;
  for (int i = 0; i < 200; ++i) table.AddExtraColumn({"h", "", true, 100});
  const int last = table.column_count();  // 206
  const int row = table.AppendRow();
  std::vector<std::string> expected(static_cast<std::size_t>(last) + 1);
  const std::size_t lengths[] = {0, 1, 6, 127, 128, 129, 255};
  for (int column = 0; column <= last; ++column) {
    if (column == Table::kNumberColumn) continue;
    const std::size_t length =
        lengths[static_cast<std::size_t>(column) % std::size(lengths)];
    std::string text(length, static_cast<char>('a' + column % 26));
    table.SetCell(row, column, text);
    expected[static_cast<std::size_t>(column)] = text;
  }
  EXPECT_EQ(table.RowCells(row), expected);
  for (int column = 0; column <= last; ++column) {
    EXPECT_EQ(table.Cell(row, column),
              expected[static_cast<std::size_t>(column)])
        << column;
  }
  std::vector<std::string_view> first(10);
  table.ReadCells(row, first);
  for (std::size_t column = 0; column < first.size(); ++column) {
    EXPECT_EQ(first[column], expected[column]) << column;
  }

  // Same length in place, another length, a cell of the row itself.
  table.SetCell(row, 2, std::string(6, 'Z'));
  expected[2] = std::string(6, 'Z');
  table.SetCell(row, 3, std::string(300, 'Y'));
  expected[3] = std::string(255, 'Y');
  table.SetCell(row, 8, table.Cell(row, 3));
  expected[8] = expected[3];
  table.SetCell(row, 3, table.Cell(row, 2));
  expected[3] = expected[2];
  EXPECT_EQ(table.RowCells(row), expected);

  // A copy holds its own cells.
  Table copy = table;
  copy.SetCell(row, 2, "copy");
  EXPECT_EQ(table.Cell(row, 2), expected[2]);
  EXPECT_EQ(copy.Cell(row, 2), "copy");

  // Columns removed move the later cells; columns cut off are gone when
  // the count grows again.
  ASSERT_TRUE(table.DeleteExtraColumn(7));
  expected.erase(expected.begin() + 7);
  EXPECT_EQ(table.RowCells(row), expected);
  table.SetColumnCount(8);
  table.SetColumnCount(20);
  expected.resize(21);
  for (std::size_t column = 9; column < expected.size(); ++column) {
    expected[column].clear();
  }
  EXPECT_EQ(table.RowCells(row), expected);
}

TEST(Table, RowsWrittenInOneStep) {
  Table table;
  table.AddExtraColumn({"Rock", "granite", false, 100});
  const std::string_view cells[] = {
      "N=C", "ignored", "  5.00", " 10.00",  "Linear",
      "1:",  "c",       "x",      "beyond C"};
  const int row = table.AppendRowWithCells(cells);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(table.RowCells(row),
            (std::vector<std::string>{"N=C", "", "  5.00", " 10.00", "Linear",
                                      "1:", "c", "x"}));
  const std::string_view later[] = {"new 1:", "T", "y", "z"};
  table.SetCells(row, Table::kNumberColumn, later);
  EXPECT_EQ(
      table.RowCells(row),
      (std::vector<std::string>{"N=C", "", "T", "y", "z", "1:", "c", "x"}));
  table.SetCells(row, Table::kFirstExtraColumn, later);
  EXPECT_EQ(table.Cell(row, 7), "new 1:");
  const std::string long_text(300, 'q');
  const std::string_view long_cells[] = {long_text};
  EXPECT_EQ(table.AppendRowWithCells(long_cells), 2);
  EXPECT_EQ(table.Cell(2, 0), std::string(255, 'q'));
  EXPECT_EQ(table.Cell(2, 6), "");
}

// Appended rows share large memory chunks. Their texts must read back
// through copies, moves, edits, deletions and column changes, and a table
// moved from must be usable again.
TEST(Table, AppendedRowsSurviveEveryChangeOfTheTable) {
  const auto row_texts = [](int i) {
    const auto comment_length = static_cast<std::size_t>(i % 40);
    return std::vector<std::string>{"N=C,M=" + std::to_string(i * 7),
                                    "",
                                    std::to_string(i),
                                    " 45.00",
                                    i % 2 == 0 ? "Linear" : "Planar",
                                    "1:",
                                    std::string(comment_length, 'c')};
  };
  const auto append = [](Table& table, const std::vector<std::string>& texts) {
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return table.AppendRowWithCells(views);
  };
  // More text than the first chunks hold.
  constexpr int kRows = 3000;
  Table table;
  table.AddExtraColumn({"Rock", "", true, 100});
  std::vector<std::vector<std::string>> expected;
  for (int i = 1; i <= kRows; ++i) {
    std::vector<std::string> texts = row_texts(i);
    EXPECT_EQ(append(table, texts), i);
    texts.emplace_back();  // the extra column
    expected.push_back(texts);
  }
  const auto check = [&expected](const Table& t, const char* step) {
    ASSERT_EQ(t.row_count(), static_cast<int>(expected.size())) << step;
    for (int row = 1; row <= t.row_count(); ++row) {
      ASSERT_EQ(t.RowCells(row), expected[static_cast<std::size_t>(row - 1)])
          << step << " row " << row;
    }
  };
  check(table, "appended");

  Table copy = table;
  Table moved = std::move(table);
  table = Table();  // a moved-from table is usable again
  EXPECT_EQ(append(table, row_texts(1)), 1);
  check(copy, "copy");
  check(moved, "moved");

  // Edits: the same length in place, another length, a cell of another
  // row; deletions at both ends and of selected rows.
  moved.SetCell(5, 3, "-45.00");
  expected[4][3] = "-45.00";
  moved.SetCell(6, 6, "a longer comment than before");
  expected[5][6] = "a longer comment than before";
  moved.SetCell(7, 7, moved.Cell(8, 0));
  expected[6][7] = expected[7][0];
  ASSERT_TRUE(moved.DeleteRow(1));
  expected.erase(expected.begin());
  ASSERT_TRUE(moved.DeleteRow(moved.row_count()));
  expected.pop_back();
  for (int row = 1; row <= moved.row_count(); row += 3) {
    moved.SetSelected(row, true);
  }
  std::vector<std::vector<std::string>> kept;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i % 3 != 0) kept.push_back(expected[i]);
  }
  expected = kept;
  EXPECT_EQ(moved.DeleteSelectedRows(), static_cast<int>(kRows - 2 + 2) / 3);
  check(moved, "edited");

  // Column changes repack every row.
  moved.SetColumnCount(Table::kFixedColumnCount);
  for (std::vector<std::string>& texts : expected) texts.pop_back();
  check(moved, "columns");

  // Assigning over a table that uses its chunks, and clearing.
  copy = moved;
  check(copy, "assigned");
  moved.ClearRows();
  EXPECT_EQ(moved.row_count(), 0);
  EXPECT_EQ(append(moved, row_texts(2)), 1);
  EXPECT_EQ(moved.RowCells(1), row_texts(2));
  while (copy.row_count() > 0) copy.DeleteRow(1);
  EXPECT_EQ(append(copy, row_texts(3)), 1);
  EXPECT_EQ(copy.RowCells(1), row_texts(3));
}

TEST(Table, RowsSharingTheirRepeatedCellsStayIndependent) {
  // Item rows repeat their record, type word and mark: two groups that
  // alternate, and now and then a group of its own, more of them than
  // the table shares.
  const auto row_texts = [](int i) {
    const bool odd = i % 2 == 1;
    std::string record =
        odd ? "N=C,M=1100000000000000000400" : "N=C,M=1000000000000000000400";
    if (i % 50 == 0) record += std::to_string(i);
    return std::vector<std::string>{
        record,
        "",
        std::to_string(i),
        " 45.00",
        odd ? "Planar" : "Linear",
        i % 100 == 0 ? "" : "1:",
        std::string(static_cast<std::size_t>(i % 7), 'c')};
  };
  const auto append = [](Table& table, const std::vector<std::string>& texts) {
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return table.AppendRowWithCells(views);
  };
  // Enough rows that deleting most leaves the pool mostly dead, which a
  // change of the columns then compacts.
  constexpr int kRows = 200000;
  Table table;
  std::vector<std::vector<std::string>> expected;
  for (int i = 1; i <= kRows; ++i) {
    const std::vector<std::string> texts = row_texts(i);
    ASSERT_EQ(append(table, texts), i);
    expected.push_back(texts);
  }
  const auto check = [&expected](const Table& t, const char* step) {
    ASSERT_EQ(t.row_count(), static_cast<int>(expected.size())) << step;
    for (int row = 1; row <= t.row_count(); ++row) {
      const std::vector<std::string>& want =
          expected[static_cast<std::size_t>(row - 1)];
      ASSERT_EQ(t.RowCells(row), want) << step << " row " << row;
      std::string_view cells[9];
      t.ReadCells(row, cells);
      for (std::size_t c = 0; c < 9; ++c) {
        ASSERT_EQ(cells[c], c < want.size() ? want[c] : "")
            << step << " row " << row << " column " << c;
        ASSERT_EQ(t.Cell(row, static_cast<int>(c)), cells[c]);
      }
    }
  };
  check(table, "appended");

  // Writes to the repeated cells of one row, of the same length (in place
  // for unshared cells) and of others, and emptying them, leave the other
  // rows of the group alone.
  table.SetCell(3, Table::kRecordColumn, "N=C,M=5100000000000000000400");
  expected[2][0] = "N=C,M=5100000000000000000400";
  table.SetCell(5, Table::kTypeColumn, "Linear");
  expected[4][4] = "Linear";
  table.SetCell(7, Table::kMarkColumn, "");
  expected[6][5] = "";
  table.SetCell(9, Table::kRecordColumn, "");
  expected[8][0] = "";
  table.SetCell(11, Table::kCommentColumn, "ccc");
  expected[10][6] = "ccc";
  table.SetCell(13, Table::kFirstAngleColumn, table.Cell(15, 0));
  expected[12][2] = expected[14][0];
  check(table, "edited");

  Table copy = table;
  check(copy, "copy");
  copy.Sort(Table::kRecordColumn, false);
  copy.Unsort();
  check(copy, "sorted and unsorted");

  // Delete nine rows in ten, then change the columns.
  for (int row = 1; row <= table.row_count(); ++row) {
    table.SetSelected(row, row % 10 != 1);
  }
  std::vector<std::vector<std::string>> kept;
  for (std::size_t i = 0; i < expected.size(); i += 10) {
    kept.push_back(expected[i]);
  }
  expected = kept;
  table.DeleteSelectedRows();
  check(table, "deleted");
  table.AddExtraColumn({"Rock", "", true, 100});
  table.SetCell(1, Table::kFirstExtraColumn, "granite");
  table.DeleteExtraColumn(Table::kFirstExtraColumn);
  check(table, "columns changed");
  for (int i = 1; i <= 4; ++i) {
    ASSERT_EQ(append(table, row_texts(i)),
              static_cast<int>(expected.size()) + 1);
    expected.push_back(row_texts(i));
  }
  check(table, "appended after");
}

}  // namespace
}  // namespace vornet::document

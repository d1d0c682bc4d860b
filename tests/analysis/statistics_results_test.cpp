/*
 * Checks how rows picked in the eigenvector and mean-vector result windows become item entries,
 * and how AddStatisticsResults appends them to the project table. Each test takes a fixture
 * project and sets add or circle flags on window rows. It turns those rows into entries with
 * EigenResultEntries or MeanVectorResultEntries and adds them. It then compares the new rows'
 * cells, the project's flags, notation and view, and the undo stack. Table rows are numbered from
 * 1, so the first added row follows the fixture's last one.
 */
#include "analysis/statistics_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/eigen_analysis.h"
#include "analysis/mean_vector.h"
#include "analysis/statistics_fixture.h"
#include "document/table.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

using document::Table;
using testing::ClusterOfFiveLines;
using testing::ProjectWith;

// Snapshots go to a directory of the test's own, removed at the end.
class StatisticsResults : public ::testing::Test {
 protected:
  // Only the path is set here; NewUndoStem makes the name differ per test, so snapshots of
  // separate tests do not share a directory.
  void SetUp() override {
    undo_directory_ = std::filesystem::temp_directory_path() /
                      ("vornet-statistics-" + document::NewUndoStem());
  }
  void TearDown() override {
    // The error_code overload of remove_all does not throw, so a directory that was never created
    // is no failure at teardown.
    std::error_code ignored;
    std::filesystem::remove_all(undo_directory_, ignored);
  }
  // Fixture projects are built with max_undo 0 and take no snapshots; a test calls this before the
  // command whose undo it checks, giving up to ten steps kept in the test's own directory.
  void EnableUndo(document::Project& project) {
    project.undo_directory = undo_directory_;
    project.max_undo = 10;
  }

  std::filesystem::path undo_directory_;
};

// Copies the cell into a std::string so a test can compare it and take substr of it.
std::string Cell(const document::Project& project, int row, int column) {
  return std::string(project.table.Cell(row, column));
}

TEST_F(StatisticsResults, EigenvectorsAddedInOneUndoStep) {
  document::Project project = ClusterOfFiveLines();
  EnableUndo(project);
  project.view = document::View::kDensityStereo;
  EigenWindow window = ShowEigenWindow(project, false);
  ASSERT_EQ(window.eigenvector_rows.size(), 6u);   // all items, linear items
  window.eigenvector_rows[0].add = true;           // E1: symbol 6
  window.eigenvector_rows[2].great_circle = true;  // E3: circle only
  // Of the six window rows only the two with add or great_circle set give an entry.
  const std::vector<document::ItemEntry> entries = EigenResultEntries(
      window.eigenvector_rows, project.notation, project.default_mark);
  ASSERT_EQ(entries.size(), 2u);

  const document::CommandResult result = AddStatisticsResults(project, entries);
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.changed);
  // Five fixture rows plus two entries give seven, so the new rows are 6 and 7.
  ASSERT_EQ(project.table.row_count(), 7);
  // The row texts (12.32 / 23.07) entered in Clar's notation.
  EXPECT_EQ(Cell(project, 6, Table::kRecordColumn),
            "N=C,M=6000000000000000000400");
  EXPECT_EQ(Cell(project, 6, Table::kFirstAngleColumn), " 12.32");
  EXPECT_EQ(Cell(project, 6, Table::kSecondAngleColumn), " 23.07");
  EXPECT_EQ(Cell(project, 6, Table::kTypeColumn), "Linear");
  EXPECT_EQ(Cell(project, 6, Table::kMarkColumn), "6:");
  EXPECT_EQ(Cell(project, 6, Table::kCommentColumn), "Eigenvector 1");
  EXPECT_EQ(Cell(project, 7, Table::kFirstAngleColumn), "257.30");
  // The row with only the great-circle flag gets symbol 0 and a comment prefix, while row 6
  // carries symbol 6.
  EXPECT_EQ(Cell(project, 7, Table::kMarkColumn), "0:");
  EXPECT_EQ(Cell(project, 7, Table::kCommentColumn),
            "//great circle// Eigenvector 3");
  EXPECT_TRUE(project.modified);
  // Adding results marks the density grid stale and switches the density view to the text view.
  EXPECT_TRUE(project.density_stale);
  EXPECT_FALSE(project.undo_suspended);
  EXPECT_EQ(project.view, document::View::kText);

  // Both rows go into one snapshot, so a single UndoLast takes the table back to the five fixture
  // rows.
  ASSERT_EQ(project.undo_table.size(), 1u);
  EXPECT_EQ(project.undo_table[0].label, "Mean vector...");
  ASSERT_TRUE(document::UndoLast(project).ok());
  EXPECT_EQ(project.table.row_count(), 5);
}

// The entries come out in Clar's notation though the project is in Strike/Dip;
// AddStatisticsResults enters them in Clar, gives the project its own notation back and keeps the
// plain stereo view.
TEST_F(StatisticsResults, StrikeDipResultsEnteredInClarThenNotationReturns) {
  document::Project project = ClusterOfFiveLines();
  EnableUndo(project);
  project.NotationExecute(core::Notation::kStrikeDip);
  project.view = document::View::kStereo;
  MeanVectorWindow window = ShowMeanVectorWindow(project, 95);
  window.rows[0].add = true;
  window.rows[0].add_cone = true;  // cone "4.8" (quoted): circle of 5
  const std::vector<document::ItemEntry> entries =
      MeanVectorResultEntries(window.rows, project.notation,
                              project.default_mark, window.confidence_header);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].notation, core::Notation::kClar);

  AddStatisticsResults(project, entries);
  EXPECT_EQ(project.notation, core::Notation::kStrikeDip);
  EXPECT_EQ(project.view, document::View::kStereo);
  ASSERT_EQ(project.table.row_count(), 6);
  EXPECT_EQ(Cell(project, 6, Table::kRecordColumn).substr(0, 6), "N=C,M=");
  EXPECT_EQ(Cell(project, 6, Table::kFirstAngleColumn), " 12.32");
  EXPECT_EQ(Cell(project, 6, Table::kSecondAngleColumn), " 23.08");
  // The circle size comes from the quoted cone cell: trunc(4.8) + 1 = 5.
  EXPECT_EQ(Cell(project, 6, Table::kCommentColumn),
            "//small circle(s) 5\xC2\xB0// Mean vector; 95% confidence: "
            "\"4.8\" \xC2\xB0 semi-apical angle");
}

// In pole-distance notation one eigenvector row gives two entries, the vector and its opposite, so
// three rows become five and the new rows are 4 and 5. The opposite adds 180 to the first value
// and takes the second from 180.
TEST_F(StatisticsResults, PoleDistanceEigenvectorAlsoAddsItsOpposite) {
  document::Project project = ProjectWith(core::Notation::kPoleDistance,
                                          {{10, 30}, {40, 35}, {20, 50}});
  EnableUndo(project);
  EigenvectorRow row{true, "All items", 2, "123.45", "67.89", false, ""};
  const std::vector<document::ItemEntry> entries =
      EigenResultEntries({&row, 1}, project.notation, project.default_mark);
  ASSERT_EQ(entries.size(), 2u);
  AddStatisticsResults(project, entries);
  ASSERT_EQ(project.table.row_count(), 5);
  EXPECT_EQ(Cell(project, 4, Table::kRecordColumn).substr(0, 4), "N=P,");
  EXPECT_EQ(Cell(project, 4, Table::kFirstAngleColumn), "123.45");
  EXPECT_EQ(Cell(project, 4, Table::kSecondAngleColumn), " 67.89");
  // (180 - rho, phi + 180) = (112.11, 303.45).
  EXPECT_EQ(Cell(project, 5, Table::kFirstAngleColumn), "303.45");
  EXPECT_EQ(Cell(project, 5, Table::kSecondAngleColumn), "112.11");
  EXPECT_EQ(Cell(project, 5, Table::kCommentColumn), "Eigenvector 2");
  EXPECT_EQ(project.notation, core::Notation::kPoleDistance);
}

// Add is off and add_cone is on, so the one entry carries only the cone: no symbol, and circles
// from the confidence cell.
TEST(MeanVectorResultEntries, ConeCircleOnlyFromANumberBelow90) {
  MeanVectorRow row{false,    "All items", 5,        "10.00", "20.00", "4.97",
                    "0.9941", "98.8",      "169.95", "12.3",  true};
  const render::Mark mark = render::DefaultMark();
  std::vector<document::ItemEntry> entries = MeanVectorResultEntries(
      {&row, 1}, core::Notation::kClar, mark, "95% confidence:");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].mark.symbol, 0);  // the first box is unchecked
  EXPECT_TRUE(entries[0].mark.circles);
  EXPECT_TRUE(entries[0].mark.circle_set[13]);  // trunc(12.3) + 1
  EXPECT_EQ(entries[0].comment,
            "Mean vector; 95% confidence: 12.3 \xC2\xB0 semi-apical angle");

  // "***", "-" (not recalculated) and 90 or more: no circle.
  for (const char* cell : {"***", "\"***\"", "-", "90.0"}) {
    row.confidence = cell;
    entries = MeanVectorResultEntries({&row, 1}, core::Notation::kClar, mark,
                                      "95% confidence:");
    ASSERT_EQ(entries.size(), 1u) << cell;
    EXPECT_FALSE(entries[0].mark.circles) << cell;
    EXPECT_EQ(entries[0].comment, "Mean vector") << cell;
  }
  // With both add and add_cone off, the row gives no entry at all.
  row.add_cone = false;
  EXPECT_TRUE(MeanVectorResultEntries({&row, 1}, core::Notation::kClar, mark,
                                      "95% confidence:")
                  .empty());
}

}  // namespace
}  // namespace vornet::analysis

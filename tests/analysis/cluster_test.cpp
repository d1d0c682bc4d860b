#include "analysis/cluster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/statistics_fixture.h"
#include "document/table.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

using document::Table;
using testing::ProjectWith;

// Two groups of lines, alternating in the table: A near 30/40, B near
// 200/10. As axes every item enters as v and -v, so the first four
// points (A1, -A1, B1, -B1) seed four clusters: A, -A, B, -B. Hand values
// of the mean axes: A 30.917281 / 39.703629, B 199.979453 / 10.024912
// (4 significant digits: 200.0).
document::Project TwoGroupsOfLines() {
  return ProjectWith(
      core::Notation::kClar,
      {{30, 40}, {200, 10}, {35, 42}, {205, 12}, {28, 37}, {195, 8}});
}

std::string Cell(const document::Project& project, int row, int column) {
  return std::string(project.table.Cell(row, column));
}

TEST(AnalyseClusters, BipolarTwinsMergeIntoRowsNumberedFromOne) {
  const ClusterAnalysis analysis =
      AnalyseClusters(TwoGroupsOfLines(), ItemGroup::kAll, 2);
  EXPECT_TRUE(analysis.messages.empty());
  EXPECT_TRUE(analysis.list_enabled);
  EXPECT_EQ(analysis.k, 4);
  EXPECT_EQ(analysis.points.size(), 12u);
  const std::vector<ClusterRow> rows = {
      {1, 1, false, "All items", 3, "30.92", "39.70", false, 1},
      {2, 2, false, "All items", 3, "200.00", "10.02", false, 2},
  };
  EXPECT_EQ(analysis.rows, rows);
  // Each item's two points share their cluster after the merge.
  EXPECT_EQ(analysis.classes,
            (std::vector<int>{1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2}));
  EXPECT_EQ(analysis.point_rows,
            (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
}

TEST(AnalyseClusters, HorizontalAndVerticalTwinsStaySeparate) {
  // The axes of v and -v of a horizontal line print 180 degrees apart
  // (90.00 and 270.00); so do those of a vertical line, whose azimuth is
  // that of its rounding residue. Four rows remain.
  const document::Project project =
      ProjectWith(core::Notation::kClar, {{90, 0}, {0, 90}});
  const ClusterAnalysis analysis = AnalyseClusters(project, ItemGroup::kAll, 2);
  ASSERT_EQ(analysis.rows.size(), 4u);
  std::vector<std::string> texts;
  for (const ClusterRow& row : analysis.rows) {
    texts.push_back(std::to_string(row.number) + " " + row.first + " " +
                    row.second);
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"1 90.00 0.00", "2 270.00 0.00",
                                      "3 0.00 90.00", "4 180.00 90.00"}));
}

TEST(AnalyseClusters, CountDropsToThePointsAndNothingWithoutEnough) {
  // Three directed vectors, five clusters asked: three, one per point.
  const document::Project polar = ProjectWith(
      core::Notation::kPoleDistance, {{10, 30}, {100, 60}, {250, 120}});
  ClusterAnalysis analysis = AnalyseClusters(polar, ItemGroup::kAll, 5);
  EXPECT_EQ(analysis.position, 3);
  ASSERT_EQ(analysis.rows.size(), 3u);
  EXPECT_EQ(analysis.rows[1], (ClusterRow{2, 2, false, "All items", 1, "100.00",
                                          "60.00", false, 2}));
  EXPECT_EQ(analysis.rows[2].first, "250.00");
  EXPECT_EQ(analysis.rows[2].second, "120.00");

  // No group chosen, or too few points (one axis: 2 points, 4 clusters):
  // the list stays disabled and empty.
  analysis = AnalyseClusters(polar, std::nullopt, 2);
  EXPECT_FALSE(analysis.list_enabled);
  EXPECT_TRUE(analysis.rows.empty());
  analysis = AnalyseClusters(ProjectWith(core::Notation::kClar, {{10, 20}}),
                             ItemGroup::kAll, 2);
  EXPECT_FALSE(analysis.list_enabled);
  EXPECT_EQ(analysis.k, 4);
  // An empty group.
  analysis = AnalyseClusters(polar, ItemGroup::kSelected, 2);
  EXPECT_FALSE(analysis.list_enabled);
}

TEST(ClusterSymbol, CyclesThroughNineSymbols) {
  const int cases[][2] = {{1, 1}, {9, 9}, {10, 1}, {18, 9}, {19, 1}, {27, 9}};
  for (const auto& c : cases) EXPECT_EQ(ClusterSymbol(c[0]), c[1]) << c[0];
  const render::Mark preview = ClusterMarkPreview(render::DefaultMark(), 12);
  EXPECT_EQ(preview.symbol, 3);
  EXPECT_EQ(preview.size, 2);
}

class ApplyClusters : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  std::filesystem::path directory_ =
      std::filesystem::temp_directory_path() /
      ("vornet-cluster-" + document::NewUndoStem());
};

TEST_F(ApplyClusters, AddsCentresAndRemarksItemsInOneUndoStep) {
  document::Project project = TwoGroupsOfLines();
  project.undo_directory = directory_;
  project.max_undo = 10;
  project.NotationExecute(core::Notation::kStrikeDip);
  ClusterAnalysis analysis = AnalyseClusters(project, ItemGroup::kAll, 2);
  ASSERT_EQ(analysis.rows.size(), 2u);
  analysis.rows[0].add = true;
  analysis.rows[1].add = true;
  analysis.rows[1].modify_marks = true;

  const document::CommandResult result = ApplyClusterResults(project, analysis);
  EXPECT_TRUE(result.ok());
  ASSERT_EQ(project.table.row_count(), 8);
  // Group B (rows 2, 4, 6) takes symbol 2; group A keeps its cross.
  for (int row : {2, 4, 6}) {
    EXPECT_EQ(Cell(project, row, Table::kRecordColumn),
              "N=C,M=2000000000000000000400");
    EXPECT_EQ(Cell(project, row, Table::kMarkColumn), "2:");
  }
  EXPECT_EQ(Cell(project, 1, Table::kMarkColumn), "1:");
  // Centres entered in Clar's notation with symbol 6.
  EXPECT_EQ(Cell(project, 7, Table::kRecordColumn),
            "N=C,M=6000000000000000000400");
  EXPECT_EQ(Cell(project, 7, Table::kFirstAngleColumn), " 30.92");
  EXPECT_EQ(Cell(project, 7, Table::kCommentColumn), "Cluster center 1");
  EXPECT_EQ(Cell(project, 8, Table::kFirstAngleColumn), "200.00");
  EXPECT_EQ(Cell(project, 8, Table::kSecondAngleColumn), " 10.02");
  EXPECT_EQ(Cell(project, 8, Table::kCommentColumn), "Cluster center 2");
  EXPECT_EQ(project.notation, core::Notation::kStrikeDip);
  EXPECT_TRUE(project.modified);
  EXPECT_FALSE(project.undo_suspended);

  ASSERT_EQ(project.undo_table.size(), 1u);
  EXPECT_EQ(project.undo_table[0].label, "Cluster analysis");
  ASSERT_TRUE(document::UndoLast(project).ok());
  EXPECT_EQ(project.table.row_count(), 6);
  EXPECT_EQ(Cell(project, 2, Table::kMarkColumn), "1:");
}

}  // namespace
}  // namespace vornet::analysis

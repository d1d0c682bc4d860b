/*
 * Tests the eigen analysis of orientation data. AnalyseEigen turns one group's unit vectors into
 * an eigen decomposition of the orientation matrix, the shape and strength parameters, a text
 * report, and eigenvector and eigenvalue rows. ShowEigenWindow runs it over each item group of a
 * project and collects corrupt rows and messages. Expected numbers come from hand calculations.
 * ComponentLines rebuilds the report's l, m and n lines from hand magnitudes because the
 * decomposition may return either sign of each eigenvector. Projects are built with ProjectWith,
 * and Vectors takes the all-items group from CollectGroups.
 */
#include "analysis/eigen_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/item_groups.h"
#include "analysis/statistics_fixture.h"
#include "core/spherical.h"
#include "document/table.h"

namespace vornet::analysis {
namespace {

using testing::ClusterOfFiveLines;
using testing::kLinear;
using testing::kPlanar;
using testing::ProjectWith;

constexpr double kTolerance = 1e-6;  // hand values carry 7 digits

// The hand calculation's eigenvector i, as (l, m, n) magnitudes written in
// Field(5, 3) and their signs. The decomposition may return either sign
// of a vector; the expected l, m and n lines follow the one it returned.
struct HandVector {
  // Used only for its direction: the dot product with the returned vector chooses the sign printed
  // before each magnitude text.
  core::Vec3 value;
  std::array<const char*, 3> magnitude_texts;
};

// Builds one report line per component (l, m, n). Each line holds that component of eigenvectors 1
// to 3, separated by tabs, and ends with a tab and the label. The result matches the report
// whichever sign each returned vector has.
std::vector<std::string> ComponentLines(const EigenAnalysis& analysis,
                                        const std::array<HandVector, 3>& hand) {
  std::vector<std::string> lines;
  const char* labels[] = {"l", "m", "n"};
  for (int c = 0; c < 3; ++c) {
    std::string line;
    for (int i = 0; i < 3; ++i) {
      const core::Vec3& got = analysis.decomposition.vectors[i];
      const core::Vec3& want = hand[i].value;
      const double dot =
          got.north * want.north + got.east * want.east + got.down * want.down;
      // Flips the hand component when the returned vector points the other way. For example, if
      // vector 1 came back as -hand, dot < 0, so l = 0.898862 becomes -0.898862 and the line
      // starts with "-0.899".
      const double component = (c == 0   ? want.north
                                : c == 1 ? want.east
                                         : want.down) *
                               (dot < 0 ? -1.0 : 1.0);
      if (i > 0) line += "\t";
      // A magnitude whose text is "0.000" is never given a minus, so a component that rounds to
      // zero prints unsigned.
      if (component < 0 && std::string(hand[i].magnitude_texts[c]) != "0.000") {
        line += "-";
      }
      line += hand[i].magnitude_texts[c];
    }
    lines.push_back(line + "\t" + labels[c]);
  }
  return lines;
}

// Takes a by value and appends b then c, so the computed component lines can be spliced between
// the fixed parts of an expected report.
std::vector<std::string> Concat(std::vector<std::string> a,
                                const std::vector<std::string>& b,
                                const std::vector<std::string>& c) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

std::vector<core::Vec3> Vectors(const document::Project& project) {
  return CollectGroups(project).of(ItemGroup::kAll).vectors;
}

// Hand calculation (direction cosines from trend and plunge, T summed,
// eigenvalues by the closed-form cubic): E = 4.941361457, 0.043248391,
// 0.015390152; K = ln(E1/E2) / ln(E2/E3) = 4.5860321, C = ln(E1/E3) =
// 5.7716683, E1/E3 = 321.07 (above the 99 % value 91.0 for n = 5).
TEST(AnalyseEigen, ClusterOfFiveLinesGivesWoodcockParametersAndReport) {
  const EigenAnalysis analysis =
      AnalyseEigen("All items", Vectors(ClusterOfFiveLines()), false);
  ASSERT_TRUE(analysis.decomposition.converged);
  EXPECT_NEAR(analysis.shape, 4.5860321, kTolerance);
  EXPECT_NEAR(analysis.strength, 5.7716683, kTolerance);
  // The ratio gets a looser bound: E1/E3 = 4.941361457 / 0.015390152 divides by a small
  // eigenvalue, so tiny errors in E3 grow in the quotient.
  EXPECT_NEAR(analysis.ratio, 321.0729467, 1e-4);
  const std::array<double, 3>& e = analysis.decomposition.values;
  // Each unit vector adds its squared length, 1, to the diagonal of T, so the trace, and with it
  // the eigenvalue sum, equals the item count.
  EXPECT_NEAR(e[0] + e[1] + e[2], 5.0, 1e-12);  // the trace is n

  const std::array<HandVector, 3> hand = {{
      {{0.898862, 0.196264, 0.391826}, {"0.899", "0.196", "0.392"}},
      {{-0.409468, 0.694726, 0.591348}, {"0.409", "0.695", "0.591"}},
      {{-0.156152, -0.691980, 0.704826}, {"0.156", "0.692", "0.705"}},
  }};
  // The orientation matrix prints in two decimals, eigenvalues in three, and eigenvector angles in
  // two. The confidence line follows from E1/E3 = 321.07 with n = 5.
  const std::vector<std::string> expected = Concat(
      {"Statistical analysis of All items:", "", "Orientation Matrix:", "",
       "4.00\t 0.86\t 1.73", "0.86\t 0.22\t 0.39", "1.73\t 0.39\t 0.78", "",
       "Eigenvalues/Eigenvector (l,m,n)", "",
       "E1:\tE2:\tE3:", "4.941\t0.043\t0.015\tEigenvalue"},
      ComponentLines(analysis, hand),
      {"",
       "Eigenvector:",
       "",
       "\tAzimut\tPlunge",
       "E1\t12.32\t23.07",
       "E2\t120.51\t36.25",
       "E3\t257.28\t44.82",
       "",
       "Eigenvalue ratios:",
       "",
       "shape parameter:",
       "K= 4.586",
       "",
       "strength parameter:",
       "C= 5.772",
       "",
       "Confidence level:",
       ">99%",
       "",
       "cluster distribution (K>1)",
       ""});
  EXPECT_EQ(analysis.report, expected);

  // Axes of the eigenvectors (sign-free): 12.317/23.068, 120.515/36.253,
  // 257.284/44.816, in Fixed(4, 2).
  const std::vector<EigenvectorRow> rows = {
      {false, "All items", 1, "12.32", "23.07", false, "mean direction"},
      {false, "All items", 2, "120.50", "36.25", false, ""},
      {false, "All items", 3, "257.30", "44.82", false, ""},
  };
  // Rounding to four significant digits explains the differences from the report: 120.515 gives
  // 120.5, printed "120.50", and 257.284 gives 257.3, printed "257.30". Only E1 carries the
  // comment "mean direction" when K > 1.
  EXPECT_EQ(analysis.eigenvector_rows, rows);
  // Eigenvalues here are divided by n. For example, 4.941361457 / 5 = 0.9883, 0.043248391 / 5 =
  // 0.0086 and 0.015390152 / 5 = 0.0031. K and C appear with four decimals.
  const EigenvalueRow values = {
      "All items", 5,      {"0.9883", "0.0086", "0.0031"}, "4.5860",
      "5.7717",    ">99%", "cluster distribution (K>1)"};
  ASSERT_TRUE(analysis.eigenvalue_row);
  EXPECT_EQ(*analysis.eigenvalue_row, values);
}

// All five items have azimuth 0, so their vectors have an east component
// of exactly 0: T has an all-zero east row, E3 is exactly 0 and its
// eigenvector is the east axis, which no rotation touches, (0, 1, 0).
// The ratios that divide by E3 cannot be formed and become 0; K = 0
// counts as a girdle. Hand values: E1 = 3.194330, E2 = 1.805670; the
// girdle's axes plunge 17.129 toward 0 and 72.871 toward 180.
TEST(AnalyseEigen, ZeroE3GivesZeroRatiosAndGirdle) {
  const document::Project project = ProjectWith(
      core::Notation::kClar,
      {{0, 10}, {0, 35}, {0, 60}, {0, 30, kPlanar}, {0, 75, kPlanar}});
  const EigenAnalysis analysis =
      AnalyseEigen("All items", Vectors(project), false);
  ASSERT_TRUE(analysis.decomposition.converged);
  // Compared exactly, not within a tolerance, because the all-zero east row leaves E3 untouched at
  // 0.0.
  EXPECT_EQ(analysis.decomposition.values[2], 0.0);
  EXPECT_EQ(analysis.shape, 0.0);
  EXPECT_EQ(analysis.strength, 0.0);
  EXPECT_EQ(analysis.ratio, 0.0);

  // E3's hand vector is the east axis, so its l and n texts are "0.000". Its azimuth 90 and plunge
  // 0 appear in the eigenvector table below.
  const std::array<HandVector, 3> hand = {{
      {{0.955643, 0.0, 0.294527}, {"0.956", "0.000", "0.295"}},
      {{0.294527, 0.0, -0.955643}, {"0.295", "0.000", "0.956"}},
      {{0.0, 1.0, 0.0}, {"0.000", "1.000", "0.000"}},
  }};
  const std::vector<std::string> expected = Concat(
      {"Statistical analysis of All items:", "", "Orientation Matrix:", "",
       "3.07\t 0.00\t 0.39", "0.00\t 0.00\t 0.00", "0.39\t 0.00\t 1.93", "",
       "Eigenvalues/Eigenvector (l,m,n)", "",
       "E1:\tE2:\tE3:", "3.194\t1.806\t0.000\tEigenvalue"},
      ComponentLines(analysis, hand),
      {"",
       "Eigenvector:",
       "",
       "\tAzimut\tPlunge",
       "E1\t 0.00\t17.13",
       "E2\t180.00\t72.87",
       "E3\t90.00\t 0.00",
       "",
       "Eigenvalue ratios:",
       "",
       "shape parameter:",
       "K= 0.000",
       "",
       "strength parameter:",
       "C= 0.000",
       "",
       "Confidence level:",
       "<=90%",
       "",
       "girdle distribution (K<1)",
       ""});
  EXPECT_EQ(analysis.report, expected);
  ASSERT_EQ(analysis.eigenvector_rows.size(), 3u);
  // With K < 1 the comment moves to E3, which is named as the girdle's normal. E1 is left without
  // the "mean direction" comment.
  EXPECT_EQ(analysis.eigenvector_rows[2],
            (EigenvectorRow{false, "All items", 3, "90.00", "0.00", false,
                            "normal to girdle"}));
  EXPECT_EQ(analysis.eigenvector_rows[0].comment, "");
  // Normalised by n = 5: 3.194330 / 5 = 0.6389 and 1.805670 / 5 = 0.3611. The zero ratios print as
  // "0.0000" and classify at "<=90%".
  const EigenvalueRow values = {
      "All items", 5,       {"0.6389", "0.3611", "0.0000"}, "0.0000",
      "0.0000",    "<=90%", "girdle distribution (K<1)"};
  EXPECT_EQ(*analysis.eigenvalue_row, values);
}

// Four items still give K and the report's shape section. C and the confidence level become "***"
// in the row, and the strength section is left out of the report.
TEST(AnalyseEigen, BelowFiveItemsNoStrengthAndBelowTwoNothing) {
  // The first four lines of the cluster: K = 3.2121164 by hand.
  const document::Project four = ProjectWith(
      core::Notation::kClar, {{10, 20}, {20, 25}, {15, 30}, {5, 22}});
  const EigenAnalysis analysis =
      AnalyseEigen("All items", Vectors(four), false);
  ASSERT_TRUE(analysis.eigenvalue_row);
  EXPECT_EQ(analysis.eigenvalue_row->k, "3.2121");
  EXPECT_EQ(analysis.eigenvalue_row->c, "***");
  EXPECT_EQ(analysis.eigenvalue_row->confidence, "***");
  // The report's last five lines end at the distribution verdict, with no strength or confidence
  // lines between.
  EXPECT_EQ(std::vector<std::string>(analysis.report.end() - 5,
                                     analysis.report.end()),
            (std::vector<std::string>{"shape parameter:", "K= 3.212", "",
                                      "cluster distribution (K>1)", ""}));
  for (const std::string& line : analysis.report) {
    EXPECT_NE(line, "strength parameter:");
  }

  // A single item gives no report and no rows at all.
  const document::Project one = ProjectWith(core::Notation::kClar, {{10, 20}});
  const EigenAnalysis single = AnalyseEigen("All items", Vectors(one), false);
  EXPECT_TRUE(single.report.empty());
  EXPECT_TRUE(single.eigenvector_rows.empty());
  EXPECT_FALSE(single.eigenvalue_row);
}

// A matrix that cannot be decomposed (here: a NaN vector, which the table
// never yields) ends the group's report after the eigenvalue headers and
// adds no rows.
TEST(AnalyseEigen, FailedDecompositionEndsTheReport) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<core::Vec3> vectors = {{1, 0, 0}, {nan, 0, 0}};
  const EigenAnalysis analysis = AnalyseEigen("All items", vectors, false);
  EXPECT_FALSE(analysis.decomposition.converged);
  // Eleven lines: title, blank, matrix header, blank, three matrix rows, blank, eigenvalue header,
  // blank and the E1/E2/E3 header. The report stops there because the decomposition failed.
  ASSERT_EQ(analysis.report.size(), 11u);
  // NaN spreads through the sums. T[0][0] = 1 + NaN², and T[0][1] = 1·0 + NaN·0, so the whole
  // first row is NaN.
  EXPECT_EQ(analysis.report[4], "NAN\t  NAN\t  NAN");
  // The second row's first element is 0·1 + 0·NaN = NaN. Its other elements sum plain zeros.
  EXPECT_EQ(analysis.report[5], "NAN\t 0.00\t 0.00");
  EXPECT_EQ(analysis.report.back(), "E1:\tE2:\tE3:");
  EXPECT_TRUE(analysis.eigenvector_rows.empty());
  EXPECT_FALSE(analysis.eigenvalue_row);
}

TEST(ShowEigenWindow, AnalysesTheGroupsOfMoreThanOneItemInOrder) {
  // Items 1, 3 and 5 are linear and items 2 and 4 are planar. Only item 1 is selected.
  document::Project project =
      ProjectWith(core::Notation::kClar, {{10, 20, kLinear, true},
                                          {120, 40, kPlanar},
                                          {20, 25},
                                          {300, 70, kPlanar},
                                          {15, 30}});
  // A sixth row that DecodeItem refuses (a Clar dip above 90).
  const int bad = project.table.AppendRow();
  project.table.SetCell(bad, document::Table::kRecordColumn,
                        "N=C,M=1000000000000000000400");
  project.table.SetCell(bad, document::Table::kFirstAngleColumn, " 10.00");
  project.table.SetCell(bad, document::Table::kSecondAngleColumn, " 95.00");
  project.table.SetCell(bad, document::Table::kTypeColumn, "Linear");

  // Passing false instead, as in the pole-distance test below, suppresses the bipolar warning.
  const EigenWindow window = ShowEigenWindow(project, true);
  EXPECT_EQ(window.first_header, "Azimut:");
  EXPECT_EQ(window.second_header, "Plunge:");
  // One selected item: that group is skipped.
  EXPECT_EQ(window.group_names,
            (std::vector<std::string>{"All items", "All linear items",
                                      "All planar items"}));
  // Group sizes 5, 3 and 2 give three eigenvalue rows and 3 × 3 = 9 eigenvector rows.
  ASSERT_EQ(window.eigenvalue_rows.size(), 3u);
  EXPECT_EQ(window.eigenvalue_rows[0].n, 5);
  EXPECT_EQ(window.eigenvalue_rows[1].n, 3);
  EXPECT_EQ(window.eigenvalue_rows[2].n, 2);
  EXPECT_EQ(window.eigenvector_rows.size(), 9u);
  EXPECT_EQ(window.report.front(), "Statistical analysis of All items:");
  // The refused row is reported by row index alongside a single "Data corrupt!" message, while the
  // other groups are still analysed.
  EXPECT_EQ(window.corrupt_rows, std::vector<int>{bad});
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].status.message(), "Data corrupt!");
  // Each group's eigenvalues, divided by its item count, sum to 1 because the trace of T equals n.
  for (const EigenAnalysis& group : window.groups) {
    const std::array<double, 3>& e = group.decomposition.values;
    EXPECT_NEAR((e[0] + e[1] + e[2]) / group.n, 1.0, 1e-12);
  }
}

TEST(ShowEigenWindow, PoleDistanceNotationWarnsAndShowsPhiRho) {
  const document::Project project = ProjectWith(core::Notation::kPoleDistance,
                                                {{10, 30}, {40, 35}, {20, 50}});
  EigenWindow window = ShowEigenWindow(project, true);
  EXPECT_EQ(window.first_header, "Phi:");
  EXPECT_EQ(window.second_header, "Rho:");
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].status.message(),
            "The unipolar vectors will be analysed as bipolar vectors!");
  // Index 18 is the eigenvector table header: 12 fixed lines, 3 component lines, then a blank
  // line, "Eigenvector:" and a blank line. In this notation the header reads phi/rho.
  EXPECT_EQ(window.report[18], "\tphi\trho");
  // The rows give the eigenvector's own direction, not its lower end:
  // VectorToOrientation of the returned vector.
  const EigenAnalysis& group = window.groups.front();
  // The stored angles must equal the orientation of the returned vector itself, whichever sign the
  // decomposition chose.
  const core::Direction d =
      core::VectorToOrientation(group.decomposition.vectors[0]);
  EXPECT_NEAR(group.angles[0][0], d.phi, 1e-12);
  EXPECT_NEAR(group.angles[0][1], d.rho, 1e-12);

  window = ShowEigenWindow(project, false);
  EXPECT_TRUE(window.messages.empty());
}

}  // namespace
}  // namespace vornet::analysis

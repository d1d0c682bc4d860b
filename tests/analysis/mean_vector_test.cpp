#include "analysis/mean_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/item_groups.h"
#include "analysis/statistics_fixture.h"

namespace vornet::analysis {
namespace {

using testing::ClusterOfFiveLines;
using testing::kLinear;
using testing::kPlanar;
using testing::ProjectWith;

constexpr double kTolerance = 1e-6;  // hand values carry 7 digits or more

std::vector<core::Vec3> Vectors(const document::Project& project) {
  return CollectGroups(project).of(ItemGroup::kAll).vectors;
}

double Length(const core::Vec3& v) {
  return std::sqrt(v.north * v.north + v.east * v.east + v.down * v.down);
}

// Five directed vectors (phi, rho): hand calculation of the resultant
// from (cos phi sin rho, sin phi sin rho, -cos rho): |R| = 4.867888369,
// mean phi 17.134682, rho 34.736953; k = 1 / (1 - |R|/5) = 37.846781;
// cone arccos(1 + ln(0.05) / (|R| k)) = 10.346527 degrees (95 %),
// 12.837620 (99 %).
document::Project FiveDirectedVectors() {
  return ProjectWith(core::Notation::kPoleDistance,
                     {{10, 30}, {40, 35}, {20, 50}, {350, 40}, {30, 25}});
}

TEST(AnalyseMeanVector, PolarFisherStatisticsAgainstHandValues) {
  const std::vector<core::Vec3> vectors = Vectors(FiveDirectedVectors());
  MeanVectorAnalysis analysis =
      AnalyseMeanVector("All items", vectors, true, 95);
  EXPECT_EQ(analysis.resultant.passes, 1);
  EXPECT_NEAR(analysis.length, 4.867888369, kTolerance);
  EXPECT_NEAR(analysis.first, 17.134682, kTolerance);
  EXPECT_NEAR(analysis.second, 34.736953, kTolerance);
  ASSERT_TRUE(analysis.kappa && analysis.cone);
  EXPECT_NEAR(*analysis.kappa, 37.846781, 1e-5);
  EXPECT_NEAR(*analysis.cone, 10.346527, kTolerance);
  EXPECT_EQ(analysis.report,
            (std::vector<std::string>{
                "Mean vector of All items:", "",
                "n:\tPhi:\tRho:\tR:\tR/n:\tR%:\tk estimate:\t95% confidence:",
                "5\t17.13\t34.74\t4.87\t0.9736\t97.4\t37.85\t10.3", ""}));

  analysis = AnalyseMeanVector("All items", vectors, true, 99);
  EXPECT_NEAR(*analysis.cone, 12.837620, kTolerance);
  EXPECT_EQ(analysis.row.confidence, "12.8");
  EXPECT_EQ(analysis.report[2].substr(analysis.report[2].rfind('\t') + 1),
            "99% confidence:");
}

// The cluster's axes, summed with the sign choice: |R| = 4.970579546,
// axis 12.321609 / 23.076432, R% = 100 (2 |R| - n) / n = 98.823182,
// k = 169.949788, cone 4.826738 (hand values). Bipolar estimates are
// quoted.
TEST(AnalyseMeanVector, BipolarRowIsQuotedAndUsesTheAxis) {
  const MeanVectorAnalysis analysis =
      AnalyseMeanVector("All items", Vectors(ClusterOfFiveLines()), false, 95);
  EXPECT_NEAR(analysis.length, 4.970579546, kTolerance);
  EXPECT_NEAR(analysis.percent, 98.823182, kTolerance);
  EXPECT_EQ(analysis.row,
            (MeanVectorRow{false, "All items", 5, "12.32", "23.08", "4.97",
                           "0.9941", "98.8", "\"169.95\"", "\"4.8\"", false}));
  EXPECT_EQ(analysis.report[2],
            "n:\tAzimut:\tPlunge:\tR:\tR/n:\tR%:\tk estimate:\t"
            "95% confidence:");
  EXPECT_EQ(analysis.report[3],
            "5\t12.32\t23.08\t4.97\t0.9941\t98.8\t\"169.95\"\t\"4.8\"");
}

TEST(AnalyseMeanVector, DegenerateGroups) {
  // A line plunging 60 toward 270 and a plane dipping 30 toward 090,
  // whose upward normal is that line's opposite: the sign choice flips
  // the second vector, |R| = 2, R% = 100. k is unbounded: "***", and the
  // cone has closed to 0.
  MeanVectorAnalysis analysis = AnalyseMeanVector(
      "All items",
      Vectors(ProjectWith(core::Notation::kClar,
                          {{270, 60, kLinear}, {90, 30, kPlanar}})),
      false, 95);
  EXPECT_NEAR(analysis.length, 2.0, 1e-12);
  EXPECT_EQ(analysis.row.first, "270.00");
  EXPECT_EQ(analysis.row.second, "60.00");
  EXPECT_EQ(analysis.row.r_over_n, "1.0000");
  EXPECT_EQ(analysis.row.r_percent, "100.0");
  EXPECT_EQ(analysis.row.k, "\"***\"");
  EXPECT_EQ(analysis.row.confidence, "\"0.0\"");

  // Two opposite directed vectors cancel: R/n 0.0000, no estimates.
  analysis =
      AnalyseMeanVector("All items",
                        Vectors(ProjectWith(core::Notation::kPoleDistance,
                                            {{10, 30}, {190, 150}})),
                        true, 95);
  EXPECT_NEAR(analysis.length, 0.0, 1e-12);
  EXPECT_EQ(analysis.row.r, "0.00");
  EXPECT_EQ(analysis.row.r_over_n, "0.0000");
  EXPECT_EQ(analysis.row.r_percent, "0.0");
  EXPECT_EQ(analysis.row.k, "***");
  EXPECT_EQ(analysis.row.confidence, "***");
  EXPECT_FALSE(analysis.kappa);

  // One item: nothing.
  analysis = AnalyseMeanVector(
      "All items", Vectors(ProjectWith(core::Notation::kClar, {{10, 20}})),
      false, 95);
  EXPECT_TRUE(analysis.report.empty());
}

TEST(MeanResultant, SignChoiceAndPasses) {
  // Hand-worked in the horizontal plane: pass 1 keeps a, flips b and c
  // (S - v is longer), R = (2.2, -1.6); pass 2, seeded with R, makes the
  // same choices and gives R again, so it stops after 2 passes.
  const std::vector<core::Vec3> vectors = {
      {1.0, 0.0, 0.0}, {-0.6, 0.8, 0.0}, {-0.6, 0.8, 0.0}};
  MeanResultantResult result = MeanResultant(vectors, false);
  EXPECT_EQ(result.passes, 2);
  EXPECT_NEAR(result.resultant.north, 2.2, 1e-12);
  EXPECT_NEAR(result.resultant.east, -1.6, 1e-12);

  // Equally long S + v and S - v: S + v.
  const std::vector<core::Vec3> orthogonal = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}};
  result = MeanResultant(orthogonal, false);
  EXPECT_NEAR(result.resultant.east, 1.0, 1e-12);

  // Polar data: a plain sum in one pass.
  result = MeanResultant(vectors, true);
  EXPECT_EQ(result.passes, 1);
  EXPECT_NEAR(result.resultant.north, -0.2, 1e-12);
  EXPECT_NEAR(Length(result.resultant), std::hypot(0.2, 1.6), 1e-12);

  result = MeanResultant({}, false);
  EXPECT_EQ(result.passes, 1);
  EXPECT_EQ(result.resultant, core::Vec3{});
}

TEST(ShowMeanVectorWindow, CaptionGroupsAndConfidenceChange) {
  MeanVectorWindow window = ShowMeanVectorWindow(ClusterOfFiveLines(), 95);
  EXPECT_EQ(window.caption, "Mean vector (bipolar), mean vector length");
  EXPECT_EQ(window.first_header, "Azimut:");
  EXPECT_EQ(window.confidence_header, "95% confidence:");
  // All items and All linear items; no selection, no planes.
  ASSERT_EQ(window.rows.size(), 2u);
  EXPECT_EQ(window.rows[1].group, "All linear items");
  EXPECT_EQ(window.report.size(), 10u);
  EXPECT_FALSE(window.recalculate_enabled);

  ChangeConfidence(window, 90);
  EXPECT_EQ(window.confidence_header, "90% confidence:");
  EXPECT_EQ(window.rows[0].confidence, "-");
  EXPECT_TRUE(window.recalculate_enabled);

  window = ShowMeanVectorWindow(FiveDirectedVectors(), 90);
  EXPECT_EQ(window.caption, "Mean vector (polar), mean vector length");
  EXPECT_EQ(window.second_header, "Rho:");
  EXPECT_NEAR(*window.groups[0].cone, 9.068053, kTolerance);  // hand value
}

}  // namespace
}  // namespace vornet::analysis

/*
 * Tests the density-grid pipeline, from node geometry through grid values to the project-window
 * entry point. NodeAt turns a grid index into a chart azimuth and a radius in half widths, and
 * NodeDirection turns that into a direction for the projection and hemisphere. ComputeGrid and
 * ComputeRightDihedraGrid fill a square grid whose nodes at radius 1.1 or more are not computed,
 * and they report its minimum, maximum and uniform density. CollectDensityItems reads directions
 * and optional values from a project table. ComputeDensityGrid joins the steps, decides when to
 * recompute, and sets the window's grid and the project's stale flag on success, failure or
 * cancel.
 */
#include "density/density_computation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/direction.h"
#include "core/notation.h"
#include "core/projection.h"
#include "document/decode_item.h"
#include "document/options.h"
#include "document/project.h"
#include "document/table.h"
#include "render/chart.h"
#include "testing/printers.h"

namespace vornet::density {
namespace {

using core::Direction;
using core::Hemisphere;
using core::Projection;
using document::Project;
using document::Table;

// Tolerances for azimuths and centre distances in degrees, for grid values, and for pixel
// positions after the round trip through the chart.
constexpr double kTolDeg = 1e-9;
constexpr double kTolValue = 1e-12;
constexpr double kTolPixel = 1e-9;

// 2 atan(0.5) in degrees: the centre distance of a node at rn = 0.5 in
// the equal-angle projection, where cos(theta) = (1 - 0.25) / (1 + 0.25)
// = 0.6 exactly.
constexpr double kThetaHalfRadiusDeg = 53.13010235415598;

// Thread-safe record of what a computation reports; cancels when column
// position `cancel_at` starts (0: never).
class RecordingProgress : public DensityProgress {
 public:
  // ComputeGrid reports column positions from 1 upward, so the default of 0 never matches and
  // never cancels.
  explicit RecordingProgress(int cancel_at = 0) : cancel_at_(cancel_at) {}

  // One total is recorded per computation. RecomputeRule counts these entries to tell whether a
  // grid was computed at all.
  void SetProgressTotal(int total) override {
    const std::lock_guard<std::mutex> lock(mutex_);
    totals_.push_back(total);
  }
  // The flag is set in the same call that reports the matching position. The computation therefore
  // starts that column, and sees the cancel only at its next check.
  void SetProgressPosition(int position) override {
    const std::lock_guard<std::mutex> lock(mutex_);
    positions_.push_back(position);
    if (position == cancel_at_) cancelled_ = true;
  }
  // The lock is needed because worker threads may ask for the flag while another thread reports a
  // position.
  bool ProgressCancelled() const override {
    const std::lock_guard<std::mutex> lock(mutex_);
    return cancelled_;
  }

  // Returned by copy, and read by the tests only after the computation has returned.
  std::vector<int> totals() const { return totals_; }
  std::vector<int> positions() const { return positions_; }

 private:
  int cancel_at_;
  // Mutable, so that the const ProgressCancelled can lock it.
  mutable std::mutex mutex_;
  std::vector<int> totals_;
  std::vector<int> positions_;
  bool cancelled_ = false;
};

// Cosine-sums parameters with exponent m on a grid of nodes by nodes nodes; every other field
// keeps its default.
DensityParameters CosineParameters(int exponent, int nodes) {
  DensityParameters parameters;
  parameters.method = document::DensityMethod::kCosineSums;
  parameters.cosine_exp = exponent;
  parameters.nodes = nodes;
  return parameters;
}

// The default offset of -90 puts azimuth 0 at the top of the screen, as the NodeAt cases show.
DensityView LowerEqualAngle(double angle_offset = -90.0) {
  DensityView view;
  view.projection = Projection::kEqualAngle;
  view.hemisphere = Hemisphere::kLower;
  view.angle_offset = angle_offset;
  return view;
}

// Marked not axial (polar). Leave values empty for plain density, or give one value per direction
// for the weighted and contour-data modes.
DensityItems PolarItems(std::vector<Direction> directions,
                        std::vector<double> values = {}) {
  DensityItems items;
  items.directions = std::move(directions);
  items.values = std::move(values);
  items.axial = false;
  return items;
}

// Inside test written out by hand: (i - H)^2 + (j - H)^2 < (1.1 H)^2.
bool InsideByHand(int i, int j, int half_width) {
  // The comparison is strict, so a node exactly at rn 1.1 counts as outside, as
  // RadiusOnePointOneIsOutside requires of the grid.
  const double dx = i - half_width;
  const double dy = j - half_width;
  return dx * dx + dy * dy < 1.21 * half_width * half_width;
}

// A project in azimuth/pole distance notation with one row per
// direction, and an extra column "Value" holding `values` when given.
Project PoleProject(const std::vector<std::pair<std::string, std::string>>& rows,
                    const std::vector<std::string>& values = {}) {
  // The extra column is added before any row is appended. Cells stay the strings given, so tests
  // can feed decimal commas, spaces or non-numbers to the parser.
  Project project;
  project.notation = core::Notation::kPoleDistance;
  if (!values.empty()) {
    document::ExtraColumn column;
    column.header = "Value";
    project.table.AddExtraColumn(column);
  }
  // When values are given, they must have one entry per row, since values[k] is read for each row
  // k.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int row = project.table.AppendRow();
    project.table.SetCell(row, Table::kRecordColumn, "N=P");
    project.table.SetCell(row, Table::kFirstAngleColumn, rows[k].first);
    project.table.SetCell(row, Table::kSecondAngleColumn, rows[k].second);
    project.table.SetCell(row, Table::kTypeColumn, "Linear");
    if (!values.empty()) {
      project.table.SetCell(row, Table::kFirstExtraColumn, values[k]);
    }
  }
  return project;
}

// --- Node geometry ----------------------------------------------------------

TEST(NodeAt, ScreenDirectionsBecomeChartAngles) {
  // Half width 10; (i, j) = (10 + dx, 10 + dy) with y downward. Angles
  // read off the chart formulas x = cx + k d sin(a + offset + 90),
  // y = cy - k d cos(a + offset + 90).
  const struct {
    int i, j;
    double offset;
    double azimuth;
    double radius;
  } cases[] = {
      {10, 0, -90.0, 0.0, 1.0},      // top: north
      {20, 10, -90.0, 90.0, 1.0},    // right: east
      {10, 20, -90.0, 180.0, 1.0},   // bottom: south
      {0, 10, -90.0, 270.0, 1.0},    // left: west
      {20, 0, -90.0, 45.0, std::sqrt(2.0)},
      {15, 10, -90.0, 90.0, 0.5},
      {10, 0, 0.0, 270.0, 1.0},      // net turned by 90 degrees
      {20, 10, 0.0, 0.0, 1.0},
      {10, 20, 0.0, 90.0, 1.0},
      {0, 10, 0.0, 180.0, 1.0},
      {10, 0, -45.0, 315.0, 1.0},
      {10, 10, -90.0, 0.0, 0.0},     // the centre
  };
  // For example, with half width 10 and offset -90, (20, 0) is 10 right and 10 up of the centre.
  // That gives azimuth 45 and radius sqrt 2, because the radius is the screen distance in half
  // widths.
  for (const auto& c : cases) {
    const NodeGeometry node = NodeAt(c.i, c.j, 10, c.offset);
    EXPECT_NEAR(node.azimuth, c.azimuth, kTolDeg)
        << c.i << "," << c.j << " offset " << c.offset;
    EXPECT_NEAR(node.radius, c.radius, kTolValue) << c.i << "," << c.j;
  }
}

TEST(NodeAt, AzimuthIsTheInverseOfTheChartMapping) {
  // Every node of a 21-node grid, at several net rotations, maps back
  // onto its own pixel through Chart::ChartToPixel.
  render::Chart chart;  // 800 x 800: centre (400, 400)
  // At ten pixels per grid step, a node at radius r lies 100 r pixels from the centre, so the
  // chart distance passed is 100 r / k.
  const double k = chart.pixels_per_unit();
  for (const double offset : {-90.0, 0.0, 37.5, -180.0, 123.0}) {
    chart.set_angle_offset(offset);
    for (int i = 0; i <= 20; ++i) {
      for (int j = 0; j <= 20; ++j) {
        // The centre node has no defined azimuth, so it is skipped.
        if (i == 10 && j == 10) continue;
        const NodeGeometry node = NodeAt(i, j, 10, chart.angle_offset());
        ASSERT_GE(node.azimuth, 0.0);
        ASSERT_LT(node.azimuth, 360.0);
        // Ten pixels per grid step.
        const render::PixelPoint p =
            chart.ChartToPixel(node.azimuth, node.radius * 100.0 / k);
        EXPECT_NEAR(p.x, 400.0 + 10.0 * (i - 10), kTolPixel)
            << i << "," << j << " offset " << offset;
        EXPECT_NEAR(p.y, 400.0 + 10.0 * (j - 10), kTolPixel)
            << i << "," << j << " offset " << offset;
      }
    }
  }
}

TEST(NodeAt, PixelToChartAgreesWithTheNodes) {
  render::Chart chart;
  chart.set_angle_offset(20.0);
  // (430, 360) is 30 right of and 40 above the centre (400, 400), which is node (13, 6) at ten
  // pixels a step. The screen-offset helper must give exactly the same angle as PixelToChart.
  const render::ChartPoint p = chart.PixelToChart(430.0, 360.0);
  EXPECT_NEAR(p.angle, NodeAt(13, 6, 10, 20.0).azimuth, kTolDeg);
  EXPECT_EQ(render::ChartAngleOfScreenOffset(30.0, -40.0, 20.0), p.angle);
}

TEST(NodeAt, RadiusOnePointOneIsOutside) {
  // 33^2 + 44^2 = 55^2: on a 101-node grid this node lies exactly at
  // rn = 55 / 50 = 1.1.
  EXPECT_EQ(NodeAt(50 + 33, 50 + 44, 50, -90.0).radius, 1.1);
  // 11 steps from the centre on half width 10 is also rn 1.1 exactly.
  EXPECT_EQ(NodeAt(21, 10, 10, -90.0).radius, 1.1);

  const DensityItems items = PolarItems({{0.0, 180.0}});
  // Half width 50. The two nodes checked differ by one row: (83, 94) lies at exactly 1.1, and (83,
  // 93) at sqrt(33^2 + 43^2) / 50, about 1.084.
  const GridComputation plain =
      ComputeGrid(items, DensityMode::kPlain, CosineParameters(2, 101),
                  LowerEqualAngle(), nullptr, 1);
  ASSERT_FALSE(plain.cancelled);
  EXPECT_EQ(plain.grid.at(83, 94), kOutsideNodeValue);
  EXPECT_GE(plain.grid.at(83, 93), 0.0);  // rn = 1.084: computed
  EXPECT_EQ(plain.grid.at(0, 0), kOutsideNodeValue);
}

TEST(NodeDirection, CentreDistanceUpToOnePointOne) {
  const struct {
    Projection projection;
    double theta;  // at rn = 1.1
  } cases[] = {{Projection::kEqualAngle, 95.45}, {Projection::kEqualArea, 102.12}};
  for (const auto& c : cases) {
    DensityView view;
    view.projection = c.projection;
    const NodeGeometry node{30.0, 1.1};
    view.hemisphere = Hemisphere::kUpper;
    EXPECT_NEAR(NodeDirection(node, view).rho, c.theta, 0.005);
    view.hemisphere = Hemisphere::kUpperLower;  // counts as upper
    EXPECT_NEAR(NodeDirection(node, view).rho, c.theta, 0.005);
    view.hemisphere = Hemisphere::kLower;
    EXPECT_NEAR(NodeDirection(node, view).rho, 180.0 - c.theta, 0.005);
    EXPECT_EQ(NodeDirection(node, view).phi, 30.0);
  }
}

// --- Uniform density ----------------------------------------------------------

TEST(UniformDensity, FiftyItemsByMethod) {
  DensityParameters parameters;
  const struct {
    document::DensityMethod method;
    double axial;
  } cases[] = {
      {document::DensityMethod::kCosineSums, 2.380952},
      {document::DensityMethod::kFisher, 7.957747},
      {document::DensityMethod::kCircleCount, 0.759612},
      {document::DensityMethod::kCircleArea, 1.0},
  };
  // For every method the plain density of polar items is half that of axial items. The weighted
  // and contour-data modes give exactly 1, whatever the method or the count.
  for (const auto& c : cases) {
    parameters.method = c.method;
    EXPECT_NEAR(UniformDensity(parameters, DensityMode::kPlain, true, 50),
                c.axial, 5e-7);
    EXPECT_NEAR(UniformDensity(parameters, DensityMode::kPlain, false, 50),
                c.axial / 2.0, 5e-7);
    EXPECT_EQ(UniformDensity(parameters, DensityMode::kWeighted, true, 50),
              1.0);
    EXPECT_EQ(UniformDensity(parameters, DensityMode::kContourData, false, 50),
              1.0);
  }
}

// --- Grid values and statistics -------------------------------------------

TEST(ComputeGrid, PlainDensityNodesAndStatistics) {
  // One polar item at the nadir, cosine sums m = 2, lower hemisphere:
  // a node's value is cos^2 of its centre distance (0 beyond 90).
  const DensityItems items = PolarItems({{0.0, 180.0}});
  const DensityParameters parameters = CosineParameters(2, 21);
  const GridComputation plain = ComputeGrid(
      items, DensityMode::kPlain, parameters, LowerEqualAngle(), nullptr, 1);
  ASSERT_FALSE(plain.cancelled);
  const DensityGrid& grid = plain.grid;
  ASSERT_EQ(grid.nodes, 21);
  EXPECT_EQ(grid.half_width, 10);
  EXPECT_TRUE(grid.usable());
  EXPECT_NEAR(grid.at(10, 10), 1.0, kTolValue);
  EXPECT_NEAR(grid.at(15, 10), 0.36, kTolValue);  // rn 0.5: cos = 0.6
  EXPECT_NEAR(grid.at(10, 5), 0.36, kTolValue);
  EXPECT_EQ(grid.at(20, 6), 0.0);  // rn 1.077: beyond 90 degrees
  EXPECT_EQ(grid.at(20, 4), kOutsideNodeValue);  // rn 1.166
  EXPECT_EQ(grid.minimum, 0.0);    // nodes beyond 90 degrees add nothing
  EXPECT_NEAR(grid.maximum, 1.0, kTolValue);
  EXPECT_NEAR(grid.uniform, 1.0 / 6.0, kTolValue);  // 1 / (2 (m + 1))

  // Scaling by U = 1/6 multiplies every computed node by 6: 1 becomes 6 and 0.36 becomes 2.16. The
  // outside value is divided too, and the reported uniform becomes 1. The minimum stays 0 because
  // outside nodes do not enter it.
  DensityParameters mud = parameters;
  mud.scale_mud = true;
  const GridComputation scaled = ComputeGrid(
      items, DensityMode::kPlain, mud, LowerEqualAngle(), nullptr, 1);
  EXPECT_NEAR(scaled.grid.at(10, 10), 6.0, 1e-11);
  EXPECT_NEAR(scaled.grid.at(15, 10), 2.16, 1e-11);
  EXPECT_NEAR(scaled.grid.at(0, 0), -0.00006, 1e-15);  // outside / U
  EXPECT_EQ(scaled.grid.minimum, 0.0);
  EXPECT_NEAR(scaled.grid.maximum, 6.0, 1e-11);
  EXPECT_EQ(scaled.grid.uniform, 1.0);
}

TEST(ComputeGrid, NodesFollowTheScreenAndTheNetRotation) {
  // A polar item at azimuth 90, rn 0.5 in the lower hemisphere: the
  // maximum sits right of the centre, or below it with the net turned so
  // that chart angle 0 points right (offset 0).
  const DensityItems items =
      PolarItems({{90.0, 180.0 - kThetaHalfRadiusDeg}});
  const struct {
    double offset;
    int i, j;
  } cases[] = {{-90.0, 15, 10}, {0.0, 10, 15}, {90.0, 5, 10}};
  for (const auto& c : cases) {
    const GridComputation result =
        ComputeGrid(items, DensityMode::kPlain, CosineParameters(20, 21),
                    LowerEqualAngle(c.offset), nullptr, 1);
    const DensityGrid& grid = result.grid;
    // Values are laid out with i as the slower index, so index / 21 gives i and index % 21 gives
    // j.
    const auto top = std::max_element(grid.values.begin(), grid.values.end());
    const int index = static_cast<int>(top - grid.values.begin());
    EXPECT_EQ(index / 21, c.i) << "offset " << c.offset;
    EXPECT_EQ(index % 21, c.j) << "offset " << c.offset;
    EXPECT_NEAR(*top, 1.0, 1e-9) << "offset " << c.offset;
  }
}

// In these modes the statistics come only from nodes inside rn 1.1, and every outside node must
// then carry the minimum. The bounds of ±1e308 are replaced by the first inside node.
void ExpectOutsideNodesCarryTheMinimum(const DensityGrid& grid) {
  double minimum = 1e308;
  double maximum = -1e308;
  for (int i = 0; i < grid.nodes; ++i) {
    for (int j = 0; j < grid.nodes; ++j) {
      if (InsideByHand(i, j, grid.half_width)) {
        minimum = std::min(minimum, grid.at(i, j));
        maximum = std::max(maximum, grid.at(i, j));
      }
    }
  }
  EXPECT_EQ(grid.minimum, minimum);
  EXPECT_EQ(grid.maximum, maximum);
  for (int i = 0; i < grid.nodes; ++i) {
    for (int j = 0; j < grid.nodes; ++j) {
      if (!InsideByHand(i, j, grid.half_width)) {
        ASSERT_EQ(grid.at(i, j), grid.minimum) << i << "," << j;
      }
    }
  }
}

TEST(ComputeGrid, WeightedAndContourStatisticsTakeNegativeValues) {
  // Contour data: the value -5 at the nadir (the centre node), 3 at the
  // node right of it at rn 0.5; Shepard weights make each node at an item
  // take that item's value.
  const DensityItems contour =
      PolarItems({{0.0, 180.0}, {90.0, 180.0 - kThetaHalfRadiusDeg}},
                 {-5.0, 3.0});
  DensityParameters parameters = CosineParameters(2, 21);
  // The mud flag must change nothing here: values stay unscaled and uniform stays 1.
  for (const bool mud : {false, true}) {
    parameters.scale_mud = mud;
    const GridComputation result =
        ComputeGrid(contour, DensityMode::kContourData, parameters,
                    LowerEqualAngle(), nullptr, 1);
    ASSERT_FALSE(result.cancelled);
    EXPECT_NEAR(result.grid.minimum, -5.0, 1e-9) << mud;
    EXPECT_NEAR(result.grid.maximum, 3.0, 1e-9) << mud;
    EXPECT_EQ(result.grid.uniform, 1.0) << mud;  // never scaled
    ExpectOutsideNodesCarryTheMinimum(result.grid);
  }

  // Weighted density with the weight -2 at the nadir: the centre node is
  // -2, nodes beyond 90 degrees 0.
  const DensityItems weighted = PolarItems({{0.0, 180.0}}, {-2.0});
  for (const bool mud : {false, true}) {
    parameters.scale_mud = mud;
    const GridComputation result =
        ComputeGrid(weighted, DensityMode::kWeighted, parameters,
                    LowerEqualAngle(), nullptr, 1);
    EXPECT_NEAR(result.grid.minimum, -2.0, kTolValue) << mud;
    EXPECT_EQ(result.grid.maximum, 0.0) << mud;
    // Node (15, 10) has cos^2 = 0.36, times the weight -2.
    EXPECT_NEAR(result.grid.at(15, 10), -0.72, kTolValue) << mud;
    EXPECT_EQ(result.grid.uniform, 1.0) << mud;
    ExpectOutsideNodesCarryTheMinimum(result.grid);
  }
}

TEST(ComputeGrid, MudWithoutItemsKeepsNumbers) {
  // U is 0 without items: the division is skipped instead of filling the
  // grid with NaN.
  DensityParameters parameters = CosineParameters(20, 21);
  parameters.scale_mud = true;
  const GridComputation result =
      ComputeGrid(PolarItems({}), DensityMode::kPlain, parameters,
                  LowerEqualAngle(), nullptr, 1);
  ASSERT_FALSE(result.cancelled);
  for (const double value : result.grid.values) ASSERT_FALSE(std::isnan(value));
  EXPECT_EQ(result.grid.at(10, 10), 0.0);
  EXPECT_EQ(result.grid.minimum, 0.0);
  EXPECT_EQ(result.grid.maximum, 0.0);
  EXPECT_EQ(result.grid.uniform, 1.0);
}

// The grids are compared with ==, so any split of the columns over threads must give bit-identical
// values and statistics. Values of pole distance minus 90 make the contour data partly negative.
TEST(ComputeGrid, ThreadCountDoesNotChangeTheValues) {
  constexpr unsigned kSeed = 20240611;
  // The seed is printed so that a failing run can be repeated.
  std::printf("seed %u\n", kSeed);
  std::mt19937 random(kSeed);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> pole_distance(0.0, 180.0);
  DensityItems items;
  for (int k = 0; k < 40; ++k) {
    items.directions.push_back({azimuth(random), pole_distance(random)});
    items.values.push_back(pole_distance(random) - 90.0);
  }
  for (const DensityMode mode :
       {DensityMode::kPlain, DensityMode::kContourData}) {
    const DensityParameters parameters = CosineParameters(20, 51);
    const DensityView view = LowerEqualAngle(-63.0);
    const GridComputation one =
        ComputeGrid(items, mode, parameters, view, nullptr, 1);
    for (const int threads : {2, 3, 0}) {
      const GridComputation many =
          ComputeGrid(items, mode, parameters, view, nullptr, threads);
      ASSERT_FALSE(many.cancelled);
      EXPECT_TRUE(many.grid.values == one.grid.values) << threads;
      EXPECT_EQ(many.grid.minimum, one.grid.minimum) << threads;
      EXPECT_EQ(many.grid.maximum, one.grid.maximum) << threads;
      EXPECT_EQ(many.grid.uniform, one.grid.uniform) << threads;
    }
  }
}

// With one thread, a 21-node grid reports a total of 21 once and then positions 1 .. 21 in order,
// one per column.
TEST(ComputeGrid, ProgressAndCancel) {
  const DensityItems items = PolarItems({{0.0, 180.0}, {45.0, 120.0}});
  const DensityParameters parameters = CosineParameters(20, 21);
  {
    RecordingProgress progress;
    const GridComputation result = ComputeGrid(
        items, DensityMode::kPlain, parameters, LowerEqualAngle(), &progress, 1);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(progress.totals(), std::vector<int>{21});
    std::vector<int> expected(21);
    for (int i = 0; i < 21; ++i) expected[i] = i + 1;
    EXPECT_EQ(progress.positions(), expected);
  }
  {
    // Cancelled while the third column runs: no further column starts.
    RecordingProgress progress(3);
    const GridComputation result = ComputeGrid(
        items, DensityMode::kPlain, parameters, LowerEqualAngle(), &progress, 1);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(progress.positions(), (std::vector<int>{1, 2, 3}));
  }
  {
    // With three threads, each of the other two may finish the column it
    // had already started.
    RecordingProgress progress(3);
    const GridComputation result = ComputeGrid(
        items, DensityMode::kPlain, parameters, LowerEqualAngle(), &progress, 3);
    EXPECT_TRUE(result.cancelled);
    const std::vector<int> positions = progress.positions();
    // Cancelled at position 3, the other two threads can each report at most one more column
    // already started, so no position can pass 5.
    EXPECT_LE(*std::max_element(positions.begin(), positions.end()), 5);
  }
}

// --- Right dihedra ------------------------------------------------------------

TEST(ComputeRightDihedraGrid, StatisticsOverValuesOfZeroOrMore) {
  // The node function returns theta: it is called for the nodes below
  // rn 1.1 only; the farthest of a 21-node grid is (9, 6) from the
  // centre, rn = sqrt(117) / 10, theta = 2 atan(rn) = 94.4932 degrees.
  const NodeFunction theta = [](double, double t) { return t; };
  const GridComputation by_theta =
      ComputeRightDihedraGrid(theta, 4, 21, LowerEqualAngle(), nullptr, 2);
  ASSERT_FALSE(by_theta.cancelled);
  EXPECT_EQ(by_theta.grid.minimum, 0.0);
  EXPECT_NEAR(by_theta.grid.maximum, 94.49321351637765, 1e-9);
  EXPECT_EQ(by_theta.grid.uniform, 2.0);  // half the valid sets
  EXPECT_EQ(by_theta.grid.at(0, 0), kOutsideNodeValue);

  // Negative values stay out; the minimum starts above any count.
  const NodeFunction toy = [](double, double t) { return t < 45.0 ? 5.0 : -2.0; };
  // Nodes near the centre give 5 and the rest give -2. The negative values stay out of the
  // statistics, so both minimum and maximum are 5, and the uniform is half of 3.
  const GridComputation by_toy =
      ComputeRightDihedraGrid(toy, 3, 21, LowerEqualAngle(), nullptr, 1);
  EXPECT_EQ(by_toy.grid.minimum, 5.0);
  EXPECT_EQ(by_toy.grid.maximum, 5.0);
  EXPECT_EQ(by_toy.grid.uniform, 1.5);

  const NodeFunction zero = [](double, double) { return 0.0; };
  const GridComputation by_zero =
      ComputeRightDihedraGrid(zero, 1, 21, LowerEqualAngle(), nullptr, 1);
  EXPECT_EQ(by_zero.grid.minimum, 0.0);
  EXPECT_EQ(by_zero.grid.maximum, 0.0);

  // Cancelling at column 2 must stop the right-dihedra computation as well.
  RecordingProgress progress(2);
  EXPECT_TRUE(
      ComputeRightDihedraGrid(zero, 1, 21, LowerEqualAngle(), &progress, 1)
          .cancelled);
}

// --- The project window -------------------------------------------------------

TEST(MixedTypes, ComparesEveryRowWithTheFirst) {
  // An empty table is not mixed. Rows of one type are not mixed, and a single different row makes
  // the table mixed.
  Table table;
  EXPECT_FALSE(MixedTypes(table));
  for (const char* type : {"Planar", "Planar"}) {
    table.SetCell(table.AppendRow(), Table::kTypeColumn, type);
  }
  EXPECT_FALSE(MixedTypes(table));
  table.SetCell(table.AppendRow(), Table::kTypeColumn, "Linear");
  EXPECT_TRUE(MixedTypes(table));
}

TEST(CollectDensityItems, DirectionsValuesAndAxes) {
  // Azimuth 360.00 is wrapped to 0. "1,5" is read with a decimal comma as 1.5, and " 2e1", with a
  // leading space and an exponent, as 20.
  Project project = PoleProject({{"360.00", " 90.00"}, {" 10.00", "120.00"}},
                                {"1,5", " 2e1"});
  DensityItemsResult result =
      CollectDensityItems(project, DensityMode::kWeighted, 7);
  ASSERT_TRUE(result.status.ok()) << result.status.message();
  ASSERT_EQ(result.items.directions.size(), 2u);
  EXPECT_EQ(result.items.directions[0], (Direction{0.0, 90.0}));  // wrapped
  EXPECT_EQ(result.items.directions[1], (Direction{10.0, 120.0}));
  EXPECT_EQ(result.items.values, (std::vector<double>{1.5, 20.0}));
  EXPECT_FALSE(result.items.axial);  // azimuth/pole distance: polar
  EXPECT_FALSE(result.mixed_types);

  // Plain mode reads no values, so column 0 is accepted and values stay empty.
  result = CollectDensityItems(project, DensityMode::kPlain, 0);
  ASSERT_TRUE(result.status.ok());
  EXPECT_TRUE(result.items.values.empty());

  // The notation alone decides axial: azimuth/pole distance gives polar items, and kClar gives
  // axial ones.
  project.notation = core::Notation::kClar;
  EXPECT_TRUE(CollectDensityItems(project, DensityMode::kPlain, 0).items.axial);
}

// A bad value ends the whole collection, keeping no directions. The message names the row, counted
// from 1, and quotes the cell text.
TEST(CollectDensityItems, BadRowsEndTheCollection) {
  Project project =
      PoleProject({{"10", "20"}, {"20", "30"}}, {"1", "abc"});
  DensityItemsResult result =
      CollectDensityItems(project, DensityMode::kContourData, 7);
  EXPECT_EQ(result.status.code(), core::StatusCode::kFormatError);
  EXPECT_EQ(result.status.message(), "Row 2: \"abc\" is not a valid FP number!");
  EXPECT_TRUE(result.items.directions.empty());
  // The plain density does not read the column.
  EXPECT_TRUE(CollectDensityItems(project, DensityMode::kPlain, 7).status.ok());
  // A column that is gone.
  EXPECT_EQ(CollectDensityItems(project, DensityMode::kWeighted, 9)
                .status.message(),
            "No column selected.");

  // A pole distance over 180 is reported as corruption, with a code of its own and not as a format
  // error, even in plain mode.
  project.table.SetCell(1, Table::kSecondAngleColumn, "190");  // rho > 180
  result = CollectDensityItems(project, DensityMode::kPlain, 0);
  EXPECT_EQ(result.status.code(), core::StatusCode::kCorrupt);
  EXPECT_EQ(result.status.message(), "Data corrupt!");
}

// A fixture with a usable grid computed once.
class DensityWindowTest : public ::testing::Test {
 protected:
  // Three rows without a value column, in the window's default mode. The constructor computes once
  // with taken false, because there is no grid yet, and that computation must clear the stale
  // flag.
  DensityWindowTest()
      : project_(PoleProject({{"0", "180"}, {"90", "150"}, {"200", "100"}})) {
    const DensityOutcome first = Compute(false, nullptr);
    EXPECT_TRUE(first.recomputed);
    EXPECT_TRUE(first.usable);
    EXPECT_FALSE(project_.density_stale);
  }

  // taken says the options were just accepted. A null dihedra selects the density estimators
  // instead of right dihedra.
  DensityOutcome Compute(bool taken, DensityProgress* progress,
                         const RightDihedraSource* dihedra = nullptr) {
    return ComputeDensityGrid(project_, window_, options_, taken,
                              LowerEqualAngle(), progress, dihedra);
  }

  Project project_;
  DensityWindow window_;
  document::DensityOptions options_;
};

// A grid is recomputed when options were taken, when the project is stale or when no grid is held;
// otherwise it is kept. A recomputation shows as one SetProgressTotal call, and in every case the
// values equal the first grid and stale ends cleared.
TEST_F(DensityWindowTest, RecomputeRule) {
  const DensityGrid computed = window_.grid;
  const struct {
    const char* what;
    bool taken;
    bool stale;
    bool discard;
    bool recomputes;
  } cases[] = {
      {"nothing changed", false, false, false, false},
      {"options changed (taken)", true, false, false, true},
      {"stale", false, true, false, true},
      {"no grid", false, false, true, true},
  };
  for (const auto& c : cases) {
    project_.density_stale = c.stale;
    // Discard leaves the window without a usable grid, which forces the next call to compute.
    if (c.discard) window_.grid.Discard();
    RecordingProgress progress;
    const DensityOutcome outcome = Compute(c.taken, &progress);
    EXPECT_EQ(outcome.recomputed, c.recomputes) << c.what;
    EXPECT_EQ(progress.totals().size(), c.recomputes ? 1u : 0u) << c.what;
    EXPECT_TRUE(outcome.usable) << c.what;
    EXPECT_TRUE(outcome.status.ok()) << c.what;
    EXPECT_FALSE(project_.density_stale) << c.what;
    EXPECT_TRUE(window_.grid.values == computed.values) << c.what;
  }
}

// A cancelled computation leaves no usable grid and the stale flag set. A new computation with a
// fresh progress then succeeds and clears the flag.
TEST_F(DensityWindowTest, CancelDiscardsTheGridOnlyForThatComputation) {
  project_.density_stale = true;
  RecordingProgress cancelling(3);
  const DensityOutcome cancelled = Compute(false, &cancelling);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_FALSE(cancelled.usable);
  EXPECT_TRUE(project_.density_stale);
  EXPECT_FALSE(window_.grid.usable());

  RecordingProgress fresh;
  const DensityOutcome again = Compute(false, &fresh);
  EXPECT_FALSE(again.cancelled);
  EXPECT_TRUE(again.usable);
  EXPECT_FALSE(project_.density_stale);
}

TEST_F(DensityWindowTest, FailuresLeaveNoGridAndTheStaleFlag) {
  // An unreadable angle is reported as corruption, unlike an unreadable value.
  project_.table.SetCell(2, Table::kFirstAngleColumn, "abc");
  project_.density_stale = true;
  DensityOutcome outcome = Compute(false, nullptr);
  EXPECT_EQ(outcome.status.code(), core::StatusCode::kCorrupt);
  EXPECT_FALSE(outcome.usable);
  EXPECT_TRUE(project_.density_stale);
  EXPECT_FALSE(window_.grid.usable());

  // Contour data over a column with a non-number (edited after the test).
  project_.table.SetCell(2, Table::kFirstAngleColumn, "90");
  document::ExtraColumn column;
  column.header = "Value";
  project_.table.AddExtraColumn(column);
  // Rows are numbered from 1, and the new extra column is column 7 here, which value_column
  // selects below.
  project_.table.SetCell(1, 7, "1");
  project_.table.SetCell(2, 7, "2");
  project_.table.SetCell(3, 7, "x");
  window_.mode = DensityMode::kContourData;
  window_.value_column = 7;
  outcome = Compute(false, nullptr);
  EXPECT_EQ(outcome.status.message(), "Row 3: \"x\" is not a valid FP number!");
  EXPECT_FALSE(outcome.usable);
  EXPECT_TRUE(project_.density_stale);

  // Once the value reads, the grid is usable, and contour data keeps the uniform at 1.
  project_.table.SetCell(3, 7, "3");
  outcome = Compute(false, nullptr);
  EXPECT_TRUE(outcome.usable);
  EXPECT_EQ(window_.grid.uniform, 1.0);
}

// The source gives a per-node count and the number of valid sets. The centre node, at theta 0,
// gets 2, and the uniform is half of 3, 1.5. The mud flag is ignored for these counts.
TEST_F(DensityWindowTest, RightDihedraReplacesTheEstimators) {
  window_.right_dihedra = true;
  options_.scale_mud = true;  // never applies to counts
  project_.density_stale = true;
  const RightDihedraSource source{
      [](double, double theta) { return theta < 60.0 ? 2.0 : 1.0; }, 3};
  DensityOutcome outcome = Compute(false, nullptr, &source);
  EXPECT_TRUE(outcome.usable);
  EXPECT_FALSE(outcome.no_valid_sets);
  EXPECT_FALSE(project_.density_stale);
  EXPECT_EQ(window_.grid.at(10, 10), 2.0);
  EXPECT_EQ(window_.grid.minimum, 1.0);
  EXPECT_EQ(window_.grid.maximum, 2.0);
  EXPECT_EQ(window_.grid.uniform, 1.5);

  // No valid set: nothing to draw, stale, back to the text view.
  project_.density_stale = true;
  const RightDihedraSource none{[](double, double) { return 0.0; }, 0};
  outcome = Compute(false, nullptr, &none);
  EXPECT_TRUE(outcome.no_valid_sets);
  EXPECT_FALSE(outcome.usable);
  EXPECT_TRUE(project_.density_stale);
  EXPECT_FALSE(window_.grid.usable());

  // A cancel during a right-dihedra computation also leaves the project stale.
  RecordingProgress cancelling(2);
  outcome = Compute(false, &cancelling, &source);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_TRUE(project_.density_stale);
}

}  // namespace
}  // namespace vornet::density

#include "density/UConturTarvo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace vornet::density {

void PrintTo(const GridPoint& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

constexpr double kTol = 1e-12;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A grid of nx rows and ny columns, value[x][y] at values[x * ny + y].
struct Grid {
  int nx;
  int ny;
  std::vector<double> values;

  Grid(int rows, int columns, double fill = 0.0)
      : nx(rows),
        ny(columns),
        values(static_cast<std::size_t>(rows * columns), fill) {}
  double& at(int x, int y) {
    return values[static_cast<std::size_t>(x * ny + y)];
  }
  double at(int x, int y) const {
    return values[static_cast<std::size_t>(x * ny + y)];
  }
  TDataMatrix matrix() const { return {values.data(), nx, ny}; }
};

TContour TraceAt(const Grid& grid, double level) {
  TContour contour;
  Trace(grid.matrix(), contour, level);
  return contour;
}

std::vector<GridPoint> PointsOf(const TContourRing& ring, double level) {
  std::vector<GridPoint> points;
  for (const TMoveRecord& r : ring.records) points.push_back(r.Point(level));
  return points;
}

// Twice the signed area in drawing coordinates (columns rightward as X,
// rows downward as Y). With Y downward, a positive value is a clockwise
// ring on the screen: the single node's ring (left, top, right, bottom
// crossings in that order) gives +2.25 at level 0.25.
double SignedAreaOnScreen(const std::vector<GridPoint>& p) {
  double sum = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const GridPoint& a = p[i];
    const GridPoint& b = p[(i + 1) % p.size()];
    sum += a.y * b.x - b.y * a.x;
  }
  return sum;
}

TEST(UConturTarvo, SingleNodeGivesEightCrossingsClockwiseFromTheLeft) {
  Grid grid(5, 5);
  grid.at(2, 2) = 1.0;
  const TContour contour = TraceAt(grid, 0.25);
  EXPECT_EQ(contour.level, 0.25);
  ASSERT_EQ(contour.RingCount(), 1);
  const TContourRing& ring = contour.Ring(1);
  ASSERT_EQ(ring.RecordCount(), 8);

  // q = (0.25 - 0) / (1 - 0) = 0.25 from each outside neighbour toward
  // the node (2, 2).
  struct Expected {
    int md, mx, my;
    GridPoint point;
  };
  const Expected expected[] = {
      {1, 2, 1, {2.0, 1.25}},                          // column - 1 side
      {2, 1, 2, {1.25, 2.0}},                          // row - 1 side, twice
      {2, 1, 2, {1.25, 2.0}}, {3, 2, 3, {2.0, 2.75}},  // column + 1 side, twice
      {3, 2, 3, {2.0, 2.75}}, {0, 3, 2, {2.75, 2.0}},  // row + 1 side, twice
      {0, 3, 2, {2.75, 2.0}}, {1, 2, 1, {2.0, 1.25}},  // column - 1 side again
  };
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const TMoveRecord& r = ring.Record(k);
    const Expected& e = expected[k - 1];
    EXPECT_FALSE(r.B);
    EXPECT_EQ(r.MD, e.md);
    EXPECT_EQ(r.mx, e.mx);
    EXPECT_EQ(r.my, e.my);
    EXPECT_EQ(r.tx, 2);
    EXPECT_EQ(r.ty, 2);
    EXPECT_EQ(r.f_m, 0.0);
    EXPECT_EQ(r.f_t, 1.0);
    EXPECT_NEAR(r.Point(0.25).x, e.point.x, kTol);
    EXPECT_NEAR(r.Point(0.25).y, e.point.y, kTol);
  }
  EXPECT_NEAR(SignedAreaOnScreen(PointsOf(ring, 0.25)), 2.25, kTol);
}

TEST(UConturTarvo, NothingAboveTheLevelGivesNoRing) {
  struct Case {
    const char* name;
    double fill;
    double level;
  };
  const Case cases[] = {
      {"all below", 0.0, 0.5},
      {"all equal to the level: not above", 0.5, 0.5},
      {"not a number is never above", kNaN, -1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TraceAt(Grid(4, 6, c.fill), c.level).RingCount(), 0);
  }
}

TEST(UConturTarvo, NodeEqualToTheLevelIsNotAbove) {
  Grid grid(5, 5);
  grid.at(2, 2) = 0.5;
  EXPECT_EQ(TraceAt(grid, 0.5).RingCount(), 0);
  EXPECT_EQ(TraceAt(grid, std::nextafter(0.5, 0.0)).RingCount(), 1);
}

TEST(UConturTarvo, EverythingAboveGivesOneBorderRingOneStepOutside) {
  const int nx = 3;
  const int ny = 4;
  const TContour contour = TraceAt(Grid(nx, ny, 1.0), 0.5);
  ASSERT_EQ(contour.RingCount(), 1);
  const TContourRing& ring = contour.Ring(1);
  ASSERT_EQ(ring.RecordCount(), 4 * (nx + ny));
  int on_each_side[4] = {0, 0, 0, 0};  // x = -1, x = nx, y = -1, y = ny
  for (const TMoveRecord& r : ring.records) {
    EXPECT_TRUE(r.B);
    EXPECT_EQ(r.f_m, 0.5);
    const GridPoint p = r.Point(0.5);
    EXPECT_EQ(p.x, r.mx);
    EXPECT_EQ(p.y, r.my);
    if (p.x == -1) ++on_each_side[0];
    if (p.x == nx) ++on_each_side[1];
    if (p.y == -1) ++on_each_side[2];
    if (p.y == ny) ++on_each_side[3];
  }
  // Every edge node is crossed twice from outside; no corners.
  EXPECT_EQ(on_each_side[0], 2 * ny);
  EXPECT_EQ(on_each_side[1], 2 * ny);
  EXPECT_EQ(on_each_side[2], 2 * nx);
  EXPECT_EQ(on_each_side[3], 2 * nx);
  EXPECT_GT(SignedAreaOnScreen(PointsOf(ring, 0.5)), 0.0);
}

TEST(UConturTarvo, RegionWithAHoleGivesOuterRingThenCounterClockwiseHole) {
  Grid grid(5, 5);
  for (int x = 1; x <= 3; ++x) {
    for (int y = 1; y <= 3; ++y) grid.at(x, y) = 1.0;
  }
  grid.at(2, 2) = 0.0;
  const TContour contour = TraceAt(grid, 0.5);
  ASSERT_EQ(contour.RingCount(), 2);
  // The outer ring is found first (its start cell is scanned earlier).
  const std::vector<GridPoint> outer = PointsOf(contour.Ring(1), 0.5);
  const std::vector<GridPoint> hole = PointsOf(contour.Ring(2), 0.5);
  // Worked by hand: the hole's first start cell (upper row of its block)
  // has the region straight above it and closes at once, without a ring;
  // the cell below starts the walk, which ends on returning to it with its
  // second row + 1 crossing dropped: 7 records, all four sides present.
  EXPECT_EQ(contour.Ring(2).RecordCount(), 7);
  // Outer: the square from 0.5 to 3.5 with its four corners cut by
  // triangles of legs 0.5: 9 - 4 * 0.125 = 8.5, twice 17.
  EXPECT_NEAR(SignedAreaOnScreen(outer), 17.0, kTol);
  // Hole: the diamond of half diagonal 0.5 about (2, 2) (area 0.5), the
  // other way round.
  EXPECT_NEAR(SignedAreaOnScreen(hole), -1.0, kTol);
  for (const TMoveRecord& r : contour.Ring(2).records) {
    EXPECT_EQ(r.mx, 2);
    EXPECT_EQ(r.my, 2);
  }
}

TEST(UConturTarvo, NodesTouchingAtACornerAreOneRing) {
  for (bool falling : {true, false}) {
    SCOPED_TRACE(falling ? "(1,1)-(2,2)" : "(1,2)-(2,1)");
    Grid grid(4, 4);
    grid.at(1, falling ? 1 : 2) = 1.0;
    grid.at(2, falling ? 2 : 1) = 1.0;
    const TContour contour = TraceAt(grid, 0.5);
    ASSERT_EQ(contour.RingCount(), 1);
    EXPECT_EQ(contour.Ring(1).RecordCount(), 16);
  }
}

TEST(UConturTarvo, TraceAppendsUntilCleared) {
  Grid grid(5, 5);
  grid.at(2, 2) = 1.0;
  TContour contour;
  Trace(grid.matrix(), contour, 0.5);
  Trace(grid.matrix(), contour, 0.75);
  EXPECT_EQ(contour.RingCount(), 2);
  EXPECT_EQ(contour.level, 0.75);
  contour.Clear();
  EXPECT_EQ(contour.RingCount(), 0);
  Trace(TDataMatrix{}, contour, 0.5);  // no grid at all
  EXPECT_EQ(contour.RingCount(), 0);
}

TEST(UConturTarvo, NodeThatIsNotANumberIsAHoleWithFinitePoints) {
  Grid grid(5, 5, 1.0);
  grid.at(2, 2) = kNaN;
  const TContour contour = TraceAt(grid, 0.5);
  ASSERT_EQ(contour.RingCount(), 2);  // the border ring and the hole
  for (const TMoveRecord& r : contour.Ring(2).records) {
    const GridPoint p = r.Point(0.5);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(p, (GridPoint{2.0, 2.0}));
  }
}

// Checks, for every record of every ring: the outside and inside nodes are
// neighbours in direction MD, the inside one above the level and the
// outside one not (or a border node), q in [0, 1), the point on the grid
// edge between them; consecutive points (and the last and the first) lie
// on one grid cell, so the ring is closed. And the records together cover
// every boundary edge of the grid, border included.
void CheckRings(const Grid& grid, double level, const TContour& contour) {
  static constexpr int kDx[4] = {-1, 0, 1, 0};
  static constexpr int kDy[4] = {0, 1, 0, -1};
  auto in_grid = [&](int x, int y) {
    return x >= 0 && x < grid.nx && y >= 0 && y < grid.ny;
  };
  auto above = [&](int x, int y) {
    return in_grid(x, y) && grid.at(x, y) > level;
  };
  std::set<std::tuple<int, int, int, int>> crossed;
  for (const TContourRing& ring : contour.rings) {
    ASSERT_GE(ring.RecordCount(), 2);
    EXPECT_EQ(ring.Record(1).MD, TMoveRecord::kColumnPlus);
    std::vector<GridPoint> points;
    for (const TMoveRecord& r : ring.records) {
      ASSERT_TRUE(r.MD >= 0 && r.MD <= 3);
      EXPECT_EQ(r.tx, r.mx + kDx[r.MD]);
      EXPECT_EQ(r.ty, r.my + kDy[r.MD]);
      EXPECT_TRUE(above(r.tx, r.ty));
      EXPECT_FALSE(above(r.mx, r.my));
      EXPECT_EQ(r.B, !in_grid(r.mx, r.my));
      const double q = r.Fraction(level);
      EXPECT_GE(q, 0.0);
      EXPECT_LT(q, 1.0);
      const GridPoint p = r.Point(level);
      EXPECT_NEAR(p.x, r.mx + q * (r.tx - r.mx), kTol);
      EXPECT_NEAR(p.y, r.my + q * (r.ty - r.my), kTol);
      points.push_back(p);
      crossed.insert({r.mx, r.my, r.tx, r.ty});
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      const GridPoint& a = points[i];
      const GridPoint& b = points[(i + 1) % points.size()];
      EXPECT_LE(std::fabs(a.x - b.x), 1.0 + kTol);
      EXPECT_LE(std::fabs(a.y - b.y), 1.0 + kTol);
    }
  }
  for (int x = -1; x <= grid.nx; ++x) {
    for (int y = -1; y <= grid.ny; ++y) {
      if (above(x, y)) continue;
      for (int d = 0; d < 4; ++d) {
        if (above(x + kDx[d], y + kDy[d])) {
          EXPECT_EQ(crossed.count({x, y, x + kDx[d], y + kDy[d]}), 1u)
              << "edge (" << x << "," << y << ") direction " << d;
        }
      }
    }
  }
}

TEST(UConturTarvo, RandomGridsGiveClosedRingsOnGridEdgesCoveringEveryBoundary) {
  constexpr std::uint32_t kSeed = 20240517;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> size(1, 14);
  std::uniform_real_distribution<double> value(0.0, 1.0);
  for (int trial = 0; trial < 300; ++trial) {
    Grid grid(size(random), size(random));
    // Smooth fields give large rings, noise gives many small ones; some
    // values are not numbers.
    const bool smooth = trial % 2 == 0;
    const double fx = 0.3 + value(random), fy = 0.3 + value(random);
    for (int x = 0; x < grid.nx; ++x) {
      for (int y = 0; y < grid.ny; ++y) {
        grid.at(x, y) = smooth ? 0.5 + 0.5 * std::sin(fx * x) * std::cos(fy * y)
                               : value(random);
        if (value(random) < 0.03) grid.at(x, y) = kNaN;
      }
    }
    const double level = value(random);
    SCOPED_TRACE(::testing::Message()
                 << "seed " << kSeed << " trial " << trial << " grid "
                 << grid.nx << "x" << grid.ny << " level " << level);
    CheckRings(grid, level, TraceAt(grid, level));
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace vornet::density

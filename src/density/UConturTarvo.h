#ifndef VORNET_DENSITY_UCONTURTARVO_H_
#define VORNET_DENSITY_UCONTURTARVO_H_

#include <vector>

#include "density/density_grid.h"

namespace vornet::density {

// The contour tracer: finds every closed line that separates the grid
// nodes whose value is strictly above a level from the others, as rings of
// points on grid edges in grid-index coordinates.
//
// Method. The grid is copied into a byte mask at twice its resolution with
// a border two cells wide: mask cell (r, c) belongs to node (r div 2 - 1,
// c div 2 - 1), so each node owns a 2 x 2 block and the nodes -1 and nx
// (ny) form the border. The mask is scanned row by row; every unvisited
// outside cell whose right neighbour is inside starts a walk that keeps the
// inside region on its right-hand side and records each crossing from an
// outside cell into an inside one. Because the border is always outside,
// every ring is closed; a region that touches the grid's edge is closed one
// grid step outside the grid. Regions touching only at a corner are joined.
//
// Orientation, with rows (x) drawn downward and columns (y) rightward:
// outer rings run clockwise, the rings of holes counter-clockwise. Each
// grid-edge crossing is usually recorded twice in a row (once from each of
// the two outside cells along the edge); both records give the same point.
//
// A node value that is not a number counts as not above any level.

// The input grid, value[x][y] for x = 0 .. nx - 1 and y = 0 .. ny - 1,
// stored as values[x * ny + y]. A view: the values are not copied and must
// outlive it.
struct TDataMatrix {
  const double* values = nullptr;
  int nx = 0;  // rows (the first index; the screen's x axis for a density grid)
  int ny = 0;  // columns

  double value(int x, int y) const { return values[x * ny + y]; }

  // The density grid as it is stored: value[i][j] at values[i * M + j].
  static TDataMatrix Of(const DensityGrid& grid) {
    return {grid.values.data(), grid.nodes, grid.nodes};
  }
};

// A point in grid-index coordinates: x along the rows, y along the columns;
// whole numbers are nodes, -1 and nx (ny) the border one step outside.
struct GridPoint {
  double x = 0.0;
  double y = 0.0;

  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// One boundary crossing: from the outside node (mx, my) to the neighbouring
// inside node (tx, ty) in direction MD.
struct TMoveRecord {
  // Directions of a crossing.
  static constexpr int kRowMinus = 0;     // toward row - 1
  static constexpr int kColumnPlus = 1;   // toward column + 1
  static constexpr int kRowPlus = 2;      // toward row + 1
  static constexpr int kColumnMinus = 3;  // toward column - 1

  bool B = false;  // the outside node lies outside the grid (border)
  int MD = 0;
  int mx = 0;
  int my = 0;
  int tx = 0;
  int ty = 0;
  double f_m = 0.0;  // outside node's value; the level itself when B is set
  double f_t = 0.0;  // inside node's value

  // q = (level - f_m) / (f_t - f_m), in [0, 1) because f_m <= level < f_t;
  // 0 for a border record. A fraction that is not a finite number (an
  // infinite node value) counts as 0, and one above 1 as 1, so that a point
  // never leaves its grid edge.
  double Fraction(double level) const;
  // The crossing point on the edge from (mx, my) toward (tx, ty) at the
  // fraction q of Fraction(level).
  GridPoint Point(double level) const;
};

// One closed contour line: it runs from the first record's point through
// the others and back to the first.
struct TContourRing {
  std::vector<TMoveRecord> records;

  int RecordCount() const { return static_cast<int>(records.size()); }
  // k = 1 .. RecordCount().
  const TMoveRecord& Record(int k) const { return records[k - 1]; }
};

// A level and the rings traced at it. One contour serves every level in
// turn: Trace appends, the caller clears after use.
struct TContour {
  double level = 0.0;
  std::vector<TContourRing> rings;

  int RingCount() const { return static_cast<int>(rings.size()); }
  // i = 1 .. RingCount().
  const TContourRing& Ring(int i) const { return rings[i - 1]; }
  // Releases every ring and empties the list; the level stays.
  void Clear() { rings.clear(); }
};

// Traces `grid` at `level`: stores the level in `contour` and appends the
// rings found, in scan order of their start cells (by row, then column).
// Rings left from an earlier call are kept. A grid without rows or columns
// (or without values) gives no ring.
void Trace(const TDataMatrix& grid, TContour& contour, double level);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_UCONTURTARVO_H_

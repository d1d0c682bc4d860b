#include "density/UConturTarvo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vornet::density {
namespace {

// Mask cell values.
constexpr std::uint8_t kVisited = 0;  // an outside cell the walk has stood on
constexpr std::uint8_t kInside = 1;   // node exists and is above the level
constexpr std::uint8_t kOutside = 2;  // not above, not a number, or border

// Mask cells per node along each axis, and border cells on every side.
constexpr int kCellsPerNode = 2;
constexpr int kBorderCells = 2;

// A walk that records this many crossings from one cell cannot move: stop.
constexpr int kMaxCrossingsPerCell = 5;

// Row and column offsets of the directions 0 (row - 1), 1 (column + 1),
// 2 (row + 1) and 3 (column - 1).
constexpr int kRowStep[4] = {-1, 0, 1, 0};
constexpr int kColumnStep[4] = {0, 1, 0, -1};

class Tracer {
 public:
  Tracer(const TDataMatrix& grid, TContour& contour, double level)
      : grid_(grid),
        contour_(contour),
        level_(level),
        rows_(kCellsPerNode * grid.nx + 2 * kBorderCells),
        columns_(kCellsPerNode * grid.ny + 2 * kBorderCells) {}

  void Run() {
    BuildMask();
    for (int r = 0; r < rows_; ++r) {
      for (int c = 1; c < columns_; ++c) {
        if (mask_[Index(r, c)] == kInside &&
            mask_[Index(r, c - 1)] == kOutside) {
          TraceRing(r, c - 1);
        }
      }
    }
  }

 private:
  std::size_t Index(int r, int c) const {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(c);
  }

  static int NodeOfCell(int cell) { return cell / kCellsPerNode - 1; }

  bool NodeInGrid(int x, int y) const {
    return x >= 0 && x < grid_.nx && y >= 0 && y < grid_.ny;
  }

  // The walk never leaves the cells next to the region, which lie at least
  // one cell inside the mask; the check only guards the stop conditions.
  bool CellInMask(int r, int c) const {
    return r >= 0 && r < rows_ && c >= 0 && c < columns_;
  }

  void BuildMask() {
    mask_.assign(
        static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_),
        kOutside);
    for (int x = 0; x < grid_.nx; ++x) {
      for (int y = 0; y < grid_.ny; ++y) {
        // NaN compares false: not above.
        if (!(grid_.value(x, y) > level_)) continue;
        const int r = kCellsPerNode * x + kBorderCells;
        const int c = kCellsPerNode * y + kBorderCells;
        mask_[Index(r, c)] = kInside;
        mask_[Index(r, c + 1)] = kInside;
        mask_[Index(r + 1, c)] = kInside;
        mask_[Index(r + 1, c + 1)] = kInside;
      }
    }
  }

  bool InsideAt(int r, int c) const {
    return CellInMask(r, c) && mask_[Index(r, c)] == kInside;
  }

  TMoveRecord Crossing(int r, int c, int d) const {
    TMoveRecord record;
    record.MD = d;
    record.mx = NodeOfCell(r);
    record.my = NodeOfCell(c);
    record.tx = record.mx + kRowStep[d];
    record.ty = record.my + kColumnStep[d];
    record.B = !NodeInGrid(record.mx, record.my);
    record.f_m = record.B ? level_ : grid_.value(record.mx, record.my);
    record.f_t = grid_.value(record.tx, record.ty);
    return record;
  }

  // Walks the boundary from the outside cell (r0, c0), whose right
  // neighbour is inside, with the region on the right-hand side.
  void TraceRing(int r0, int c0) {
    const TMoveRecord start = Crossing(r0, c0, TMoveRecord::kColumnPlus);
    TContourRing* ring = nullptr;  // created by the first crossing away from S
    bool closed = false;

    // Records the crossing from (r, c) in direction d; a crossing from the
    // start cell closes the ring and is dropped.
    auto record = [&](int r, int c, int d) {
      if (r == r0 && c == c0) {
        closed = true;
        return;
      }
      if (ring == nullptr) {
        ring = &contour_.rings.emplace_back();
        ring->records.push_back(start);
      }
      ring->records.push_back(Crossing(r, c, d));
    };

    // The walk is a deterministic function of (cell, direction), so it
    // repeats within 4 states per cell; a walk longer than that can only
    // be circling without closing, and is stopped rather than left to hang.
    const std::size_t max_steps = 4 * mask_.size() + 4;
    int r = r0;
    int c = c0;
    int d = TMoveRecord::kColumnMinus;
    for (std::size_t step = 0; step < max_steps; ++step) {
      d = (d + 1) % 4;  // turn to the right-hand side
      int crossings = 0;
      while (InsideAt(r + kRowStep[d], c + kColumnStep[d])) {
        record(r, c, d);
        ++crossings;
        d = (d + 3) % 4;  // turn back
        if (crossings >= kMaxCrossingsPerCell || closed) break;
      }
      if (closed || crossings >= kMaxCrossingsPerCell) return;
      r += kRowStep[d];
      c += kColumnStep[d];
      if (!CellInMask(r, c)) return;
      mask_[Index(r, c)] = kVisited;
    }
  }

  const TDataMatrix& grid_;
  TContour& contour_;
  const double level_;
  const int rows_;
  const int columns_;
  std::vector<std::uint8_t> mask_;
};

}  // namespace

double TMoveRecord::Fraction(double level) const {
  if (B) return 0.0;
  const double q = (level - f_m) / (f_t - f_m);
  if (!std::isfinite(q) || q < 0.0) return 0.0;
  return q > 1.0 ? 1.0 : q;
}

GridPoint TMoveRecord::Point(double level) const {
  const double q = Fraction(level);
  const double x = mx;
  const double y = my;
  switch (MD) {
    case kRowMinus:
      return {x - q, y};
    case kColumnPlus:
      return {x, y + q};
    case kRowPlus:
      return {x + q, y};
    default:
      return {x, y - q};
  }
}

void Trace(const TDataMatrix& grid, TContour& contour, double level) {
  contour.level = level;
  if (grid.values == nullptr || grid.nx <= 0 || grid.ny <= 0) return;
  Tracer(grid, contour, level).Run();
}

}  // namespace vornet::density

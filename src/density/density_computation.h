#ifndef VORNET_DENSITY_DENSITY_COMPUTATION_H_
#define VORNET_DENSITY_DENSITY_COMPUTATION_H_

#include <atomic>
#include <functional>

#include "core/status.h"
#include "density/density_grid.h"
#include "density/density_kernel.h"
#include "document/options.h"
#include "document/project.h"
#include "document/table.h"

namespace vornet::density {

// Progress and cancel of a grid computation (the progress window). The
// grid reports the total once (M columns) and each column's position
// (i + 1) as the column starts; columns run on a small thread pool, so
// positions may come from worker threads and slightly out of order, and
// implementations must be thread-safe. Cancel is polled at least once per
// column; once it reads true, every remaining node is skipped (a
// cancelled grid is discarded anyway).
class DensityProgress {
 public:
  virtual ~DensityProgress() = default;
  virtual void SetProgressTotal(int /*total*/) {}
  virtual void SetProgressPosition(int /*position*/) {}
  virtual bool ProgressCancelled() const { return false; }
};

// A progress that only cancels: for tests and the command line.
class CancelFlag : public DensityProgress {
 public:
  void Cancel() { cancelled_ = true; }
  bool ProgressCancelled() const override { return cancelled_; }

 private:
  std::atomic<bool> cancelled_{false};
};

// Node geometry. For node (i, j) of a grid with half width H: the screen
// offset (i - H, j - H); the azimuth is the chart angle of that screen
// direction (north at the top, clockwise, the angle offset included),
// in [0, 360), by render::ChartAngleOfScreenOffset (the centre node takes
// the angle of the upward direction); the normalised radius
// rn = |offset| / H. Nodes with rn < 1.1 are computed, the others (rn =
// 1.1 exactly included) are outside.
struct NodeGeometry {
  double azimuth = 0.0;
  double radius = 0.0;
};
NodeGeometry NodeAt(int i, int j, int half_width, double angle_offset);

// The node's direction for rn < 1.1: theta = AngleFromRadiusDeg(rn),
// pole distance 180 - theta on the lower hemisphere, theta otherwise.
core::Direction NodeDirection(const NodeGeometry& node, const DensityView& view);

// The uniform density U before scaling: the method's value per item
// (cosine sums 1 / (2 (m + 1)), Fisher 1 / (4 pi), counting circle
// (1 - cos alpha) / 2, counting area A / 1000), times 2 for axial data,
// times the number of items; 1 in the weighted and contour-data modes.
double UniformDensity(const DensityParameters& parameters, DensityMode mode,
                      bool axial, int item_count);

struct GridComputation {
  bool cancelled = false;
  DensityGrid grid;  // with its statistics; meaningless when cancelled
};

// Steps 2 to 6 of a computation: every node of an M x M grid (M from the
// parameters) by the mode's estimator, the uniform density, the
// statistics and MUD scaling. `threads` 0 uses every core; the values do
// not depend on the number of threads. Statistics, by mode:
//   plain: with `ScaleMUD` every node is divided by U (not when U is 0,
//     that is without items: the nodes are 0 then); the nodes of value 0
//     or more give the minimum and maximum;
//   weighted, contour data: the nodes with rn < 1.1 give them whatever
//     their sign, and the outside nodes are then set to the minimum;
//   minimum and maximum start at 1e308 and -1e308 (strict comparisons);
//   with `ScaleMUD` the stored U is 1 in every mode.
// A cancelled computation returns no grid.
GridComputation ComputeGrid(const DensityItems& items, DensityMode mode,
                            const DensityParameters& parameters,
                            const DensityView& view,
                            DensityProgress* progress = nullptr,
                            int threads = 0);

// The right-dihedra node function: (node azimuth a, theta) -> value; it
// applies the lower-hemisphere reflection itself. Must be callable from
// several threads at once.
using NodeFunction = std::function<double(double azimuth, double theta)>;

// The right-dihedra grid: the node geometry and outside value of
// ComputeGrid with `node_function` per node; statistics over the nodes
// whose value is 0 or more (minimum from 1e12, maximum from 0), uniform =
// valid_sets / 2, never scaled. The node function is costly, so cancel is
// polled before every node as well.
GridComputation ComputeRightDihedraGrid(const NodeFunction& node_function,
                                        int valid_sets, int nodes,
                                        const DensityView& view,
                                        DensityProgress* progress = nullptr,
                                        int threads = 0);

// --- The project window's density state ------------------------------------

// The mixed-types flag: the rows' types (column 4, read as DecodeItem
// reads it: "Linear", anything else Planar) are not all the same.
bool MixedTypes(const document::Table& table);

struct DensityItemsResult {
  // kCorrupt "Data corrupt!" when a row cannot be decoded; kFormatError
  // when a value cell is not a number at computation time, with the
  // column dialog's line for it (`Row 3: "abc" is not a valid FP
  // number!`), or "No column selected." when `value_column` is not an
  // extra column. The items are empty on failure.
  core::Status status;
  DensityItems items;
  bool mixed_types = false;  // MixedTypes of the table, also on failure
};

// Decodes every row of the project (DecodeItem with the project's
// projection and default mark; directions normalised by NormalizePhiRho);
// axial unless the notation is azimuth/pole distance; in the weighted and
// contour-data modes reads the number in `value_column` (ParseValueCell,
// value_column.h: commas count as points). The first failing row ends the
// collection: a grid is never computed from part of the table.
DensityItemsResult CollectDensityItems(const document::Project& project,
                                       DensityMode mode, int value_column);

// What a project window keeps for its density view.
struct DensityWindow {
  DensityMode mode = DensityMode::kPlain;
  int value_column = 0;        // the column chosen for weighted/contour data
  bool right_dihedra = false;  // `PstressMDDD` checked
  bool mixed_types = false;
  DensityGrid grid;
};

// The right-dihedra source a caller hands over (analysis builds it).
struct RightDihedraSource {
  NodeFunction node_function;
  int valid_sets = 0;
};

struct DensityOutcome {
  core::Status status;     // a corrupt row or value cell: grid not usable
  bool usable = false;     // a grid exists and may be drawn
  // The recompute rule asked for a new grid (whatever came of it); false
  // when the stored grid was reused.
  bool recomputed = false;
  bool cancelled = false;  // the window switches to its text view
  // Right dihedra only: no valid data set was found.
  bool no_valid_sets = false;
};

// `ComputeDensityGrid` with its recompute rule: the grid is recomputed
// when `options_changed_taken` (the options-changed flag, taken), when it
// is not usable, or when project.density_stale is set; otherwise it is
// reused. A completed computation stores the grid and clears
// density_stale; a cancelled or failed one (and a right-dihedra grid
// without valid sets) discards it and sets density_stale. `dihedra`
// replaces the density estimators when the window is in right-dihedra
// mode; there, a missing source counts as one without valid sets. The
// nodes per side come from the options' `Quality`; the grid is computed
// on every core.
DensityOutcome ComputeDensityGrid(document::Project& project,
                                  DensityWindow& window,
                                  const document::DensityOptions& options,
                                  bool options_changed_taken,
                                  const DensityView& view,
                                  DensityProgress* progress = nullptr,
                                  const RightDihedraSource* dihedra = nullptr);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_COMPUTATION_H_

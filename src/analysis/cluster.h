#ifndef VORNET_ANALYSIS_CLUSTER_H_
#define VORNET_ANALYSIS_CLUSTER_H_

#include <optional>
#include <string>
#include <vector>

#include "analysis/item_groups.h"
#include "core/direction.h"
#include "document/command_result.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::analysis {

// Cluster analysis of a group of items: k-means (kmeans.h) on their unit
// vectors, the clusters listed with their item counts and centre
// directions; on OK the centres can be added as items and the items of a
// cluster given the cluster's symbol.
//
// Directed (polar) data, in the azimuth/pole distance notation, enter as
// they are. Axes (bipolar data) enter twice, as v and -v, and twice the
// requested number of clusters is computed: each cluster of axes then
// appears as a pair of twin clusters with opposite centres, whose centre
// axes print alike and are merged into one list row.

inline constexpr char kClusterCaption[] = "Cluster analysis";
inline constexpr char kClusterUndoLabel[] = "Cluster analysis";
// Hint of the command.
inline constexpr char kClusterHint[] = "Cluster analysis of items";
// The group chooser's first item: no group chosen.
inline constexpr char kNoGroupChosen[] = "Select a group of items";

// Range of `NumOfClust`: at least 2, at most the number of table rows
// but never above 10000.
inline constexpr int kMinClusterCount = 2;
inline constexpr int kMaxClusterCount = 10000;
int MaxClusterCount(const document::Project& project);

// Symbol of cluster n (n >= 1): n reduced by 9 until it is at most 9, so
// that the clusters cycle through the symbols 1 to 9 (cluster 10 has
// symbol 1, cluster 18 symbol 9).
int ClusterSymbol(int cluster);

// What the "Mark:" cell of a cluster shows: `default_mark` with the
// cluster's symbol at size index 2 ("-2", two steps below "Std.").
render::Mark ClusterMarkPreview(const render::Mark& default_mark, int cluster);

// Row of the list `RepListCl`.
struct ClusterRow {
  int id = 0;                 // hidden cluster id
  int number = 0;             // "Cluster:"
  bool add = false;           // "Add:"
  std::string group;          // "Data:"
  int n = 0;                  // "n:" points of the cluster as computed
  std::string first;          // "Azimut:" or "Phi:", Fixed(4, 2)
  std::string second;         // "Plunge:" or "Rho:", Fixed(4, 2)
  bool modify_marks = false;  // "Modify Marks:"
  int symbol = 0;             // "Mark:", ClusterSymbol(number)

  friend bool operator==(const ClusterRow&, const ClusterRow&) = default;
};

// The window's list and working data after a group change.
struct ClusterAnalysis {
  std::optional<ItemGroup> group;  // nullopt: "Select a group of items"
  // `NumOfClust` after the change: lowered to the number of points m
  // when m is smaller (the control's minimum 2 still holds).
  int position = kMinClusterCount;
  int k = 0;  // clusters computed: the position, twice it for axes
  // False (the list disabled and empty) until clusters were computed.
  bool list_enabled = false;
  std::vector<ClusterRow> rows;

  // Working data, kept for OK.
  std::vector<core::Vec3> points;   // per point: its unit vector
  std::vector<int> point_rows;      // per point: its table row
  std::vector<int> classes;         // per point: its cluster id
  std::vector<core::Vec3> centres;  // per computed cluster 1..k

  // A clustering failure (a warning with the routine's message; the list
  // is enabled but has no rows), then "Data corrupt!" once when rows
  // could not be decoded (they are left out).
  std::vector<document::CommandMessage> messages;
  std::vector<int> corrupt_rows;
};

// Group change (also after the number of clusters changed):
//   1. the group's rows, in table order, decoded into unit vectors v;
//      every v is a point with its table row, for bipolar data followed
//      by -v with the same row; m points in all;
//   2. the position (limited to 2..10000) becomes m when m is smaller;
//      k = the position for polar data, twice it for bipolar data;
//   3. with m >= k the list is enabled and KMeansClustering runs; row q
//      (q = 1..k) gets id q, the group name, the count of cluster q and
//      the centre direction VectorToOrientation(centre q), for bipolar
//      data the axis (azimuth, plunge) of its downward end;
//   4. bipolar data: from the last row up to row 2, a row whose two
//      angle texts equal those of an earlier row is deleted and its
//      points join the last such earlier row (its count is not changed:
//      the twins hold one point of each item);
//   5. rows are numbered 1.. from the top; a row whose id differs gets
//      its number as id, and so do its points.
// With no group (nullopt), or m < k, nothing is computed and the list
// stays disabled and empty.
ClusterAnalysis AnalyseClusters(const document::Project& project,
                                std::optional<ItemGroup> group, int position);

// OK: one undo snapshot "Cluster analysis", snapshots suspended while the
// rows are worked through in list order:
//   "Add:" checked: Add of the centre as a Linear with `default_mark`
//     (the project's) with symbol 6, the row's angle texts (in Clar's
//     notation, or azimuth/pole distance when that is the input notation;
//     strike/dip returns afterwards) and the comment "Cluster center " +
//     the cluster number;
//   "Modify Marks:" checked: every point of the row's cluster gets, in
//     its table row, the mark of its `M` value with the symbol
//     ClusterSymbol(id) and every other field kept; column 0 is written
//     back and column 5 shows the symbol number and ":".
// Then the text view is shown unless the stereogram is, and the project
// is marked modified.
document::CommandResult ApplyClusterResults(document::Project& project,
                                            const ClusterAnalysis& analysis);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_CLUSTER_H_

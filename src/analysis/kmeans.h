#ifndef VORNET_ANALYSIS_KMEANS_H_
#define VORNET_ANALYSIS_KMEANS_H_

#include <span>
#include <vector>

#include "core/direction.h"
#include "core/status.h"

namespace vornet::analysis {

inline constexpr char kTooManyClustersMessage[] =
    "kMeansClustering: number of clusters is greater than number of objects";
inline constexpr char kMaxIterationsMessage[] =
    "kMeansClustering: max. number of iterations exceeded";

// Assignment passes: success needs a pass without change among the first
// kMaxKMeansPasses; one more pass is run before the routine gives up.
inline constexpr int kMaxKMeansPasses = 1000;

struct KMeansResult {
  // kInvalidArgument with kTooManyClustersMessage when there are fewer
  // points than clusters; kRefused with kMaxIterationsMessage when the
  // assignment does not settle (classes and centres then hold the state
  // after the last pass).
  core::Status status;
  std::vector<int> classes;         // per point, its cluster 1..k
  std::vector<core::Vec3> centres;  // per cluster, the mean of its points
  int passes = 0;                   // assignment passes run
};

// Lloyd's k-means (Lloyd 1982, "Least squares quantization in PCM", IEEE
// Trans. Inf. Theory 28) on points in three dimensions, deterministic:
//   1. the first k points, in order, are the initial centres;
//   2. an assignment pass puts each point into the cluster of the nearest
//      centre by squared Euclidean distance, the lowest cluster number on
//      ties; before the first pass no point has a cluster;
//   3. a pass that changes no point's cluster ends the routine with
//      success; otherwise each centre becomes the mean of its points, a
//      centre without points (0, 0, 0), and the next pass runs.
// Fails when k > number of points, and when none of the first 1000 passes
// settles (1001 passes are run). k <= 0 gives no clusters: every point
// keeps class 0 and the routine succeeds.
KMeansResult KMeansClustering(std::span<const core::Vec3> points, int k);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_KMEANS_H_

/*
 * Deterministic k-means clustering of 3-D points. The centres start as the first k points, then
 * passes alternate between assigning each point to its nearest centre and moving each centre to
 * the mean of its points. Classes are numbered from 1 in `classes`, while `centres`, `sums` and
 * `counts` are indexed from 0, so index q holds class q + 1.
 */
#include "analysis/kmeans.h"

#include <cstddef>

namespace vornet::analysis {
namespace {

double SquaredDistance(const core::Vec3& a, const core::Vec3& b) {
  const double dn = a.north - b.north;
  const double de = a.east - b.east;
  const double dd = a.down - b.down;
  return dn * dn + de * de + dd * dd;
}

}  // namespace

KMeansResult KMeansClustering(std::span<const core::Vec3> points, int k) {
  KMeansResult out;
  const std::size_t m = points.size();
  // Class 0 means no cluster; every assignment is at least 1, so the first pass always changes
  // every point and can never end the routine.
  out.classes.assign(m, 0);
  // Returns before any pass, with every class left at 0.
  if (k <= 0) return out;
  const auto clusters = static_cast<std::size_t>(k);
  if (m < clusters) {
    out.classes.clear();
    out.status = core::Status(core::StatusCode::kInvalidArgument,
                              kTooManyClustersMessage);
    return out;
  }
  out.centres.assign(points.begin(), points.begin() + k);

  std::vector<core::Vec3> sums(clusters);
  std::vector<int> counts(clusters);
  // The extra pass still assigns, but a settled result on it is not accepted by the check below.
  // With kMaxKMeansPasses 1000, settling on pass 1001 still falls through to kRefused.
  for (int pass = 1; pass <= kMaxKMeansPasses + 1; ++pass) {
    out.passes = pass;
    bool changed = false;
    for (std::size_t i = 0; i < m; ++i) {
      // Starts with class 1, whose centre is index 0.
      int best = 1;
      double best_distance = SquaredDistance(points[i], out.centres[0]);
      for (std::size_t q = 1; q < clusters; ++q) {
        const double distance = SquaredDistance(points[i], out.centres[q]);
        // Strictly nearer only: ties stay with the lower number.
        if (distance < best_distance) {
          best_distance = distance;
          best = static_cast<int>(q) + 1;
        }
      }
      if (out.classes[i] != best) {
        out.classes[i] = best;
        changed = true;
      }
    }
    if (!changed && pass <= kMaxKMeansPasses) return out;

    sums.assign(clusters, core::Vec3{});
    counts.assign(clusters, 0);
    for (std::size_t i = 0; i < m; ++i) {
      // Converts the class back to its 0-based slot.
      const auto q = static_cast<std::size_t>(out.classes[i] - 1);
      sums[q].north += points[i].north;
      sums[q].east += points[i].east;
      sums[q].down += points[i].down;
      ++counts[q];
    }
    for (std::size_t q = 0; q < clusters; ++q) {
      out.centres[q] = core::Vec3{};
      // An empty cluster keeps the (0, 0, 0) centre set just above, which avoids a division by
      // zero.
      if (counts[q] == 0) continue;
      out.centres[q] = {sums[q].north / counts[q], sums[q].east / counts[q],
                        sums[q].down / counts[q]};
    }
  }
  out.status = core::Status(core::StatusCode::kRefused, kMaxIterationsMessage);
  return out;
}

}  // namespace vornet::analysis

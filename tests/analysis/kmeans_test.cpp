#include "analysis/kmeans.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/printers.h"

namespace vornet::analysis {
namespace {

// Points on the north axis: the passes can be followed by hand.
std::vector<core::Vec3> OnALine(std::initializer_list<double> xs) {
  std::vector<core::Vec3> points;
  for (double x : xs) points.push_back({x, 0.0, 0.0});
  return points;
}

struct KMeansCase {
  const char* what;
  std::vector<core::Vec3> points;
  int k;
  std::vector<int> classes;
  int passes;
};

TEST(KMeansClustering, FollowsTheHandWorkedPasses) {
  const KMeansCase cases[] = {
      // Seeds 10 and 0: cluster 1 is the first point's.
      {"first points seed", OnALine({10, 0, 1, 11}), 2, {1, 2, 2, 1}, 2},
      // 0 lies as far from -1 as from 1 and joins cluster 1; the centres
      // become -0.5 and 1 and nothing changes in pass 2.
      {"tie to the lower number", OnALine({-1, 1, 0}), 2, {1, 2, 1}, 2},
      // Seeds 2 and 2: every point ties and joins cluster 1 (centre 1/3);
      // the empty cluster's centre is the origin, which takes -3 in pass
      // 2 (a centre left at 2 would take the two 2s instead).
      {"empty centre at the origin", OnALine({2, 2, -3}), 2, {1, 1, 2}, 3},
      {"one cluster", OnALine({1, 2, 3}), 1, {1, 1, 1}, 2},
  };
  for (const KMeansCase& c : cases) {
    const KMeansResult result = KMeansClustering(c.points, c.k);
    EXPECT_TRUE(result.status.ok()) << c.what;
    EXPECT_EQ(result.classes, c.classes) << c.what;
    EXPECT_EQ(result.passes, c.passes) << c.what;
  }
  const KMeansResult result = KMeansClustering(OnALine({-1, 1, 0}), 2);
  EXPECT_EQ(result.centres, (std::vector<core::Vec3>{{-0.5, 0, 0}, {1, 0, 0}}));
}

TEST(KMeansClustering, MoreClustersThanPointsFails) {
  const KMeansResult result = KMeansClustering(OnALine({1, 2}), 3);
  EXPECT_EQ(result.status.message(),
            "kMeansClustering: number of clusters is greater than number of "
            "objects");
  EXPECT_TRUE(result.classes.empty());
  EXPECT_TRUE(KMeansClustering({}, 1).classes.empty());
  EXPECT_FALSE(KMeansClustering({}, 1).status.ok());
}

}  // namespace
}  // namespace vornet::analysis

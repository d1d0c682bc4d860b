/*
 * Tests the cluster command through RunClusterCommand, capturing its exit code, standard output
 * and error output as strings. A temporary file holds six linear rows that alternate between two
 * directions. The tests check the tab-separated table, the JSON form, and the exit codes. These
 * are 0 for success, 1 when nothing is computed or the file cannot be read, and 2 for usage
 * errors.
 */
#include "cli/cluster_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vornet::cli {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun Cluster(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunClusterCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// The file is written in binary mode so the "\r\n" endings reach the command unchanged. Files are
// left in the temp directory, and each test uses its own name.
std::string WriteTemp(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// Two groups of lines, alternating: hand values of the mean axes A
// 30.917 / 39.704 and B 199.979 / 10.025 (listed with 4 significant
// digits: 200.00).
constexpr char kTwoGroups[] =
    "30 40 L\r\n200 10 L\r\n35 42 L\r\n205 12 L\r\n28 37 L\r\n195 8 L\r\n";

TEST(ClusterCommand, ListsMergedAxisClusters) {
  const std::string path = WriteTemp("vornet_cluster_two.txt", kTwoGroups);
  // Rows 1, 3 and 5 fall in cluster 1 and rows 2, 4 and 6 in cluster 2. The means are printed with
  // two decimals, so 30.917 appears as 30.92.
  CommandRun run = Cluster({path, "--group", "all", "--k", "2"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "Cluster:\tData:\tn:\tAzimut:\tPlunge:\tMark:\n"
            "1\tAll items\t3\t30.92\t39.70\t1\n"
            "2\tAll items\t3\t200.00\t10.02\t2\n");

  // Both "--opt value" and "--opt=value" are accepted. The JSON lists the 1-based input rows of
  // each cluster, and the group label becomes "All linear items".
  run = Cluster({path, "--group=linear", "--k=2", "--json"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "[\n"
            "  {\"cluster\": 1, \"group\": \"All linear items\", \"n\": 3, "
            "\"azimuth\": 30.92, \"plunge\": 39.70, \"symbol\": 1, "
            "\"rows\": [1, 3, 5]},\n"
            "  {\"cluster\": 2, \"group\": \"All linear items\", \"n\": 3, "
            "\"azimuth\": 200.00, \"plunge\": 10.02, \"symbol\": 2, "
            "\"rows\": [2, 4, 6]}\n"
            "]\n");
}

TEST(ClusterCommand, TooFewPointsAndUsageErrors) {
  const std::string path = WriteTemp("vornet_cluster_two2.txt", kTwoGroups);
  // The file has only L rows, so the planar group is empty. The command exits 1, writes nothing to
  // standard output, and explains on standard error.
  const CommandRun planar = Cluster({path, "--group", "planar", "--k", "2"});
  EXPECT_EQ(planar.code, 1);
  EXPECT_EQ(planar.out, "");
  EXPECT_NE(planar.err.find("nothing computed"), std::string::npos);

  EXPECT_EQ(Cluster({"--help"}).code, 0);
  // Leaving out --group or --k, giving an unknown group name, or giving k = 1 counts as a usage
  // error (exit 2).
  EXPECT_EQ(Cluster({path, "--k", "2"}).code, 2);
  EXPECT_EQ(Cluster({path, "--group", "all"}).code, 2);
  EXPECT_EQ(Cluster({path, "--group", "some", "--k", "2"}).code, 2);
  EXPECT_EQ(Cluster({path, "--group", "all", "--k", "1"}).code, 2);
  // A file that cannot be read exits 1, not 2, because the arguments themselves are valid.
  EXPECT_EQ(
      Cluster({"/nonexistent/vornet.txt", "--group", "all", "--k", "2"}).code,
      1);
}

}  // namespace
}  // namespace vornet::cli

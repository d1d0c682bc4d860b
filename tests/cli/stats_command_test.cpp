/*
 * Checks the stats command. For each group of items (all items, then the linear items) it prints
 * an eigenvalue report followed by a mean-vector report, or JSON with --json. The five-line sample
 * comes with hand-computed values in its comment, and the assertions match those at the printed
 * precision. The exit code is 0 on success, 2 for usage errors and 1 when the file cannot be read.
 * Inputs are written under fixed names in the system temp directory and are not removed.
 */
#include "cli/stats_command.h"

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

// Runs the command on in-memory streams.
CommandRun Stats(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunStatsCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  // Binary mode keeps the "\r\n" line ends as written.
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// Five lines plunging toward NNE (hand values in the analysis tests:
// E = 4.941361, 0.043248, 0.015390; K = 4.586, C = 5.772; bipolar mean
// axis 12.32 / 23.08, |R| = 4.970580, k = 169.95, cone 4.8).
constexpr char kFiveLines[] =
    "Five lineations\r\n"
    "10 20 L\r\n20 25 L\r\n15 30 L\r\n5 22 L\r\n12 18 L\r\n";

TEST(StatsCommand, PrintsTheEigenThenTheMeanVectorReport) {
  const CommandRun run =
      Stats({WriteTemp("vornet_stats_five.txt", kFiveLines)});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // Two groups (all items, linear items), each 36 eigen report lines;
  // then 5 lines of mean vector report per group.
  std::vector<std::string> lines;
  std::istringstream stream(run.out);
  // Splits on '\n'. A trailing newline adds no empty final element.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  // 82 lines in all: 72 from the two eigen reports and 10 from the two mean-vector blocks.
  ASSERT_EQ(lines.size(), 2u * 36u + 2u * 5u);
  EXPECT_EQ(lines[0], "Statistical analysis of All items:");
  EXPECT_EQ(lines[4], "4.00\t 0.86\t 1.73");
  // Three decimals of E. The three values add up to about 5, the item count (4.941361 + 0.043248 +
  // 0.015390).
  EXPECT_EQ(lines[11], "4.941\t0.043\t0.015\tEigenvalue");
  EXPECT_EQ(lines[26], "K= 4.586");
  EXPECT_EQ(lines[36], "Statistical analysis of All linear items:");
  // The first mean-vector block. R/n is 4.970580 / 5 = 0.9941, and k and the cone are printed in
  // quotes.
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 72, lines.begin() + 77),
      (std::vector<std::string>{
          "Mean vector of All items:", "",
          "n:\tAzimut:\tPlunge:\tR:\tR/n:\tR%:\tk estimate:\t"
          "95% confidence:",
          "5\t12.32\t23.08\t4.97\t0.9941\t98.8\t\"169.95\"\t\"4.8\"", ""}));
  EXPECT_EQ(lines[77], "Mean vector of All linear items:");
}

TEST(StatsCommand, JsonListsTheAnalysedGroups) {
  const CommandRun run = Stats({WriteTemp("vornet_stats_json.txt", kFiveLines),
                                "--json", "--confidence", "99"});
  EXPECT_EQ(run.code, 0);
  // rfind from position 0 tests only that spot, so this checks that the output starts with the
  // text.
  EXPECT_EQ(run.out.rfind("[\n  {\"group\": \"All items\", \"n\": 5, "
                          "\"eigenvalues\": [4.94136145",
                          0),
            0u)
      << run.out;
  EXPECT_NE(run.out.find("\"K\": 4.58603"), std::string::npos);
  EXPECT_NE(run.out.find("\"C\": 5.77166"), std::string::npos);
  // --confidence 99 appears as ">99%".
  EXPECT_NE(run.out.find("\"confidence\": \">99%\""), std::string::npos);
  EXPECT_NE(run.out.find("\"mean\": {\"azimuth\": 12.3216"), std::string::npos);
  EXPECT_NE(run.out.find("{\"group\": \"All linear items\""),
            std::string::npos);
  // Only the two groups above are reported, with no selected-items group.
  EXPECT_EQ(run.out.find("All selected items"), std::string::npos);
}

TEST(StatsCommand, PoleDistanceGivesDirectedMeanAndNoStrength) {
  // Two directed vectors (phi, rho) = (10, 30) and (100, 60). By hand:
  // R = (0.34202, 0.93969, -1.36603), |R| = 1.692934, phi 70, rho
  // arccos(1.36603 / |R|) = 36.206; k = 1 / (1 - |R| / 2) = 6.51326. Two
  // items have no strength parameter and no confidence level.
  const std::string path =
      WriteTemp("vornet_stats_polar.txt", "10 30 L\r\n100 60 L\r\n");
  // --pole-distance reads each pair as phi and rho, so the mean is a directed vector reported as
  // phi and rho.
  const CommandRun run = Stats({path, "--json", "--pole-distance"});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("\"eigenvectors\": [["), std::string::npos);
  EXPECT_NE(run.out.find("\"C\": null, \"confidence\": null"),
            std::string::npos);
  EXPECT_NE(run.out.find("\"mean\": {\"phi\": 70, \"rho\": 36.206"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"R\": 1.69293"), std::string::npos);
  // A substring match, so the printed k must begin with these digits, one below the last digit of
  // the hand value.
  EXPECT_NE(run.out.find("\"k\": 6.51325"), std::string::npos);
}

TEST(StatsCommand, UsageAndFileErrors) {
  EXPECT_EQ(Stats({"--help"}).code, 0);
  EXPECT_EQ(Stats({}).code, 2);
  // A confidence of 100 is refused as a usage error.
  EXPECT_EQ(Stats({"a.txt", "--confidence", "100"}).code, 2);
  EXPECT_EQ(Stats({"a.txt", "--bogus"}).code, 2);
  const CommandRun missing = Stats({"/nonexistent/vornet/none.txt"});
  // A missing file is a read failure, code 1, with the file-access message on stderr.
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("File access error!"), std::string::npos);
}

}  // namespace
}  // namespace vornet::cli

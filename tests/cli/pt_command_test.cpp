/*
 * Checks the pt command end to end. Each test writes a small table of orientation lines to a
 * temporary file and runs RunPtCommand through Pt, with string streams standing in for the
 * console. It then checks the exit code, the tab-separated table of slip/fault row pairs and the
 * lines written to the output file. The exit codes seen are 0 for success, 1 for refused notation
 * or an unreadable input, and 2 with the usage text for malformed arguments. Temporary names carry
 * a "vornet_pt_" prefix in the system temp directory, and each test removes the files it made.
 */
#include "cli/pt_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/mark.h"
#include "testing/paths.h"

namespace vornet::cli {
namespace {

// Exit code plus everything the command wrote to each stream, so a failed assertion can print the
// error text.
struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

// Runs the command on in-memory streams, so nothing reaches the console and the output can be
// matched exactly.
CommandRun Pt(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunPtCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Builds the name only and creates nothing, so it also serves for output files the command may or
// may not write.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("vornet_pt_" + name))
      .string();
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  // Binary mode keeps the "\r\n" line ends of the test text byte for byte, with no newline
  // translation.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The record of a Clar Linear whose mark names a displacement sense.
std::string SlipRecord(int vector_kind) {
  // Starts from the default mark and turns on its vector flag, so only the sense differs. In the
  // first test kind 1 yields the normal-fault result and kind 2 the reverse one.
  render::Mark mark = render::DefaultMark();
  mark.vector = true;
  mark.vector_kind = vector_kind;
  return "{N=C,M=" + render::MarkToText(mark) + "}";
}

TEST(PtCommand, DipSlipFaultsOfTheWorkedExamples) {
  // Planar 090/60 with its dip line: normal gives T 090/00, reverse
  // P 090/30 and T 270/60.
  const std::string in =
      WriteTemp("in.txt", "90 60 P fault\r\n90 60 L striae " + SlipRecord(1) +
                              "\r\n90 60 L striae " + SlipRecord(2) + "\r\n");
  const std::string out = TempPath("out.txt");
  // Two positional arguments: the input table and the output file for the new P and T lines.
  const CommandRun run = Pt({in, out});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "slip row\tfault row\tP\tT\n")) << run.out;
  // Only the tail of row 2's line is matched: the P column ends in plunge 90.00 and T is
  // 90.00/0.00.
  EXPECT_TRUE(Contains(run.out, "/90.00\t90.00/0.00\n")) << run.out;
  // Row 3 carries the reverse sense and pairs with fault row 1.
  EXPECT_TRUE(Contains(run.out, "3\t1\t90.00/30.00\t270.00/60.00\n"))
      << run.out;
  const std::string text = testing::ReadFileBytes(out);
  // The P and T axes are written back as Linear lines with these comments and records whose mark
  // text begins M=3 or M=4. Only that prefix is checked.
  EXPECT_TRUE(Contains(text, " 90.00  30.00 L P (pression) {N=C,M=3")) << text;
  EXPECT_TRUE(Contains(text, "270.00  60.00 L T (tension) {N=C,M=4")) << text;
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

TEST(PtCommand, MinAngleAndNoValidSet) {
  // The slip line lies 70 degrees from the normal of the vertical plane.
  const std::string in =
      WriteTemp("min.txt", "0 90 P\r\n0 70 L " + SlipRecord(2) + "\r\n");
  const std::string out = TempPath("min_out.txt");
  // Without --min-angle the 70-degree pair is refused, and the run still exits 0.
  CommandRun run = Pt({in, out});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "No valid fault/slip data sets found!\n");
  run = Pt({in, out, "--min-angle", "60"});
  ASSERT_EQ(run.code, 0) << run.err;
  // A minimum of 60 admits the 70-degree pair, so slip row 2 pairs with fault row 1.
  EXPECT_TRUE(Contains(run.out, "2\t1\t")) << run.out;
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

TEST(PtCommand, RefusesPoleDistanceNotationAndBadArguments) {
  const std::string in = WriteTemp("pole.txt", "90 60 P\r\n90 150 L\r\n");
  const std::string out = TempPath("pole_out.txt");
  // Removed first so that the existence check below proves the refused run wrote nothing, rather
  // than finding a file left by an earlier run.
  std::filesystem::remove(out);
  CommandRun run = Pt({in, out, "--pole-distance"});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(Contains(run.err, "azimuth/pole distance")) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  // The bounds 0 and 90 themselves and the fractional 7.5 are rejected, as are a missing value, a
  // missing output path and an unknown option.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{in, out, "--min-angle", "0"},
                                             {in, out, "--min-angle", "90"},
                                             {in, out, "--min-angle", "7.5"},
                                             {in, out, "--min-angle"},
                                             {in},
                                             {in, out, "--x"}}) {
    run = Pt(args);
    // The last argument names the case that failed.
    EXPECT_EQ(run.code, 2) << args.back();
    EXPECT_TRUE(Contains(run.err, "Usage: vornet-cli pt")) << run.err;
  }
  EXPECT_EQ(Pt({"--help"}).code, 0);
  // A missing input is a read failure, code 1, not a usage error.
  EXPECT_EQ(Pt({TempPath("missing.txt"), out}).code, 1);
  std::filesystem::remove(in);
}

}  // namespace
}  // namespace vornet::cli

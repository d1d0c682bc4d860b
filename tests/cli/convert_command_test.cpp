/*
 * Tests the convert command through RunConvertCommand, capturing its exit code and both output
 * streams. Paths are placed in the system temp directory with a "vornet_convert_" prefix, and each
 * test removes its files at the end. The cases cover a text-to-project round trip, notation
 * conversion, input that is partly refused yet still written, file errors with their exact
 * messages, and usage errors and help, including routing through Dispatch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/dispatch.h"
#include "testing/paths.h"

namespace vornet::cli {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun Convert(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunConvertCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("vornet_convert_" + name))
      .string();
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Converting text to a project and back must give the same bytes as converting the text file
// straight to text. The project must begin with the 8 bytes "Vornet\r\n".
TEST(ConvertCommand, TextToProjectAndBackKeepsTheFile) {
  const std::string example =
      (testing::SourceDir() / "examples" / "fault-slip-demo.txt").string();
  const std::string vnt = TempPath("demo.VNT");
  const std::string txt = TempPath("demo.txt");
  const std::string txt2 = TempPath("demo2.txt");
  CommandRun run = Convert({example, vnt});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(testing::ReadFileBytes(vnt).substr(0, 8), "Vornet\r\n");
  run = Convert({vnt, txt});
  ASSERT_EQ(run.code, 0) << run.err;
  run = Convert({example, txt2});
  ASSERT_EQ(run.code, 0) << run.err;
  // Everything before the first "{" is the two header lines plus the first row up to its record,
  // so this compares the exact number formatting and spacing.
  const std::string text = testing::ReadFileBytes(txt);
  EXPECT_EQ(text, testing::ReadFileBytes(txt2));
  // The written form of the example's first two lines and first row.
  EXPECT_EQ(text.substr(0, text.find("{")),
            "Vornet example: fault planes and striations from a quarry wall\r\n"
            "Site Q3, limestone, measured 2026-05-14 (Clar notation: dip "
            "direction, dip)\r\n"
            "120.00  45.00 P fault plane F1 ");
  for (const auto& path : {vnt, txt, txt2}) std::filesystem::remove(path);
}

// The three rows are in strike, Clar and pole-distance notation, and only the strike row is
// converted.
TEST(ConvertCommand, NotationConversion) {
  const std::string in =
      WriteTemp("notation.txt", "120 40 NE P\r\n30 40 P\r\n10 120 L {N=P}\r\n");
  const std::string out = TempPath("notation_out.txt");
  CommandRun run = Convert({in, out, "--notation", "clar"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Strike 120 dipping NE: dip direction 30 (by hand); the Clar row and
  // the pole-distance row stay.
  std::string text = testing::ReadFileBytes(out);
  EXPECT_NE(text.find(" 30.00  40.00 P {N=C,M="), std::string::npos) << text;
  EXPECT_NE(text.find(" 10.00 120.00 L {N=P,M="), std::string::npos) << text;
  // After conversion to Clar, no row may still be marked as strike notation.
  EXPECT_EQ(text.find("N=S"), std::string::npos);

  run = Convert({in, out, "--notation=strike"});
  ASSERT_EQ(run.code, 0) << run.err;
  text = testing::ReadFileBytes(out);
  // Dip direction 30 is strike 120 dipping NE; the converted row's record
  // keeps N and M first and appends DipDir.
  EXPECT_NE(text.find("120.00  40.00 NE P {N=S,M=1100000000000000000400,"
                      "DipDir=NE}"),
            std::string::npos)
      << text;
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

// Two problems are reported, in order. The refused second input line is reported against the input
// path and its line number. Text that cannot be stored is reported against the output path as row
// 1. The run exits 1, but the output is still written, with "?" in place of that text.
TEST(ConvertCommand, RefusedLinesAndUnstorableTextExitOneButWrite) {
  const std::string in =
      WriteTemp("refused.txt", "120 45 P \xE2\x86\x92 arrow\r\n30 40 NE P\r\n");
  const std::string out = TempPath("refused_out.txt");
  const CommandRun run = Convert({in, out});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err,
            in +
                ":2: Planar / 30  40  NE / This is not a valid dip direction! "
                "/ (Check dip Quadrant)\n" +
                out + ":1: row 1: cannot store \"\xE2\x86\x92\"\n");
  EXPECT_NE(testing::ReadFileBytes(out).find("120.00  45.00 P ? arrow"),
            std::string::npos);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

// Each case exits 1 with one exact message prefixed "vornet-cli convert: ". The cases are a
// missing input file, an output folder that does not exist, and a .vnt file whose first line is
// not "Vornet".
TEST(ConvertCommand, Failures) {
  const std::string good = WriteTemp("good.txt", "120 45 P\r\n");
  const std::string not_project = WriteTemp("plain.vnt", "hello\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"/nonexistent/in.txt", TempPath("x.txt")},
       "vornet-cli convert: /nonexistent/in.txt: File access error!\n"},
      {{good, "/nonexistent/dir/out.VNT"},
       "vornet-cli convert: /nonexistent/dir/out.VNT: File access error\n"},
      {{not_project, TempPath("y.txt")},
       "vornet-cli convert: " + not_project +
           ": not a Vornet project file (its first line is not \"Vornet\")\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Convert(c.args);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, c.message);
  }
  std::filesystem::remove(good);
  std::filesystem::remove(not_project);
}

TEST(ConvertCommand, UsageErrorsAndHelp) {
  // These cases are a wrong number of paths, --notation with no value, an unknown notation and an
  // unknown flag. Each must exit 2, print usage on standard error and write nothing to standard
  // output.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"a.txt"},
        {"a.txt", "b.txt", "c.txt"},
        {"a.txt", "b.txt", "--notation"},
        {"a.txt", "b.txt", "--notation", "pole"},
        {"a.txt", "b.txt", "--bogus"}}) {
    const CommandRun run = Convert(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("Usage: vornet-cli convert"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
  // --help succeeds even with only one path given, and sends the usage text to standard output.
  const CommandRun help = Convert({"a.txt", "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: vornet-cli convert"), std::string::npos);

  std::ostringstream out;
  std::ostringstream err;
  // Dispatch must route "convert" to this command, and the general usage text must list it.
  EXPECT_EQ(Dispatch({"convert", "--help"}, out, err), 0);
  EXPECT_NE(Usage().find("  convert   "), std::string::npos);
}

}  // namespace
}  // namespace vornet::cli

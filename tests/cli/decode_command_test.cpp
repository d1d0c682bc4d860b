/*
 * Runs the decode command in-process on small text files. It compares the tab-separated or JSON
 * listing of accepted rows, and the per-line messages for refused lines, with exact expected
 * strings. Exit code 0 means the file was read, even with refused lines, 1 that it could not be
 * opened, and 2 a bad command line, which also prints the usage text to the error stream.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/commands.h"

namespace vornet::cli {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

// Fresh streams on every call, so each result holds only that run.
CommandRun Decode(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunDecodeCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  // The temporary ofstream is flushed and closed at the end of this statement, before the command
  // reads the file. The fixed name means reruns overwrite the same file.
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

TEST(DecodeCommand, PrintsRowsAndReportsRefusedLines) {
  const std::string path = WriteTemp(
      "vornet_decode_test.txt",
      "Site 4, quarry wall\r\n"
      "120 45 P\r\n"
      "120 40 ne p fault plane\r\n"
      "30 40 ne p\r\n"          // NE is no dip side for strike 30
      "60 40 EE L\r\n"
      "10,5 20 L\r\n");
  const CommandRun run = Decode({path});
  // A comma decimal is accepted: "10,5" becomes 10.5. Plunge 20 gives rho 110, just as plunge 40
  // gave 130.
  EXPECT_EQ(run.code, 0);
  // Expected directions by hand: strike 120 dipping NE has dip direction
  // 30; a Linear of trend 60 plunging 40 has rho 130.
  EXPECT_EQ(run.out,
            "1\tN=C,M=1100000000000000000400\tPlanar\t120.000000\t45.000000\n"
            "2\tN=S,DipDir=NE,M=1100000000000000000400\tPlanar\t30.000000\t"
            "40.000000\n"
            "3\tN=S,DipDir=E,M=1000000000000000000400\tLinear\t60.000000\t"
            "130.000000\n"
            "4\tN=C,M=1000000000000000000400\tLinear\t10.500000\t110.000000\n");
  // The message gives the path and file line number, then the fields of the refused line and the
  // reason, separated by slashes.
  EXPECT_EQ(run.err, path +
                         ":4: Planar / 30  40  NE / This is not a valid dip "
                         "direction! / (Check dip Quadrant)\n");
}

TEST(DecodeCommand, JsonCarriesMarkAndComment) {
  // The comment is the text after the type. The expected JSON shows its inner and trailing blanks
  // dropped and its quotes escaped.
  const std::string path =
      WriteTemp("vornet_decode_json.txt", "120 45 P fault  \"F1\"\n");
  const CommandRun run = Decode({path, "--json"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "[\n  {\"row\": 1, \"record\": \"N=C,M=1100000000000000000400\", "
            "\"type\": \"Planar\", \"phi\": 120.000000, \"rho\": 45.000000, "
            "\"mark\": \"1100000000000000000400\", \"comment\": "
            "\"fault\\\"F1\\\"\"}\n]\n");
}

TEST(DecodeCommand, PoleDistancePreferenceRefusesBareStrikeDipLines) {
  const std::string path = WriteTemp("vornet_decode_pole.txt",
                                     "10 200 L\n120 40 NE P\n");
  // Under --pole-distance, "10 200" is azimuth and pole distance. Since 200 is past 180, the
  // expected row shows 160 at azimuth 190, on the opposite side.
  const CommandRun run = Decode({path, "--pole-distance"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "1\tN=P,M=1000000000000000000400\tLinear\t190.000000\t160.000000\n");
  EXPECT_EQ(run.err, path +
                         ":2: Unformatted strike/dip data! / Default data "
                         "type is azimut/pole distance.\n");
}

TEST(DecodeCommand, BadArgumentsPrintUsageAndExitTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--bogus", "x.txt"}, {"a.txt", "b.txt"}}) {
    const CommandRun run = Decode(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("Usage: vornet-cli decode"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
  const CommandRun help = Decode({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: vornet-cli decode"), std::string::npos);
}

TEST(DecodeCommand, UnreadableFileFailsWithMessage) {
  // A path in a missing directory cannot be opened, which is a failure (1), not a usage error.
  const CommandRun run = Decode({"/nonexistent/dir/file.txt"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("File access error!"), std::string::npos);
}

}  // namespace
}  // namespace vornet::cli

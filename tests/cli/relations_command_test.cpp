/*
 * Checks the relations command. It takes a table and two 1-based row numbers and reports both
 * items, the angle between them and the derived planes and directions, either as text or with
 * --json as JSON. Each test writes its table under a "vornet_relations_" name in the temp
 * directory and runs it through Relations with string streams. The exit code is 0 on success, 1
 * when a row is not in the table, and 2 with the usage text for malformed arguments.
 */
#include "cli/relations_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/paths.h"

namespace vornet::cli {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

// Runs the command on in-memory streams and returns the code and both texts.
CommandRun Relations(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunRelationsCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vornet_relations_" + name))
          .string();
  // Binary mode keeps the "\r\n" line ends as written.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(RelationsCommand, TwoLinearsAsTextAndJson) {
  const std::string in =
      WriteTemp("in.txt", "0 0 L north\r\n90 35 P\r\n90 0 L east\r\n");
  CommandRun run = Relations({in, "1", "3"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Item 1: Azimut/Plunge    Type \n"
            "    0.00     0.00    Linear\n"
            "Item 3: Azimut/Plunge    Type \n"
            "   90.00     0.00    Linear\n"
            "Angle (linear, linear)\n"
            "angle = 90.0°; 180°-angle = 90.0°\n"
            "Azimut:\tDip:\tType:\tComment:\n"
            "180.00\t0.00\tplanar\tCommon plane\n"
            "45.00\t90.00\tplanar\tDividing plane\n"
            "315.00\t90.00\tplanar\tDividing plane\n"
            "45.00\t0.00\tlinear\tDividing direction\n"
            "315.00\t0.00\tlinear\tDividing direction\n");

  run = Relations({in, "3", "2", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "\"caption\": \"Angle (linear, planar)\""))
      << run.out;
  EXPECT_TRUE(Contains(run.out,
                       "\"angles\": \"linear to plane (normal) = "
                       "55.0°; linear with plane = 35.0°\""))
      << run.out;
  // A planar item's caption reads "Azimut/Dip" where a linear one reads "Azimut/Plunge".
  EXPECT_TRUE(Contains(run.out,
                       "\"item2\": {\"row\": 2, \"caption\": "
                       "\" Azimut/Dip       Type \""))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "\"comment\": \"Normal to linear\"}"))
      << run.out;
  std::filesystem::remove(in);
}

TEST(RelationsCommand, RowsMustExist) {
  const std::string in = WriteTemp("rows.txt", "0 0 L\r\n90 0 L\r\n");
  // A row beyond the table is an input error, code 1, and the message gives the table's row count.
  CommandRun run = Relations({in, "1", "5"});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(Contains(run.err, "row 5 is not in the table (it has 2 rows)"))
      << run.err;
  // Usage errors: a single row, row 0 (rows count from 1), a non-numeric row, a third row and an
  // unknown option.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{in, "1"},
                                             {in, "0", "2"},
                                             {in, "1", "x"},
                                             {in, "1", "2", "3"},
                                             {in, "1", "2", "--csv"}}) {
    run = Relations(args);
    EXPECT_EQ(run.code, 2) << args.back();
    EXPECT_TRUE(Contains(run.err, "Usage: vornet-cli relations")) << run.err;
  }
  // The short help flag exits 0.
  EXPECT_EQ(Relations({"-h"}).code, 0);
  std::filesystem::remove(in);
}

}  // namespace
}  // namespace vornet::cli

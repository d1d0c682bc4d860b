/*
 * Checks the rotate and mirror commands, which read a table, transform every item's orientation
 * and write a new file. Rotate needs --axis AZ DIP and --angle A, in either order, and reports how
 * many items changed. Mirror takes only IN and OUT. The tests check the exact azimuth and dip
 * fields written, round trips back to the input, exit 2 with the usage text for malformed
 * arguments, and that a corrupt project row makes rotate exit 1 without creating the output.
 * Temporary names carry a "vornet_rotate_" prefix.
 */
#include "cli/rotate_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/data_file.h"
#include "render/mark.h"
#include "testing/paths.h"

namespace vornet::cli {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

// Runs rotate on in-memory streams.
CommandRun Rotate(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunRotateCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Same as Rotate, for the mirror command.
CommandRun Mirror(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunMirrorCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("vornet_rotate_" + name))
      .string();
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  // Binary mode keeps the "\r\n" line ends as written.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(RotateCommand, TurnsEveryItemAndBack) {
  // Axis 0/90 points down: azimuths grow by the angle.
  const std::string in = WriteTemp("in.txt", "10 30 L\r\n350 40 P\r\n");
  const std::string out = TempPath("out.txt");
  const std::string back = TempPath("back.txt");
  // A 90-degree turn about the downward vertical axis: 10 becomes 100 and 350 becomes 80 (440
  // minus 360), while both dips stay.
  CommandRun run = Rotate({in, out, "--axis", "0", "90", "--angle", "90"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "rotated 2 items\n");
  std::string text = testing::ReadFileBytes(out);
  // Angles are written right-aligned with two decimals, and each line gains a record in braces.
  EXPECT_TRUE(Contains(text, "100.00  30.00 L {N=C,M=")) << text;
  EXPECT_TRUE(Contains(text, " 80.00  40.00 P {N=C,M=")) << text;

  // Turning the result by -90 about the same axis restores the input values to two decimals.
  run = Rotate({out, back, "--axis", "0", "90", "--angle", "-90"});
  ASSERT_EQ(run.code, 0) << run.err;
  text = testing::ReadFileBytes(back);
  EXPECT_TRUE(Contains(text, " 10.00  30.00 L")) << text;
  EXPECT_TRUE(Contains(text, "350.00  40.00 P")) << text;

  // Negative axis values are values, not options: the upward axis turns
  // the other way.
  run = Rotate({in, out, "--axis", "-90", "-90", "--angle", "90"});
  ASSERT_EQ(run.code, 0) << run.err;
  // The axis -90/-90 turns 10 by -90 to 280, the reverse of the downward axis.
  EXPECT_TRUE(Contains(testing::ReadFileBytes(out), "280.00  30.00 L"));

  // A full turn changes nothing.
  run = Rotate({in, out, "--angle", "360", "--axis", "0", "90"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "no item changed\n");
  for (const auto& path : {in, out, back}) std::filesystem::remove(path);
}

TEST(RotateCommand, MirrorsAndMirrorsBack) {
  const std::string in = WriteTemp("m_in.txt", "30 20 L\r\n90 35 P\r\n");
  const std::string out = TempPath("m_out.txt");
  const std::string back = TempPath("m_back.txt");
  // Mirroring replaces each azimuth by 360 minus it: 30 becomes 330 and 90 becomes 270, with the
  // dips kept. A second mirror restores them.
  CommandRun run = Mirror({in, out});
  ASSERT_EQ(run.code, 0) << run.err;
  std::string text = testing::ReadFileBytes(out);
  EXPECT_TRUE(Contains(text, "330.00  20.00 L")) << text;
  EXPECT_TRUE(Contains(text, "270.00  35.00 P")) << text;
  run = Mirror({out, back});
  ASSERT_EQ(run.code, 0) << run.err;
  text = testing::ReadFileBytes(back);
  EXPECT_TRUE(Contains(text, " 30.00  20.00 L")) << text;
  EXPECT_TRUE(Contains(text, " 90.00  35.00 P")) << text;
  for (const auto& path : {in, out, back}) std::filesystem::remove(path);
}

TEST(RotateCommand, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* problem;
  };
  // Each case's problem text must appear on stderr along with the usage text. The ranges are
  // -90..90 for the dip and -360..360 for the azimuth.
  const Case cases[] = {
      {{"a", "b", "--axis", "0", "90"}, "--angle A is needed"},
      {{"a", "b", "--angle", "5"}, "--axis AZ DIP is needed"},
      {{"a", "b", "--axis", "0", "91", "--angle", "5"}, "-90..90"},
      {{"a", "b", "--axis", "400", "0", "--angle", "5"}, "-360..360"},
      {{"a", "b", "--axis", "0", "0", "--angle", "x"}, "angle 'x'"},
      {{"a", "b", "--axis", "0"}, "--axis needs AZ and DIP"},
      {{"a", "--axis", "0", "0", "--angle", "5"}, "IN and OUT"},
      {{"a", "b", "c", "--axis", "0", "0", "--angle", "5"}, "more than two"},
      {{"a", "b", "--tilt"}, "unknown option '--tilt'"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Rotate(c.args);
    EXPECT_EQ(run.code, 2) << c.problem;
    EXPECT_TRUE(Contains(run.err, c.problem)) << run.err;
    EXPECT_TRUE(Contains(run.err, "Usage: vornet-cli rotate"));
  }
  // Mirror also needs both paths.
  EXPECT_EQ(Mirror({"a"}).code, 2);
  const CommandRun help = Mirror({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(Contains(help.out, "Usage: vornet-cli mirror IN OUT"));
  // Help is honoured after a positional argument.
  EXPECT_EQ(Rotate({"x", "-h"}).code, 0);
}

TEST(RotateCommand, CorruptRowWritesNothing) {
  // A project file can hold values out of range; text lines cannot.
  document::Project project;
  project.max_undo = 0;
  document::Table& table = project.table;
  // Two Linear rows that differ only in the second angle. Row 2's value of 95 is out of range, and
  // text lines cannot express it.
  for (const char* dip : {" 30.00", " 95.00"}) {
    const int row = table.AppendRow();
    // Cells hold the table's stored strings: the record, the two angles as fixed-width text, the
    // type and the mark.
    table.SetCell(row, document::Table::kRecordColumn,
                  "N=C,M=" + render::MarkToText(render::DefaultMark()));
    table.SetCell(row, document::Table::kFirstAngleColumn, " 10.00");
    table.SetCell(row, document::Table::kSecondAngleColumn, dip);
    table.SetCell(row, document::Table::kTypeColumn, "Linear");
    table.SetCell(row, document::Table::kMarkColumn, "1:");
  }
  const std::string in = TempPath("corrupt.VNT");
  // Written as a project file with default preferences, so rotate reads the cell strings back
  // unchanged.
  ASSERT_TRUE(io::WriteDataFile(project, in, document::Preferences(), nullptr)
                  .status.ok());
  const std::string out = TempPath("corrupt_out.txt");
  std::filesystem::remove(out);
  // One bad row stops the whole run, names the row and leaves no output file.
  const CommandRun run = Rotate({in, out, "--axis", "0", "0", "--angle", "10"});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(Contains(run.err, ": row 2: Data corrupt!")) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  // Mirror exits 1 on a missing input.
  EXPECT_EQ(Mirror({TempPath("missing.txt"), out}).code, 1);
  std::filesystem::remove(in);
}

}  // namespace
}  // namespace vornet::cli

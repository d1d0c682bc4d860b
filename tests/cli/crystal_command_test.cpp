/*
 * Runs the crystal command in-process through RunCrystalCommand, capturing its exit code and both
 * streams, and checks the data files it writes by reading them back with the project reader. Exit
 * code 0 means success, 2 a refused command line and 1 a failure of the work itself. Each test
 * writes into a fresh temporary directory that the fixture removes afterwards.
 */
#include "cli/crystal_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/data_file.h"
#include "render/mark.h"

namespace vornet::cli {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

// Fresh string streams on every call, so each result holds only that run's output.
CommandRun Crystal(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCrystalCommand(args, out, err);
  return {code, out.str(), err.str()};
}

class CrystalCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // NewUndoStem supplies the suffix, so separate tests do not share a directory.
    dir_ = fs::temp_directory_path() /
           ("vornet-crystal-cli-" + document::NewUndoStem());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The error_code form of remove_all does not throw, so a failed cleanup cannot fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  document::Project Read(const fs::path& file) {
    document::Project project;
    // Reads with default preferences and the default mark. A failed read is recorded as a test
    // failure, but the partly filled project is still returned.
    const io::ReadReport r = io::ReadDataFile(
        project, file, document::Preferences{}, render::DefaultMark());
    EXPECT_TRUE(r.ok()) << r.status.message();
    return project;
  }
  fs::path dir_;
};

TEST_F(CrystalCommand, WritesCubicFaceNormalsAndElements) {
  const fs::path file = dir_ / "cube.VNT";
  // Point group 44 is the one the help text lists as m-3m. {1 0 0} expands to six face normals,
  // and each row is commented with the name and its own indices.
  const CommandRun run =
      Crystal({"--pointgroup", "44", "--cell", "0.2866", "1", "1", "90", "90",
               "90", "--entry", "{1 0 0}", "--name", "Iron", file.string()});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "6 items written to " + file.string() + "\n");
  document::Project project = Read(file);
  ASSERT_EQ(project.table.row_count(), 6);
  EXPECT_EQ(project.table.Cell(1, document::Table::kCommentColumn),
            "Iron (-1 0 0)");
  EXPECT_EQ(project.table.Cell(3, document::Table::kSecondAngleColumn),
            "180.00");
  EXPECT_EQ(project.table.Cell(1, document::Table::kTypeColumn), "Planar");

  const fs::path text = dir_ / "mmm.txt";
  const CommandRun elements = Crystal(
      {"--pointgroup", "10", "--cell", "0.5", "0.6", "0.7", "90", "90", "90",
       "--entry", "[1 1 1]", "--symmetry-elements", text.string()});
  EXPECT_EQ(elements.code, 0) << elements.err;
  // With --symmetry-elements, OUT is still a readable data file; its expected row count is given
  // as the sum 1 + 6 + 6.
  EXPECT_EQ(Read(text).table.row_count(), 1 + 6 + 6);
}

TEST_F(CrystalCommand, UsageErrorsAndFailures) {
  const std::string out = (dir_ / "x.txt").string();
  const std::vector<std::string> cell = {"--cell", "1",  "1", "1",
                                         "90",     "90", "90"};
  auto with = [&](std::vector<std::string> extra) {
    // Every case built here shares a valid point group and cell, so any refusal comes from the
    // extras alone.
    std::vector<std::string> args = {"--pointgroup", "0"};
    args.insert(args.end(), cell.begin(), cell.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return Crystal(args);
  };
  EXPECT_EQ(Crystal({"--help"}).code, 0);
  EXPECT_NE(Crystal({"-h"}).out.find("44  32:  m-3m"), std::string::npos);
  EXPECT_EQ(Crystal({}).code, 2);
  // Point group 45, given without --cell, is refused as a usage error.
  EXPECT_EQ(Crystal({"--pointgroup", "45", "--entry", "[1 0 0]", out}).code, 2);
  EXPECT_EQ(with({"--entry", "[1 0 0]"}).code, 2);  // no OUT
  EXPECT_EQ(with({out}).code, 2);                   // no entry
  // Indices that are all zero, fewer than three, or too large (100) are usage errors, not
  // failures.
  EXPECT_EQ(with({"--entry", "[0 0 0]", out}).code, 2);
  EXPECT_EQ(with({"--entry", "<1 1>", out}).code, 2);
  EXPECT_EQ(with({"--entry", "[100 0 0]", out}).code, 2);
  EXPECT_EQ(with({"--bogus", out}).code, 2);
  // --cell wants six numbers: two numbers, or a non-number among six, is refused.
  EXPECT_EQ(Crystal({"--pointgroup", "0", "--cell", "1", "1", out}).code, 2);
  EXPECT_EQ(Crystal({"--pointgroup", "0", "--cell", "1", "x", "1", "90", "90",
                     "90", "--entry", "[1 0 0]", out})
                .code,
            2);
  // A cell that is no lattice is a failure of the work, and nothing is
  // written.
  const CommandRun flat =
      Crystal({"--pointgroup", "0", "--cell", "1", "1", "1", "30", "40", "70",
               "--entry", "[1 0 0]", out});
  // The angles satisfy 30 + 40 = 70, which puts the three cell edges in one plane, so the cell has
  // no volume.
  EXPECT_EQ(flat.code, 1);
  EXPECT_NE(flat.err.find("lattice"), std::string::npos);
  // A refused cell must leave no partial output file behind.
  EXPECT_FALSE(fs::exists(out));
  // A valid command whose OUT lies in a missing directory fails with 1, not 2.
  EXPECT_EQ(with({"--entry", "[1 0 0]", (dir_ / "no" / "x.txt").string()}).code,
            1);
}

}  // namespace
}  // namespace vornet::cli

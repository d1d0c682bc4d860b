/*
 * Runs the EBSD command in-process on a small Channel Text File written by the fixture, and
 * optionally on a real Channel 5 project. It checks both the --info listing and the data files of
 * crystal directions or plane normals added for one phase. With --direction or --plane and
 * --phase, each chosen Euler-list row of that phase contributes the Laue equivalents of the given
 * indices. The result is read back through the project reader and compared cell by cell. Exit code
 * 2 marks a refused command line and 1 a failure while reading or writing, with a message on the
 * error stream.
 */
#include "cli/ebsd_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/project.h"
#include "document/table.h"
#include "io/data_file.h"
#include "render/mark.h"
#include "testing/paths.h"

namespace vornet::cli {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

// Each call gets its own streams, so a result holds only that run's output.
CommandRun Ebsd(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunEbsdCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// A cubic phase (Laue m-3m) and a hexagonal one; two orientations of the
// first phase, one of the second.
constexpr char kCtf[] =
    "Channel Text File\r\n"
    "JobMode\tGrid\r\nXCells\t3\r\nYCells\t1\r\n"
    "Phases\t2\r\n"
    "2.87;2.87;2.87\t90;90;90\tIron bcc\t11\t229\r\n"
    "3.21;3.21;5.21\t90;90;120\tMagnesium\t9\t194\r\n"
    "Phase\tX\tY\tBands\tError\tEuler1\tEuler2\tEuler3\tMAD\tBC\tBS\r\n"
    "1\t0\t0\t7\t0\t0.00\t0.00\t0.00\t0.3\t158\t63\r\n"
    "2\t1\t0\t7\t0\t10.00\t20.00\t30.00\t0.3\t158\t63\r\n"
    "1\t2\t0\t7\t0\t0.00\t90.00\t0.00\t0.3\t158\t63\r\n";

class EbsdCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps repeated or concurrent runs from sharing the directory.
    dir_ = fs::temp_directory_path() /
           ("vornet_ebsd_cli_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    ctf_ = (dir_ / "map.ctf").string();
    // Binary mode writes the CRLF endings of kCtf unchanged.
    std::ofstream(ctf_, std::ios::binary) << kCtf;
  }
  // This remove_all overload throws on failure, unlike the error_code form.
  void TearDown() override { fs::remove_all(dir_); }

  // The rows of a written data file: azimuth text, dip text, type,
  // comment.
  std::vector<std::vector<std::string>> Rows(const std::string& path) {
    document::Project project;
    const io::ReadReport read = io::ReadDataFile(
        project, path, document::Preferences{}, render::DefaultMark());
    EXPECT_TRUE(read.ok());
    std::vector<std::vector<std::string>> rows;
    // Table rows are numbered from 1 through row_count inclusive.
    for (int row = 1; row <= project.table.row_count(); ++row) {
      std::vector<std::string> cells;
      for (int column : {2, 3, 4, 6}) {
        cells.emplace_back(project.table.Cell(row, column));
      }
      rows.push_back(std::move(cells));
    }
    return rows;
  }

  fs::path dir_;
  std::string ctf_;
};

TEST_F(EbsdCommandTest, InfoPrintsTheInformationTextAndPhaseList) {
  const CommandRun run = Ebsd({ctf_, "--info"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The listing echoes the header fields, then one block per phase with its cell and Laue group,
  // then the phase names with their numbers, and finally the number of Euler rows: here the three
  // data lines of kCtf.
  EXPECT_EQ(run.out,
            "HKL Channel Text File\nmap.ctf\nJobmode=Grid\nXCells=3\n"
            "YCells=1\n\nPhase=1\nName=Iron bcc\na=2.87\nb=2.87\nc=2.87\n"
            "alpha=90\nbeta=90\ngamma=90\nLauegroup=11\n\nPhase=2\n"
            "Name=Magnesium\na=3.21\nb=3.21\nc=5.21\nalpha=90\nbeta=90\n"
            "gamma=120\nLauegroup=9\n\n"
            "Phase list:\nIron bcc (1)\nMagnesium (2)\n\n"
            "Euler list rows: 3\n");
}

TEST_F(EbsdCommandTest, InfoOnARealChannel5Project) {
  const fs::path cpr = vornet::testing::RealDataFile("ebsd/testDataEBSD.cpr");
  // The test needs both the .cpr and its .crc companion, and skips when either is absent.
  if (cpr.empty() ||
      vornet::testing::RealDataFile("ebsd/testDataEBSD.crc").empty()) {
    GTEST_SKIP() << "real data files ebsd/testDataEBSD.cpr/.crc absent";
  }
  const CommandRun run = Ebsd({cpr.string(), "--info"});
  EXPECT_EQ(run.code, 0);
  // A warning goes to the error stream, yet the exit code stays 0.
  EXPECT_EQ(run.err, "vornet-cli ebsd: " + cpr.string() +
                         ": warning: Number of point is inconsistent!\n");
  EXPECT_TRUE(run.out.starts_with(
      "HKL Channel\nVersion=5.0\ntestDataEBSD.cpr\nDate=12/12/2017\n"))
      << run.out;
  EXPECT_NE(run.out.find("\nPhase list:\nNi-superalloy (1)\n"),
            std::string::npos);
  EXPECT_TRUE(run.out.ends_with("\nEuler list rows: 87237\n"));
}

// Euler angles (0, 0, 0) under the origin transformation (270, 180, 0):
// the cubic [0 0 1] points up, [1 0 0] west and [0 1 0] south. As Linear
// items in Clar notation these are the vertical line and the horizontal
// lines of trend 180 and 270.
TEST_F(EbsdCommandTest, AddsTheLaueEquivalentsOfEveryOrientationOfThePhase) {
  const std::string out = (dir_ / "items.txt").string();
  // --selected-rows 1-2 chooses Euler rows 1 and 2 inclusive. Row 2 belongs to phase 2, so only
  // row 1 contributes, giving three equivalents.
  const CommandRun run =
      Ebsd({ctf_, "--direction", "1 0 0", "--phase", "1", "--selected-rows",
            "1-2", "--set", "EBSD:EBSD comment=1", out});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "3 items added to " + out + "\n");
  // In the sorted order of the equivalents: [0 0 1], [0 1 0], [1 0 0].
  const std::string comment = "<1 0 0> Iron bcc; No. 1:";
  // With the EBSD comment preference set, every item carries the same comment naming the indices
  // and the phase. The vertical [0 0 1] has dip 90, and the two horizontal lines have dip 0.
  const std::vector<std::vector<std::string>> expected = {
      {"  0.00", " 90.00", "Linear", comment},
      {"180.00", "  0.00", "Linear", comment},
      {"270.00", "  0.00", "Linear", comment}};
  EXPECT_EQ(Rows(out), expected) << "row 2 is of phase 2, row 3 not chosen";
}

TEST_F(EbsdCommandTest, PoleDistanceAddsOppositeDirectionsToo) {
  const std::string out = (dir_ / "items.VNT").string();
  // Without --selected-rows every Euler row is considered. Rows 1 and 3 are of phase 1, which
  // gives the two orientations counted below.
  const CommandRun run =
      Ebsd({ctf_, "--plane", "0 0 1", "--phase", "1", "--set",
            "Default:Default input=1", "--set", "EBSD:Origin Euler 1=0",
            "--set", "EBSD:Origin Euler 2=0", out});
  ASSERT_EQ(run.code, 0) << run.err;
  // Two orientations of phase 1, three {0 0 1} planes, each twice.
  EXPECT_EQ(run.out, "12 items added to " + out + "\n");
  EXPECT_EQ(Rows(out).size(), 12u);
}

TEST_F(EbsdCommandTest, RefusesBadArgumentsAndReportsFailures) {
  const std::string out = (dir_ / "o.txt").string();
  // Each case names its expected exit code and a part of the error text that must appear.
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err_part;
  };
  const std::string bad_ctf = (dir_ / "bad.ctf").string();
  // Only the first line of a channel text file, which the reader refuses.
  std::ofstream(bad_ctf, std::ios::binary) << "Channel Text\r\n";
  // Usage errors (2) are found from the command line alone: a reversed range such as 3-2 is one.
  // Failures (1) need the file: an absent phase 3, rows past the list's three, a truncated header,
  // or a missing file.
  const Case cases[] = {
      {{}, 2, "IN is needed"},
      {{(dir_ / "x.txt").string(), "--info"}, 2, ".ctf or .cpr"},
      {{ctf_}, 2, "--info, --direction or --plane is needed"},
      {{ctf_, "--info", out}, 2, "--info takes IN only"},
      {{ctf_, "--direction", "1 0", "--phase", "1", out}, 2, "three whole"},
      {{ctf_, "--direction", "0 0 0", "--phase", "1", out}, 2, "not all 0"},
      {{ctf_, "--direction", "1 0 100", "--phase", "1", out}, 2, "-99..99"},
      {{ctf_, "--plane", "1 0 0", out}, 2, "--phase K is needed"},
      {{ctf_, "--plane", "1 0 0", "--phase", "1"}, 2, "OUT is needed"},
      {{ctf_, "--plane", "1 0 0", "--phase", "0", out}, 2, "--phase needs"},
      {{ctf_, "--plane", "1 0 0", "--phase", "1", "--selected-rows", "3-2",
        out},
       2,
       "--selected-rows needs"},
      {{ctf_, "--info", "--set", "EBSD:Nope=1"}, 2, "--set"},
      {{ctf_, "--bogus"}, 2, "unknown option '--bogus'"},
      {{ctf_, "--plane", "1 0 0", "--phase", "3", out}, 1, "no phase 3"},
      {{ctf_, "--plane", "1 0 0", "--phase", "1", "--selected-rows", "2-4",
        out},
       1,
       "no rows 2-4 (the Euler list has 3)"},
      {{bad_ctf, "--info"}, 1, "warning: This is not a channel text file!"},
      {{bad_ctf, "--plane", "1 0 0", "--phase", "1", out},
       1,
       "warning: This is not a channel text file!"},
      {{(dir_ / "absent.cpr").string(), "--info"},
       1,
       "error: File access error!"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Ebsd(c.args);
    EXPECT_EQ(run.code, c.code) << c.err_part;
    EXPECT_NE(run.err.find(c.err_part), std::string::npos) << run.err;
  }
  // Several cases name out, so this checks that no refused or failed run created it.
  EXPECT_FALSE(fs::exists(out)) << "nothing written after a failure";
  // --help is honoured even when IN is given.
  const CommandRun help = Ebsd({ctf_, "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: vornet-cli ebsd IN --info"));
}

}  // namespace
}  // namespace vornet::cli

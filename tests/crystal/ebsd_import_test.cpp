/*
 * Tests the EBSD import end to end for three inputs: CTF text maps, Channel 5 projects (a .cpr
 * description plus .crc binary records) and Channel 4 projects (a .cpr plus .rec records and .cry
 * phase files). Each import fills an EulerData (phases, rows of twelve display cells, column
 * headers and info_text) and returns an EbsdImportReport with messages, a status and show_view.
 * Real files skip when absent, CTF text built here goes through an istringstream, and
 * EbsdProjectTest writes project files into a fresh temporary folder for each test. Messages are
 * flattened to "W:" or "E:" strings so a whole sequence is compared at once.
 */
#include "crystal/ebsd_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "crystal/ebsd_test_bytes.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

namespace fs = std::filesystem;
using Cells = std::vector<std::string>;
using Texts = std::vector<std::string>;
using testing::RecordBytes;

// Float because the binary records store 32-bit floats; pi radians must show as "180.00".
constexpr float kPi = std::numbers::pi_v<float>;

// Copies the cells into strings so EXPECT_EQ can compare them with a braced list.
Cells CellsOf(const EulerListRow& row) {
  return Cells(row.cells.begin(), row.cells.end());
}

// Messages as "W:text" (warning) or "E:text" (error), in order.
Texts Messages(const EbsdImportReport& report) {
  Texts out;
  for (const EbsdMessage& m : report.messages) {
    // Any kind other than a warning prints as "E:".
    out.push_back((m.kind == EbsdMessageKind::kWarning ? "W:" : "E:") + m.text);
  }
  return out;
}

// The information lines of one phase in the "?" text.
std::string PhaseInfo(int number, const std::string& name, const std::string& a,
                      const std::string& b, const std::string& c,
                      const std::string& alpha, const std::string& beta,
                      const std::string& gamma, int laue) {
  // Each phase block begins with two "\r", which is where the CTF cases split info_text.
  return "\r\rPhase=" + std::to_string(number) + "\rName=" + name + "\ra=" + a +
         "\rb=" + b + "\rc=" + c + "\ralpha=" + alpha + "\rbeta=" + beta +
         "\rgamma=" + gamma + "\rLauegroup=" + std::to_string(laue);
}

// ---------------------------------------------------------------------
// Real files. Expected figures were read off the files by hand (and
// listed in the data folder's SOURCES.md).

EbsdImportReport ImportReal(const fs::path& path, EulerData& data) {
  // Default options set no CRY folder.
  return ImportEbsdFile(path, document::EbsdOptions{}, data);
}

TEST(EbsdImport, TwinsCtfImportsEveryPoint) {
  const fs::path path = vornet::testing::RealDataFile("ebsd/twins.ctf");
  if (path.empty()) GTEST_SKIP() << "real data file ebsd/twins.ctf absent";
  EulerData data;
  const EbsdImportReport report = ImportReal(path, data);
  EXPECT_EQ(Messages(report), Texts{});
  EXPECT_TRUE(report.status.ok());
  EXPECT_TRUE(report.show_view);
  ASSERT_EQ(data.phases.size(), 1u);
  EXPECT_EQ(PhaseListItem(data.phases[0], 1), "Magnesium (1)");
  EXPECT_EQ(data.phases[0].laue_group, 9);
  EXPECT_EQ(data.panel.phase_index, 0);
  // The row count is the grid: 167 x 137 = 22879.
  ASSERT_EQ(data.rows.size(), 22879u);  // 167 x 137
  // The first cell is the 1-based row number with a colon; then come phase, X, Y, the three Euler
  // angles, MAD, Bands, BC, BS and Error, as text unchanged from the file.
  EXPECT_EQ(CellsOf(data.rows.front()),
            (Cells{"1:", "1", "0.0000", "0.0000", "99.591", "20.385", "37.253",
                   "1.1000", "6", "111", "156", "0"}));
  EXPECT_EQ(CellsOf(data.rows.back()),
            (Cells{"22879:", "1", "49.800", "40.800", "11.253", "63.977",
                   "46.515", "0.3000", "10", "157", "194", "0"}));
  // The headers of columns 8 and 11 depend on the format: "Bands:" and "Error:" here, "O-Lock
  // Index:" and "Status:" for Channel 5, "Status:" and "ClassID" for Channel 4.
  EXPECT_EQ(data.headers[8], "Bands:");
  EXPECT_EQ(data.headers[11], "Error:");
  EXPECT_EQ(data.headers[9], "BandContrast:");
  // info_text joins lines with "\r": the format title, the file name, the header keys, then one
  // block per phase.
  EXPECT_EQ(data.info_text,
            "HKL Channel Text File\rtwins.ctf\rJobmode=Grid\rXCells=167"
            "\rYCells=137" +
                PhaseInfo(1, "Magnesium", "3.2089", "3.2089", "5.2101", "90",
                          "90", "120", 9));
}

TEST(EbsdImport, TestCtfFileKeepsNamesWithSpacesAndTheirLaueGroups) {
  const fs::path path = vornet::testing::RealDataFile("ebsd/test_ctfFile.ctf");
  if (path.empty())
    GTEST_SKIP() << "real data file ebsd/test_ctfFile.ctf absent";
  EulerData data;
  const EbsdImportReport report = ImportReal(path, data);
  EXPECT_EQ(Messages(report), Texts{});
  const Texts names = {"iron Gamma Cr_Fe_Ni_ (1)", "Iron Alpha PH (2)",
                       "Austenite (3)", "Fe Martensite (4)", "Copper (5)"};
  const int laue[] = {11, 11, 11, 5, 11};
  ASSERT_EQ(data.phases.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(PhaseListItem(data.phases[i], static_cast<int>(i) + 1), names[i]);
    EXPECT_EQ(data.phases[i].laue_group, laue[i]) << names[i];
  }
  EXPECT_DOUBLE_EQ(data.phases[3].c, 3.016);
  EXPECT_DOUBLE_EQ(data.phases[3].beta, 94.0);
  // 103 x 84 = 8652 rows.
  ASSERT_EQ(data.rows.size(), 8652u);  // 103 x 84
  EXPECT_EQ(CellsOf(data.rows.front()),
            (Cells{"1:", "2", "0.0000", "0.0000", "15.380", "6.2182", "26.412",
                   "0.8271", "6", "59", "62", "0"}));
  EXPECT_EQ(CellsOf(data.rows.back()),
            (Cells{"8652:", "0", "20.400", "16.600", "0.0000", "0.0000",
                   "0.0000", "0.0000", "0", "55", "77", "3"}));
  // Phase numbers here run 0 to 2: 1501 + 983 + 6168 = 8652, so phases 3 to 5 have no points.
  int counts[3] = {};
  for (const EulerListRow& row : data.rows) ++counts[std::stoi(row.cells[1])];
  EXPECT_EQ(counts[0], 1501);
  EXPECT_EQ(counts[1], 983);
  EXPECT_EQ(counts[2], 6168);
}

TEST(EbsdImport, EclogiteCtfIsAnInteractiveJobAndIsRefused) {
  const fs::path path = vornet::testing::RealDataFile("ebsd/eclogite.ctf");
  if (path.empty()) GTEST_SKIP() << "real data file ebsd/eclogite.ctf absent";
  EulerData data;
  const EbsdImportReport report = ImportReal(path, data);
  // The reader accepts this file but the import refuses Interactive mode: a format error, no view,
  // no phases or rows, and phase_index -1.
  EXPECT_EQ(Messages(report), Texts{"W:Job mode Interactive not supported!"});
  EXPECT_EQ(report.status.code(), core::StatusCode::kFormatError);
  EXPECT_FALSE(report.show_view);
  EXPECT_TRUE(data.phases.empty());
  EXPECT_TRUE(data.rows.empty());
  EXPECT_EQ(data.panel.phase_index, -1);
  // The header was already written to info_text before the refusal.
  EXPECT_EQ(data.info_text,
            "HKL Channel Text File\reclogite.ctf\rJobmode=Interactive");
}

// A Channel 5 project needs both files, so either one missing skips.
TEST(EbsdImport, Channel5ProjectReadsEveryRecordWithGridIndices) {
  const fs::path path = vornet::testing::RealDataFile("ebsd/testDataEBSD.cpr");
  if (path.empty())
    GTEST_SKIP() << "real data file ebsd/testDataEBSD.cpr absent";
  if (vornet::testing::RealDataFile("ebsd/testDataEBSD.crc").empty()) {
    GTEST_SKIP() << "real data file ebsd/testDataEBSD.crc absent";
  }
  EulerData data;
  const EbsdImportReport report = ImportReal(path, data);
  // The description has no (Job, NoOfPoints): it differs from the count.
  EXPECT_EQ(Messages(report), Texts{"W:Number of point is inconsistent!"});
  EXPECT_TRUE(report.status.ok());
  EXPECT_TRUE(report.show_view);
  ASSERT_EQ(data.phases.size(), 1u);
  EXPECT_EQ(PhaseListItem(data.phases[0], 1), "Ni-superalloy (1)");
  EXPECT_EQ(data.phases[0].laue_group, 11);
  // 359 x 243 = 87237 records.
  ASSERT_EQ(data.rows.size(), 87237u);  // 359 x 243 records of 25 bytes
  // Angles: the record's radians in degrees (checked with an independent
  // script on the file's bytes).
  EXPECT_EQ(CellsOf(data.rows[0]),
            (Cells{"1:", "1", "0", "0", "258.52", "42.65", "87.22", "0.33",
                   "59", "45", "0", "3"}));
  // Grid indices run y-fastest: record 2 is x 0, y 1.
  EXPECT_EQ(CellsOf(data.rows[1]),
            (Cells{"2:", "1", "0", "1", "258.52", "42.65", "87.22", "0.33",
                   "71", "51", "0", "3"}));
  // With y fastest, x = index / yCells and y = index % yCells: index 359 gives x 1, y 359 - 243 =
  // 116, and the last index 87236 gives x 358, y 242.
  EXPECT_EQ(CellsOf(data.rows[359]),
            (Cells{"360:", "1", "1", "116", "3.82", "29.97", "11.19", "0.78",
                   "67", "46", "0", "3"}));
  EXPECT_EQ(CellsOf(data.rows.back()),
            (Cells{"87237:", "1", "358", "242", "86.79", "45.00", "63.48",
                   "0.50", "122", "66", "10", "0"}));
  EXPECT_EQ(data.headers[8], "O-Lock Index:");
  EXPECT_EQ(data.headers[11], "Status:");
  // The key without a value keeps its empty "NoOfPoints=" line.
  EXPECT_EQ(data.info_text,
            "HKL Channel\rVersion=5.0\rtestDataEBSD.cpr\rDate=12/12/2017"
            "\rTime=6:14:46 PM\rNoOfPoints=\rxCells=359\rYCells=243" +
                PhaseInfo(1, "Ni-superalloy", "3.57", "3.57", "3.57", "90",
                          "90", "90", 11));
}

// ---------------------------------------------------------------------
// Text files built here.

EbsdImportReport ImportText(const std::string& text, EulerData& data) {
  // "x.ctf" is the name that appears in info_text.
  std::istringstream in(text);
  return ImportCtf(in, "x.ctf", data);
}

// A grid map of two phases and three points, with "." or "," decimals.
std::string SmallCtf(char decimal) {
  // Its table columns come in a different order from the real files', which the row order below
  // must not reflect.
  std::string text =
      "Channel Text File\r\n"
      "Prj\tC:\\maps\\x.cpr\r\n"
      "JobMode\tGrid\r\n"
      "XCells\t3\r\nYCells\t1\r\nXStep\t0.5\r\n"
      "Phases\t2\r\n"
      "2.87;2.87;2.87\t90;90;90\tIron bcc\t11\t229\t\t\tref, 1999\r\n"
      "4.913;4.913;5.504\t90;90;120\tQuartz\t7\t152\r\n"
      "Phase\tX\tY\tBands\tError\tEuler1\tEuler2\tEuler3\tMAD\tBC\tBS\r\n"
      "1\t0.0000\t0.0000\t7\t0\t80.509\t25.169\t33.734\t0.3217\t158\t63\r\n"
      "2\t0.5000\t0.0000\t6\t0\t154.97\t31.121\t128.41\t0.3245\t102\t60\r\n"
      "0\t1.0000\t0.0000\t0\t3\t0.0000\t0.0000\t0.0000\t0.0000\t52\t65\r\n";
  // The rewrite starts at "Phases", so the header's path and step are untouched; only a '.' right
  // after a digit becomes ',', so "ref, 1999" is unaffected.
  if (decimal == ',') {
    // Only numbers change: the reference text keeps its comma.
    for (std::size_t i = text.find("Phases"); i < text.size(); ++i) {
      if (text[i] == '.' && i > 0 &&
          std::isdigit(static_cast<unsigned char>(text[i - 1]))) {
        text[i] = ',';
      }
    }
  }
  return text;
}

TEST(EbsdImport, DecimalCommaCtfReadsAsThePointForm) {
  EulerData with_points;
  EulerData with_commas;
  EXPECT_EQ(Messages(ImportText(SmallCtf('.'), with_points)), Texts{});
  const std::string comma_text = SmallCtf(',');
  // Guards that the rewrite really turned the cell values into comma form.
  ASSERT_NE(comma_text.find("2,87;2,87"), std::string::npos);
  EXPECT_EQ(Messages(ImportText(comma_text, with_commas)), Texts{});
  ASSERT_EQ(with_points.rows.size(), 3u);
  // File order Bands, Error, Euler... comes out as Euler..., MAD, Bands, BC, BS, Error; the
  // numbers keep their text.
  EXPECT_EQ(CellsOf(with_points.rows[1]),
            (Cells{"2:", "2", "0.5000", "0.0000", "154.97", "31.121", "128.41",
                   "0.3245", "6", "102", "60", "0"}));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(CellsOf(with_commas.rows[i]), CellsOf(with_points.rows[i]));
  }
  // Whole phases compare equal, so the comma lengths and angles were read as the same numbers.
  EXPECT_EQ(with_commas.phases, with_points.phases);
  EXPECT_EQ(with_commas.info_text, with_points.info_text);
  EXPECT_EQ(with_points.phases[0].name, "Iron bcc");
  EXPECT_DOUBLE_EQ(with_points.phases[1].gamma, 120.0);
  // The reciprocal angle is derived on import; for gamma 120 it differs from 90.
  EXPECT_NE(with_points.phases[1].gamma_star, 90.0) << "reciprocal computed";
}

// Expected outcome of importing one CTF text.
struct CtfCase {
  const char* what;
  std::string text;
  bool completes;  // read to its end: no message stopped it
  Texts messages;
  std::size_t phases;
  std::size_t rows;
  std::string info;  // without the phases' lines
};

TEST(EbsdImport, DamagedCtfStopsWithItsMessageAndKeepsWhatWasRead) {
  // The shared pieces each end in "\n"; the point line uses spaces and has eleven fields.
  const std::string head = "Channel Text File\nJobMode\tGrid\n";
  const std::string info = "HKL Channel Text File\rx.ctf\rJobmode=Grid";
  const std::string phase = "3;3;3\t90;90;90\tCopper\t11\t225\n";
  const std::string table = "Phase\tX\tY\tBands\tError\tEuler1\n";
  const std::string point = "1 0 0 6 0 1 2 3 0.5 100 90\n";
  // A BOM and blanks around the first line still match it. With no JobMode the message holds an
  // empty name between two spaces. Each JobMode line goes into info, but the last one decides. A
  // count of 999999999999 ends as missing phase lines when the file runs out. Two damaged phase
  // lines are kept with one warning each, and the import still completes, as it does past an
  // overlong data line.
  const std::string bom = "\xEF\xBB\xBF";
  // clang-format off
  const CtfCase cases[] = {
      {"empty file", "", false,
       {"W:This is not a channel text file!"}, 0, 0, ""},
      {"wrong first line", "Channel Text Files\n" + point, false,
       {"W:This is not a channel text file!"}, 0, 0, ""},
      {"BOM and blanks around the first line",
       bom + " Channel Text File \r\nJobMode\tGrid\r\nPhases\t0\r\n" +
           table + point, true,
       {}, 0, 1, info},
      {"ends in the header", head, false,
       {"W:Phases line not found!"}, 0, 0, info},
      {"empty header line", head + "\nPhases\t1\n" + phase, false,
       {"W:Phases line not found!"}, 0, 0, info},
      {"count not a number", head + "Phases\tmany\n", false,
       {"W:Number of phases not readable!"}, 0, 0, info},
      {"count missing", head + "Phases\n", false,
       {"W:Number of phases not readable!"}, 0, 0, info},
      {"no job mode", "Channel Text File\nXCells\t2\nPhases\t0\n", false,
       {"W:Job mode  not supported!"}, 0, 0,
       "HKL Channel Text File\rx.ctf\rXCells=2"},
      {"the last job mode counts",
       head + "JobMode\tBeam\nPhases\t0\n", false,
       {"W:Job mode Beam not supported!"}, 0, 0, info + "\rJobmode=Beam"},
      {"table header too early", head + "Phases\t3\n" + phase + table + point,
       false, {"W:Phase lines missing!"}, 1, 0, info},
      {"absurd count, file ends", head + "Phases\t999999999999\n" + phase,
       false, {"W:Phase lines missing!"}, 1, 0, info},
      {"empty phase line", head + "Phases\t2\n" + phase + "\n" + phase,
       false, {"W:Phase lines missing!"}, 1, 0, info},
      {"no table header", head + "Phases\t1\n" + phase + point, false,
       {"W:Table header line not found!"}, 1, 0, info},
      {"ends after the phases", head + "Phases\t1\n" + phase, false,
       {"W:Table header line not found!"}, 1, 0, info},
      {"damaged phase lines are kept",
       head + "Phases\t2\n3;3\t90;90;90\n3;3;3\t90;90;90\tX\t194\t\n" +
           table + point, true,
       {"W:Phase line 1 incomplete!", "W:Laue group 194 not supported!"}, 2,
       1, info},
      {"a data line of 100 kB is skipped",
       head + "Phases\t0\n" + table + std::string(100000, '7') + "\n" +
           point, true,
       {}, 0, 1, info},
  };
  // clang-format on
  for (const CtfCase& c : cases) {
    SCOPED_TRACE(c.what);
    EulerData data;
    const EbsdImportReport report = ImportText(c.text, data);
    EXPECT_EQ(Messages(report), c.messages);
    EXPECT_EQ(report.status.ok(), c.completes);
    EXPECT_EQ(report.show_view, c.completes);
    // A stopped import carries its last message's text as the status message.
    if (!c.completes) {
      EXPECT_EQ("W:" + report.status.message(), c.messages.back());
    }
    EXPECT_EQ(data.phases.size(), c.phases);
    EXPECT_EQ(data.rows.size(), c.rows);
    // Without phases find gives npos and substr keeps the whole text.
    const std::size_t phase_lines = data.info_text.find("\r\rPhase=");
    EXPECT_EQ(data.info_text.substr(0, phase_lines), c.info);
    if (c.phases > 0) {
      // The phase part must be exactly what PhaseInformation builds from the read phases.
      EXPECT_EQ(data.info_text.substr(phase_lines),
                PhaseInformation(data.phases));
      EXPECT_EQ(data.panel.phase_index, 0);
    }
  }
}

// ---------------------------------------------------------------------
// Channel 4 and 5 projects written into a temporary folder.

class EbsdProjectTest : public ::testing::Test {
 protected:
  // A random suffix gives each test its own folder under the system temp directory.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vornet_ebsd_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps "\r\n" and the record bytes unchanged.
  void Write(const fs::path& name, const std::string& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << bytes;
  }
  // ImportEbsdFile picks the reader by extension; data_ persists across calls within a test, so
  // each call shows what it replaced.
  EbsdImportReport Import(const std::string& name,
                          const document::EbsdOptions& options = {}) {
    return ImportEbsdFile(dir_ / name, options, data_);
  }

  fs::path dir_;
  EulerData data_;
};

// A Channel 5 description; `job` and `phases` are the sections after
// [General].
std::string Cpr(const std::string& general, const std::string& job,
                const std::string& phases) {
  // `general` must end with its own "\r\n".
  return "[General]\r\n" + general + "[Job]\r\n" + job + "[Phases]\r\n" +
         phases;
}

const std::string kGridGeneral =
    "Version=5.0\r\nDate=1/2/2020\r\nTime=10:00\r\nJobMode=RegularGrid\r\n";
const std::string kIronPhase =
    "Count=1\r\n[Phase1]\r\nStructureName=Iron\r\na=2.87\r\nb=2.87\r\n"
    "c=2.87\r\nalpha=90\r\nbeta=90\r\ngamma=90\r\nLaueGroup=11\r\n";

// `count` grid records; the first has phi1 = pi.
std::string GridRecords(int count) {
  // Each record is 25 bytes: a phase byte, four floats (three angles in radians, then MAD), four
  // bytes shown as the last cells, and four zero bytes that no cell shows.
  RecordBytes bytes;
  for (int i = 0; i < count; ++i) {
    bytes.U8(1).F32(i == 0 ? kPi : 0.0f).F32(kPi / 2).F32(0.0f).F32(0.5f);
    bytes.U8(i % 256).U8(50).U8(8).U8(0).Zeros(4);
  }
  return bytes.bytes();
}

TEST_F(EbsdProjectTest, Channel5GridOfTenByTenGetsGridIndices) {
  Write("map.cpr",
        Cpr(kGridGeneral, "NoOfPoints=100\r\nxCells=10\r\nyCells=10\r\n",
            kIronPhase));
  // 100 records of 25 bytes: 2500 bytes.
  Write("map.crc", GridRecords(100));
  const EbsdImportReport report = Import("map.cpr");
  EXPECT_EQ(Messages(report), Texts{});
  EXPECT_TRUE(report.show_view);
  ASSERT_EQ(data_.rows.size(), 100u);
  EXPECT_EQ(CellsOf(data_.rows[0]),
            (Cells{"1:", "1", "0", "0", "180.00", "90.00", "0.00", "0.50", "0",
                   "50", "8", "0"}));
  struct Grid {
    std::size_t row;  // from 1
    const char* x;
    const char* y;
  };
  // Row 11 is index 10: x = 10 / 10 = 1, y = 10 % 10 = 0.
  for (const Grid& g : {Grid{2, "0", "1"}, Grid{10, "0", "9"},
                        Grid{11, "1", "0"}, Grid{100, "9", "9"}}) {
    EXPECT_EQ(data_.rows[g.row - 1].cells[2], g.x) << "row " << g.row;
    EXPECT_EQ(data_.rows[g.row - 1].cells[3], g.y) << "row " << g.row;
  }
  EXPECT_EQ(data_.headers[8], "O-Lock Index:");
  EXPECT_EQ(data_.headers[11], "Status:");
  EXPECT_EQ(
      data_.info_text,
      "HKL Channel\rVersion=5.0\rmap.cpr\rDate=1/2/2020\rTime=10:00"
      "\rNoOfPoints=100\rxCells=10\rYCells=10" +
          PhaseInfo(1, "Iron", "2.87", "2.87", "2.87", "90", "90", "90", 11));
}

// A .cpr and its .crc with the expected messages and counts.
struct CprCase {
  std::string cpr;
  std::string crc;  // "" when there is no .crc
  Texts messages;
  std::size_t phases;
  std::size_t rows;
  const char* what;
};

TEST_F(EbsdProjectTest, Channel5MessagesAndDisagreeingCounts) {
  const std::string job = "NoOfPoints=100\r\nxCells=10\r\nyCells=10\r\n";
  // An empty version leaves the Version line out.
  auto general = [](const std::string& version, const std::string& mode) {
    return (version.empty() ? "" : "Version=" + version + "\r\n") +
           "JobMode=" + mode + "\r\n";
  };
  // Version 5.1 only warns; 3.0, a missing version or Interactive mode imports nothing. Seven
  // extra bytes are less than one record, so 100 rows remain with a warning. Count=3 with only
  // Phase1 and Phase3 gives two phases and no message.
  const CprCase cases[] = {
      {Cpr(general("5.1", "RegularGrid"), job, kIronPhase),
       GridRecords(100),
       {"W:Ver. 5.1 subversion not tested!"},
       1,
       100,
       "version 5.1"},
      {Cpr(general("3.0", "RegularGrid"), job, kIronPhase),
       GridRecords(100),
       {"E:File format not supported!"},
       0,
       0,
       "version 3.0"},
      {Cpr(general("", "RegularGrid"), job, kIronPhase),
       GridRecords(100),
       {"E:File format not supported!"},
       0,
       0,
       "no version"},
      {Cpr(general("5.0", "Interactive"), job, kIronPhase),
       GridRecords(100),
       {"E:JobMode not supported!"},
       0,
       0,
       "job mode"},
      {Cpr(general("5.0", "RegularGrid"), job, kIronPhase),
       "",
       {"E:File not found!\r(*.crc)"},
       0,
       0,
       "no .crc"},
      {Cpr(general("5.0", "RegularGrid"), "NoOfPoints=99\r\n", kIronPhase),
       GridRecords(100),
       {"W:Number of point is inconsistent!"},
       1,
       100,
       "NoOfPoints disagrees"},
      {Cpr(general("5.0", "RegularGrid"), job, kIronPhase),
       GridRecords(100) + "1234567",
       {"W:Incomplete record at the end of the data file!"},
       1,
       100,
       "truncated record"},
      {Cpr(general("5.0", "RegularGrid"), job,
           "Count=99999999999\r\n[Phase2]\r\nLaueGroup=7\r\n"),
       GridRecords(100),
       {"W:Number of phases not supported!"},
       1,
       100,
       "absurd phase count"},
      {Cpr(general("5.0", "RegularGrid"), job,
           "Count=3\r\n[Phase1]\r\nStructureName=A\r\n[Phase3]\r\n"
           "LaueGroup=x\r\na=oops\r\n"),
       GridRecords(100),
       {},
       2,
       100,
       "missing section and keys"},
      {Cpr(general("5.0", "Operator"), "", kIronPhase),
       GridRecords(4),
       {"W:Incomplete record at the end of the data file!"},
       1,
       3,
       "operator records are 33 bytes: 100 bytes give 3 and a rest"},
  };
  for (const CprCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Files persist in dir_ between cases, so the last .crc must go or the "no .crc" case would
    // find it.
    fs::remove(dir_ / "map.crc");
    Write("map.cpr", c.cpr);
    if (!c.crc.empty()) Write("map.crc", c.crc);
    const EbsdImportReport report = Import("map.cpr");
    EXPECT_EQ(Messages(report), c.messages);
    EXPECT_EQ(data_.phases.size(), c.phases);
    EXPECT_EQ(data_.rows.size(), c.rows);
  }
}

// Count=2 with only [Phase2] gives one phase. Its missing keys default to 1 and 90, "2,5" reads as
// 2.5, and Laue group "x" becomes 1.
TEST_F(EbsdProjectTest, Channel5DetailsOfPhasesInformationAndOperatorJobs) {
  // Missing phase keys take their defaults; the version 3.0 refusal comes
  // after the information text was written.
  Write("a.cpr", Cpr("Version=5.0\r\nJobMode=RegularGrid\r\n",
                     "xCells=10\r\nyCells=11\r\n",
                     "Count=2\r\n[Phase2]\r\nStructureName=Sparse\r\n"
                     "c=2,5\r\nLaueGroup=x\r\n"));
  Write("A.CRC", GridRecords(100));  // found without regard to case
  EXPECT_EQ(Messages(Import("a.cpr")),
            Texts{"W:Number of point is inconsistent!"});
  ASSERT_EQ(data_.phases.size(), 1u);
  EXPECT_EQ(PhaseListItem(data_.phases[0], 1), "Sparse (1)");
  EXPECT_EQ(data_.info_text.substr(data_.info_text.find("\r\rPhase=")),
            PhaseInfo(1, "Sparse", "1", "1", "2.5", "90", "90", "90", 1));
  // 10 x 11 = 110 is not the 100 rows, so no grid indices; the description has no NoOfPoints,
  // hence the warning.
  EXPECT_EQ(data_.rows[1].cells[2], "") << "10 x 11 is not 100: no indices";

  Write("b.cpr", Cpr("Version=3.0\r\nDate=d\r\nTime=t\r\n"
                     "JobMode=RegularGrid\r\n",
                     "", kIronPhase));
  EXPECT_EQ(Messages(Import("b.cpr")), Texts{"E:File format not supported!"});
  // The version check comes after the header lines were written.
  EXPECT_EQ(data_.info_text, "HKL Channel\rVersion=3.0\rb.cpr\rDate=d\rTime=t");

  // Operator records are 33 bytes: a phase byte, six floats, four shown bytes and four zero bytes.
  RecordBytes op;
  op.U8(2).F32(7.0f).F32(8.0f).F32(kPi).F32(0.0f).F32(0.0f).F32(1.0f);
  op.U8(1).U8(2).U8(3).U8(4).Zeros(4);
  RecordBytes modified;
  // The Modified layout moves the two coordinate floats to the end of the record.
  modified.U8(2)
      .F32(kPi)
      .F32(0.0f)
      .F32(0.0f)
      .F32(1.0f)
      .U8(1)
      .U8(2)
      .U8(3)
      .U8(4)
      .Zeros(4)
      .F32(7.0f)
      .F32(8.0f);
  struct OperatorCase {
    const char* modified_key;
    std::string bytes;
    const char* x;
    const char* y;
  };
  // With Modified=False the two leading floats are not shown and X and Y read "0"; with True the
  // trailing pair shows as "7.00" and "8.00".
  for (const OperatorCase& c :
       {OperatorCase{"False", op.bytes(), "0", "0"},
        OperatorCase{"True", modified.bytes(), "7.00", "8.00"}}) {
    Write("op.cpr", Cpr(std::string("Version=5.0\r\nJobMode=Operator\r\n"
                                    "Modified=") +
                            c.modified_key + "\r\n",
                        "", kIronPhase));
    Write("op.crc", c.bytes);
    // Only a regular grid compares the point count.
    EXPECT_EQ(Messages(Import("op.cpr")), Texts{}) << c.modified_key;
    ASSERT_EQ(data_.rows.size(), 1u);
    EXPECT_EQ(CellsOf(data_.rows[0]),
              (Cells{"1:", "2", c.x, c.y, "180.00", "0.00", "0.00", "1.00", "1",
                     "2", "3", "4"}));
  }
}

// A Channel 4 description of version `version` with two CRY phases.
std::string Channel4Cpr(const std::string& version) {
  // The CRY entries are paths; the test expects Iron.cry to be found by file name beside the
  // project or in the CRY folder.
  return "[General]\r\nVersion=" + version +
         "\r\nJobMode=RegularGrid\r\n[Phases]\r\nCount=2\r\n"
         "CRYFile1=C:\\HKL\\Phases\\Iron.cry\r\nCRYFile2=Missing.cry\r\n";
}

// A version line, a name trimmed of blanks, an ignored line, the Laue group, then the six cell
// values.
std::string Cry(const std::string& version) {
  return version +
         "\r\n  Iron  \r\nunused line\r\n11\r\n"
         "    2.870    2.870    2.870   90.000   90.000   90.000\r\n";
}

// Each record is 26 bytes: a phase byte, X and Y, three angles in radians, then five bytes; the -1
// byte comes back as "-1", so that byte is read signed.
std::string RecRecords() {
  RecordBytes bytes;
  bytes.U8(1).F32(1.5f).F32(2.25f).F32(kPi).F32(kPi / 4).F32(0.0f);
  bytes.U8(12).U8(-1).U8(200).U8(7).U8(3);
  bytes.U8(2).F32(3.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(kPi / 2);
  bytes.U8(0).U8(5).U8(0).U8(0).U8(0);
  return bytes.bytes();
}

TEST_F(EbsdProjectTest, Channel4ProjectReadsRecordsAndCryPhases) {
  Write("proj.cpr", Channel4Cpr("4.0"));
  Write("proj.rec", RecRecords());
  Write("Iron.cry", Cry("Ver3.1"));
  const EbsdImportReport report = Import("proj.cpr");
  // The missing file is reported with the project folder's path.
  EXPECT_EQ(Messages(report),
            Texts{"E:File not found!\r" + (dir_ / "Missing.cry").string()});
  EXPECT_TRUE(report.status.ok()) << "a missing CRY file does not stop";
  EXPECT_TRUE(report.show_view);
  ASSERT_EQ(data_.phases.size(), 2u);
  EXPECT_EQ(PhaseListItem(data_.phases[0], 1), "Iron (1)");
  EXPECT_EQ(data_.phases[0].laue_group, 11);
  EXPECT_DOUBLE_EQ(data_.phases[0].a, 2.87) << "lengths taken unchanged";
  // A CRY file that is not found leaves the defaults: "unknown", Laue group 1, cell 1, 1, 1 and 90
  // degrees.
  EXPECT_EQ(PhaseListItem(data_.phases[1], 2), "unknown (2)");
  EXPECT_EQ(data_.phases[1].laue_group, 1);
  ASSERT_EQ(data_.rows.size(), 2u);
  EXPECT_EQ(CellsOf(data_.rows[0]),
            (Cells{"1:", "1", "1.50", "2.25", "180.00", "45.00", "0.00", "12",
                   "-1", "200", "7", "3"}));
  EXPECT_EQ(CellsOf(data_.rows[1]),
            (Cells{"2:", "2", "3.00", "0.00", "0.00", "0.00", "90.00", "0", "5",
                   "0", "0", "0"}));
  EXPECT_EQ(data_.headers[8], "Status:");
  EXPECT_EQ(data_.headers[11], "ClassID");
  // With no Date or Time keys those lines stay empty.
  EXPECT_EQ(
      data_.info_text,
      "HKL Channel\rVersion=4.0\rproj.cpr\rDate=\rTime=" +
          PhaseInfo(1, "Iron", "2.87", "2.87", "2.87", "90", "90", "90", 11) +
          PhaseInfo(2, "unknown", "1", "1", "1", "90", "90", "90", 1));
}

TEST_F(EbsdProjectTest, Channel4LooksInTheCryFolderAndChecksItsFiles) {
  const fs::path cry_folder = dir_ / "cry";
  fs::create_directories(cry_folder);
  // Found in the CRY folder despite the upper-case name; "Ver4.0" warns, while "Ver3.1" passed
  // without a message.
  Write("cry/IRON.CRY", Cry("Ver4.0"));
  Write("proj.cpr", Channel4Cpr("4.2"));
  Write("proj.rec", RecRecords());
  document::EbsdOptions options;
  options.cry_directory = cry_folder.string();
  EXPECT_EQ(
      Messages(Import("proj.cpr", options)),
      (Texts{"W:Ver. 4.2 subversion not tested!",
             "W:Ver4.0: CRY-Version not tested!",
             "E:File not found!\r" + (cry_folder / "Missing.cry").string()}));
  ASSERT_EQ(data_.phases.size(), 2u);
  EXPECT_EQ(data_.phases[0].name, "Iron");

  // Only a ".prj": the phases are read, then there is no point data.
  fs::remove(dir_ / "proj.rec");
  // With only a .prj the phases stay, but the rows are empty and the data file is reported
  // missing.
  Write("proj.prj", "");
  EXPECT_EQ(
      Messages(Import("proj.cpr", options)),
      (Texts{"W:Ver. 4.2 subversion not tested!",
             "W:Ver4.0: CRY-Version not tested!",
             "E:File not found!\r" + (cry_folder / "Missing.cry").string(),
             "E:File not found!\r(*.rec, *.crc, *.prj)"}));
  EXPECT_EQ(data_.phases.size(), 2u);
  EXPECT_TRUE(data_.rows.empty());

  // A CRY file that cannot be read leaves the default phase.
  Write("proj.rec", RecRecords());
  Write("cry/IRON.CRY", "Ver3.1\r\nIron\r\n");
  // Missing.cry now sits beside the project and is read even with a CRY folder set; its Laue group
  // "x" is refused, so that phase keeps its defaults.
  Write("Missing.cry",
        "Ver3.0\r\nIron\r\nunused\r\nx\r\n"
        "    2.870    2.870    2.870   90.000   90.000   90.000\r\n");
  const EbsdImportReport damaged = Import("proj.cpr", options);
  EXPECT_EQ(Messages(damaged),
            (Texts{"W:Ver. 4.2 subversion not tested!",
                   "E:CRY file too short: it ends before the cell line!",
                   "E:CRY file: \"x\" is no Laue group number from 1 to 11!"}));
  ASSERT_EQ(data_.phases.size(), 2u);
  EXPECT_EQ(PhaseListItem(data_.phases[0], 1), "unknown (1)");
  EXPECT_EQ(PhaseListItem(data_.phases[1], 2), "unknown (2)");
  EXPECT_EQ(data_.phases[1].laue_group, 1);
  EXPECT_EQ(data_.rows.size(), 2u);

  fs::remove(dir_ / "proj.rec");
  fs::remove(dir_ / "proj.prj");
  // With no data file at all, no CRY messages appear and the phases are dropped, so the data file
  // is checked before the CRY files are read.
  const EbsdImportReport report = Import("proj.cpr", options);
  EXPECT_EQ(Messages(report),
            (Texts{"W:Ver. 4.2 subversion not tested!",
                   "E:File not found!\r(*.rec, *.crc, *.prj)"}));
  EXPECT_EQ(report.status.code(), core::StatusCode::kIoError);
  EXPECT_TRUE(data_.phases.empty());
}

TEST_F(EbsdProjectTest, ChoosesTheReaderByExtensionAndReplacesTheData) {
  // The upper-case extension still selects the CTF reader.
  Write("MAP.CTF", SmallCtf('.'));
  data_.panel.type = OrientationType::kPlane;
  data_.panel.memo = "old memo";
  data_.phases.resize(4);
  EXPECT_EQ(Messages(Import("MAP.CTF")), Texts{});
  EXPECT_EQ(data_.phases.size(), 2u);
  EXPECT_EQ(data_.rows.size(), 3u);
  // The import keeps the panel type but clears the memo and replaces the four old phases.
  EXPECT_EQ(data_.panel.type, OrientationType::kPlane);
  EXPECT_EQ(data_.panel.memo, "");

  Write("notes.txt", SmallCtf('.'));
  // An unknown extension gives no message and no view, and clears the data.
  const EbsdImportReport other = Import("notes.txt");
  EXPECT_EQ(Messages(other), Texts{});
  EXPECT_FALSE(other.show_view);
  EXPECT_TRUE(data_.phases.empty() && data_.rows.empty());
  EXPECT_EQ(data_.info_text, "");

  const EbsdImportReport missing = Import("absent.ctf");
  EXPECT_EQ(Messages(missing), Texts{"E:File access error!"});
  EXPECT_EQ(missing.status.code(), core::StatusCode::kIoError);
}

// WriteGridIndices writes only when x_cells * y_cells equals the row count: 4 x 2 = 8, negative
// counts, a zero count and a product that overflows are all refused, and the rows stay unchanged.
TEST(EbsdImport, GridIndicesNeedTheCellCountsToMatchTheRows) {
  std::vector<EulerListRow> rows(6);
  EXPECT_FALSE(WriteGridIndices(rows, 4, 2));
  EXPECT_FALSE(WriteGridIndices(rows, -2, -3));
  EXPECT_FALSE(WriteGridIndices(rows, 0, 6));
  EXPECT_FALSE(WriteGridIndices(rows, INT64_MAX, 2));
  EXPECT_EQ(rows[5].cells[2], "");
  ASSERT_TRUE(WriteGridIndices(rows, 3, 2));
  // x_cells 3, y_cells 2: y runs fastest.
  const char* expected[6][2] = {{"0", "0"}, {"0", "1"}, {"1", "0"},
                                {"1", "1"}, {"2", "0"}, {"2", "1"}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rows[i].cells[2], expected[i][0]) << i;
    EXPECT_EQ(rows[i].cells[3], expected[i][1]) << i;
  }
}

}  // namespace
}  // namespace vornet::crystal

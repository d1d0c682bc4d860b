/*
 * Checks the data-file front end, which chooses the project form or the text form from the file
 * name's extension. It covers case-insensitive matching, access errors, read-only files and round
 * trips between the two forms. ExpectRoundTrip reads a text file and writes it both as text and as
 * a project file. It then reads the project file back, writes a third text file, and compares
 * cells, global comment, labels and finally the two written text files byte for byte. The
 * real-data tests turn sample files into text data lines and skip when those files are absent.
 * Their row counts are fixed to those files.
 */
#include "io/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/project.h"
#include "document/table.h"
#include "io/text_data_file.h"
#include "render/mark.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::io {
namespace {

using document::Preferences;
using document::Project;

std::filesystem::path TempPath(const std::string& name) {
  // The prefix keeps these files apart from other tests' temporary files. A failing ASSERT returns
  // before the test's remove call, so such a file can stay behind.
  return std::filesystem::temp_directory_path() / ("vornet_df_" + name);
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DataFile, ExtensionChoosesTheForm) {
  struct Case {
    const char* name;
    bool project;
  } cases[] = {
      {"a.VNT", true},      {"a.vnt", true},  {"a.Vnt", true},
      {"dir.x/.vnt", true}, {"a.txt", false}, {"a.vnt.txt", false},
      {"vnt", false},       {"a.vn", false},  {"a.VNTX", false},
  };
  // Only the final extension counts, and it must be exactly "vnt" in any letter case. "a.vnt.txt"
  // is text, and "a.vn" and "a.VNTX" are not projects. A bare ".vnt" counts even though its
  // directory name contains a dot.
  for (const Case& c : cases) {
    EXPECT_EQ(IsProjectFileName(c.name), c.project) << c.name;
  }
}

TEST(DataFile, LowerCaseProjectExtensionIsWrittenAndReadAsProjectFile) {
  Project project;
  ASSERT_TRUE(ReadTextDataBytes(project, "note\r\n120 45 P\r\n", Preferences{},
                                render::DefaultMark())
                  .ok());
  const std::filesystem::path path = TempPath("lower.vnt");
  ASSERT_TRUE(WriteDataFile(project, path, Preferences{}, nullptr).ok());
  // The first eight bytes are the project header line, proving that the lower-case name chose the
  // project form.
  EXPECT_EQ(testing::ReadFileBytes(path).substr(0, 8), "Vornet\r\n");

  Project read;
  const ReadReport report =
      ReadDataFile(read, path, Preferences{}, render::DefaultMark());
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(read.table.RowCells(1), project.table.RowCells(1));
  EXPECT_EQ(read.global_comment, (std::vector<std::string>{"note"}));
  std::filesystem::remove(path);
}

TEST(DataFile, TextNameReadsAsTextEvenWithProjectContent) {
  const std::filesystem::path path = TempPath("content.txt");
  WriteBytes(path, "Vornet\r\n120 45 P\r\n");
  Project read;
  ASSERT_TRUE(
      ReadDataFile(read, path, Preferences{}, render::DefaultMark()).ok());
  // The name decides, not the content. The header line is read as an ordinary non-data line and
  // goes to the global comment, and "120 45 P" becomes the single row.
  EXPECT_EQ(read.global_comment, (std::vector<std::string>{"Vornet"}));
  EXPECT_EQ(read.table.row_count(), 1);
  std::filesystem::remove(path);
}

// The read message ends in "!" and the write message does not. Both forms fail the same way for a
// directory that does not exist.
TEST(DataFile, AccessErrorsOfBothForms) {
  for (const char* name :
       {"/nonexistent/dir/a.txt", "/nonexistent/dir/a.VNT"}) {
    Project project;
    EXPECT_EQ(ReadDataFile(project, name, Preferences{}, render::DefaultMark())
                  .status,
              core::Status(core::StatusCode::kIoError, "File access error!"))
        << name;
    EXPECT_EQ(WriteDataFile(project, name, Preferences{}, nullptr).status,
              core::Status(core::StatusCode::kIoError, "File access error"))
        << name;
  }
}

TEST(DataFile, ReadOnlyFileReadsAsNotWritableAndIsNotReplaced) {
  for (const char* name : {"read_only.txt", "read_only.VNT"}) {
    const std::filesystem::path path = TempPath(name);
    // Removing first clears a read-only leftover from an earlier run, which would otherwise make
    // the initial write fail.
    std::filesystem::remove(path);
    Project project;
    ASSERT_TRUE(ReadTextDataBytes(project, "120 45 P\r\n", Preferences{},
                                  render::DefaultMark())
                    .ok());
    ASSERT_TRUE(WriteDataFile(project, path, Preferences{}, nullptr).ok());
    const std::string bytes = testing::ReadFileBytes(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    Project read;
    ASSERT_TRUE(
        ReadDataFile(read, path, Preferences{}, render::DefaultMark()).ok());
    EXPECT_FALSE(read.file_writable) << name;

    // Changing a cell gives the write new content, so an unchanged file afterwards can only mean
    // the write never reached it.
    read.table.SetCell(1, 6, "changed");
    EXPECT_EQ(WriteDataFile(read, path, Preferences{}, nullptr).status,
              core::Status(core::StatusCode::kIoError, "File access error"));
    EXPECT_EQ(testing::ReadFileBytes(path), bytes) << name;
    // The owner's write bit is restored before the file is removed.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove(path);
  }
}

// Reads `text` as a text data file, then goes text -> project file ->
// text and checks that the project file reads back cell for cell and the
// second text file equals the first one.
void ExpectRoundTrip(const std::string& text, int expected_rows,
                     const std::string& name) {
  // Every failure inside the helper is tagged with the data set's name, since all round-trip tests
  // share it.
  SCOPED_TRACE(name);
  const std::filesystem::path txt = TempPath(name + ".txt");
  const std::filesystem::path vnt = TempPath(name + ".VNT");
  const std::filesystem::path txt2 = TempPath(name + "_2.txt");
  WriteBytes(txt, text);

  Project first;
  const ReadReport read =
      ReadDataFile(first, txt, Preferences{}, render::DefaultMark());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(first.table.row_count(), expected_rows);
  // WriteDataFile takes the project by non-const reference, so the text write uses a copy. That
  // way `first` reaches the project write and the later comparisons as it was read.
  Project written_once = first;
  ASSERT_TRUE(WriteDataFile(written_once, txt2, Preferences{}, nullptr).ok());
  ASSERT_TRUE(WriteDataFile(first, vnt, Preferences{}, nullptr).ok());

  Project second;
  ASSERT_TRUE(
      ReadDataFile(second, vnt, Preferences{}, render::DefaultMark()).ok());
  ASSERT_EQ(second.table.row_count(), first.table.row_count());
  for (int row = 1; row <= first.table.row_count(); ++row) {
    ASSERT_EQ(second.table.RowCells(row), first.table.RowCells(row))
        << "row " << row;
  }
  EXPECT_EQ(second.global_comment, first.global_comment);
  EXPECT_EQ(second.labels, first.labels);

  const std::filesystem::path txt3 = TempPath(name + "_3.txt");
  ASSERT_TRUE(WriteDataFile(second, txt3, Preferences{}, nullptr).ok());
  // txt3 is compared with txt2, not with the input, because the text writer may reformat the input
  // (padding, records). Any difference here means the project file lost something the text writer
  // emits.
  EXPECT_EQ(testing::ReadFileBytes(txt3), testing::ReadFileBytes(txt2));
  for (const auto& path : {txt, vnt, txt2, txt3}) std::filesystem::remove(path);
}

// Splits at "\n" and drops one trailing "\r", so CR LF and LF files give the same lines. A final
// "\n" adds no empty line, and an unterminated last line is kept.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// getline gives no empty last field after a trailing separator, so "a,b," gives two fields and an
// empty line gives none.
std::vector<std::string> SplitAt(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, separator)) fields.push_back(field);
  return fields;
}

// Drops the first and last characters whenever the text starts with a quote, without checking the
// closing one. Texts shorter than two characters stay as they are.
std::string Unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"')
    text = text.substr(1, text.size() - 2);
  return text;
}

TEST(DataFile, ExampleRoundTrip) {
  const std::string text = testing::ReadFileBytes(
      testing::SourceDir() / "examples" / "fault-slip-demo.txt");
  ASSERT_FALSE(text.empty());
  ExpectRoundTrip(text, 11, "example");
}

// tocher.txt: "dipdirection dip" per line; as text data, planes.
TEST(DataFile, RealTocherPlanesRoundTrip) {
  const auto path = testing::RealDataFile("structural/tocher.txt");
  if (path.empty()) GTEST_SKIP() << "structural/tocher.txt not available";
  std::string text = "Tocher example (OpenStereo)\r\n";
  int rows = 0;
  for (const std::string& line : Lines(testing::ReadFileBytes(path))) {
    if (line.empty()) continue;
    // Appending " P" makes each "dipdirection dip" pair a plane line. The title added before the
    // loop is not a data line, so it becomes the global comment.
    text += line + " P\r\n";
    ++rows;
  }
  EXPECT_EQ(rows, 200);
  ExpectRoundTrip(text, 200, "tocher");
}

// structures.csv: site, structure, azimuth, inclination; S* are planes
// (dip direction, dip), L* lines (trend, plunge).
TEST(DataFile, RealStructuresMixedRoundTrip) {
  const auto path = testing::RealDataFile("structural/structures.csv");
  if (path.empty()) GTEST_SKIP() << "structural/structures.csv not available";
  const std::vector<std::string> lines = Lines(testing::ReadFileBytes(path));
  std::string text = lines.at(0) + "\r\n";  // the CSV header
  int rows = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = SplitAt(lines[i], ',');
    if (f.size() != 4) continue;
    const std::string site = Unquote(f[0]);
    const std::string structure = Unquote(f[1]);
    // The structure's first letter picks P or L, and the site and structure names become the row's
    // comment. For example, azimuth 120 and inclination 30 for an S structure give "120 30 P site
    // S...".
    text += f[2] + " " + f[3] + (structure[0] == 'S' ? " P " : " L ") + site +
            " " + structure + "\r\n";
    ++rows;
  }
  EXPECT_EQ(rows, 253);
  ExpectRoundTrip(text, 253, "structures");
}

// mele.csv: fault dip direction and dip, striation trend and plunge,
// sense; each fault gives a Planar and a Linear with the sense as comment.
TEST(DataFile, RealMeleFaultSlipRoundTrip) {
  const auto path = testing::RealDataFile("structural/mele.csv");
  if (path.empty()) GTEST_SKIP() << "structural/mele.csv not available";
  const std::vector<std::string> lines = Lines(testing::ReadFileBytes(path));
  std::string text;
  int faults = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = SplitAt(lines[i], ',');
    if (f.size() != 5) continue;
    // The CSV line index makes each fault's comment unique. Each valid line gives two rows, so 94
    // faults give 188 rows.
    text += f[0] + " " + f[1] + " P fault " + std::to_string(i) + "\r\n";
    text += f[2] + " " + f[3] + " L sense " + f[4] + "\r\n";
    ++faults;
  }
  EXPECT_EQ(faults, 94);
  ExpectRoundTrip(text, 188, "mele");
}

// angelier_data.txt: strike, dip with its quadrant letter, rake. As
// strike/dip lines ("045 61 S P"); lines whose quadrant letter does not fit
// the strike as a plane's dip side are refused by Add and reported.
TEST(DataFile, RealAngelierStrikeDipRoundTrip) {
  const auto path = testing::RealDataFile("structural/angelier_data.txt");
  if (path.empty())
    GTEST_SKIP() << "structural/angelier_data.txt not available";
  std::string text;
  int data_lines = 0;
  for (const std::string& line : Lines(testing::ReadFileBytes(path))) {
    const std::vector<std::string> f = SplitAt(line, '\t');
    // Comment, empty and short lines are copied unchanged and not counted as data lines.
    if (line.empty() || line[0] == '#' || f.size() < 3) {
      text += line + "\r\n";
      continue;
    }
    // The dip field ends in its quadrant letter: "61S" gives dip "61" and quadrant 'S'.
    const std::string dip = f[1].substr(0, f[1].size() - 1);
    const char quadrant = f[1].back();
    text += f[0] + " " + dip + " " + quadrant + " P rake " + f[2] + "\r\n";
    ++data_lines;
  }
  EXPECT_EQ(data_lines, 38);
  Project project;
  // This reads the bytes directly to get the report's refused lines, which the round-trip helper
  // never inspects.
  const ReadReport report =
      ReadTextDataBytes(project, text, Preferences{}, render::DefaultMark());
  // Counted by hand from the quadrant table (N/S fit strikes 45..135,
  // E/W strikes 0..45 and 135..180): 32 fit, 6 are refused.
  EXPECT_EQ(project.table.row_count(), 32);
  EXPECT_EQ(report.refused_lines.size(), 6u);
  // First data line "045 61S 80E": strike 45 dipping S (S fits strikes 45
  // to 135 for a plane).
  ASSERT_GE(project.table.row_count(), 1);
  // Angles are stored padded to six characters with two decimals, so "045" becomes " 45.00".
  EXPECT_EQ(project.table.Cell(1, 2), " 45.00");
  EXPECT_EQ(project.table.Cell(1, 3), " 61.00");
  EXPECT_EQ(project.table.Cell(1, 0).substr(0, 15), "N=S,DipDir=S,M=");
  EXPECT_EQ(project.table.Cell(1, 6), "rake 80E");
  // The expected row count comes from this read, so the round trip must refuse the same six lines.
  ExpectRoundTrip(text, project.table.row_count(), "angelier");
}

}  // namespace
}  // namespace vornet::io

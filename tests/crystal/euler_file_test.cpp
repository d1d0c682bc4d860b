/*
 * Tests the Euler orientation file format. FormatEulerText builds the text from phases and rows,
 * and WriteEulerFile and ReadEulerFile store and load it through a temporary directory.
 * ParseEulerText reads text directly and reports whether the header was recognized, together with
 * any warnings. Phase and TempDir supply the inputs and a scratch folder for the round-trip test.
 */
#include "crystal/euler_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crystal/laue_group.h"
#include "document/project.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

// Builds a phase with only the name, the cell and the Laue editor index set; every other
// TStructure field keeps its default.
TStructure Phase(std::string name, double a, double b, double c, double alpha,
                 double beta, double gamma, int laue_index) {
  TStructure p;
  p.name = std::move(name);
  p.a = a;
  p.b = b;
  p.c = c;
  p.alpha = alpha;
  p.beta = beta;
  p.gamma = gamma;
  p.laue_group = laue_index;
  return p;
}

class TempDir {
 public:
  // Adds a stem from NewUndoStem to the system temp path and creates the folder before any test
  // writes into it.
  TempDir()
      : path_(std::filesystem::temp_directory_path() /
              ("vornet-euler-" + document::NewUndoStem())) {
    std::filesystem::create_directories(path_);
  }
  // Uses the error_code overload of remove_all, so a failed removal cannot throw out of the
  // destructor.
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(EulerFile, FormatsAsDocumented) {
  const std::vector<TStructure> phases = {
      Phase("Iron", 0.2866, 0.2866, 0.2866, 90, 90, 90, 11),
      Phase("Fe \"alpha\"; bcc", 123.45678, 0.5, 0.6, 90, 101.256, 90, 1)};
  const std::vector<EulerTableRow> rows = {{0, {12.5, 45, 300.25}},
                                           {1, {0.125, 0, 360}}};
  // Lengths get four decimals, so 123.45678 becomes 123.4570 with six significant digits, and
  // angles get two, so 101.256 becomes 101.26. The name holding a quote and a semicolon is quoted,
  // with the quote doubled. The field after the name is the phase position, Laue index 1 is
  // written as 2b, row angles are rounded half away from zero (0.125 becomes 0.13), and every line
  // ends in CR LF.
  EXPECT_EQ(FormatEulerText(phases, rows),
            "Vornet,Euler,1\r\n"
            "//{CP;Iron;0;0.2866;0.2866;0.2866;90.00;90.00;90.00;11;}\r\n"
            "//{CP;\"Fe \"\"alpha\"\"; bcc\";1;123.4570;0.5000;0.6000;90.00;"
            "101.26;90.00;2b;}\r\n"
            "0 12.50 45.00 300.25\r\n"
            "1 0.13 0.00 360.00\r\n");
}

TEST(EulerFile, RoundTripKeepsPhasesLaueGroupsAndRows) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "two.Euler";
  // Every value already fits the written precision (four decimals for lengths, two for angles), so
  // exact equality holds after the trip. Laue indices 1 and 2 exercise the 2b and 2c tokens.
  std::vector<TStructure> phases = {
      Phase("Pyrite m-3", 0.5417, 0.5417, 0.5417, 90, 90, 90, 10),
      Phase("Iron", 0.2866, 0.2866, 0.2866, 90, 90, 90, 11),
      Phase("Gypsum", 0.5679, 1.5202, 0.6522, 90, 118.43, 90, 1),
      Phase("Monoc c", 0.5, 0.6, 0.7, 90, 90, 100, 2)};
  const std::vector<EulerTableRow> rows = {
      {0, {1.25, 2.5, 3.75}}, {1, {359.99, 180, 0}}, {3, {10, 20, 30}}};
  ASSERT_TRUE(WriteEulerFile(file, phases, rows).ok());
  EulerFileContent content;
  ASSERT_TRUE(ReadEulerFile(file, &content).ok());
  EXPECT_TRUE(content.recognized);
  EXPECT_TRUE(content.warnings.empty());
  EXPECT_EQ(content.phases, phases);
  EXPECT_EQ(content.rows, rows);
}

TEST(EulerFile, ReadingRules) {
  // Header split at commas and blanks; phase fields at ";" and blanks;
  // data lines at blanks and tabs; positions limited to the last phase.
  const EulerFileContent c = ParseEulerText(
      "Vornet Euler\n"
      "//{CP; Quartz ;7;0.4913;0.4913;0.5405;90;90;120;7;}\n"
      "//{CP;Calcite;1;0.499;0.499;1.706;90;90;120;x;}\n"
      "// a comment\n"
      "0\t10.5  20 30\n"
      "3 1 2 3\n"
      "2 1 2 3 extra fields\n"
      "-1 1 2 3\n"
      "1.5 1 2 3\n"
      "1 a 2 3\n"
      "1 2 3\n"
      "\n");
  ASSERT_TRUE(c.recognized);
  ASSERT_EQ(c.phases.size(), 2u);
  EXPECT_EQ(c.phases[0].name, "Quartz");
  EXPECT_EQ(c.phases[0].laue_group, 7);
  EXPECT_EQ(c.phases[0].gamma, 120);
  EXPECT_EQ(c.phases[1].laue_group, 0);  // "x" reads 0
  // With two phases the last phase index is 1, so larger positions are stored as 1. Lines the
  // parser rejects leave no row, which is why seven data lines yield only three rows.
  EXPECT_EQ(c.rows, (std::vector<EulerTableRow>{
                        {0, {10.5, 20, 30}}, {1, {1, 2, 3}}, {1, {1, 2, 3}}}));
}

TEST(EulerFile, WrongHeaderIsIgnored) {
  // The cases are empty text, a wrong second header field, swapped header fields, and a header
  // that is not on the first line. Each is rejected, and nothing after a rejected header is read.
  for (const char* text : {"", "Vornet,Project,1\n0 1 2 3\n", "Euler,Vornet\n",
                           "\n//{CP;A;0;1;1;1;90;90;90;1;}"}) {
    const EulerFileContent c = ParseEulerText(text);
    EXPECT_FALSE(c.recognized) << text;
    EXPECT_TRUE(c.phases.empty());
    EXPECT_TRUE(c.rows.empty());
  }
}

TEST(EulerFile, DamagedPhaseLinesAreSkippedWithAWarning) {
  std::string text =
      "Vornet,Euler,1\n//{CP;Short;0;1;1\n"
      "//{CP;Text;0;1;one;1;90;90;90;1;}\n";
  for (int i = 0; i < 300; ++i) {
    text += "//{CP;P" + std::to_string(i) + ";0;1;1;1;90;90;90;11;}\n";
  }
  text += "999999 1 2 3\n99999999999999999999 1 2 3\n";
  const EulerFileContent c = ParseEulerText(text);
  // The two damaged lines are skipped, and only 256 of the 300 good phase lines are kept. That
  // gives three warnings: one per damaged line, naming its line number, and one naming the limit.
  EXPECT_EQ(c.phases.size(), 256u);
  ASSERT_EQ(c.warnings.size(), 3u);
  EXPECT_NE(c.warnings[0].find("Line 2"), std::string::npos);
  EXPECT_NE(c.warnings[1].find("Line 3"), std::string::npos);
  EXPECT_NE(c.warnings[2].find("256"), std::string::npos);
  // A huge position is limited to the last phase; one that is no int is
  // skipped.
  EXPECT_EQ(c.rows, (std::vector<EulerTableRow>{{255, {1, 2, 3}}}));
}

TEST(EulerFile, FileErrors) {
  EulerFileContent c;
  // A missing directory makes both the read and the write fail with kIoError and the same message.
  const core::Status missing = ReadEulerFile("/nonexistent/x.Euler", &c);
  EXPECT_EQ(missing,
            core::Status(core::StatusCode::kIoError, "File access error"));
  const core::Status unwritable =
      WriteEulerFile("/nonexistent/dir/x.Euler", {}, {});
  EXPECT_EQ(unwritable.code(), core::StatusCode::kIoError);
  EXPECT_EQ(unwritable.message(), "File access error");
}

}  // namespace
}  // namespace vornet::crystal

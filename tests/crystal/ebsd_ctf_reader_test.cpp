/*
 * Tests the CTF text reader at three levels: the field splitter on single lines, the phase-line
 * parser on lines from real files and lines built by hand, and the whole CtfReader run over a real
 * map and over an in-memory stream. The reader calls go in a fixed order: ReadHeader, then one
 * ReadPhaseLine for each of phase_count phases, then ReadTableHeader, then NextPoint until it
 * returns false. The real-file test skips itself when its data file is absent. PrintTo lets gtest
 * show an EbsdPoint as its bracketed cells when a comparison fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "crystal/ctf_reader.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::crystal {

// gtest finds PrintTo by argument-dependent lookup, so it lives in vornet::crystal and outside the
// anonymous namespace; brackets keep empty cells and edge blanks visible in failure output.
void PrintTo(const EbsdPoint& point, std::ostream* os) {
  for (const std::string& cell : point.cells) *os << '[' << cell << ']';
}

namespace {

// SplitCtfFields takes a mutable span of the characters, so the line is taken by value and the
// views, which may point into that copy, become strings before the copy goes out of scope.
std::vector<std::string> Split(std::string line) {
  std::vector<std::string_view> fields;
  SplitCtfFields(std::span<char>(line.data(), line.size()), fields);
  return {fields.begin(), fields.end()};
}

TEST(CtfReader, SplitsAtRunsOfBlanksAndKeepsQuotedFieldsWhole) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(Split("4\t87.890\t19.100"), (Fields{"4", "87.890", "19.100"}));
  EXPECT_EQ(Split("  a \t\t b  "), (Fields{"a", "b"}));
  EXPECT_EQ(Split("Euler angles refer to"),
            (Fields{"Euler", "angles", "refer", "to"}));
  EXPECT_EQ(Split("\"Fe Martensite\"\t5"), (Fields{"Fe Martensite", "5"}));
  // Inside quotes a doubled quote stands for one quote character.
  EXPECT_EQ(Split("\"say \"\"hi\"\"\" x"), (Fields{"say \"hi\"", "x"}));
  // A quote that is never closed runs to the end of the line.
  EXPECT_EQ(Split("\"open to the end"), (Fields{"open to the end"}));
  // An empty quoted pair still makes a field, and a closing quote directly followed by text splits
  // there: "a" then b.
  EXPECT_EQ(Split("\"\"\t\"a\"b"), (Fields{"", "a", "b"}));
  // Leading blanks and runs of tabs never produce empty fields.
  EXPECT_EQ(Split("\t\t7\t\t8"), (Fields{"7", "8"}));
  EXPECT_EQ(Split("x"), (Fields{"x"}));
  EXPECT_EQ(Split(""), Fields{});
  EXPECT_EQ(Split(" \t "), Fields{});
}

// Expected parse of one phase line; source labels the case in the trace.
struct PhaseCase {
  const char* line;
  const char* name;
  int laue;
  double a, b, c, alpha, beta, gamma;
  bool incomplete;
  bool laue_unsupported;
  const char* source;
};

// Phase lines: names and Laue groups as the real files give them
// (checked by hand against twins.ctf, test_ctfFile.ctf, eclogite.ctf);
// the Laue group is the field after the name, the space group the next.
TEST(CtfReader, ReadsPhaseLinesWithNamesThatHoldSpacesAndCommas) {
  // The cases show the defaults: length 1, angle 90, name "unknown", Laue group 1. "cubic" gives
  // Laue group 0 and 194 stays 194, both flagged as unsupported; a missing value sets incomplete,
  // while an unreadable one alone does not.
  const PhaseCase cases[] = {
      {"3.2089;3.2089;5.2101\t90;90;120\tMagnesium\t9\t194\t\t\tProc. R. "
       "Soc. London, Ser. A [PRLAAZ], vol. A174, page 457",
       "Magnesium", 9, 3.2089, 3.2089, 5.2101, 90, 90, 120, false, false,
       "twins.ctf: empty ID fields"},
      {"2.859;2.859;3.016\t90;94;90\tFe Martensite\t5\t139\t0_5.0.9.1\t"
       "789559768\tAcier TRIP",
       "Fe Martensite", 5, 2.859, 2.859, 3.016, 90, 94, 90, false, false,
       "test_ctfFile.ctf: name with a space"},
      {"11.4717;11.4717;11.4717\t90;90;90\tGarnet - (Mg,Ni)3Al2(\t11\t230\t"
       "2583096691_5.0.0.1240\t1497017550\tAmerican Mineralogist, (1996), "
       "vol. 81, pages 61-66",
       "Garnet - (Mg,Ni)3Al2(", 11, 11.4717, 11.4717, 11.4717, 90, 90, 90,
       false, false, "eclogite.ctf: commas in name and reference stay"},
      {"4,079000;4,079000;4,079000\t90,000;90;90\tGold\t11\t225", "Gold", 11,
       4.079, 4.079, 4.079, 90, 90, 90, false, false, "decimal commas"},
      {"3.6;3.6;3.6 90;90;90 Copper 11 225", "Copper", 11, 3.6, 3.6, 3.6, 90,
       90, 90, false, false, "no tab: split at spaces"},
      {"3;3;3\t90;90;90\tM\xE9lange\t3", "M\xC3\xA9lange", 3, 3, 3, 3, 90, 90,
       90, false, false, "a Windows-1252 name becomes UTF-8"},
      {"3.6;3.6\t90;90;90", "unknown", 1, 3.6, 3.6, 1, 90, 90, 90, true, false,
       "missing c, name and Laue group"},
      {"x;3;3\t90;y;90\tOdd\t3", "Odd", 3, 1, 3, 3, 90, 90, 90, true, false,
       "unreadable cell values keep defaults"},
      {"3;3;3\t90;90;90\tBad\tcubic\t225", "Bad", 0, 3, 3, 3, 90, 90, 90, false,
       true, "Laue group not a number"},
      {"3;3;3\t90;90;90\tBad\t194\t", "Bad", 194, 3, 3, 3, 90, 90, 90, false,
       true, "Laue group outside 1..11"},
  };
  for (const PhaseCase& c : cases) {
    // All cases share one test, so the trace names the failing line.
    SCOPED_TRACE(c.source);
    const CtfPhaseLine read = ParseCtfPhaseLine(c.line);
    EXPECT_EQ(read.phase.name, c.name);
    EXPECT_EQ(read.phase.laue_group, c.laue);
    EXPECT_DOUBLE_EQ(read.phase.a, c.a);
    EXPECT_DOUBLE_EQ(read.phase.b, c.b);
    EXPECT_DOUBLE_EQ(read.phase.c, c.c);
    EXPECT_DOUBLE_EQ(read.phase.alpha, c.alpha);
    EXPECT_DOUBLE_EQ(read.phase.beta, c.beta);
    EXPECT_DOUBLE_EQ(read.phase.gamma, c.gamma);
    EXPECT_EQ(read.incomplete, c.incomplete);
    EXPECT_EQ(read.laue_unsupported, c.laue_unsupported);
  }
}

// The reader takes every part of eclogite.ctf, an Interactive-mode map
// (the import refuses its job mode; the reader does not judge it).
TEST(CtfReader, ReadsEveryPartOfTheEclogiteFile) {
  // RealDataFile gives an empty path when the file is missing, and the test then skips rather than
  // fails.
  const auto path = vornet::testing::RealDataFile("ebsd/eclogite.ctf");
  if (path.empty()) GTEST_SKIP() << "real data file ebsd/eclogite.ctf absent";
  std::ifstream in(path, std::ios::binary);
  CtfReader reader(in);
  ASSERT_EQ(reader.ReadHeader(), core::Status::Ok());
  EXPECT_EQ(reader.first_line(), "Channel Text File");
  EXPECT_EQ(reader.job_mode(), "Interactive");
  // Header lines are kept as "\r"-prefixed "key=value" text; this file's header contributes only
  // its job mode.
  EXPECT_EQ(reader.header_information(), "\rJobmode=Interactive");
  // ASSERT stops here because the loop below reads exactly seven phase lines.
  ASSERT_EQ(reader.phase_count(), 7);

  struct Expected {
    const char* name;
    int laue;
  };
  const Expected phases[] = {
      {"Orthopyroxene", 3}, {"Clinopyroxene", 2},
      {"Bytownite", 1},     {"Garnet - (Mg,Ni)3Al2(", 11},
      {"Omphacite", 2},     {"Coesite", 2},
      {"Quartz-new", 7}};
  for (const Expected& e : phases) {
    CtfPhaseLine line;
    ASSERT_EQ(reader.ReadPhaseLine(line), core::Status::Ok());
    EXPECT_EQ(line.phase.name, e.name);
    EXPECT_EQ(line.phase.laue_group, e.laue);
    EXPECT_FALSE(line.incomplete || line.laue_unsupported) << e.name;
  }
  ASSERT_EQ(reader.ReadTableHeader(), core::Status::Ok());

  EbsdPoint point;
  std::vector<EbsdPoint> points;
  // Eight slots: phase 0 for unindexed points plus the seven phases, indexed by the number in the
  // first cell.
  int phase_counts[8] = {};
  while (reader.NextPoint(point)) {
    points.push_back(point);
    ++phase_counts[std::stoi(point.cells[0])];
  }
  // Zero skipped lines means every data line had eleven fields.
  EXPECT_EQ(reader.skipped_lines(), 0);
  ASSERT_EQ(points.size(), 617u);
  // Columns 2..12: Phase X Y Euler1 Euler2 Euler3 MAD Bands BC BS Error.
  const EbsdPoint first{{"4", "87.890", "19.100", "80.509", "25.169", "33.734",
                         "0.3217", "7", "158", "63", "0"}};
  const EbsdPoint last{{"6", "500.60", "108.90", "165.03", "130.90", "75.433",
                        "0.6499", "0", "109", "45", "3"}};
  EXPECT_EQ(points.front(), first);
  EXPECT_EQ(points.back(), last);
  // 4 + 165 + 215 + 61 + 172 = 617, the point count; phases 1 to 3 have no points.
  const int expected_counts[8] = {4, 0, 0, 0, 165, 215, 61, 172};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(phase_counts[k], expected_counts[k]);
}

TEST(CtfReader, SkipsDataLinesThatAreNotElevenFields) {
  // "Phases\t0" means no phase lines, so ReadTableHeader meets "Phase\tX" right away.
  std::istringstream in(
      "Channel Text File\nJobMode\tGrid\nPhases\t0\nPhase\tX\n"
      "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n"          // 10 fields
      "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"  // 12 fields
      "\n"                                       // empty
      "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\n"      // a point
      "1\t2\t3\t4\t5\t\t7\t8\t9\t10\t11\t\n"     // empty field: 10
      "1 2 3 4 5 6 7 8 9 10 11\n");              // spaces: a point
  CtfReader reader(in);
  ASSERT_TRUE(reader.ReadHeader().ok());
  ASSERT_TRUE(reader.ReadTableHeader().ok());
  EbsdPoint point;
  int points = 0;
  while (reader.NextPoint(point)) ++points;
  // Only the eleven-field lines count, one split by tabs and one by spaces.
  EXPECT_EQ(points, 2);
  // The 10-field, 12-field, empty and merged-to-10 lines.
  EXPECT_EQ(reader.skipped_lines(), 4);
}

}  // namespace
}  // namespace vornet::crystal

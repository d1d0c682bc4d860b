/*
 * Tests parsing of CRY phase text into a CryFile record and its conversion to an editor phase.
 * ParseCryText fills the name, Laue number, cell and a version warning, and CryPhaseForEditor then
 * derives a TStructure whose cell lengths are a tenth of the file's (4.913 becomes 0.4913) along
 * with an editor Laue index. Damaged text yields a format-error status with a message, and
 * ReadCryFile reports an unreadable path as a file access error.
 */
#include "crystal/cry_file.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/printers.h"

namespace vornet::crystal {
namespace {

// A CRY file written for this test: quartz, Laue group 7 (-3m), the cell
// in nine-character columns, CR LF line ends.
constexpr char kQuartz[] =
    "Ver3.1\r\n"
    "  Quartz  \r\n"
    "P3221 154\r\n"
    "7\r\n"
    "    4.913    4.913    5.405   90.000   90.000  120.000\r\n";

// The name line is padded with blanks and every line ends in CR LF, so the expected "Quartz" shows
// both are stripped; the empty version_warning shows Ver3.1 is accepted silently.
TEST(CryFile, ReadsAPhase) {
  CryFile cry;
  ASSERT_TRUE(ParseCryText(kQuartz, &cry).ok());
  EXPECT_EQ(cry.name, "Quartz");
  EXPECT_EQ(cry.laue_number, 7);
  EXPECT_EQ(cry.a, 4.913);
  EXPECT_EQ(cry.c, 5.405);
  EXPECT_EQ(cry.gamma, 120);
  EXPECT_EQ(cry.version_warning, "");
  const TStructure p = CryPhaseForEditor(cry);
  EXPECT_DOUBLE_EQ(p.a, 0.4913);
  EXPECT_DOUBLE_EQ(p.c, 0.5405);
  EXPECT_EQ(p.laue_group, 7);
}

// The editor index is the file number minus one for 1 and 2, while 3 and 11 keep their number, so
// none of these rows yields editor index 2.
TEST(CryFile, LaueNumbersBelowThreeShiftDown) {
  struct Case {
    int number;
    int editor_index;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 3}, Case{11, 11}}) {
    // Only the Laue line differs between cases; the third line is empty and the cell columns are
    // blank-padded.
    const std::string text = "Ver2.5\nX\n\n" + std::to_string(c.number) +
                             "\n        5        6        7       90      "
                             "100       90\n";
    CryFile cry;
    ASSERT_TRUE(ParseCryText(text, &cry).ok()) << c.number;
    EXPECT_EQ(CryPhaseForEditor(cry).laue_group, c.editor_index);
  }
}

// The name line holds only blanks, and the cell line has no line end and a short last field.
TEST(CryFile, UntestedVersionWarnsAndEmptyNameIsUnknown) {
  CryFile cry;
  ASSERT_TRUE(ParseCryText("Ver4.0\n   \n\n11\n        3        3        3"
                           "       90       90       90",
                           &cry)
                  .ok());
  EXPECT_EQ(cry.version_warning, "Ver4.0: CRY-Version not tested!");
  EXPECT_EQ(cry.name, "unknown");
  // The short last field is taken as far as the line goes.
  EXPECT_EQ(cry.gamma, 90);
  // Cubic constraints tie b and c to a.
  EXPECT_DOUBLE_EQ(CryPhaseForEditor(cry).c, 0.3);
}

// Each text fails for one reason: empty input, no cell line, a non-numeric Laue number, a Laue
// number of 99, four cell fields instead of six, and a comma as decimal mark.
TEST(CryFile, DamagedFilesAreRefused) {
  for (const char* text :
       {"", "Ver3.1\nQ\n\n7\n",  // no cell line
        "Ver3.1\nQ\n\nseven\n    4.913    4.913    5.405   90.000   90.000  "
        "120.000\n",
        "Ver3.1\nQ\n\n99\n    4.913    4.913    5.405   90.000   90.000  "
        "120.000\n",
        "Ver3.1\nQ\n\n7\n    4.913    4.913    5.405   90.000\n",
        "Ver3.1\nQ\n\n7\n    4.913    4,913    5.405   90.000   90.000  "
        "120.000\n"}) {
    CryFile cry;
    const core::Status s = ParseCryText(text, &cry);
    EXPECT_EQ(s.code(), core::StatusCode::kFormatError) << text;
    EXPECT_FALSE(s.message().empty());
  }
  // A missing file is reported with the same fixed message whatever the path.
  CryFile cry;
  EXPECT_EQ(ReadCryFile("/nonexistent.cry", &cry).message(),
            "File access error");
}

}  // namespace
}  // namespace vornet::crystal

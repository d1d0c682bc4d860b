/*
 * Checks the column definition file, whose lines are lists of entries split at ";". It covers
 * creating the three default lines when the file is missing, reading them into StandardColumn
 * lists, and the parse rules for separators, blank lines and line ends. It also covers the
 * Windows-1252 conversion in both directions and writing, which strips separators from entries.
 * Fixture tests get a fresh temporary directory each, while parse and format tests work on strings
 * only. Read errors come back as a status beside the lines, write errors as a status, and both use
 * the same access-error message.
 */
#include "io/column_definitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::io {
namespace {

namespace fs = std::filesystem;
using document::StandardColumn;

// The file a first start creates, byte for byte.
constexpr char kDefaultFileBytes[] =
    "Header 1:;default 1;extra large;large;medium;small;very small\r\n"
    "Header 2:;default 2;extra large;large;medium;small;very small\r\n"
    "Header 3:;default 3;extra large;large;medium;small;very small\r\n";

class ColumnDefinitionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix gives each test its own directory, so a leftover from an aborted run or a
    // parallel test never shares the file. TearDown removes the whole directory, including a
    // directory planted in the file's place.
    dir_ = fs::temp_directory_path() /
           ("vornet_hdo_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    file_ = dir_ / kColumnDefinitionFileName;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteBytes(const std::string& bytes) const {
    // Binary mode keeps "\r\n" exactly as given, so later byte comparisons see what was written.
    std::ofstream(file_, std::ios::binary) << bytes;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(ColumnDefinitionsTest, CreatedWithTheThreeDefaultLinesWhenMissing) {
  ASSERT_TRUE(CreateColumnDefinitionsIfMissing(file_).ok());
  EXPECT_EQ(testing::ReadFileBytes(file_), kDefaultFileBytes);

  const ColumnDefinitionsRead read = ReadColumnDefinitions(file_);
  ASSERT_TRUE(read.status.ok());
  ASSERT_EQ(read.lines.size(), 3u);
  EXPECT_EQ(read.lines[1],
            (StandardColumn{"Header 2:", "default 2", "extra large", "large",
                            "medium", "small", "very small"}));
}

TEST_F(ColumnDefinitionsTest, AnExistingFileIsNeverReplaced) {
  WriteBytes("Mine;x\r\n");
  ASSERT_TRUE(CreateColumnDefinitionsIfMissing(file_).ok());
  EXPECT_EQ(testing::ReadFileBytes(file_), "Mine;x\r\n");
  // An empty file still exists, so creation must test whether the file is there, not whether it
  // has content.
  WriteBytes("");  // empty is still present
  ASSERT_TRUE(CreateColumnDefinitionsIfMissing(file_).ok());
  EXPECT_EQ(testing::ReadFileBytes(file_), "");
}

TEST_F(ColumnDefinitionsTest, MissingOrUnreadableFileIsAnAccessError) {
  const core::Status expected(core::StatusCode::kIoError,
                              "File access error (Vornet.hdo)!");
  ColumnDefinitionsRead read = ReadColumnDefinitions(file_);
  EXPECT_EQ(read.status, expected);
  EXPECT_TRUE(read.lines.empty());

  // A directory at the file's path exists but cannot be read or written as a file, so it must give
  // the same status as a missing file.
  fs::create_directories(file_);  // a directory in the file's place
  read = ReadColumnDefinitions(file_);
  EXPECT_EQ(read.status, expected);
  EXPECT_EQ(WriteColumnDefinitions(file_, {{"a", "b"}}), expected);
}

TEST(ColumnDefinitions, ParseSplitsAtSemicolonAndTabAndSkipsEmptyLines) {
  const std::string bytes =
      "Size;small\tlarge\r\n"  // TAB separates like ";"
      "\r\n"                   // empty line
      " ; \t;\n"               // separators and blanks only
      "Place;\n"               // trailing separator: an empty entry
      ";orphan default\r"      // an empty header is still an entry list
      "Last";                  // no line end at the end of the file
  // "Size" splits at both ";" and TAB into three entries. The blank-only line yields nothing,
  // "Place;" keeps an empty second entry, and a lone "\r" ends a line like "\r\n". The
  // unterminated last line still counts.
  EXPECT_EQ(ParseColumnDefinitions(bytes), (std::vector<StandardColumn>{
                                               {"Size", "small", "large"},
                                               {"Place", ""},
                                               {"", "orphan default"},
                                               {"Last"},
                                           }));
  EXPECT_TRUE(ParseColumnDefinitions("").empty());
  EXPECT_TRUE(ParseColumnDefinitions("\r\n\n\r").empty());
}

TEST(ColumnDefinitions, TextIsWindows1252) {
  // 0xB0 is the degree sign, 0x80 the euro sign in Windows-1252.
  const std::vector<StandardColumn> lines =
      ParseColumnDefinitions("Dip \xB0;\x80 5\r\n");
  ASSERT_EQ(lines.size(), 1u);
  // Read text comes back as UTF-8: the byte 0xB0 becomes C2 B0 and 0x80 becomes E2 82 AC.
  EXPECT_EQ(lines[0], (StandardColumn{"Dip \xC2\xB0", "\xE2\x82\xAC 5"}));

  EXPECT_EQ(FormatColumnDefinitions(lines), "Dip \xB0;\x80 5\r\n");
  // A character the code page lacks is written as "?".
  EXPECT_EQ(FormatColumnDefinitions({{"\xE2\x88\x9E"}}), "?\r\n");  // U+221E
}

TEST_F(ColumnDefinitionsTest, WriteRemovesSeparatorsInsideEntriesAndReadsBack) {
  const std::vector<StandardColumn> lines = {
      {"Rock;type", "gra\tnite", "ba;salt"},
      {"Size", "", "small"},
  };
  ASSERT_TRUE(WriteColumnDefinitions(file_, lines).ok());
  // Separators inside entries are removed, not escaped, so "Rock;type" becomes "Rocktype". An
  // empty entry stays as ";;", and reading back gives the cleaned entries.
  EXPECT_EQ(testing::ReadFileBytes(file_),
            "Rocktype;granite;basalt\r\nSize;;small\r\n");
  const ColumnDefinitionsRead read = ReadColumnDefinitions(file_);
  ASSERT_TRUE(read.status.ok());
  EXPECT_EQ(read.lines, (std::vector<StandardColumn>{
                            {"Rocktype", "granite", "basalt"},
                            {"Size", "", "small"},
                        }));
}

}  // namespace
}  // namespace vornet::io

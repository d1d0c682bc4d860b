/*
 * Tests IniFile::Parse and the lookups on its const result. Section and key names match without
 * regard to case, and the first occurrence of a key or section wins. Values are trimmed and
 * unquoted, and integers and floats fall back to a default when they don't parse. Only the first
 * kMaxBytes of the text are read. Each test parses one string of its own, so the tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "crystal/ini_file.h"

namespace vornet::crystal {
namespace {

TEST(IniFile, ReadsKeysAsTheWindowsProfileFunctionsDo) {
  // The text mixes a key before any section, a commented key, a repeated key, a line without '='
  // and a second [General] section. The assertions expect the keys of that second section to stay
  // unseen.
  const IniFile ini = IniFile::Parse(
      "Version=orphan\r\n"
      "[General]\r\n"
      "  Version = 5.0  \r\n"
      "; JobMode=Comment\r\n"
      "JobMode=RegularGrid\r\n"
      "Version=second\r\n"
      "Notes=\r\n"
      "Quoted=\"  spaced  \"\r\n"
      "no equals sign\r\n"
      "[job]\r\n"
      "xCells=359\r\n"
      "Hex=0x1F\r\n"
      "Neg=-12\r\n"
      "Bad=12a\r\n"
      "Comma=3,57\r\n"
      "[General]\r\n"
      "Date=ignored: the first section of a name counts\r\n");
  EXPECT_EQ(ini.ReadString("general", "VERSION"), "5.0");
  EXPECT_EQ(ini.ReadString("General", "JobMode"), "RegularGrid");
  EXPECT_EQ(ini.Find("General", "Notes"), std::optional<std::string>(""));
  EXPECT_EQ(ini.ReadString("General", "Notes", "fallback"), "");
  EXPECT_EQ(ini.ReadString("General", "Quoted"), "  spaced  ");
  EXPECT_EQ(ini.Find("General", "Date"), std::nullopt);
  EXPECT_EQ(ini.ReadString("General", "Missing", "unknown"), "unknown");
  EXPECT_TRUE(ini.HasSection("JOB"));
  EXPECT_FALSE(ini.HasSection("Phase1"));
  EXPECT_EQ(ini.ReadInteger("Job", "xCells", -1), 359);
  EXPECT_EQ(ini.ReadInteger("Job", "Hex", -1), 31);
  EXPECT_EQ(ini.ReadInteger("Job", "Neg", -1), -12);
  // "12a" has trailing characters, so the whole value is rejected and the fallback -1 comes back,
  // not 12.
  EXPECT_EQ(ini.ReadInteger("Job", "Bad", -1), -1);
  EXPECT_EQ(ini.ReadInteger("Job", "Missing", 7), 7);
  // The comma in "3,57" is read as the decimal separator, giving 3.57.
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Job", "Comma", 1.0), 3.57);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Job", "Bad", 1.0), 1.0);
}

TEST(IniFile, HugeIntegersAndDamagedTextReadAsFallbacks) {
  const IniFile ini = IniFile::Parse(
      "[Job]\nA=99999999999999999999999\nB=-\nC=0x\nD=--5\n[broken\nE=1\n");
  for (const char* key : {"A", "B", "C", "D"}) {
    EXPECT_EQ(ini.ReadInteger("Job", key, -1), -1) << key;
  }
  // An unclosed bracket still opens the section "broken".
  EXPECT_EQ(ini.ReadInteger("broken", "E", -1), 1);
}

TEST(IniFile, ReadsOnlyTheFirstMegabytesOfAHugeStream) {
  std::string text = "[A]\nfirst=1\n";
  // This filler of kMaxBytes bytes pushes [B] past the limit, so [B] is never seen while [A]
  // before it is.
  text.append(IniFile::kMaxBytes, 'x');
  text += "\n[B]\nlate=2\n";
  const IniFile ini = IniFile::Parse(text);
  EXPECT_EQ(ini.ReadInteger("A", "first", -1), 1);
  EXPECT_FALSE(ini.HasSection("B"));
}

}  // namespace
}  // namespace vornet::crystal

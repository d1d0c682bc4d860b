/*
 * Tests RecordWriter and RecordReader, a byte stream of 32-bit little-endian two's complement
 * integers and text lines stored one byte per character and ended by CR LF. The writer maps UTF-8
 * text to single bytes. WriteLine reports when a line would read back differently, and the writer
 * remembers for its whole life whether any character above U+00FF was written. The reader ends
 * lines at LF, drops control bytes except TAB, and widens bytes above 0x7F to U+0080..U+00FF.
 * Reading past the end returns empty lines and zero instead of failing.
 */
#include "document/record_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vornet::document {
namespace {

using std::string_literals::operator""s;

TEST(RecordStream, IntegersAreLittleEndianTwosComplement) {
  struct Case {
    std::int32_t value;
    std::string bytes;  // by hand: least significant byte first
  };
  // 0x12345678, least significant byte first, gives 78 56 34 12; the extreme values put the sign
  // bit in the fourth byte, 7F for the maximum and 80 for the minimum.
  const std::vector<Case> cases = {
      {0, "\x00\x00\x00\x00"s},
      {1, "\x01\x00\x00\x00"s},
      {-1, "\xFF\xFF\xFF\xFF"s},
      {255, "\xFF\x00\x00\x00"s},
      {256, "\x00\x01\x00\x00"s},
      {0x12345678, "\x78\x56\x34\x12"s},
      {std::numeric_limits<std::int32_t>::max(), "\xFF\xFF\xFF\x7F"s},
      {std::numeric_limits<std::int32_t>::min(), "\x00\x00\x00\x80"s},
  };
  for (const Case& c : cases) {
    RecordWriter writer;
    writer.WriteInt32(c.value);
    EXPECT_EQ(writer.bytes(), c.bytes) << c.value;
    RecordReader reader(c.bytes);
    EXPECT_EQ(reader.ReadInt32(), c.value);
    // Every integer takes exactly four bytes, so one read reaches the end.
    EXPECT_TRUE(reader.at_end());
  }
}

TEST(RecordStream, LinesStoreOneBytePerCharacter) {
  struct Case {
    const char* name;
    std::string text_utf8;
    std::string bytes;
    // Changed means the stored bytes read back as other text.
    bool changed;  // reads back as other text
    bool wide;     // a character above U+00FF
  };
  // Characters up to U+00FF become their code as one byte. Above that only the low byte is kept,
  // so the line is both changed and wide. LF is dropped so a stored line cannot split, and so is
  // U+010A, whose low byte is LF. Invalid UTF-8 bytes pass through as they are but count as
  // changed, since they read back as Latin-1 characters.
  const std::vector<Case> cases = {
      {"empty", "", "\r\n", false, false},
      {"ascii", " 45.50", " 45.50\r\n", false, false},
      {"tab kept", "a\tb", "a\tb\r\n", false, false},
      {"latin-1 e acute U+00E9", "caf\xC3\xA9", "caf\xE9\r\n", false, false},
      {"degree sign U+00B0", "10\xC2\xB0", "10\xB0\r\n", false, false},
      {"U+00FF", "\xC3\xBF", "\xFF\r\n", false, false},
      {"euro U+20AC keeps 0xAC", "\xE2\x82\xAC", "\xAC\r\n", true, true},
      {"U+0141 keeps 0x41", "\xC5\x81", "A\r\n", true, true},
      {"U+1F600 keeps 0x00", "\xF0\x9F\x98\x80", "\x00\r\n"s, true, true},
      {"LF dropped", "a\nb", "ab\r\n", false, false},
      {"U+010A would be LF, dropped",
       "a\xC4\x8A"
       "b",
       "ab\r\n", true, true},
      {"stray byte kept", "\xE9t\xE9", "\xE9t\xE9\r\n", true, false},
      {"cut sequence kept", "a\xE2\x82", "a\xE2\x82\r\n", true, false},
      {"overlong kept as bytes", "\xC0\xAF", "\xC0\xAF\r\n", true, false},
  };
  for (const Case& c : cases) {
    RecordWriter writer;
    // WriteLine's return value is the changed flag.
    EXPECT_EQ(writer.WriteLine(c.text_utf8), c.changed) << c.name;
    EXPECT_EQ(writer.bytes(), c.bytes) << c.name;
    EXPECT_EQ(writer.wrote_wide_characters(), c.wide) << c.name;
  }
}

// The wide flag is sticky: a later plain line does not clear it.
TEST(RecordStream, WideFlagStaysSetForTheWholeWriter) {
  RecordWriter writer;
  writer.WriteLine("\xE2\x82\xAC");
  writer.WriteLine("plain");
  EXPECT_TRUE(writer.wrote_wide_characters());
}

TEST(RecordStream, ReadingEndsLinesAtLineFeedAndDropsControls) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // then "" past the end
  };
  // CR does not end a line and is dropped like the other control bytes shown here (0x00, 0x01,
  // 0x1F), so "ab\rcd" reads as "abcd"; TAB, space and DEL survive.
  const std::vector<Case> cases = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF alone", "ab\ncd", {"ab", "cd"}},
      {"CR alone does not end", "ab\rcd\n", {"abcd"}},
      {"end of data ends a line", "last", {"last"}},
      {"empty lines", "\r\n\r\nx", {"", "", "x"}},
      {"controls dropped, TAB kept",
       "a\x01\x1F\tb\x00"s
       "c\n",
       {"a\tbc"}},
      {"bytes above 0x7F are U+0080..U+00FF",
       "\xE9\x80\xFF\n",
       {"\xC3\xA9\xC2\x80\xC3\xBF"}},
      {"space and DEL are not dropped", " \x7F\n", {" \x7F"}},
  };
  for (const Case& c : cases) {
    RecordReader reader(c.bytes);
    for (const std::string& line : c.lines) {
      EXPECT_EQ(reader.ReadLine(), line) << c.name;
    }
    EXPECT_TRUE(reader.at_end()) << c.name;
    // Past the end, reading still works: an empty line and a zero integer.
    EXPECT_EQ(reader.ReadLine(), "") << c.name;
    EXPECT_EQ(reader.ReadInt32(), 0) << c.name;
  }
}

TEST(RecordStream, ReadingPastTheEndGivesZeroAndEmptyLines) {
  // Nine bytes: a three-byte line, a full integer 5, then two leftover bytes.
  const std::string bytes = "x\r\n\x05\x00\x00\x00\x07\x00"s;
  RecordReader reader(bytes);
  EXPECT_EQ(reader.remaining_bytes(), 9u);
  EXPECT_EQ(reader.ReadLine(), "x");
  EXPECT_EQ(reader.remaining_bytes(), 6u);
  EXPECT_EQ(reader.ReadInt32(), 5);
  // Two bytes left: not an integer.
  EXPECT_EQ(reader.ReadInt32(), 0);
  EXPECT_TRUE(reader.at_end());
  // The short integer read still consumes the two leftover bytes.
  EXPECT_EQ(reader.remaining_bytes(), 0u);
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadInt32(), 0);

  // Empty input is at its end from the start.
  RecordReader empty("");
  EXPECT_TRUE(empty.at_end());
  EXPECT_EQ(empty.ReadLine(), "");
  EXPECT_EQ(empty.ReadInt32(), 0);
}

TEST(RecordStream, EveryCharacterUpToU00FFRoundTrips) {
  // All printable code points U+0020..U+00FF plus TAB, built by hand as
  // UTF-8 (two bytes from U+0080 on).
  std::string text = "\t";
  // From 0x80 on, each code point needs two UTF-8 bytes: 0xE9 becomes 0xC0|3 = C3, then 0x80|0x29
  // = A9.
  for (unsigned code = 0x20; code <= 0xFF; ++code) {
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else {
      text.push_back(static_cast<char>(0xC0 | (code >> 6)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  RecordWriter writer;
  // No character is above U+00FF and the only control is TAB, so the line reads back unchanged.
  EXPECT_FALSE(writer.WriteLine(text));
  writer.WriteInt32(-7);
  writer.WriteLine("");
  writer.WriteLine("end");
  const std::string bytes = writer.TakeBytes();
  // TAB plus 224 characters from 0x20 to 0xFF, then CR LF; four bytes for -7; CR LF for the empty
  // line; and "end" with CR LF.
  EXPECT_EQ(bytes.size(), 1 + 224 + 2 + 4 + 2 + 5u);

  RecordReader reader(bytes);
  EXPECT_EQ(reader.ReadLine(), text);
  EXPECT_EQ(reader.ReadInt32(), -7);
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), "end");
  EXPECT_TRUE(reader.at_end());
}

}  // namespace
}  // namespace vornet::document

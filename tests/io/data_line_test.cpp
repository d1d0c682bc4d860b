#include "io/data_line.h"

#include <gtest/gtest.h>

namespace vornet::io {
namespace {

TEST(IsNumberToken, AcceptsDigitsWithOneSeparatorAndLeadingSign) {
  struct Case {
    const char* token;
    bool expected;
  } cases[] = {
      {"120", true},   {"45.5", true},  {"45,5", true},  {"-5", true},
      {"+5", true},    {".", true},     {"", false},     {"--5", false},
      {"5-", false},   {"1.2.3", false}, {"1,2.3", false}, {"1e999", false},
      {"nan", false},  {"12a", false},  {" 12", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumberToken(c.token), c.expected) << "'" << c.token << "'";
  }
}

TEST(ParseDataLine, ClarLineWithTypeLetter) {
  auto line = ParseDataLine("120 45 P");
  ASSERT_TRUE(line.has_value());
  EXPECT_FALSE(line->strike_dip);
  EXPECT_EQ(line->first, "120");
  EXPECT_EQ(line->second, "45");
  EXPECT_EQ(line->type_letter, 'P');
  EXPECT_EQ(line->comment, "");
  EXPECT_EQ(line->record, "");
}

TEST(ParseDataLine, StrikeDipLinesTakeQuadrantAndComment) {
  auto plane = ParseDataLine("30 40 ne p fault plane");
  ASSERT_TRUE(plane.has_value());
  EXPECT_TRUE(plane->strike_dip);
  EXPECT_EQ(plane->quadrant, "NE");
  EXPECT_EQ(plane->type_letter, 'P');
  EXPECT_EQ(plane->comment, "fault plane");

  auto line = ParseDataLine("30 40 EE L");
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(line->strike_dip);
  EXPECT_EQ(line->quadrant, "E");
  EXPECT_EQ(line->type_letter, 'L');
}

TEST(ParseDataLine, WrittenLineWithPaddingCommentAndRecord) {
  // The writer's form: padded angle texts, comment, record in braces.
  auto line = ParseDataLine(
      "  5.00  20.00 NW P  small  fault {N=S,DipDir=NW,M=1100000000000000000400} tail");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->first, "5.00");
  EXPECT_EQ(line->second, "20.00");
  EXPECT_TRUE(line->strike_dip);
  EXPECT_EQ(line->quadrant, "NW");
  EXPECT_EQ(line->comment, "small  fault");
  EXPECT_EQ(line->record, "N=S,DipDir=NW,M=1100000000000000000400");
}

TEST(ParseDataLine, TabsSeparateTokens) {
  auto line = ParseDataLine("10\t20\tL\tcomment");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->first, "10");
  EXPECT_EQ(line->second, "20");
  EXPECT_EQ(line->comment, "comment");
}

TEST(ParseDataLine, NonDataLinesAreRefused) {
  for (const char* text : {"12 34 text", "", "Sample site 4", "12 34",
                           "12 34 XX L", "1e999 5 L", "nan 5 P",
                           "--5 10 L", "12 {N=C} 34 L", "{", "}{"}) {
    EXPECT_FALSE(ParseDataLine(text).has_value()) << "'" << text << "'";
  }
}

TEST(ParseDataLine, BraceBeforeLastOpeningBraceIsNotARecord) {
  // The last "}" must stand after the last "{".
  auto line = ParseDataLine("10 20 L note } {open");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->record, "");
  EXPECT_EQ(line->comment, "note } {open");
}

}  // namespace
}  // namespace vornet::io

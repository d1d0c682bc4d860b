/*
 * Checks the tokenizer for text data lines. IsNumberToken decides which token shapes are numbers.
 * ParseDataLineView is the fast cutter, which reads both values while it cuts the usual "first
 * second type [comment]" shape. ParseDataLine is the general form, with an optional quadrant
 * token, a comment, and a record in braces after the comment. A line that is not data gives no
 * value rather than an error, and the type letter comes back in upper case.
 */
#include "io/data_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/number_text.h"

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
    // A lone "." counts as a number token. A second sign, a second separator of either kind, an
    // exponent, letters and a leading blank do not, so tokens must arrive already trimmed.
    EXPECT_EQ(IsNumberToken(c.token), c.expected) << "'" << c.token << "'";
  }
}

// The usual line shape is cut with its numbers read on the way; every
// other shape is left to the general cutter. Either way the items are the
// same, and values that come with the items are exactly ParseDecimal's.
TEST(ParseDataLineView, UsualLinesComeWithTheirValues) {
  struct Case {
    const char* line;
    const char* first;
    const char* second;
    char type;
    const char* comment;
    std::optional<double> first_value;  // nullopt: no values with the items
    std::optional<double> second_value;
  } cases[] = {
      {"120 45 P", "120", "45", 'P', "", 120.0, 45.0},
      {" 0.1\t2,5 l  a  comment \r", "0.1", "2,5", 'L', "a  comment", 0.1,
       2.5},
      {"5. .5 p x", "5.", ".5", 'P', "x", 5.0, 0.5},
      {"359.99 89.995 L", "359.99", "89.995", 'L', "", 359.99, 89.995},
      {"123456789012345 0.00000000000001 L", "123456789012345",
       "0.00000000000001", 'L', "", 123456789012345.0, 1e-14},
      // 16 digits, a sign, no digit, a control byte in a token: general.
      {"1234567890123456 1 L", "1234567890123456", "1", 'L', "",
       std::nullopt, std::nullopt},
      {"-5 10 L c", "-5", "10", 'L', "c", std::nullopt, std::nullopt},
      {". 5 L", ".", "5", 'L', "", std::nullopt, std::nullopt},
      {"12\x01 34 L", "12", "34", 'L', "", std::nullopt, std::nullopt},
      {"12 34 L\x01 c", "12", "34", 'L', "c", std::nullopt, std::nullopt},
      {"30 40 NE P c", "30", "40", 'P', "c", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DataLineView> view = ParseDataLineView(c.line);
    ASSERT_TRUE(view.has_value()) << c.line;
    EXPECT_EQ(view->first, c.first) << c.line;
    EXPECT_EQ(view->second, c.second) << c.line;
    EXPECT_EQ(view->type_letter, c.type) << c.line;
    EXPECT_EQ(view->comment, c.comment) << c.line;
    EXPECT_EQ(view->has_values, c.first_value.has_value()) << c.line;
    if (view->has_values) {
      // Values are checked against both the literal and ParseDecimal, so the fast path can never
      // round differently from the general reader. For example, "2,5" gives 2.5 both ways.
      EXPECT_EQ(view->first_value, *c.first_value) << c.line;
      EXPECT_EQ(view->second_value, *c.second_value) << c.line;
      EXPECT_EQ(view->first_value, core::ParseDecimal(c.first)) << c.line;
      EXPECT_EQ(view->second_value, core::ParseDecimal(c.second)) << c.line;
    }
  }
  for (const char* other : {"120 45 PX", "120 45", "120 45 L}", "12a 34 L",
                            "1.2.3 4 L", "", "  "}) {
    // Too few tokens, a type token longer than one letter, a stray brace after the type, a bad
    // number and blank lines all give nullopt.
    EXPECT_FALSE(ParseDataLineView(other).has_value()) << other;
  }
}

TEST(ParseDataLine, ClarLineWithTypeLetter) {
  auto line = ParseDataLine("120 45 P");
  ASSERT_TRUE(line.has_value());
  // With no quadrant token strike_dip stays false, and with no braces the record is empty.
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
  // The test expects the doubled letter "EE" to come back as the quadrant "E".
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
  // Padding around the angle texts is trimmed. The comment keeps its inner double blank but loses
  // its outer ones, and "tail" after the closing brace is in neither the comment nor the record.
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
    // A record before the type letter, as in "12 {N=C} 34 L", refuses the line. So do lone braces,
    // an out-of-range "1e999", "nan" and a doubled sign.
    EXPECT_FALSE(ParseDataLine(text).has_value()) << "'" << text << "'";
  }
}

TEST(ParseDataLine, BraceBeforeLastOpeningBraceIsNotARecord) {
  // The last "}" must stand after the last "{".
  auto line = ParseDataLine("10 20 L note } {open");
  ASSERT_TRUE(line.has_value());
  // Only a "}" after the last "{" closes a record, so here both braces stay in the comment.
  EXPECT_EQ(line->record, "");
  EXPECT_EQ(line->comment, "note } {open");
}

}  // namespace
}  // namespace vornet::io

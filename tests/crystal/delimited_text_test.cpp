/*
 * Tests splitting and joining of delimited fields and the splitting of text into lines.
 * SplitDelimited trims blanks, also splits at blanks and tabs, and reads doubled quotes inside a
 * quoted field as one quote. JoinDelimited quotes any field holding a blank, tab, quote or the
 * delimiter, so its output splits back to the same fields.
 */
#include "crystal/delimited_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornet::crystal {
namespace {

using Fields = std::vector<std::string>;

// An unclosed quote runs to the line end, and a trailing delimiter gives an empty last field; a
// line of blanks gives no fields.
TEST(DelimitedText, SplitsAtDelimiterAndBlanks) {
  EXPECT_EQ(SplitDelimited("//{CP;Iron;0;0.2866;11;}", ';'),
            (Fields{"//{CP", "Iron", "0", "0.2866", "11", "}"}));
  EXPECT_EQ(SplitDelimited("  a ; b;;c;", ';'),
            (Fields{"a", "b", "", "c", ""}));
  EXPECT_EQ(SplitDelimited("a b\tc", ';'), (Fields{"a", "b", "c"}));
  EXPECT_EQ(SplitDelimited("0\t 1   2 ", ' '), (Fields{"0", "1", "2"}));
  EXPECT_EQ(SplitDelimited("\"Fe \"\"a\"\"; b\";x", ';'),
            (Fields{"Fe \"a\"; b", "x"}));
  EXPECT_EQ(SplitDelimited("\"open", ';'), (Fields{"open"}));
  EXPECT_TRUE(SplitDelimited("   ", ';').empty());
}

TEST(DelimitedText, QuotingRoundTrips) {
  const Fields fields = {"plain",      "with space", "q\"uote",
                         "semi;colon", "",           "tab\there"};
  const std::string line = JoinDelimited(fields, ';');
  EXPECT_EQ(line,
            "plain;\"with space\";\"q\"\"uote\";\"semi;colon\";;\"tab\there\"");
  EXPECT_EQ(SplitDelimited(line, ';'), fields);
}

// CR LF, LF and a lone CR each end a line; empty lines between are kept, a final terminator adds
// none, and empty text gives none.
TEST(DelimitedText, Lines) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"),
            (std::vector<std::string_view>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n\nb"),
            (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace vornet::crystal

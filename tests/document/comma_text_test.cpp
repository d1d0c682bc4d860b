#include "document/comma_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vornet::document {
namespace {

using List = std::vector<std::string>;

TEST(CommaText, FormatQuotesOnlyEntriesThatNeedIt) {
  struct Case {
    List entries;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{""}, "\"\""},  // a single empty entry must stay visible
      {{"N=C", "M=1000000000000000000400"}, "N=C,M=1000000000000000000400"},
      {{"a b"}, "\"a b\""},
      {{"a,b"}, "\"a,b\""},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"a", ""}, "a,"},
      {{"", ""}, ","},
      {{"10\xC2\xB0"}, "10\xC2\xB0"},  // UTF-8 bytes are ordinary
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatCommaText(c.entries), c.text) << c.text;
  }
}

TEST(CommaText, ParseFollowsClassicStringListRules) {
  struct Case {
    std::string text;
    List entries;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"\"\"", {""}},
      {"N=S,DipDir=NE,M=1", {"N=S", "DipDir=NE", "M=1"}},
      {"  a", {"a"}},              // leading whitespace skipped
      {"a b,c", {"a", "b", "c"}},  // unquoted spaces separate too
      {"a , b", {"a", "b"}},
      {"a,", {"a", ""}},  // a comma ending the text adds an empty entry
      {"a, ", {"a"}},     // ... but not when blanks follow it
      {",", {"", ""}},
      {"a,,b", {"a", "", "b"}},
      {"\"a, b\",c", {"a, b", "c"}},
      {"\"x\"\"y\"", {"x\"y"}},
      {"\"ab\"cd", {"ab", "cd"}},  // text after a closing quote is an entry
      {"\"abc", {"abc"}},          // missing closing quote keeps the rest
      {"\"", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommaText(c.text), c.entries) << c.text;
  }
}

TEST(CommaText, EveryListSurvivesFormatAndParse) {
  const List lists[] = {
      {},
      {""},
      {"", ""},
      {"", "a"},
      {" lead", "trail ", "  "},
      {"\"", "\"\"", ",", ",,"},
      {std::string("nul\0inside", 10), std::string(1, '\0')},
      {"line\r\nbreak", "\x7F\xFF\x80"},
      {"great circle; small circle(s) 10\xC2\xB0, 20\xC2\xB0"},
  };
  for (const List& list : lists) {
    const std::string text = FormatCommaText(list);
    EXPECT_EQ(ParseCommaText(text), list) << text;
  }
}

// Fuzz-style property on arbitrary bytes: parsing never fails, and the
// parsed list is a fixed point of format-then-parse.
TEST(CommaText, GarbageParsesToAStableList) {
  constexpr std::uint32_t kSeed = 20240611;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> length(0, 40);
  // Biased towards the bytes that matter to the rules.
  const std::string alphabet = std::string("\",= \t\r\n\0a\xC2\xB0\xFF", 13);
  std::uniform_int_distribution<int> pick(
      0, 2 * static_cast<int>(alphabet.size()));
  std::uniform_int_distribution<int> any_byte(0, 255);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) {
      const int p = pick(random);
      text.push_back(p < static_cast<int>(alphabet.size())
                         ? alphabet[static_cast<std::size_t>(p)]
                         : static_cast<char>(any_byte(random)));
    }
    const List parsed = ParseCommaText(text);
    ASSERT_EQ(ParseCommaText(FormatCommaText(parsed)), parsed)
        << "seed " << kSeed << " case " << i;
  }
}

}  // namespace
}  // namespace vornet::document

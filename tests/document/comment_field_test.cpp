#include "document/comment_field.h"

#include <gtest/gtest.h>

#include <string>

namespace vornet::document {
namespace {

TEST(SanitizeCommentField, RemovesEveryDoubleSlashAndTab) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"fault plane", "fault plane"},
      {"a//b", "a/b"},
      {"a///b", "a/b"},
      {"//NORMAL", "/NORMAL"},
      {"a\tb", "ab"},
      {"/\t/x", "/x"},  // removing the TAB makes a new "//"
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SanitizeCommentField(c.typed), c.kept) << c.typed;
  }
}

TEST(RemoveDoubleSpaces, RemovesPairsLeftToRight) {
  EXPECT_EQ(RemoveDoubleSpaces("a  b"), "ab");
  EXPECT_EQ(RemoveDoubleSpaces("a   b"), "a b");
  EXPECT_EQ(RemoveDoubleSpaces("a    b"), "ab");
  EXPECT_EQ(RemoveDoubleSpaces("single spaces stay"), "single spaces stay");
}

// The quick tests agree with a plain search at every place, across the
// eight-byte steps of the double-space scan included.
TEST(CommentField, QuickTestsAgreeWithPlainSearch) {
  for (std::size_t length = 0; length <= 20; ++length) {
    for (std::size_t at = 0; at + 1 < length; ++at) {
      std::string text(length, 'x');
      text[at] = ' ';
      text[at + 1] = ' ';
      EXPECT_TRUE(ContainsDoubleSpace(text)) << length << " " << at;
      text[at + 1] = 'x';
      EXPECT_FALSE(ContainsDoubleSpace(text)) << length << " " << at;
      text[at] = '/';
      text[at + 1] = '/';
      EXPECT_TRUE(ContainsDoubleSlash(text)) << length << " " << at;
      text[at] = 'x';
      EXPECT_FALSE(ContainsDoubleSlash(text)) << length << " " << at;
      text[at] = '\t';
      EXPECT_TRUE(ContainsByte(text, '\t')) << length << " " << at;
      EXPECT_FALSE(ContainsByte(text, '\r')) << length << " " << at;
    }
  }
  EXPECT_FALSE(ContainsDoubleSpace(" a b c d e f g h i j "));
  EXPECT_FALSE(ContainsDoubleSlash("/a/b/c/"));
  EXPECT_FALSE(ContainsByte("", '\t'));
}

// The one-pass test of the three clean-up triggers against plain
// searches: every length around the 8-byte steps, the trigger at every
// place (across a step too), and bytes that differ from ' ', TAB and '/'
// only in the top bit.
TEST(CommentField, CombinedQuickTestAgreesWithPlainSearch) {
  const auto expected = [](const std::string& text) {
    return text.find("  ") != std::string::npos ||
           text.find('\t') != std::string::npos ||
           text.find("//") != std::string::npos;
  };
  const std::string pieces[] = {"  ", "\t", "//", " /", "/ ", " ",
                                "/",  "\xA0\xA0", "\xAF\xAF", "\x89"};
  for (std::size_t length = 0; length <= 20; ++length) {
    for (const std::string& piece : pieces) {
      for (std::size_t at = 0; at + piece.size() <= length; ++at) {
        for (const char filler : {'x', ' ', '/'}) {
          std::string text(length, filler == 'x' ? 'x' : 'a');
          text.replace(at, piece.size(), piece);
          if (filler != 'x' && at > 0) text[at - 1] = filler;
          EXPECT_EQ(ContainsCommentSpecials(text), expected(text))
              << "'" << text << "'";
        }
      }
    }
  }
  EXPECT_FALSE(ContainsCommentSpecials(""));
  EXPECT_FALSE(ContainsCommentSpecials("station 123456 fault set 3"));
  EXPECT_TRUE(ContainsCommentSpecials("station 123456 fault set  3"));
}

}  // namespace
}  // namespace vornet::document

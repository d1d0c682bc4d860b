#include "document/comment_field.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vornet::document

/*
 * Tests how a mark's circle settings turn into a "//...//" prefix on the comment cell, and how
 * StripCirclePrefix takes it off again. MarkWithCircles builds the marks. CirclePrefix,
 * ComposeCommentCell and StripCirclePrefix are checked one by one, then together as a round trip.
 */
#include "document/comment_cell.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vornet::document {
namespace {

// Sets circle_set by angle in degrees and turns on the circles flag. Index 90 gives the great
// circle and the others give small circles, which the prefix lists in ascending order whatever
// order they are passed in.
render::Mark MarkWithCircles(std::initializer_list<int> circles) {
  render::Mark mark;
  mark.circles = true;
  for (int i : circles) mark.circle_set[static_cast<size_t>(i)] = true;
  return mark;
}

TEST(CommentCell, CirclePrefixTexts) {
  struct Case {
    render::Mark mark;
    std::string prefix;
  } cases[] = {
      {render::Mark(), ""},
      {MarkWithCircles({}), "//small circle(s)//"},
      {MarkWithCircles({90}), "//great circle//"},
      {MarkWithCircles({20, 10}), "//small circle(s) 10\xC2\xB0, 20\xC2\xB0//"},
      {MarkWithCircles({5, 90}), "//great circle; small circle(s) 5\xC2\xB0//"},
      {MarkWithCircles({1, 89, 90}),
       "//great circle; small circle(s) 1\xC2\xB0, 89\xC2\xB0//"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CirclePrefix(c.mark), c.prefix);
  }
  // Set circles without the flag draw nothing and give no prefix.
  render::Mark flag_off = MarkWithCircles({90});
  flag_off.circles = false;
  EXPECT_EQ(CirclePrefix(flag_off), "");
}

// A space goes between prefix and comment only when both are non-empty; a lone prefix or a lone
// comment is returned with no padding.
TEST(CommentCell, ComposeJoinsPrefixAndComment) {
  const render::Mark great = MarkWithCircles({90});
  EXPECT_EQ(ComposeCommentCell("fault plane", great),
            "//great circle// fault plane");
  EXPECT_EQ(ComposeCommentCell("", great), "//great circle//");
  EXPECT_EQ(ComposeCommentCell("fault plane", render::Mark()), "fault plane");
  EXPECT_EQ(ComposeCommentCell("", render::Mark()), "");
}

TEST(CommentCell, StripCirclePrefix) {
  struct Case {
    const char* cell;
    const char* comment;
  } cases[] = {
      {"//great circle// fault plane", "fault plane"},
      {"//small circle(s) 10\xC2\xB0, 20\xC2\xB0// s1", "s1"},
      {"//great circle//", ""},  // prefix only: empty comment
      {"  plain comment ", "plain comment"},
      {"", ""},
      {"half/slash", "half/slash"},
      // One "//" past the second character is found by both searches.
      {"only // one marker", "one marker"},
      {"///", "///"},       // no second "//" from the third character on
      {"a//b//c", "b//c"},  // after the "//" found from the second character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripCirclePrefix(c.cell), c.comment) << c.cell;
  }
}

// The single slash in the comment checks that stripping removes only the prefix, for no prefix, an
// empty small-circle list, the great circle and a mix.
TEST(CommentCell, ComposeThenStripGivesTheComment) {
  for (const render::Mark& mark :
       {render::Mark(), MarkWithCircles({}), MarkWithCircles({90}),
        MarkWithCircles({3, 45, 90})}) {
    EXPECT_EQ(StripCirclePrefix(ComposeCommentCell("a/b comment", mark)),
              "a/b comment");
  }
}

}  // namespace
}  // namespace vornet::document

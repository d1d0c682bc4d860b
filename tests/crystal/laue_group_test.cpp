#include "crystal/laue_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornet::crystal {
namespace {

std::vector<std::string> Texts(const std::vector<TIndex>& triples) {
  std::vector<std::string> texts;
  for (const TIndex& t : triples) texts.push_back(IndexText(t));
  return texts;
}

TEST(LaueGroup, NumberingsAndTokens) {
  struct Case {
    int editor;
    const char* token;
    int project;
  };
  for (const Case& c :
       {Case{0, "1", 1}, Case{1, "2b", 2}, Case{2, "2c", 2}, Case{3, "3", 3},
        Case{9, "9", 9}, Case{10, "10", 10}, Case{11, "11", 11}}) {
    EXPECT_EQ(LaueToken(c.editor), c.token);
    EXPECT_EQ(LaueProjectNumber(c.editor), c.project);
    // Reading the token back: "1" is not greater than 2 and reads 0,
    // which is the same index.
    EXPECT_EQ(LaueIndexFromToken(c.token), c.editor);
  }
  for (const char* other :
       {"", "2", "0", "-5", "x", "2a", "3.5", "1e3", "99999999999999999999"}) {
    EXPECT_EQ(LaueIndexFromToken(other), 0) << other;
  }
  EXPECT_EQ(ClampLaueEditorIndex(LaueIndexFromToken("12")), 0);
}

TEST(LaueGroup, MatchingPointGroupAndMonoclinicAxis) {
  EXPECT_EQ(LauePointGroup(1, 90), 1);
  EXPECT_EQ(LauePointGroup(2, 90.0000005), 7);  // 2/m, axis c
  EXPECT_EQ(LauePointGroup(2, 95), 6);          // 2/m, axis b
  EXPECT_EQ(LauePointGroup(2, 90.000002), 6);
  EXPECT_EQ(LauePointGroup(7, 90), 29);  // -3m1
  EXPECT_EQ(LauePointGroup(11, 90), 44);
  EXPECT_EQ(LauePointGroup(0, 90), -1);
  EXPECT_EQ(LauePointGroup(12, 90), -1);
}

TEST(LaueGroup, EquivalentsKeepTheCanonicalSign) {
  const auto dir = IndexKind::kDirection;
  EXPECT_EQ(Texts(LaueEquivalents({1, 0, 0}, 11, 90, dir)),
            (std::vector<std::string>{"0 0 1", "0 1 0", "1 0 0"}));
  EXPECT_EQ(Texts(LaueEquivalents({1, 1, 1}, 11, 90, dir)),
            (std::vector<std::string>{"-1 -1 1", "-1 1 1", "1 -1 1", "1 1 1"}));
  // Monoclinic: with beta = 90 the 2-fold is about c and keeps [0 0 1]
  // itself; about b, [0 0 1] and [0 0 -1] pair up.
  EXPECT_EQ(Texts(LaueEquivalents({1, 0, 1}, 2, 90.0000005, dir)),
            (std::vector<std::string>{"-1 0 1", "1 0 1"}));
  EXPECT_EQ(Texts(LaueEquivalents({1, 0, 1}, 2, 95, dir)),
            (std::vector<std::string>{"1 0 1"}));
  // 6/mmm planes use the plane form: {1 0 0} has three members; (1 -1 0)
  // is represented by (-1 1 0), whose v is positive.
  EXPECT_EQ(Texts(LaueEquivalents({1, 0, 0}, 9, 90, IndexKind::kPlane)),
            (std::vector<std::string>{"-1 1 0", "0 1 0", "1 0 0"}));
  EXPECT_EQ(Texts(LaueEquivalents({1, 0, 0}, 9, 90, dir)),
            (std::vector<std::string>{"0 1 0", "1 0 0", "1 1 0"}));
  EXPECT_TRUE(LaueEquivalents({1, 0, 0}, 0, 90, dir).empty());
  EXPECT_TRUE(LaueEquivalents({1, 0, 0}, 12, 90, dir).empty());
}

TEST(LaueGroup, CanonicalSign) {
  EXPECT_EQ(CanonicalSign({1, 2, -3}), (TIndex{-1, -2, 3}));
  EXPECT_EQ(CanonicalSign({5, -2, 0}), (TIndex{-5, 2, 0}));
  EXPECT_EQ(CanonicalSign({-4, 0, 0}), (TIndex{4, 0, 0}));
  EXPECT_EQ(CanonicalSign({-4, 1, 0}), (TIndex{-4, 1, 0}));
}

}  // namespace
}  // namespace vornet::crystal

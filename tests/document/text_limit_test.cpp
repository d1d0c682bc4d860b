#include "document/text_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace vornet::document {
namespace {

const std::string kDegree = "\xC2\xB0";    // 2 bytes
const std::string kEuro = "\xE2\x82\xAC";  // 3 bytes

TEST(TextLimit, CutsAtCharactersNotBytes) {
  EXPECT_EQ(CutToChars(std::string(300, 'a'), kMaxCellChars),
            std::string(255, 'a'));
  EXPECT_EQ(CutToChars("short", kMaxCellChars), "short");

  std::string degrees;
  for (int i = 0; i < 300; ++i) degrees += kDegree;
  const std::string cut = CutToChars(degrees, kMaxCellChars);
  EXPECT_EQ(cut.size(), 510u);
  EXPECT_EQ(CountChars(cut), 255u);

  // The 255th character is multi-byte: it is kept whole.
  const std::string boundary = std::string(254, 'a') + kEuro + "bc";
  EXPECT_EQ(CutToChars(boundary, kMaxCellChars), std::string(254, 'a') + kEuro);
}

TEST(TextLimit, MalformedUtf8StaysBounded) {
  // A run of continuation bytes counts one character per four bytes, so
  // the cut text stays bounded and never ends inside a counted character.
  const std::string garbage(2000, '\x80');
  const std::string cut = CutToChars(garbage, kMaxCellChars);
  EXPECT_EQ(CountChars(cut), 255u);
  EXPECT_LE(cut.size(), 4u * 255u);
  EXPECT_EQ(CountChars("\xC2"), 1u);  // a lone lead byte is one character
  EXPECT_EQ(CountChars(""), 0u);
}

}  // namespace
}  // namespace vornet::document

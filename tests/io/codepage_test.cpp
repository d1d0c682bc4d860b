#include "io/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace vornet::io {
namespace {

TEST(Utf8ToWindows1252, MapsTheCodePageAndMarksTheRest) {
  struct Case {
    const char* utf8;
    const char* bytes;
    const char* unstorable;
  } cases[] = {
      {"plain 120.00", "plain 120.00", ""},
      // Latin-1 range and the 0x80..0x9F specials of Windows-1252.
      {"\u00b0 caf\u00e9 \u00ff", "\xB0 caf\xE9 \xFF", ""},
      {"\u20ac \u2019 \u0178 \u017e", "\x80 \x92 \x9F \x9E", ""},
      // The undefined bytes come back from their C1 controls.
      {"\u0081\u008d\u008f\u0090\u009d", "\x81\x8D\x8F\x90\x9D", ""},
      // Not in the code page: a C1 control with a Windows-1252 meaning,
      // Greek, an arrow, an emoji (each reported once).
      {"\u0080 \u03b1\u03b1 \u2192 \U0001F600", "? ?? ? ?",
       "\u0080\u03b1\u2192\U0001F600"},
      // Malformed UTF-8 is kept byte for byte.
      {"a\xE9z", "a\xE9z", ""},
  };
  for (const Case& c : cases) {
    std::string unstorable;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8, &unstorable), c.bytes) << c.utf8;
    EXPECT_EQ(unstorable, c.unstorable) << c.utf8;
  }
}

TEST(Utf8ToWindows1252, InvertsTheDecoderForEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string unstorable;
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all), &unstorable), all);
  EXPECT_TRUE(unstorable.empty());
}

}  // namespace
}  // namespace vornet::io

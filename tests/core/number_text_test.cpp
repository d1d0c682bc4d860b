/*
 * Checks the two strict decimal readers. ParseDecimal serves input fields and takes either a dot
 * or a comma as separator. ParseCellNumber takes only the dot. Both trim surrounding spaces, allow
 * one sign and plain digits, and refuse exponents, words and anything that overflows a double.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace vornet::core {
namespace {

TEST(NumberText, AcceptsStrictDecimals) {
  struct Row {
    const char* text;
    double value;
  };
  // Leading zeros, a bare leading or trailing separator and an explicit plus sign are all
  // accepted.
  const Row rows[] = {
      {"12.5", 12.5},
      {"  12.5  ", 12.5},
      {"-3", -3},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"0", 0},
      {"-0.25", -0.25},
      {"360.00", 360},
      {"  0.00", 0},
      {"007", 7},
      {"0.1", 0.1},
      {"123456789.123456789", 123456789.123456789},
      {"1000000000000000000000", 1e21},
  };
  for (const Row& r : rows) {
    // Exact equality: the conversion is correctly rounded.
    EXPECT_EQ(ParseDecimal(r.text), std::optional<double>(r.value)) << r.text;
    EXPECT_EQ(ParseCellNumber(r.text), std::optional<double>(r.value))
        << r.text;
  }
  // "-0" reads as +0, so it is never written back as "-0.00".
  const std::optional<double> minus_zero = ParseDecimal("-0");
  ASSERT_TRUE(minus_zero.has_value());
  EXPECT_FALSE(std::signbit(*minus_zero));
}

TEST(NumberText, CommaOnlyInInputFields) {
  // A comma may stand in for the dot, even with no integer digits, but never alongside one.
  EXPECT_EQ(ParseDecimal("12,5"), std::optional<double>(12.5));
  EXPECT_EQ(ParseDecimal("-,5"), std::optional<double>(-0.5));
  EXPECT_EQ(ParseCellNumber("12,5"), std::nullopt);
  EXPECT_EQ(ParseDecimal("1,2.3"), std::nullopt);  // two separators
  EXPECT_EQ(ParseDecimal("1.2,3"), std::nullopt);
}

TEST(NumberText, RefusesEverythingElse) {
  // A 1 followed by 400 zeros overflows a double and is refused, unlike the underflow case below.
  const std::string huge = "1" + std::string(400, '0');
  const char* rows[] = {
      "",           "   ",   ".",     "-",   "+",   "--5", "+-5",   "-+5",
      "1e5",        "1E5",   "1e999", "nan", "NaN", "inf", "-inf",  "infinity",
      "0x10",       "1.2.3", "1 2",   "12a", "a12", "5-",  "1_000", "12.5%",
      "\xD9\xA1",  // an Arabic-Indic digit is no digit here
      huge.c_str(),
  };
  for (const char* text : rows) {
    EXPECT_EQ(ParseDecimal(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(ParseCellNumber(text), std::nullopt) << '"' << text << '"';
  }
  // A number too small for a double is 0, not a refusal.
  const std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(ParseDecimal(tiny), std::optional<double>(0.0));
}

}  // namespace
}  // namespace vornet::core

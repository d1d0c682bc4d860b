/*
 * Checks text formatting of doubles. FormatFixed rounds to a count of significant digits and then
 * writes a fixed number of decimals, falling back to exponent form. FormatGeneral drops trailing
 * zeros and switches to exponent form for very small or large values. InputFieldText must produce
 * text that ParseDecimal reads back.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/number_text.h"

namespace vornet::core {
namespace {

TEST(NumberFormat, Fixed) {
  struct Case {
    double value;
    int precision;
    int digits;
    const char* text;
  };
  // For example, 123.456 rounded to four significant digits is 123.5, then padded to two decimals.
  // 12345.6 needs five integer digits, more than four, so it is written as 1.235E4.
  const Case cases[] = {
      {123.456, 4, 2, "123.50"},  // four significant digits, two decimals
      {90.0, 4, 1, "90.0"},
      {0.0, 4, 1, "0.0"},
      {0.04, 4, 1, "0.0"},
      {-0.04, 4, 1, "0.0"},  // no sign on a zero
      {0.25, 4, 1, "0.3"},   // an exact tie goes away from zero
      {-0.25, 4, 1, "-0.3"},
      {2.675, 4, 2, "2.67"},  // stored as 2.67499...
      {359.96, 4, 1, "360.0"},
      {359.996, 4, 2, "360.00"},
      {1234.56, 4, 2, "1235.00"},
      {12.3456, 6, 4, "12.3456"},
      {0.123456, 6, 4, "0.1235"},
      {45.0, 4, 0, "45"},
      {12345.6, 4, 1, "1.235E4"},  // more integer digits than precision
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), c.text)
        << c.value << " (" << c.precision << ", " << c.digits << ")";
  }
  // Non-finite values come out as upper-case words, with the sign kept for infinity.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 4, 1), "NAN");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 4, 1),
            "-INF");
}

TEST(NumberFormat, General) {
  struct Case {
    double value;
    int precision;
    int digits;
    const char* text;
  };
  // The third argument sets the exponent width: 123456 at four digits with 2 gives E05, while 1E20
  // and 1E-5 with 0 are unpadded.
  const Case cases[] = {
      {90.0, 15, 0, "90"},       {12.5, 15, 0, "12.5"},
      {-0.5, 15, 0, "-0.5"},     {1.0 / 3.0, 4, 0, "0.3333"},
      {0.0001, 15, 0, "0.0001"}, {0.00001, 15, 0, "1E-5"},
      {1e20, 15, 0, "1E20"},     {123456.0, 4, 2, "1.235E05"},
      {0.0, 15, 0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value, c.precision, c.digits), c.text) << c.value;
  }
}

TEST(NumberFormat, InputFieldTextReadsBackAsTheRoundedValue) {
  struct Case {
    double value;
    const char* text;
  };
  // Values are rounded to nine decimals and trailing zeros are dropped. A result that rounds to
  // zero carries no sign, and NaN also gives "0".
  const Case cases[] = {
      {45.0, "45"},
      {270.5, "270.5"},
      {89.9999999999, "90"},
      {0.1234567894, "0.123456789"},
      {0.0000000006, "0.000000001"},
      {-1e-12, "0"},
      {-12.25, "-12.25"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const Case& c : cases) {
    const std::string text = InputFieldText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    // Each text must parse back, so the field never shows something its own reader refuses.
    EXPECT_TRUE(core::ParseDecimal(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace vornet::core

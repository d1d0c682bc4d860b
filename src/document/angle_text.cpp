#include "document/angle_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace vornet::document {
namespace {

// Significant digits and decimals of the angle text.
constexpr int kSignificantDigits = 5;
constexpr int kDecimals = 2;
constexpr std::size_t kMinWidth = 6;

// A double's exact decimal expansion has at most 767 significant digits,
// so scientific notation with 767 digits after the point is exact.
constexpr int kExactDigits = 767;
// Digits after the point of the quick first try (40 significant digits).
constexpr int kQuickDigits = 39;

// Decimal digits of |value| > 0: value = 0.d1 d2 d3 ... * 10^(exp+1),
// i.e. the first digit stands for 10^exp.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits Digits(double magnitude, int precision) {
  char buffer[kExactDigits + 32];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof(buffer), magnitude,
                    std::chars_format::scientific, precision);
  const std::string_view text(buffer,
                              static_cast<std::size_t>(result.ptr - buffer));
  DecimalDigits out;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') out.digits.push_back(text[i]);
  }
  out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return out;
}

// Keeps the first `count` digits, rounding half away from zero on the
// digit after them. A carry out of the first digit adds a leading "1" and
// raises the exponent. count <= 0 keeps nothing but may round up to one
// unit of the digit position just above the first digit.
DecimalDigits RoundDigits(const DecimalDigits& in, int count) {
  DecimalDigits out;
  out.exponent = in.exponent;
  if (count < 0) return out;  // far below the last kept position: zero
  const auto n = static_cast<std::size_t>(count);
  const bool round_up = n < in.digits.size() && in.digits[n] >= '5';
  out.digits = in.digits.substr(0, n);
  if (!round_up) return out;
  std::size_t i = out.digits.size();
  while (i > 0) {
    --i;
    if (out.digits[i] != '9') {
      ++out.digits[i];
      return out;
    }
    out.digits[i] = '0';
  }
  // Every kept digit was 9 (or none was kept): one more leading digit.
  out.digits.insert(out.digits.begin(), '1');
  ++out.exponent;
  return out;
}

bool AllZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// How many leading digits the angle text keeps: five significant digits,
// but nothing below the second decimal. Zero or less keeps nothing.
int KeptDigits(int exponent) {
  return std::min(kSignificantDigits, exponent + 1 + kDecimals);
}

// Only the digit after the kept ones decides the rounding (ties go away
// from zero, so ">= 5" rounds up whatever follows). The quick digits are
// the exact ones rounded at the 40th digit; that rounding changes the
// kept digits or the deciding one only by a carry out of the digits
// behind them, which then read all zeros. In that case, and for genuine
// ties such as 0.125, the exact expansion is used.
bool NeedsExactDigits(const DecimalDigits& quick, int keep) {
  if (keep < 0) return false;  // far below the last kept position: zero
  const auto tail_start = static_cast<std::size_t>(keep) + 1;
  return tail_start >= quick.digits.size() ||
         quick.digits.find_first_not_of('0', tail_start) == std::string::npos;
}

std::string FixedText(const DecimalDigits& d) {
  // Digit k of d.digits stands for 10^(exponent - k).
  auto digit_at = [&d](int power) -> char {
    const int k = d.exponent - power;
    if (k < 0 || k >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(k)];
  };
  std::string text;
  for (int power = std::max(d.exponent, 0); power >= 0; --power) {
    text.push_back(digit_at(power));
  }
  text.push_back('.');
  for (int power = -1; power >= -kDecimals; --power) {
    text.push_back(digit_at(power));
  }
  return text;
}

std::string GeneralText(DecimalDigits d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string text(1, d.digits.front());
  if (d.digits.size() > 1) {
    text.push_back('.');
    text.append(d.digits, 1, std::string::npos);
  }
  text.push_back('E');
  text += std::to_string(d.exponent);
  return text;
}

// Below this magnitude the fixed form applies: 99999.5 and above round to
// six integer digits, written in the general form.
constexpr double kFixedFormLimit = 99999.5;

// round(magnitude * 10^decimals), ties away from zero, computed exactly:
// magnitude = m * 2^e with an integer m < 2^53, so m * 10^decimals
// (< 2^60 for decimals <= 2) is an exact integer and the division by
// 2^-e is a shift. Precondition: 0 <= magnitude < 2^53, decimals 0..2.
std::uint64_t RoundScaled(double magnitude, int decimals) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased_exponent = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;  // subnormal numbers
  if (biased_exponent != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased_exponent - 1075;
  }
  std::uint64_t scaled = mantissa;
  for (int i = 0; i < decimals; ++i) scaled *= 10;
  if (exponent >= 0) return scaled << exponent;
  const int shift = -exponent;
  if (shift >= 64) return 0;  // below 2^-4 after scaling: rounds to 0
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return (scaled >> shift) + ((scaled & ((half << 1) - 1)) >= half ? 1 : 0);
}

// The fixed form for magnitudes below kFixedFormLimit: five significant
// digits but no more than two decimals, so 2 decimals below 1000, 1 below
// 10000, none above; the text always shows two decimals, with "-" when the
// rounded value is not zero, padded on the left to kMinWidth. Written to
// `out` byte by byte, from the end, straight into place (a text built
// elsewhere and copied over in one wide load stalls on the bytes just
// stored); returns the length.
std::size_t WriteFixedForm(double value, char* out) {
  const double magnitude = std::fabs(value);
  const int decimals = magnitude < 1000.0 ? 2 : (magnitude < 10000.0 ? 1 : 0);
  std::uint64_t units = RoundScaled(magnitude, decimals);
  for (int i = decimals; i < kDecimals; ++i) units *= 10;  // hundredths
  const bool negative = value < 0.0 && units != 0;
  // Below 100000 * 100: 32-bit arithmetic is enough, and cheaper.
  static_assert(kDecimals == 2, "the hundredths are written as two digits");
  std::uint32_t whole = static_cast<std::uint32_t>(units / 100);
  const auto hundredths = static_cast<std::uint32_t>(units % 100);
  const std::size_t whole_digits = 1 + (whole >= 10) + (whole >= 100) +
                                   (whole >= 1000) + (whole >= 10000);
  const std::size_t text_length =
      (negative ? 1 : 0) + whole_digits + 1 + kDecimals;
  const std::size_t length = std::max(text_length, kMinWidth);
  char* p = out + length;
  *--p = static_cast<char>('0' + hundredths % 10);
  *--p = static_cast<char>('0' + hundredths / 10);
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--p = '-';
  while (p != out) *--p = ' ';
  return length;
}

}  // namespace

std::size_t WriteAngleText(double value, char* out) {
  if (std::isfinite(value) && std::fabs(value) < kFixedFormLimit) {
    return WriteFixedForm(value, out);
  }
  const std::string text = FormatAngleText(value);
  std::copy_n(text.data(), text.size(), out);
  return text.size();
}

std::string FormatAngleText(double value) {
  if (std::isfinite(value) && std::fabs(value) < kFixedFormLimit) {
    char buffer[kMaxAngleTextChars];
    return std::string(buffer, WriteAngleText(value, buffer));
  }
  std::string text;
  if (std::isfinite(value) && value != 0.0) {
    const double magnitude = std::fabs(value);
    DecimalDigits digits = Digits(magnitude, kQuickDigits);
    if (NeedsExactDigits(digits, KeptDigits(digits.exponent))) {
      digits = Digits(magnitude, kExactDigits);
    }
    const DecimalDigits rounded =
        RoundDigits(digits, KeptDigits(digits.exponent));
    if (!rounded.digits.empty() && !AllZero(rounded.digits)) {
      text = rounded.exponent + 1 > kSignificantDigits ? GeneralText(rounded)
                                                       : FixedText(rounded);
      if (value < 0.0) text.insert(text.begin(), '-');
    }
  }
  if (text.empty()) text = "0.00";
  if (text.size() < kMinWidth) text.insert(0, kMinWidth - text.size(), ' ');
  return text;
}

}  // namespace vornet::document

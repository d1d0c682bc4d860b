#include "crystal/ebsd_point.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace vornet::crystal {
namespace {

constexpr int kSignificantDigits = 6;
constexpr int kDecimals = 2;
// From here on six significant digits leave no room for a fixed form.
constexpr double kFixedFormLimit = 999999.5;

// round(magnitude * 10^decimals), ties away from zero, computed exactly:
// magnitude = m * 2^e with an integer m < 2^53, so m * 10^decimals
// (< 2^60 for decimals <= 2) is an exact integer and the division by
// 2^-e is a shift. Precondition: 0 <= magnitude < kFixedFormLimit.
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

std::string FixedText(double value) {
  const double magnitude = std::fabs(value);
  // Six significant digits, but never more than two decimals.
  const int decimals = magnitude < 10000.0 ? 2 : (magnitude < 100000.0 ? 1 : 0);
  std::uint64_t units = RoundScaled(magnitude, decimals);
  for (int i = decimals; i < kDecimals; ++i) units *= 10;  // hundredths
  char digits[32];
  char* const end = digits + sizeof digits;
  char* p = end;
  for (int i = 0; i < kDecimals; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  const std::string_view text(p, static_cast<std::size_t>(end - p));
  std::string out;
  if (value < 0.0 &&
      text.find_first_of("123456789") != std::string_view::npos) {
    out.push_back('-');
  }
  out.append(text);
  return out;
}

// Six significant digits of a large magnitude, from its exact decimal
// expansion (a double has at most 767 significant digits), ties away
// from zero.
std::string ScientificText(double value) {
  constexpr int kExactDigits = 767;
  char buffer[kExactDigits + 32];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                    std::chars_format::scientific, kExactDigits);
  const std::string_view text(buffer,
                              static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0),
                  text.data() + text.size(), exponent);
  digits.resize(kSignificantDigits + 1, '0');
  const bool round_up = digits.back() >= '5';
  digits.pop_back();
  if (round_up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0.0 ? "-" : "";
  out.push_back(digits.front());
  if (digits.size() > 1) {
    out.push_back('.');
    out.append(digits, 1, std::string::npos);
  }
  out.push_back('E');
  out += std::to_string(exponent);
  return out;
}

}  // namespace

std::string FormatEbsdFloat(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0.0 ? "INF" : "-INF";
  if (std::fabs(value) < kFixedFormLimit) return FixedText(value);
  return ScientificText(value);
}

double RadiansToDegrees(double radians) {
  return radians / std::numbers::pi * 180.0;
}

}  // namespace vornet::crystal

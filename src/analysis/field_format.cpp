#include "analysis/field_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/number_format.h"

namespace vornet::analysis {
namespace {

// Digits the field form allows before the point: 8 minus the decimals.
constexpr int kFieldDigits = 8;
constexpr int kMaxDecimals = 8;
// FormatFixed's significant digits: enough that `decimals` alone decides
// the rounding for every value written in fixed form (below 10^8).
constexpr int kFixedPrecision = 18;

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

int DigitsBeforePoint(std::string_view fixed_text) {
  if (!fixed_text.empty() && fixed_text.front() == '-') {
    fixed_text.remove_prefix(1);
  }
  const std::size_t point = fixed_text.find('.');
  return static_cast<int>(point == std::string_view::npos ? fixed_text.size()
                                                          : point);
}

// "-6.12E-17": printf's exponent form with the "+" and the leading zeros
// of the exponent removed.
std::string ExponentText(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
  std::string text = buffer;
  const std::size_t e = text.find('E');
  const int exponent = std::atoi(text.c_str() + e + 1);
  text.resize(e + 1);
  if (exponent < 0) text.push_back('-');
  text += std::to_string(std::abs(exponent));
  return text;
}

}  // namespace

std::string FormatField(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (!std::isfinite(value))
    return RightAligned(core::FormatFixed(value, 1, 0), width);
  const double magnitude = std::fabs(value);
  const bool too_small = value != 0.0 && magnitude < std::pow(10.0, -decimals);
  // Values from 10^17 on are far beyond the fixed digits; FormatFixed
  // would write them in its own scientific form.
  std::string text;
  if (!too_small && magnitude < 1e17) {
    text = core::FormatFixed(value, kFixedPrecision, decimals);
    if (DigitsBeforePoint(text) <= kFieldDigits - decimals) {
      return RightAligned(std::move(text), width);
    }
  }
  return RightAligned(ExponentText(value, decimals), width);
}

}  // namespace vornet::analysis

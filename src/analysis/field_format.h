#ifndef VORNET_ANALYSIS_FIELD_FORMAT_H_
#define VORNET_ANALYSIS_FIELD_FORMAT_H_

#include <string>

namespace vornet::analysis {

// The report's field form Field(width, decimals): the value with
// `decimals` decimals (rounded as FormatFixed rounds, number_format.h),
// right-aligned in `width` characters (longer texts are not cut). The
// value is written in exponent form instead when its rounded fixed text
// has more than 8 - decimals digits before the point, or when it is not
// zero and below 10^-decimals in magnitude (it would read 0.00...):
// the mantissa with `decimals` decimals, "E", "-" for a negative
// exponent only, and the exponent without leading zeros:
//   FormatField(4.5, 5, 2) == " 4.50", FormatField(12.3456, 5, 3) ==
//   "12.346", FormatField(-6.123e-17, 5, 2) == "-6.12E-17",
//   FormatField(1234567, 5, 2) == "1.23E6".
// `decimals` is limited to 0..8. NaN and infinities give "NAN", "INF" and
// "-INF", right-aligned.
std::string FormatField(double value, int width, int decimals);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_FIELD_FORMAT_H_

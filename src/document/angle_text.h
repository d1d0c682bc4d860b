#ifndef VORNET_DOCUMENT_ANGLE_TEXT_H_
#define VORNET_DOCUMENT_ANGLE_TEXT_H_

#include <cstddef>
#include <string>

namespace vornet::document {

// The angle text of table columns 2 and 3: the value (degrees) rounded to
// five significant digits but to no more than two decimals, written in
// fixed point with exactly two decimals and "." as separator, then padded
// on the left with spaces to at least 6 characters:
//   5 -> "  5.00", 45.5 -> " 45.50", 123.456 -> "123.46",
//   359.999 -> "360.00", 1234.567 -> "1234.60", -5 -> " -5.00".
// Rounding is done once, on the exact decimal expansion of the double,
// with ties away from zero (0.125 -> "  0.13", 1234.25 -> "1234.30";
// 2.675, stored as 2.67499..., -> "  2.67"). A value that rounds to zero
// is written without sign, never "-0.00". NaN and infinities give
// "  0.00".
//
// Values that still have more than five integer digits after rounding
// (|x| >= 99999.5) cannot be written in fixed point with five significant
// digits; they are written in the general scientific form instead: the
// five-digit mantissa with trailing zeros (and a bare point) removed, "E"
// and the decimal exponent without sign or leading zeros, padded as above:
//   123456 -> "1.2346E5", 100000 -> "   1E5", -2.5e12 -> "-2.5E12".
// Stored angles never reach this form; it only keeps huge values readable.
std::string FormatAngleText(double value);

// Room for any angle text: "-1.2346E308" and the like.
inline constexpr std::size_t kMaxAngleTextChars = 24;
// FormatAngleText written to `out`, which has room for kMaxAngleTextChars;
// returns the length. For hot paths that keep the text in place.
std::size_t WriteAngleText(double value, char* out);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ANGLE_TEXT_H_

#ifndef VORNET_CRYSTAL_EBSD_POINT_H_
#define VORNET_CRYSTAL_EBSD_POINT_H_

#include <array>
#include <cstddef>
#include <string>

namespace vornet::crystal {

// One measured point of an EBSD map as the readers hand it over: the cell
// texts of the Euler list's data columns 2 to 12, in column order. Column
// 1 (the row number) is the importer's, since only it knows how many rows
// came before.
//
//   column  2     3  4  5       6       7       8    9    10  11  12
//   .ctf    Phase X  Y  Euler1  Euler2  Euler3  MAD  Bands BC BS  Error
//
// Binary records fill the same columns (see crc_reader.h, rec_reader.h);
// their angles are degrees, written by FormatEbsdFloat.
struct EbsdPoint {
  static constexpr std::size_t kColumnCount = 11;
  // Index of data column `column` (2..12) in `cells`.
  static constexpr std::size_t Cell(int column) {
    return static_cast<std::size_t>(column - 2);
  }

  std::array<std::string, kColumnCount> cells;

  friend bool operator==(const EbsdPoint&, const EbsdPoint&) = default;
};

// The text of a number read from a binary EBSD record: fixed point with
// two decimals, rounded to at most six significant digits (so 1234.567 ->
// "1234.57", 12345.678 -> "12345.70", 123456.7 -> "123457.00"), "." as
// separator, no padding. Rounding is done once on the exact value, ties
// away from zero (0.125 -> "0.13"); a value that rounds to zero has no
// sign. Values of 999999.5 and more in magnitude have no fixed form with
// six significant digits and are written as a six-digit mantissa without
// trailing zeros, "E" and the exponent ("1.23457E7"). NaN and the
// infinities give "NAN", "INF" and "-INF".
std::string FormatEbsdFloat(double value);

// Radians, as binary records store Euler angles, to degrees.
double RadiansToDegrees(double radians);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_EBSD_POINT_H_

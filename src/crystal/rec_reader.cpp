/*
 * Decodes each fixed-size record that BinaryRecordReader hands back into the text cells of an
 * EbsdPoint, one record per Next call, reading the fields at the byte offsets of the layout given
 * in the header.
 */
#include "crystal/rec_reader.h"

#include <string>

namespace vornet::crystal {

RecReader::RecReader(std::istream& in) : records_(in, kRecRecordSize) {}

bool RecReader::Next(EbsdPoint& point) {
  const std::uint8_t* record = records_.Next();
  if (record == nullptr) return false;
  auto cell = [&point](int column) -> std::string& {
    return point.cells[EbsdPoint::Cell(column)];
  };
  cell(2) = std::to_string(ByteAt(record, 0));
  cell(3) = FormatEbsdFloat(FloatAt(record, 1));
  cell(4) = FormatEbsdFloat(FloatAt(record, 5));
  // The three Euler angles sit at offsets 9, 13 and 17, four bytes apart, and fill columns 5 to 7.
  for (int i = 0; i < 3; ++i) {
    cell(5 + i) = FormatEbsdFloat(
        RadiansToDegrees(FloatAt(record, 9 + 4 * static_cast<std::size_t>(i))));
  }
  cell(8) = std::to_string(ByteAt(record, 21));
  cell(9) = std::to_string(SignedByteAt(record, 22));
  for (int i = 0; i < 3; ++i) {
    cell(10 + i) =
        std::to_string(ByteAt(record, 23 + static_cast<std::size_t>(i)));
  }
  return true;
}

}  // namespace vornet::crystal

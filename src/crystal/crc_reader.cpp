/*
 * Decodes the fixed-size point records of a Channel 5 point file into the text cells of an
 * EbsdPoint. BinaryRecordReader hands out one raw record per call, sized by CrcRecordSize for the
 * job mode. LayoutOf then gives that mode's byte offsets for the Euler angles, MAD, the four
 * single bytes and X/Y. Next rewrites columns 2 to 12 on every call, so no cell keeps a value from
 * an earlier point.
 */
#include "crystal/crc_reader.h"

#include <string>

namespace vornet::crystal {
namespace {

constexpr std::size_t kGridRecordSize = 25;
constexpr std::size_t kOperatorRecordSize = 33;

// Byte offsets of the fields after the phase byte.
struct CrcLayout {
  std::size_t euler;  // phi1, Phi, phi2: three floats
  std::size_t mad;
  std::size_t bytes;  // the four single bytes
  std::size_t x;      // X, Y floats; 0 when the record holds none
};

// Offsets count from the record start, with the phase at byte 0. For the grid, phi1, Phi and phi2
// sit at 1, 5 and 9, MAD at 13 and the bytes at 17 to 20. The operator layout first skips two
// unused floats (8 bytes). Only the modified layout has X and Y, at 25 and 29.
constexpr CrcLayout kGridLayout = {1, 13, 17, 0};
constexpr CrcLayout kOperatorLayout = {9, 21, 25, 0};
constexpr CrcLayout kModifiedLayout = {1, 13, 17, 25};

const CrcLayout& LayoutOf(CrcJobMode mode) {
  switch (mode) {
    case CrcJobMode::kOperator:
      return kOperatorLayout;
    case CrcJobMode::kOperatorModified:
      return kModifiedLayout;
    case CrcJobMode::kRegularGrid:
      break;
  }
  // kRegularGrid breaks out to this return, as does any value outside the enum.
  return kGridLayout;
}

void SetByte(std::string& cell, unsigned value) {
  cell = std::to_string(value);
}

}  // namespace

std::size_t CrcRecordSize(CrcJobMode mode) {
  // Both operator modes use 33 bytes; only their field positions differ.
  return mode == CrcJobMode::kRegularGrid ? kGridRecordSize
                                          : kOperatorRecordSize;
}

CrcReader::CrcReader(std::istream& in, CrcJobMode mode)
    : mode_(mode), records_(in, CrcRecordSize(mode)) {}

bool CrcReader::Next(EbsdPoint& point) {
  const std::uint8_t* record = records_.Next();
  if (record == nullptr) return false;
  const CrcLayout& layout = LayoutOf(mode_);
  auto cell = [&point](int column) -> std::string& {
    return point.cells[EbsdPoint::Cell(column)];
  };
  SetByte(cell(2), ByteAt(record, 0));
  switch (mode_) {
    case CrcJobMode::kRegularGrid:
      cell(3).clear();
      cell(4).clear();
      break;
    case CrcJobMode::kOperator:
      cell(3) = "0";
      cell(4) = "0";
      break;
    case CrcJobMode::kOperatorModified:
      cell(3) = FormatEbsdFloat(FloatAt(record, layout.x));
      cell(4) = FormatEbsdFloat(FloatAt(record, layout.x + 4));
      break;
  }
  for (int i = 0; i < 3; ++i) {
    // Angles are stored in radians and shown in degrees; each angle lies 4 bytes after the
    // previous one.
    cell(5 + i) = FormatEbsdFloat(RadiansToDegrees(
        FloatAt(record, layout.euler + 4 * static_cast<std::size_t>(i))));
  }
  cell(8) = FormatEbsdFloat(FloatAt(record, layout.mad));
  for (int i = 0; i < 4; ++i) {
    SetByte(cell(9 + i),
            ByteAt(record, layout.bytes + static_cast<std::size_t>(i)));
  }
  return true;
}

}  // namespace vornet::crystal

#ifndef VORNET_CRYSTAL_CRC_READER_H_
#define VORNET_CRYSTAL_CRC_READER_H_

#include <cstddef>
#include <istream>

#include "crystal/binary_records.h"
#include "crystal/ebsd_point.h"

namespace vornet::crystal {

// The point data of an HKL Channel 5 project (".crc"): records of fixed
// size one after the other up to the end of the file, little-endian,
// floats in IEEE single precision, Euler angles in radians. The layout
// depends on the job mode of the project description (cpr_reader.h):
//
//   regular grid (25 bytes):
//     phase u8 | phi1 Phi phi2 f32 | MAD f32 | 4 x u8 | 2 + 2 bytes unused
//   operator, not modified (33 bytes):
//     phase u8 | 2 x f32 unused | phi1 Phi phi2 f32 | MAD f32 | 4 x u8 |
//     2 + 2 bytes unused
//   operator, modified (33 bytes):
//     phase u8 | phi1 Phi phi2 f32 | MAD f32 | 4 x u8 | 2 + 2 bytes unused |
//     X f32 | Y f32
//
// The four single bytes go to data columns 9, 10, 11 and 12 in that
// order. Columns 3 and 4 (X, Y) are empty in a regular grid (the
// importer may write grid indices), "0" for an operator job that was not
// modified, the record's X and Y for a modified one.
enum class CrcJobMode {
  kRegularGrid,
  kOperator,
  kOperatorModified,
};

std::size_t CrcRecordSize(CrcJobMode mode);

class CrcReader {
 public:
  CrcReader(std::istream& in, CrcJobMode mode);

  // Reads the next record into `point` (phase and bytes as decimal
  // integers, angles in degrees and floats by FormatEbsdFloat); false at
  // the end of the data.
  bool Next(EbsdPoint& point);

  // The file ended inside a record, which was dropped.
  bool truncated() const { return records_.truncated(); }

 private:
  CrcJobMode mode_;
  BinaryRecordReader records_;
};

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_CRC_READER_H_

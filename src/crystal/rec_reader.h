#ifndef VORNET_CRYSTAL_REC_READER_H_
#define VORNET_CRYSTAL_REC_READER_H_

#include <cstddef>
#include <istream>

#include "crystal/binary_records.h"
#include "crystal/ebsd_point.h"

namespace vornet::crystal {

// The point data of an HKL Channel 4 project (".rec"): 26-byte records
// one after the other up to the end of the file, little-endian, floats in
// IEEE single precision, Euler angles in radians:
//
//   phase u8 | X f32 | Y f32 | phi1 Phi phi2 f32 | u8 | i8 | 3 x u8
//
// to data columns 2 | 3 | 4 | 5, 6, 7 | 8 | 9 | 10, 11, 12.
inline constexpr std::size_t kRecRecordSize = 26;

class RecReader {
 public:
  explicit RecReader(std::istream& in);

  // Reads the next record into `point` (bytes as decimal integers, angles
  // in degrees and floats by FormatEbsdFloat); false at the end of the
  // data.
  bool Next(EbsdPoint& point);

  // The file ended inside a record, which was dropped.
  bool truncated() const { return records_.truncated(); }

 private:
  BinaryRecordReader records_;
};

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_REC_READER_H_

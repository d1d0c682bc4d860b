#ifndef VORNET_CRYSTAL_BINARY_RECORDS_H_
#define VORNET_CRYSTAL_BINARY_RECORDS_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

namespace vornet::crystal {

// Fixed-size records read one after the other from a stream through a
// block buffer of whole records, so that a file of any size is read in
// bounded memory.
class BinaryRecordReader {
 public:
  // Precondition: record_size > 0.
  BinaryRecordReader(std::istream& in, std::size_t record_size);

  // The bytes of the next record, or nullptr at the end of the data.
  // Valid until the next call.
  const std::uint8_t* Next();

  // The data ended inside a record: the bytes of that last, incomplete
  // record were read and dropped. Set once Next has returned nullptr.
  bool truncated() const { return truncated_; }
  std::size_t trailing_bytes() const { return trailing_bytes_; }

 private:
  bool Fill();

  std::istream& in_;
  std::size_t record_size_;
  std::vector<std::uint8_t> block_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool truncated_ = false;
  std::size_t trailing_bytes_ = 0;
};

// Little-endian fields of a record.
std::uint8_t ByteAt(const std::uint8_t* record, std::size_t offset);
std::int8_t SignedByteAt(const std::uint8_t* record, std::size_t offset);
// A 4-byte IEEE single-precision float.
float FloatAt(const std::uint8_t* record, std::size_t offset);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_BINARY_RECORDS_H_

#include "crystal/binary_records.h"

#include <bit>
#include <cstring>

namespace vornet::crystal {
namespace {

// Records per block: 4096 records of 25 to 33 bytes are about 100 to
// 135 KiB.
constexpr std::size_t kRecordsPerBlock = 4096;

}  // namespace

BinaryRecordReader::BinaryRecordReader(std::istream& in,
                                       std::size_t record_size)
    : in_(in),
      record_size_(record_size),
      block_(record_size * kRecordsPerBlock) {}

bool BinaryRecordReader::Fill() {
  pos_ = 0;
  end_ = 0;
  // Whole records only: read until the block is full or the data ends.
  while (end_ < block_.size() && in_) {
    in_.read(reinterpret_cast<char*>(block_.data() + end_),
             static_cast<std::streamsize>(block_.size() - end_));
    end_ += static_cast<std::size_t>(in_.gcount());
  }
  const std::size_t rest = end_ % record_size_;
  if (rest != 0) {
    // Only the last block can end inside a record: the stream has ended.
    truncated_ = true;
    trailing_bytes_ = rest;
    end_ -= rest;
  }
  return end_ > 0;
}

const std::uint8_t* BinaryRecordReader::Next() {
  if (pos_ == end_ && (truncated_ || !Fill())) return nullptr;
  const std::uint8_t* record = block_.data() + pos_;
  pos_ += record_size_;
  return record;
}

std::uint8_t ByteAt(const std::uint8_t* record, std::size_t offset) {
  return record[offset];
}

std::int8_t SignedByteAt(const std::uint8_t* record, std::size_t offset) {
  return std::bit_cast<std::int8_t>(record[offset]);
}

float FloatAt(const std::uint8_t* record, std::size_t offset) {
  std::uint32_t bits = std::uint32_t{record[offset]} |
                       std::uint32_t{record[offset + 1]} << 8 |
                       std::uint32_t{record[offset + 2]} << 16 |
                       std::uint32_t{record[offset + 3]} << 24;
  return std::bit_cast<float>(bits);
}

}  // namespace vornet::crystal

/*
 * Builds byte strings for binary record tests. Each method appends one field and returns *this, so
 * fields chain.
 */
#ifndef VORNET_TESTS_CRYSTAL_EBSD_TEST_BYTES_H_
#define VORNET_TESTS_CRYSTAL_EBSD_TEST_BYTES_H_

#include <bit>
#include <cstdint>
#include <string>

namespace vornet::crystal::testing {

// Little-endian record bytes built field by field, as the Channel
// programs write them.
class RecordBytes {
 public:
  RecordBytes& U8(int value) {
    // Values outside 0..255 wrap modulo 256, so U8(-3) gives 253.
    bytes_.push_back(static_cast<char>(static_cast<std::uint8_t>(value)));
    return *this;
  }
  RecordBytes& F32(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // The lowest byte goes first, so the float's bit pattern comes out little-endian whatever the
    // host order.
    for (int shift = 0; shift < 32; shift += 8) {
      bytes_.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    return *this;
  }
  RecordBytes& Zeros(int count) {
    bytes_.append(static_cast<std::size_t>(count), '\0');
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace vornet::crystal::testing

#endif  // VORNET_TESTS_CRYSTAL_EBSD_TEST_BYTES_H_

#ifndef VORNET_DOCUMENT_RECORD_STREAM_H_
#define VORNET_DOCUMENT_RECORD_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornet::document {

// The record encoding of project and undo files: a sequence of 32-bit
// signed little-endian integers and 8-bit text lines.
//
// A line is written as one byte per character followed by CR LF; the byte
// holds the character's code point modulo 256, so characters up to U+00FF
// survive and wider ones do not. On reading, a line ends at LF (or at the
// end of the data); CR and every other control byte below 0x20 except TAB
// are dropped, and each remaining byte becomes the character with that
// code point (U+0000..U+00FF, returned as UTF-8). Reading past the end
// gives the integer 0 and empty lines, so a short file reads as if padded.
//
// Texts inside the engine are UTF-8. A byte sequence that is not
// well-formed UTF-8 is written byte for byte (as if each byte were a
// Latin-1 character), so nothing a cell holds is dropped silently.

class RecordWriter {
 public:
  RecordWriter() = default;

  void WriteInt32(std::int32_t value);
  // Writes `text_utf8` and CR LF. A character whose byte would be LF
  // (U+000A itself, or a wide character such as U+010A) is left out: an
  // LF inside a line would end it early and shift every later item of the
  // file. The reader drops the other control bytes anyway.
  //
  // Returns true when the line will read back as other text than it
  // holds because it has a character above U+00FF or bytes that are not
  // UTF-8 (dropped control characters do not count); callers may ignore
  // it or keep the exact text elsewhere.
  bool WriteLine(std::string_view text_utf8);

  // Whether any character above U+00FF was written (stored as its code
  // point modulo 256, so it reads back as another character). Callers
  // warn that such text cannot be stored.
  bool wrote_wide_characters() const { return wrote_wide_characters_; }

  const std::string& bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }
  // Expected size, to avoid regrowing the buffer for big tables.
  void Reserve(std::size_t byte_count) { bytes_.reserve(byte_count); }

 private:
  std::string bytes_;
  bool wrote_wide_characters_ = false;
};

// Reads records from a byte buffer it does not own; the buffer must
// outlive the reader.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

  // Four bytes, little-endian, two's complement. 0 past the end; a
  // partial integer at the end (1 to 3 bytes left) also reads as 0 and
  // consumes them.
  std::int32_t ReadInt32();
  // The next line as UTF-8, without its end; "" past the end.
  std::string ReadLine();

  bool at_end() const { return position_ >= bytes_.size(); }
  // Bytes not yet read. Every line the writer makes takes at least one
  // byte (its LF) and every integer four, so a reader can refuse a count
  // that the rest of the file could not hold before allocating for it.
  std::size_t remaining_bytes() const {
    return at_end() ? 0 : bytes_.size() - position_;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_RECORD_STREAM_H_

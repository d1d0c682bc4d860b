/*
 * Encodes and decodes the record format. RecordWriter appends little-endian 32-bit integers and
 * 8-bit lines ending in CR LF to a buffer it owns. RecordReader walks a borrowed view with a
 * position cursor. On writing, DecodeUtf8 turns UTF-8 text into one byte per code point modulo
 * 256; on reading, AppendLatin1AsUtf8 turns each kept byte back into UTF-8. Nothing in the bytes
 * tells an integer from a line, so a reader must ask for items in the order the writer wrote them.
 */
#include "document/record_stream.h"

namespace vornet::document {
namespace {

constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kFirstPrintable = 0x20;

// Continuation bytes have the bit form 10xxxxxx, so the top two bits must read 10.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 character at `text[pos]` into
// `code_point` and returns its length, or returns 0 when the bytes there
// are not a well-formed sequence (overlong forms, surrogates and values
// above U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos,
                       char32_t& code_point) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    return 0;
  }
  // This is checked before any continuation byte is read, so a sequence cut off by the end of the
  // text returns 0 instead of reading past the view.
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return 0;
    value = (value << 6) | (byte & 0x3F);
  }
  // For example, C0 80 decodes to 0, which is below the minimum 0x80, so the overlong NUL is
  // refused. ED A0 80 decodes to 0xD800, a surrogate, and is refused too.
  if (value < minimum || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  code_point = value;
  return length;
}

// A byte 0xE9 becomes 0xC0|(0xE9>>6) = 0xC3, followed by 0x80|(0xE9&0x3F) = 0xA9. A byte shifted
// right by 6 is at most 3, so two output bytes always suffice.
void AppendLatin1AsUtf8(unsigned char byte, std::string& out) {
  if (byte < 0x80) {
    out.push_back(static_cast<char>(byte));
  } else {
    out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
    out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
  }
}

}  // namespace

void RecordWriter::WriteInt32(std::int32_t value) {
  // The value goes through unsigned so that the shifts and masks are defined for negative values;
  // -1 is written as FF FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  const char bytes[4] = {static_cast<char>(bits & 0xFF),
                         static_cast<char>((bits >> 8) & 0xFF),
                         static_cast<char>((bits >> 16) & 0xFF),
                         static_cast<char>((bits >> 24) & 0xFF)};
  bytes_.append(bytes, 4);
}

bool RecordWriter::WriteLine(std::string_view text_utf8) {
  bool changed = false;
  std::size_t pos = 0;
  while (pos < text_utf8.size()) {
    // Runs of ASCII other than LF, by far the common case, go in one copy.
    std::size_t end = pos;
    while (end < text_utf8.size() &&
           static_cast<unsigned char>(text_utf8[end]) < 0x80 &&
           text_utf8[end] != '\n') {
      ++end;
    }
    bytes_.append(text_utf8.data() + pos, end - pos);
    pos = end;
    if (pos == text_utf8.size()) break;
    const auto byte = static_cast<unsigned char>(text_utf8[pos]);
    // A bare LF in the text is skipped without setting `changed`.
    if (byte == kLineFeed) {
      ++pos;
      continue;
    }
    char32_t code_point = 0;
    const std::size_t length = DecodeUtf8(text_utf8, pos, code_point);
    // Only the lead byte is kept and the scan moves on by one, so a valid sequence that follows a
    // bad byte still decodes normally.
    if (length == 0) {
      // Not UTF-8: keep the byte itself.
      bytes_.push_back(static_cast<char>(byte));
      changed = true;
      ++pos;
      continue;
    }
    if (code_point > 0xFF) {
      wrote_wide_characters_ = true;
      changed = true;
    }
    // U+20AC keeps 0xAC. U+010A keeps 0x0A, which equals LF and is left out on the next line.
    const auto stored = static_cast<unsigned char>(code_point & 0xFF);
    if (stored != kLineFeed) bytes_.push_back(static_cast<char>(stored));
    pos += length;
  }
  // The reader drops the CR as a control byte and ends the line at the LF.
  bytes_.append("\r\n");
  return changed;
}

std::int32_t RecordReader::ReadInt32() {
  // The cursor jumps to the end, so 1 to 3 leftover bytes are consumed and later reads also give
  // 0.
  if (remaining_bytes() < 4) {
    position_ = bytes_.size();
    return 0;
  }
  std::uint32_t bits = 0;
  // The value is built from the most significant byte down, so the bytes 01 00 00 00 give 1.
  for (int i = 3; i >= 0; --i) {
    bits = (bits << 8) | static_cast<unsigned char>(
                             bytes_[position_ + static_cast<std::size_t>(i)]);
  }
  position_ += 4;
  return static_cast<std::int32_t>(bits);
}

std::string RecordReader::ReadLine() {
  std::string line;
  while (position_ < bytes_.size()) {
    // Printable ASCII, by far the common case, goes in one copy.
    std::size_t end = position_;
    while (end < bytes_.size()) {
      const auto byte = static_cast<unsigned char>(bytes_[end]);
      // Control bytes and bytes at or above 0x80 end the fast run, because they need per-byte
      // handling below.
      if (byte < kFirstPrintable || byte >= 0x80) break;
      ++end;
    }
    line.append(bytes_.data() + position_, end - position_);
    position_ = end;
    if (position_ == bytes_.size()) break;
    const auto byte = static_cast<unsigned char>(bytes_[position_++]);
    if (byte == kLineFeed) break;
    // CR is dropped here, so "ab" followed by CR LF reads as "ab".
    if (byte < kFirstPrintable && byte != kTab) continue;
    AppendLatin1AsUtf8(byte, line);
  }
  return line;
}

}  // namespace vornet::document

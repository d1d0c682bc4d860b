/*
 * Decodes one UTF-8 code point. The lead byte fixes the sequence length, its payload bits and the
 * smallest legal value. Continuation bits are shifted in six at a time, and any failure gives back
 * the lead byte alone.
 */
#include "render/utf8.h"

namespace vornet::render {

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    min = 0x10000;
  }
  if (length == 0 || i + length > text.size()) {
    ++i;
    return lead;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return lead;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // The check against min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800, so
  // only the E0 byte is consumed.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return lead;
  }
  i += length;
  return cp;
}

}  // namespace vornet::render

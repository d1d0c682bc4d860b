/*
 * Converts text between Windows-1252 bytes and UTF-8 and checks or steps through UTF-8.
 * DecodedTextView drops a byte order mark and keeps well-formed UTF-8 as a view; any other input
 * is decoded as Windows-1252. Utf8ToWindows1252 reads characters with NextUtf8Char and maps each
 * back with Windows1252Byte. It writes "?" for characters the code page cannot hold and passes
 * malformed bytes through unchanged. Both directions use the same 32-entry table for bytes
 * 0x80..0x9F.
 */
#include "io/codepage.h"

#include <cstdint>
#include <cstring>

namespace vornet::io {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; undefined bytes
// keep their own value (C1 controls).
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, so only code points below 0x10000 come out right. Its only caller
// passes byte values and entries of kHighControls.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Windows-1252 byte of a code point, or -1 when the code page has none.
int Windows1252Byte(char32_t cp) {
  // ASCII and U+00A0..U+00FF map to the byte of the same value, e.g. U+00E9 to 0xE9. Anything else
  // is searched in the 32 entries for 0x80..0x9F.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return 0x80 + i;
  }
  return -1;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Reserved space is a guess at how many bytes need two or three UTF-8 bytes; growing past it
  // costs only a reallocation.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80 && b <= 0x9F) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    // Runs of ASCII, eight bytes at a time: most files are all ASCII.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t word;
    // memcpy reads eight bytes without any alignment requirement. The loop skips whole words while
    // none of their bytes has the high bit set.
    while (i + sizeof word <= text.size() &&
           (std::memcpy(&word, text.data() + i, sizeof word),
            word & kHighBits) == 0) {
      i += sizeof word;
    }
    if (i >= text.size()) break;
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int length;
    char32_t cp;
    // The lead byte gives the sequence length and the top bits of the code point. Continuation
    // bytes (10xxxxxx) and bytes 0xF8..0xFF cannot start a sequence and fail.
    if ((b & 0xE0) == 0xC0) {
      length = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, which is below 0x80. Also rejects values above
    // U+10FFFF and surrogates.
    const char32_t min_cp = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (cp < min_cp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

char32_t NextUtf8Char(std::string_view text, std::size_t* position,
                      bool* malformed) {
  const std::size_t i = *position;
  const auto b = static_cast<std::uint8_t>(text[i]);
  *malformed = false;
  if (b < 0x80) {
    *position = i + 1;
    return b;
  }
  int length = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    length = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    cp = b & 0x07;
  }
  // A missing lead pattern (length 0) or a sequence that runs past the end is malformed from the
  // start.
  bool ok = length > 0 && i + length <= text.size();
  for (int k = 1; ok && k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[i + k]);
    ok = (next & 0xC0) == 0x80;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (ok) {
    const char32_t min_cp = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    ok = cp >= min_cp && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  }
  if (!ok) {
    *malformed = true;
    *position = i + 1;
    return b;
  }
  *position = i + length;
  return cp;
}

std::string Utf8ToWindows1252(std::string_view text, std::string* unstorable) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // ASCII runs are by far the most common case.
    if (static_cast<std::uint8_t>(text[i]) < 0x80) {
      out.push_back(text[i++]);
      continue;
    }
    const std::size_t start = i;
    bool malformed = false;
    const char32_t cp = NextUtf8Char(text, &i, &malformed);
    if (malformed) {
      // For a malformed byte NextUtf8Char returns the byte itself, so it is written back
      // unchanged.
      out.push_back(static_cast<char>(cp));
      continue;
    }
    const int byte = Windows1252Byte(cp);
    if (byte >= 0) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    out.push_back('?');
    if (unstorable != nullptr) {
      const std::string_view character = text.substr(start, i - start);
      // The substring search keeps each unstorable character once, in order of first appearance.
      if (unstorable->find(character) == std::string::npos) {
        unstorable->append(character);
      }
    }
  }
  return out;
}

std::string DecodeTextFileBytes(std::string_view bytes) {
  std::string storage;
  const std::string_view text = DecodedTextView(bytes, &storage);
  // A view that does not point into storage still points into the caller's bytes and must be
  // copied. Otherwise storage already holds the converted text.
  if (text.data() != storage.data()) return std::string(text);
  return storage;
}

std::string_view DecodedTextView(std::string_view bytes, std::string* storage) {
  // The mark is removed before validation, so UTF-8 with a mark is still returned as a view.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return bytes;
  *storage = Windows1252ToUtf8(bytes);
  return *storage;
}

}  // namespace vornet::io

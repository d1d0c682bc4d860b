#ifndef VORNET_DOCUMENT_TEXT_LIMIT_H_
#define VORNET_DOCUMENT_TEXT_LIMIT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace vornet::document {

// Length limits of the table's texts, in characters (Unicode code points
// of the UTF-8 text; one character was one byte of the 8-bit code page in
// the files these limits come from).
inline constexpr std::size_t kMaxCellChars = 255;
inline constexpr std::size_t kMaxHeaderChars = 50;
inline constexpr std::size_t kMaxValueListChars = 80;

// Number of characters of a UTF-8 text. A character starts at every byte
// that is not a continuation byte (10xxxxxx); a continuation byte more
// than three bytes after the last start (malformed text) starts a
// character of its own, so a character never spans more than 4 bytes.
std::size_t CountChars(std::string_view text);

// The first `max_chars` characters of `text`, never cut inside a
// character.
std::string CutToChars(std::string_view text, std::size_t max_chars);

// The byte length of CutToChars(text, max_chars), without copying.
std::size_t CutLength(std::string_view text, std::size_t max_chars);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_TEXT_LIMIT_H_

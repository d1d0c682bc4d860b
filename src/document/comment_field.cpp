#include "document/comment_field.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vornet::document {

std::string SanitizeCommentField(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  // Deleting the first "/" of the first "//" repeatedly keeps exactly one
  // slash of every run; deleting every TAB is the TAB rule's fixed point.
  // Deleting a TAB can join two slashes into a new "//", so TABs go first.
  std::string without_tabs;
  without_tabs.reserve(text.size());
  for (char c : text) {
    if (c != '\t') without_tabs.push_back(c);
  }
  for (char c : without_tabs) {
    if (c == '/' && !result.empty() && result.back() == '/') continue;
    result.push_back(c);
  }
  return result;
}

std::string RemoveDoubleSpaces(std::string_view text) {
  std::string result(text);
  size_t pos = 0;
  while ((pos = result.find("  ", pos)) != std::string::npos) {
    result.erase(pos, 2);
  }
  return result;
}

bool ContainsByte(std::string_view text, char c) {
  return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

bool ContainsDoubleSlash(std::string_view text) {
  // Slashes are rare: hop from one to the next with memchr.
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    p = static_cast<const char*>(std::memchr(p, '/', end - p));
    if (p == nullptr || ++p == end) return false;
    if (*p == '/') return true;
  }
  return false;
}

bool ContainsDoubleSpace(std::string_view text) {
  if constexpr (std::endian::native != std::endian::little) {
    return text.find("  ") != std::string_view::npos;
  } else {
    // Spaces are common: eight bytes at a time. `spaces` holds 0x80 in
    // each byte that is a space (exact, no carries between bytes: the
    // sum of two 7-bit values stays below 0x100); a space pair inside the
    // word shows in spaces & (spaces >> 8), one across two words in the
    // last byte of the one and the first byte of the next. Bytes past
    // the end are read as NUL, which is no space.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < text.size(); i += 8) {
      std::uint64_t word = 0;
      if (text.size() - i >= 8) {
        std::memcpy(&word, text.data() + i, 8);
      } else {
        for (std::size_t k = i; k < text.size(); ++k) {
          word |= std::uint64_t{static_cast<unsigned char>(text[k])}
                  << (8 * (k - i));
        }
      }
      const std::uint64_t x = word ^ (kOnes * ' ');
      const std::uint64_t spaces = ~(((x & kLow7) + kLow7) | x | kLow7);
      if ((spaces & ((spaces >> 8) | carry)) != 0) return true;
      carry = spaces >> 56;
    }
    return false;
  }
}

bool ContainsCommentSpecials(std::string_view text) {
  if constexpr (std::endian::native != std::endian::little) {
    return ContainsDoubleSpace(text) || ContainsByte(text, '\t') ||
           ContainsDoubleSlash(text);
  } else {
    // Eight bytes at a time, as ContainsDoubleSpace: 0x80 marks the bytes
    // equal to a space, a TAB or a slash, exactly; pairs show as there.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    std::uint64_t space_carry = 0;
    std::uint64_t slash_carry = 0;
    const auto check = [&space_carry, &slash_carry](std::uint64_t word) {
      const std::uint64_t s = word ^ (kOnes * ' ');
      const std::uint64_t t = word ^ (kOnes * '\t');
      const std::uint64_t l = word ^ (kOnes * '/');
      const std::uint64_t spaces = ~(((s & kLow7) + kLow7) | s | kLow7);
      const std::uint64_t tabs = ~(((t & kLow7) + kLow7) | t | kLow7);
      const std::uint64_t slashes = ~(((l & kLow7) + kLow7) | l | kLow7);
      const std::uint64_t found = tabs |
                                  (spaces & ((spaces >> 8) | space_carry)) |
                                  (slashes & ((slashes >> 8) | slash_carry));
      space_carry = spaces >> 56;
      slash_carry = slashes >> 56;
      return found != 0;
    };
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      if (check(word)) return true;
    }
    if (i == size) return false;
    // The last 1..7 bytes in the low end of a word, NUL above them (no
    // match): from the text's last eight bytes when it has them.
    const std::size_t rest = size - i;
    std::uint64_t word = 0;
    if (size >= 8) {
      std::memcpy(&word, text.data() + size - 8, 8);
      word >>= 8 * (8 - rest);
    } else {
      for (std::size_t k = 0; k < rest; ++k) {
        word |= std::uint64_t{static_cast<unsigned char>(text[i + k])}
                << (8 * k);
      }
    }
    return check(word);
  }
}

}  // namespace vornet::document

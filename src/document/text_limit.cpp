#include "document/text_limit.h"

namespace vornet::document {
namespace {

constexpr std::size_t kMaxBytesPerChar = 4;

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Calls `on_start(byte_index)` for the first byte of every character and
// stops early when it returns false.
template <typename F>
void ForEachCharStart(std::string_view text, F on_start) {
  std::size_t last_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || !IsContinuation(text[i]) ||
        i - last_start >= kMaxBytesPerChar) {
      last_start = i;
      if (!on_start(i)) return;
    }
  }
}

}  // namespace

std::size_t CountChars(std::string_view text) {
  std::size_t count = 0;
  ForEachCharStart(text, [&count](std::size_t) {
    ++count;
    return true;
  });
  return count;
}

std::size_t CutLength(std::string_view text, std::size_t max_chars) {
  // A character takes at least one byte: a text of no more bytes than
  // the limit keeps all of them.
  if (text.size() <= max_chars) return text.size();
  std::size_t count = 0;
  std::size_t cut = text.size();
  ForEachCharStart(text, [&](std::size_t start) {
    if (count == max_chars) {
      cut = start;
      return false;
    }
    ++count;
    return true;
  });
  return cut;
}

std::string CutToChars(std::string_view text, std::size_t max_chars) {
  return std::string(text.substr(0, CutLength(text, max_chars)));
}

}  // namespace vornet::document

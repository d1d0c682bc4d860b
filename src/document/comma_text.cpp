#include "document/comma_text.h"

#include <cstddef>

namespace vornet::document {
namespace {

constexpr char kQuote = '"';

// Whitespace of the string-list rules: NUL and every control character
// up to and including the space. Compared as unsigned so that UTF-8 bytes
// are ordinary characters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

bool NeedsQuotes(std::string_view entry, char delimiter) {
  for (char c : entry) {
    if (IsBlank(c) || c == delimiter || c == kQuote) return true;
  }
  return false;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

// Reads a quoted entry starting at the opening quote at `pos`; leaves `pos`
// after the closing quote (or at the end of the text when it is missing).
std::string ReadQuoted(std::string_view text, std::size_t& pos) {
  std::string entry;
  ++pos;  // opening quote
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c != kQuote) {
      entry.push_back(c);
      continue;
    }
    if (pos < text.size() && text[pos] == kQuote) {
      entry.push_back(kQuote);
      ++pos;
      continue;
    }
    return entry;  // closing quote
  }
  return entry;  // unterminated: the rest of the text is the entry
}

}  // namespace

std::vector<std::string> ParseDelimitedText(std::string_view text,
                                            char delimiter) {
  std::vector<std::string> entries;
  std::size_t pos = 0;
  SkipBlanks(text, pos);
  while (pos < text.size()) {
    if (text[pos] == kQuote) {
      entries.push_back(ReadQuoted(text, pos));
    } else {
      const std::size_t start = pos;
      while (pos < text.size() && !IsBlank(text[pos]) &&
             text[pos] != delimiter) {
        ++pos;
      }
      entries.emplace_back(text.substr(start, pos - start));
    }
    SkipBlanks(text, pos);
    if (pos < text.size() && text[pos] == delimiter) {
      // Only a comma that ends the text announces one more (empty) entry;
      // a comma followed by blanks up to the end does not.
      if (pos + 1 == text.size()) entries.emplace_back();
      ++pos;
      SkipBlanks(text, pos);
    }
  }
  return entries;
}

std::string FormatDelimitedText(const std::vector<std::string>& entries,
                                char delimiter) {
  if (entries.size() == 1 && entries.front().empty()) {
    return std::string(2, kQuote);
  }
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text.push_back(delimiter);
    const std::string& entry = entries[i];
    if (!NeedsQuotes(entry, delimiter)) {
      text += entry;
      continue;
    }
    text.push_back(kQuote);
    for (char c : entry) {
      if (c == kQuote) text.push_back(kQuote);
      text.push_back(c);
    }
    text.push_back(kQuote);
  }
  return text;
}

std::vector<std::string> ParseCommaText(std::string_view text) {
  return ParseDelimitedText(text, ',');
}

std::string FormatCommaText(const std::vector<std::string>& entries) {
  return FormatDelimitedText(entries, ',');
}

}  // namespace vornet::document

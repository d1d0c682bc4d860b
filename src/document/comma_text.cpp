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
void ReadQuoted(std::string_view text, std::size_t& pos, std::string& entry) {
  entry.clear();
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
    return;  // closing quote
  }
  // unterminated: the rest of the text is the entry
}

template <typename Entries>
std::string FormatEntries(const Entries& entries, char delimiter) {
  if (entries.size() == 1 && entries[0].empty()) {
    return std::string(2, kQuote);
  }
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text.push_back(delimiter);
    const std::string_view entry = entries[i];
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

}  // namespace

DelimitedTextReader::DelimitedTextReader(std::string_view text, char delimiter)
    : text_(text), delimiter_(delimiter) {
  SkipBlanks(text_, pos_);
}

bool DelimitedTextReader::Next(std::string_view* entry) {
  if (pos_ >= text_.size()) {
    if (!final_empty_entry_) return false;
    final_empty_entry_ = false;
    *entry = std::string_view();
    return true;
  }
  if (text_[pos_] == kQuote) {
    ReadQuoted(text_, pos_, unquoted_);
    *entry = unquoted_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) &&
           text_[pos_] != delimiter_) {
      ++pos_;
    }
    *entry = text_.substr(start, pos_ - start);
  }
  SkipBlanks(text_, pos_);
  if (pos_ < text_.size() && text_[pos_] == delimiter_) {
    // Only a delimiter that ends the text announces one more (empty)
    // entry; a delimiter followed by blanks up to the end does not.
    if (pos_ + 1 == text_.size()) final_empty_entry_ = true;
    ++pos_;
    SkipBlanks(text_, pos_);
  }
  return true;
}

std::vector<std::string> ParseDelimitedText(std::string_view text,
                                            char delimiter) {
  std::vector<std::string> entries;
  DelimitedTextReader reader(text, delimiter);
  std::string_view entry;
  while (reader.Next(&entry)) entries.emplace_back(entry);
  return entries;
}

std::string FormatDelimitedText(const std::vector<std::string>& entries,
                                char delimiter) {
  return FormatEntries(entries, delimiter);
}

std::string FormatDelimitedText(std::span<const std::string_view> entries,
                                char delimiter) {
  return FormatEntries(entries, delimiter);
}

std::vector<std::string> ParseCommaText(std::string_view text) {
  return ParseDelimitedText(text, ',');
}

std::string FormatCommaText(const std::vector<std::string>& entries) {
  return FormatDelimitedText(entries, ',');
}

}  // namespace vornet::document

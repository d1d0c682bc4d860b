/*
 * Converts between one line of delimited text and its fields, and cuts a whole text into lines.
 * SplitDelimited and QuoteField follow the same quoting convention: double quotes enclose a field,
 * and a doubled quote stands for one quote. JoinDelimited builds on QuoteField, so each field it
 * writes can be read back as one field by SplitDelimited.
 */
#include "crystal/delimited_text.h"

namespace vornet::crystal {
namespace {

// Every byte up to the space counts as blank, control characters included.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= static_cast<unsigned char>(' ');
}

}  // namespace

std::vector<std::string> SplitDelimited(std::string_view line, char delimiter) {
  std::vector<std::string> fields;
  std::size_t p = 0;
  const std::size_t n = line.size();
  auto skip_blanks = [&] {
    while (p < n && IsBlank(line[p])) ++p;
  };
  skip_blanks();
  while (p < n) {
    std::string field;
    // Blanks and delimiters inside quotes stay in the field; an unclosed quote takes the rest of
    // the line.
    if (line[p] == '"') {
      ++p;
      while (p < n) {
        if (line[p] == '"') {
          if (p + 1 < n && line[p + 1] == '"') {
            field.push_back('"');
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        field.push_back(line[p++]);
      }
    } else {
      const std::size_t start = p;
      while (p < n && !IsBlank(line[p]) && line[p] != delimiter) ++p;
      field.assign(line.substr(start, p - start));
    }
    fields.push_back(std::move(field));
    skip_blanks();
    // Tracing "a,,b" with ',' gives "a", then an empty field (the scan stops at once on the second
    // ','), then "b".
    if (p < n && line[p] == delimiter) {
      // A delimiter as the very last byte would otherwise end the loop without its empty last
      // field: "a," gives "a" and "".
      if (p + 1 == n) fields.emplace_back();
      ++p;
      skip_blanks();
    }
  }
  return fields;
}

std::string QuoteField(std::string_view field, char delimiter) {
  bool quote = false;
  for (char c : field) {
    // Quoting is needed when a character would end the field early or be read as a quote. For
    // example, say "hi" is written as "say ""hi""".
    if (IsBlank(c) || c == '"' || c == delimiter) {
      quote = true;
      break;
    }
  }
  if (!quote) return std::string(field);
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::string JoinDelimited(std::span<const std::string> fields, char delimiter) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.push_back(delimiter);
    out += QuoteField(fields[i], delimiter);
  }
  return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      // CR LF is taken as one break, so "a\r\n\nb" gives "a", "" and "b".
      if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < n) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace vornet::crystal

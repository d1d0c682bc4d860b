#include "io/data_line.h"

#include <cctype>

#include "core/notation.h"

namespace vornet::io {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsTypeLetter(std::string_view token) {
  return token.size() == 1 &&
         (token[0] == 'L' || token[0] == 'P' || token[0] == 'l' ||
          token[0] == 'p');
}

// Cuts the rest of a line into tokens: each token runs up to the first
// space or TAB; after a single type letter the remainder is one last
// token (the comment).
std::vector<std::string> Tokenize(std::string_view rest) {
  std::vector<std::string> tokens;
  rest = TrimText(rest);
  while (!rest.empty()) {
    const size_t cut = rest.find_first_of(" \t");
    if (cut == std::string_view::npos) {
      tokens.emplace_back(rest);
      break;
    }
    const std::string_view token = TrimText(rest.substr(0, cut));
    tokens.emplace_back(token);
    rest = TrimText(rest.substr(cut));
    if (IsTypeLetter(token)) {
      if (!rest.empty()) tokens.emplace_back(rest);
      break;
    }
  }
  return tokens;
}

char UpperLetter(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

std::string_view TrimText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsNumberToken(std::string_view token) {
  if (token.empty()) return false;
  int separators = 0;
  for (size_t i = 0; i < token.size(); ++i) {
    const char c = token[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '.' || c == ',') {
      if (++separators > 1) return false;
      continue;
    }
    if (i == 0 && (c == '+' || c == '-')) continue;
    return false;
  }
  return true;
}

std::optional<DataLine> ParseDataLine(std::string_view line) {
  line = TrimText(line);
  DataLine data;
  std::string_view rest = line;
  const size_t open = line.rfind('{');
  const size_t close = line.rfind('}');
  if (open != std::string_view::npos && close != std::string_view::npos &&
      close > open) {
    data.record = std::string(TrimText(line.substr(open + 1, close - open - 1)));
    rest = line.substr(0, open);
  }
  data.items = Tokenize(rest);

  // With item 0 the record, a data line has at least four items.
  const std::vector<std::string>& tokens = data.items;
  if (tokens.size() < 3 || !IsNumberToken(tokens[0]) ||
      !IsNumberToken(tokens[1])) {
    return std::nullopt;
  }
  data.first = tokens[0];
  data.second = tokens[1];
  if (IsTypeLetter(tokens[2])) {
    data.type_letter = UpperLetter(tokens[2][0]);
    if (tokens.size() > 3) data.comment = tokens[3];
    return data;
  }
  if (tokens.size() > 3 && IsTypeLetter(tokens[3])) {
    std::optional<std::string> quadrant = core::CanonicalQuadrant(tokens[2]);
    if (!quadrant) return std::nullopt;
    data.strike_dip = true;
    data.quadrant = *quadrant;
    data.type_letter = UpperLetter(tokens[3][0]);
    if (tokens.size() > 4) data.comment = tokens[4];
    return data;
  }
  return std::nullopt;
}

}  // namespace vornet::io

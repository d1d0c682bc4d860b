#include "io/data_line.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/notation.h"

namespace vornet::io {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsTypeLetter(std::string_view token) {
  return token.size() == 1 && (token[0] == 'L' || token[0] == 'P' ||
                               token[0] == 'l' || token[0] == 'p');
}

// Cuts the rest of a line into tokens: each token runs up to the first
// space or TAB; after a single type letter the remainder is one last
// token (the comment).
class TokenCutter {
 public:
  explicit TokenCutter(std::string_view rest) : rest_(TrimText(rest)) {}

  bool Next(std::string_view* token) {
    if (rest_.empty()) return false;
    if (rest_is_last_) {
      *token = rest_;
      rest_ = std::string_view();
      return true;
    }
    // rest_ is trimmed: it starts with a character that is no blank, so
    // the token is never empty and only its end needs trimming, and only
    // the start of what follows it. A plain scan: find_first_of tests each
    // byte against the set with a library call.
    const char* const begin = rest_.data();
    const char* const end = begin + rest_.size();
    const char* cut = begin;
    while (cut != end && *cut != ' ' && *cut != '\t') ++cut;
    if (cut == end) {
      *token = rest_;
      rest_ = std::string_view();
      return true;
    }
    const char* token_end = cut;
    while (IsBlank(token_end[-1])) --token_end;
    *token = std::string_view(begin, static_cast<size_t>(token_end - begin));
    while (cut != end && IsBlank(*cut)) ++cut;
    rest_ = std::string_view(cut, static_cast<size_t>(end - cut));
    rest_is_last_ = IsTypeLetter(*token);
    return true;
  }

 private:
  std::string_view rest_;
  bool rest_is_last_ = false;
};

std::vector<std::string> Tokenize(std::string_view rest) {
  std::vector<std::string> tokens;
  TokenCutter cutter(rest);
  std::string_view token;
  while (cutter.Next(&token)) tokens.emplace_back(token);
  return tokens;
}

bool IsCut(char c) { return c == ' ' || c == '\t'; }

// Powers of ten up to 10^15, each exact in a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3, 1e4,  1e5,
                                   1e6,  1e7,  1e8,  1e9, 1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15};

// Reads unsigned digits with at most one "." or "," from `p` on and
// returns where they stop, or nullptr when there is no digit or more than
// 15 of them. All digits as one integer m < 10^15 < 2^53 and 10^f (f
// digits after the separator) are both exact doubles, so m / 10^f is the
// correctly rounded value of the text: the very double ParseDecimal
// gives, which rounds correctly too.
const char* ReadPlainNumber(const char* p, const char* end, double* value) {
  const char* const start = p;
  std::uint64_t mantissa = 0;
  unsigned digit = 0;
  while (p != end && (digit = static_cast<unsigned char>(*p) - 48u) < 10) {
    mantissa = mantissa * 10 + digit;
    ++p;
  }
  std::ptrdiff_t digits = p - start;
  std::ptrdiff_t fraction = 0;  // digits after the separator
  if (p != end && (*p == '.' || *p == ',')) {
    const char* const fraction_start = ++p;
    while (p != end && (digit = static_cast<unsigned char>(*p) - 48u) < 10) {
      mantissa = mantissa * 10 + digit;
      ++p;
    }
    fraction = p - fraction_start;
    digits += fraction;
  }
  if (digits == 0 || digits > 15) return nullptr;
  *value = static_cast<double>(mantissa) / kPowersOfTen[fraction];
  return p;
}

// The type letters are ASCII: no locale involved.
char UpperLetter(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view TrimText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool CutUsualDataLine(std::string_view line, DataLineView* data) {
  const char* const end = line.data() + line.size();
  const char* const first = line.data();
  const char* first_end = ReadPlainNumber(first, end, &data->first_value);
  if (first_end == nullptr || first_end == end || !IsCut(*first_end)) {
    return false;
  }
  const char* second = first_end;
  while (IsBlank(*second)) ++second;  // the trimmed line ends in no blank
  const char* second_end = ReadPlainNumber(second, end, &data->second_value);
  if (second_end == nullptr || second_end == end || !IsCut(*second_end)) {
    return false;
  }
  const char* type = second_end;
  while (IsBlank(*type)) ++type;
  const char letter = *type;
  if (letter != 'L' && letter != 'P' && letter != 'l' && letter != 'p') {
    return false;
  }
  const char* comment = type + 1;
  if (comment != end) {
    if (!IsCut(*comment)) return false;
    while (IsBlank(*comment)) ++comment;
  }
  data->first = std::string_view(first, static_cast<size_t>(first_end - first));
  data->second =
      std::string_view(second, static_cast<size_t>(second_end - second));
  data->type_letter =
      letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
  data->comment = std::string_view(comment, static_cast<size_t>(end - comment));
  data->has_values = true;
  return true;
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

std::optional<DataLineView> ParseDataLineView(std::string_view line) {
  line = TrimText(line);
  DataLineView data;
  if (line.empty()) return std::nullopt;
  std::string_view rest = line;
  // Most lines have no "}" at all, which one memchr tells.
  if (std::memchr(line.data(), '}', line.size()) == nullptr) {
    if (CutUsualDataLine(line, &data)) return data;
    data = DataLineView();
  } else {
    const size_t open = line.rfind('{');
    const size_t close = line.rfind('}');
    if (open != std::string_view::npos && close > open) {
      data.record = TrimText(line.substr(open + 1, close - open - 1));
      rest = line.substr(0, open);
    }
  }

  // With item 0 the record, a data line has at least four items.
  TokenCutter cutter(rest);
  std::string_view third;
  if (!cutter.Next(&data.first) || !cutter.Next(&data.second) ||
      !cutter.Next(&third) || !IsNumberToken(data.first) ||
      !IsNumberToken(data.second)) {
    return std::nullopt;
  }
  if (IsTypeLetter(third)) {
    data.type_letter = UpperLetter(third[0]);
    cutter.Next(&data.comment);
    return data;
  }
  std::string_view fourth;
  if (cutter.Next(&fourth) && IsTypeLetter(fourth)) {
    data.quadrant = core::CanonicalQuadrantView(third);
    if (data.quadrant.empty()) return std::nullopt;
    data.strike_dip = true;
    data.type_letter = UpperLetter(fourth[0]);
    cutter.Next(&data.comment);
    return data;
  }
  return std::nullopt;
}

std::optional<DataLine> ParseDataLine(std::string_view line) {
  const std::optional<DataLineView> view = ParseDataLineView(line);
  if (!view) return std::nullopt;
  DataLine data;
  data.record = view->record;
  data.strike_dip = view->strike_dip;
  data.first = view->first;
  data.second = view->second;
  data.quadrant = view->quadrant;
  data.type_letter = view->type_letter;
  data.comment = view->comment;
  // The items as the line is cut: everything before the record's "{".
  line = TrimText(line);
  const size_t open = line.rfind('{');
  const size_t close = line.rfind('}');
  std::string_view rest = line;
  if (open != std::string_view::npos && close != std::string_view::npos &&
      close > open) {
    rest = line.substr(0, open);
  }
  data.items = Tokenize(rest);
  return data;
}

}  // namespace vornet::io

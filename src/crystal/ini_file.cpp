/*
 * Builds an in-memory key file from a byte stream and answers lookups on it. Read wraps the stream
 * in a LimitedStreamBuf so that at most kMaxBytes are consumed, splits it into lines with
 * BoundedLineReader, decodes each line and feeds it to AddLine, which keeps the first occurrence
 * of each section and key under lower-case names. Parse routes text through Read. Every lookup
 * lower-cases both names and goes through Find; the typed readers return their fallback when the
 * value is absent or does not parse.
 */
#include "crystal/ini_file.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <system_error>

#include "core/number_text.h"
#include "crystal/bounded_line_reader.h"
#include "io/codepage.h"

namespace vornet::crystal {
namespace {

// Strips only spaces and tabs; text made only of them gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// ASCII-only: bytes outside A..Z, including those of multi-byte UTF-8 characters, pass unchanged,
// so case is ignored only for ASCII letters.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// A stream buffer view of at most `limit` bytes of another stream.
class LimitedStreamBuf : public std::streambuf {
 public:
  LimitedStreamBuf(std::istream& in, std::size_t limit)
      : in_(in), left_(limit) {}

 protected:
  // Refills in chunks of at most min(left_, 4096) bytes and counts them off left_, so the reader
  // sees end of input once the limit is used up or the wrapped stream fails or runs dry. With a
  // limit of 5000 the reads are 4096, then 904, then end of input.
  int_type underflow() override {
    if (left_ == 0 || !in_) return traits_type::eof();
    const std::size_t want = left_ < sizeof buffer_ ? left_ : sizeof buffer_;
    in_.read(buffer_, static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in_.gcount());
    if (got == 0) return traits_type::eof();
    left_ -= got;
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  std::istream& in_;
  std::size_t left_;
  char buffer_[4096];
};

}  // namespace

IniFile IniFile::Read(std::istream& in) {
  LimitedStreamBuf limited(in, kMaxBytes);
  std::istream bounded(&limited);
  BoundedLineReader lines(bounded);
  IniFile ini;
  std::span<char> line;
  while (lines.Next(line)) {
    // Windows-1252 unless the line is well-formed UTF-8; a byte order
    // mark goes.
    ini.AddLine(
        io::DecodeTextFileBytes(std::string_view(line.data(), line.size())));
  }
  // current_ points into this object's map; clearing it leaves the returned IniFile with no
  // pointer left over from reading.
  ini.current_ = nullptr;
  return ini;
}

IniFile IniFile::Parse(std::string_view text) {
  std::istringstream in{std::string(text)};
  return Read(in);
}

void IniFile::AddLine(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() == ';') return;
  // A header takes the text between '[' and the first ']' (or the rest of the line without one),
  // trimmed and lower-cased: "[ General ]" gives "general". A name already seen leaves current_
  // null, so the keys below it are dropped until the next new section.
  if (line.front() == '[') {
    const std::size_t close = line.find(']');
    const std::string name = Lower(TrimBlanks(line.substr(
        1, close == std::string_view::npos ? line.npos : close - 1)));
    const auto [it, inserted] = sections_.try_emplace(name);
    current_ = inserted ? &it->second : nullptr;
    return;
  }
  if (current_ == nullptr) return;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  std::string_view value = TrimBlanks(line.substr(equals + 1));
  // Only a value that both starts and ends with a double quote loses the pair; a lone quote or a
  // value quoted on one side stays as written.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  // try_emplace keeps the first value of a repeated key; a line starting with "=" stores an empty
  // key name like any other.
  current_->try_emplace(Lower(TrimBlanks(line.substr(0, equals))),
                        std::string(value));
}

bool IniFile::HasSection(std::string_view section) const {
  return sections_.find(Lower(section)) != sections_.end();
}

std::optional<std::string> IniFile::Find(std::string_view section,
                                         std::string_view key) const {
  const auto s = sections_.find(Lower(section));
  if (s == sections_.end()) return std::nullopt;
  const auto k = s->second.find(Lower(key));
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  std::optional<std::string> value = Find(section, key);
  return value ? std::move(*value) : std::string(fallback);
}

std::int64_t IniFile::ReadInteger(std::string_view section,
                                  std::string_view key,
                                  std::int64_t fallback) const {
  const std::optional<std::string> value = Find(section, key);
  if (!value) return fallback;
  std::string_view text = *value;
  bool negative = false;
  // One leading sign is taken before an optional 0x prefix, so "-0x1F" reads as -31. "0x" alone
  // (size 2) stays base 10, and from_chars stops at the x, which fails the full-match test below.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // A second sign, as in "--5" or "0x+5", falls back here.
  if (text.empty() || text.front() == '-' || text.front() == '+') {
    return fallback;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // Trailing text ("12px", "1.5") and magnitudes above INT64_MAX fall back. The limit is applied
  // before the sign, so the lowest int64 value also gives the fallback, and the negation below
  // cannot overflow.
  if (error != std::errc() || end != text.data() + text.size() ||
      magnitude > static_cast<std::uint64_t>(
                      std::numeric_limits<std::int64_t>::max())) {
    return fallback;
  }
  const auto result = static_cast<std::int64_t>(magnitude);
  return negative ? -result : result;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key,
                          double fallback) const {
  const std::optional<std::string> value = Find(section, key);
  if (!value) return fallback;
  return core::ParseDecimal(*value).value_or(fallback);
}

}  // namespace vornet::crystal

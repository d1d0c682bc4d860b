/*
 * Converts plot marks between the Mark record and two text forms. WriteMarkText and MarkToText lay
 * the record out as upper-case hexadecimal fields at fixed positions. MarkFromText reads the same
 * 1-based positions back through a FieldReader, starting from a caller-supplied default so that
 * any field it cannot read keeps the default's value. FieldReader puts only the first problem of a
 * decode into the caller's status. MarkFromDescriptor reads the older tab-separated form with
 * Trim, SplitTabs, ParseNumber, ParseRgb and SizeFromPoints; each returns nullopt on bad input, so
 * the default survives there too.
 */
#include "render/mark.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "render/rounding.h"

namespace vornet::render {
namespace {

// Fixed layout of the mark text, 1-based character positions.
constexpr std::size_t kMinDecodedLength = 14;  // 13 or fewer: the default
// The flag follows the 21 characters of the base fields: symbol 1, item type 2, fill colour 3..10,
// line colour 11..18, size 19..20, border 21.
constexpr std::size_t kOptionsFlagPos = 22;
// The options part fills 23..45 and ends with the two-digit count at 44..45, so circle entries
// start at 46, two digits each.
constexpr std::size_t kFirstCirclePos = 46;
// Entries are numbered 1..90, matching Mark::circle_set, whose slot 0 is never written or read.
constexpr int kCircleEntries = 90;

// Indexed by a nibble 0..15, so the lookup stays inside the array.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Writes the low `digits` hexadecimal digits of `value`, upper case, and
// returns the position after them. A value that does not fit keeps only
// its low-order digits, so the field widths (and every later field's
// position) never shift.
char* PutHex(char* out, std::uint32_t value, int digits) {
  // Most significant digit first: 0x1A with 2 digits writes "1A", 4 writes "04", and 0x123 writes
  // "23".
  for (int i = digits - 1; i >= 0; --i) {
    *out++ = kHexDigits[(value >> (4 * i)) & 0xFu];
  }
  return out;
}

// Value of each byte as a hexadecimal digit, kNotHex for the others.
constexpr std::uint8_t kNotHex = 0xFF;
// Built at compile time with an entry for all 256 byte values, so any char cast to unsigned char
// indexes it.
constexpr std::array<std::uint8_t, 256> kHexValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNotHex);
  for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<std::uint8_t>(d);
  for (int d = 0; d < 6; ++d) {
    values['A' + d] = static_cast<std::uint8_t>(10 + d);
    // Lower-case digits are accepted on reading, although PutHex only writes upper case.
    values['a' + d] = static_cast<std::uint8_t>(10 + d);
  }
  return values;
}();

// Reads the mark text field by field. A field that is cut short or holds a
// non-hexadecimal character yields nullopt and records the first problem.
class FieldReader {
 public:
  FieldReader(std::string_view text, core::Status* status)
      : text_(text), status_(status) {}

  // `pos` is 1-based; `digits` at most 8.
  std::optional<std::uint32_t> Hex(std::size_t pos, int digits) {
    // Example: for a 20-character text, Hex(19, 2) reads indices 18 and 19, while Hex(21, 1) has
    // start 20 and 20 + 1 > 20, so it fails as cut short.
    const std::size_t start = pos - 1;
    if (start + static_cast<std::size_t>(digits) > text_.size()) {
      Fail("Mark text is cut short.");
      return std::nullopt;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i) {
      const std::uint8_t d =
          kHexValues[static_cast<unsigned char>(text_[start + i])];
      if (d == kNotHex) {
        Fail("Mark text holds a character that is not a hexadecimal digit.");
        return std::nullopt;
      }
      // At most 8 digits make 32 bits, so no digit is shifted out.
      value = (value << 4) | d;
    }
    return value;
  }

  // A flag character, "0" or "1"; anything else is reported but still
  // returned, since the decoder only asks whether it is "1".
  std::optional<char> Flag(std::size_t pos) {
    // Positions are 1-based, so a position equal to the length is still the last character.
    if (pos > text_.size()) {
      Fail("Mark text is cut short.");
      return std::nullopt;
    }
    const char c = text_[pos - 1];
    if (c != '0' && c != '1')
      Fail("Mark text holds a flag that is not 0 or 1.");
    return c;
  }

 private:
  // Writes only while the status is still ok, so the first problem of a decode wins; MarkFromText
  // resets the status before reading.
  void Fail(const char* message) {
    if (status_ != nullptr && status_->ok()) {
      *status_ = core::Status(core::StatusCode::kFormatError, message);
    }
  }

  std::string_view text_;
  core::Status* status_;
};

// A nullopt leaves the field untouched, so a failed field keeps the value copied from the default
// mark.
template <typename T>
void Assign(T& field, std::optional<std::uint32_t> value) {
  if (value) field = static_cast<T>(*value);
}

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// n tabs give n + 1 fields, and consecutive tabs give empty ones, so field indices stay aligned
// with columns.
std::vector<std::string_view> SplitTabs(std::string_view s) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = s.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(s.substr(start));
      return fields;
    }
    fields.push_back(s.substr(start, tab - start));
    start = tab + 1;
  }
}

// A plain decimal number of the older mark form: optional sign, digits,
// at most one ".", nothing else but surrounding blanks.
std::optional<double> ParseNumber(std::string_view s) {
  // Example: "12.5" builds 12 from the whole digits, then adds 5 × 0.1. A second point, an
  // exponent, a lone sign or a lone "." yield nullopt; "5." is read as 5.
  s = Trim(s);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  double value = 0.0;
  double scale = 1.0;
  bool any_digit = false;
  bool seen_point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (seen_point) {
        scale /= 10.0;
        value += (c - '0') * scale;
      } else {
        value = value * 10.0 + (c - '0');
      }
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      return std::nullopt;
    }
  }
  // A digit string long enough to overflow to infinity is rejected here.
  if (!any_digit || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

// "RGB[r,g,b]" with each channel a whole number 0..255.
std::optional<Colour> ParseRgb(std::string_view s) {
  s = Trim(s);
  constexpr std::string_view kPrefix = "RGB[";
  // The size test rejects "RGB[" and anything shorter.
  if (s.size() <= kPrefix.size() || s.substr(0, kPrefix.size()) != kPrefix ||
      s.back() != ']') {
    return std::nullopt;
  }
  std::string_view inner = s.substr(kPrefix.size());
  inner.remove_suffix(1);
  int channels[3];
  for (int c = 0; c < 3; ++c) {
    const std::size_t comma = inner.find(',');
    // The first two channels need a comma after them; the third must have none. Example:
    // "RGB[10,20,30]" reads 10, then 20 from "20,30", then 30; "RGB[1,2,3,4]" fails because the
    // third part still holds a comma.
    if ((c < 2) == (comma == std::string_view::npos)) return std::nullopt;
    const std::string_view part = c < 2 ? inner.substr(0, comma) : inner;
    const std::optional<double> v = ParseNumber(part);
    // A fraction such as 12.5 or a value outside 0..255 rejects the whole colour.
    if (!v || *v < 0.0 || *v > 255.0 || *v != std::trunc(*v)) {
      return std::nullopt;
    }
    channels[c] = static_cast<int>(*v);
    if (c < 2) inner = inner.substr(comma + 1);
  }
  return RgbColour(channels[0], channels[1], channels[2]);
}

// The size index of a point size p of the older form. Results beyond the
// int32 range count as garbage.
std::optional<std::int32_t> SizeFromPoints(double p) {
  // Two linear pieces meeting at 12 points. Example: 12 gives 4 ("Std."), 68 gives 16, 7 gives 2
  // and 9.5 gives 3. fabs makes the negative result of a size below 2 positive, so -3 gives 2.
  const double size =
      p >= 12.0 ? std::fabs(RoundHalfEven(12.0 * (p - 12.0) / 56.0 + 4.0))
                : std::fabs(RoundHalfEven(4.0 * (p - 2.0) / 10.0));
  // The negated comparison also rejects a NaN.
  if (!(size <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(size);
}

}  // namespace

Mark DefaultMark() { return Mark{}; }

Mark SelectionHighlightMark() {
  Mark mark;
  mark.symbol = 4;
  mark.size = 1;
  mark.fill_colour = kGreen;
  mark.line_colour = kGreen;
  return mark;
}

// No terminating null is written, and the caller's buffer must hold kMaxMarkTextChars. Every field
// keeps its width, so positions always match those MarkFromText reads.
std::size_t WriteMarkText(const Mark& mark, char* out) {
  char* p = out;
  p = PutHex(p, mark.symbol, 1);
  p = PutHex(p, mark.item_type, 1);
  p = PutHex(p, mark.fill_colour, 8);
  p = PutHex(p, mark.line_colour, 8);
  // After the cast, a size outside 0..255 keeps only its low two hex digits.
  p = PutHex(p, static_cast<std::uint32_t>(mark.size), 2);
  p = PutHex(p, static_cast<std::uint32_t>(mark.border), 1);
  // Without options the text ends after this flag, at 22 characters.
  if (!mark.vector && !mark.circles) {
    *p++ = '0';
    return static_cast<std::size_t>(p - out);
  }
  *p++ = '1';
  *p++ = mark.vector ? '1' : '0';
  p = PutHex(p, static_cast<std::uint32_t>(mark.vector_kind), 1);
  p = PutHex(p, mark.vector_colour, 8);
  p = PutHex(p, static_cast<std::uint32_t>(mark.vector_size), 1);
  p = PutHex(p, mark.circle_colour, 8);
  p = PutHex(p, static_cast<std::uint32_t>(mark.circle_width), 1);
  p = PutHex(p, static_cast<std::uint32_t>(mark.circle_style), 1);
  // Options but no circles: the count "00" ends the text at 45 characters.
  if (!mark.circles) {
    *p++ = '0';
    *p++ = '0';
    return static_cast<std::size_t>(p - out);
  }
  // The count comes before the entries but is known only after the scan, so two characters are
  // reserved and filled in afterwards.
  char* count_at = p;
  p += 2;
  std::uint32_t count = 0;
  // Entries are written in ascending order. Example: circles 30 and 90 give count "02", then
  // "1E5A".
  for (int k = 1; k <= kCircleEntries; ++k) {
    if (mark.circle_set[k]) {
      p = PutHex(p, static_cast<std::uint32_t>(k), 2);
      ++count;
    }
  }
  // At most 90 entries, which fits two hex digits.
  PutHex(count_at, count, 2);
  return static_cast<std::size_t>(p - out);
}

std::string MarkToText(const Mark& mark) {
  char text[kMaxMarkTextChars];
  return std::string(text, WriteMarkText(mark, text));
}

Mark MarkFromText(std::string_view text, const Mark& default_mark,
                  core::Status* status) {
  if (status != nullptr) *status = core::Status::Ok();
  Mark mark = default_mark;
  // Short texts return the default with the status still Ok.
  if (text.size() < kMinDecodedLength) return mark;

  FieldReader read(text, status);
  Assign(mark.symbol, read.Hex(1, 1));
  Assign(mark.item_type, read.Hex(2, 1));
  Assign(mark.fill_colour, read.Hex(3, 8));
  Assign(mark.line_colour, read.Hex(11, 8));
  Assign(mark.size, read.Hex(19, 2));
  Assign(mark.border, read.Hex(21, 1));

  // A cut-short or unreadable flag yields nullopt, which compares unequal to '1', so decoding
  // stops after the base fields.
  const std::optional<char> options = read.Flag(kOptionsFlagPos);
  if (options != '1') return mark;

  // A flag other than '0' or '1' is reported and read as false.
  if (const std::optional<char> vector = read.Flag(23)) {
    mark.vector = *vector == '1';
  }
  Assign(mark.vector_kind, read.Hex(24, 1));
  Assign(mark.vector_colour, read.Hex(25, 8));
  Assign(mark.vector_size, read.Hex(33, 1));
  Assign(mark.circle_colour, read.Hex(34, 8));
  Assign(mark.circle_width, read.Hex(42, 1));
  Assign(mark.circle_style, read.Hex(43, 1));
  const std::optional<std::uint32_t> count = read.Hex(44, 2);
  // A missing or zero count leaves circles and circle_set as they are in the default.
  if (!count || *count == 0) return mark;

  // Set as soon as the count is positive, before any entry is checked.
  mark.circles = true;
  for (std::uint32_t i = 0; i < *count; ++i) {
    // An entry past the end of the text is reported once; the entries
    // that are present are kept.
    const std::optional<std::uint32_t> entry =
        read.Hex(kFirstCirclePos + 2 * i, 2);
    if (!entry) {
      // Stops only when an entry starts past the end; a bad character, or an entry cut to one
      // character, goes on to the next. Example: count 3 in a 47-character text reads entry 1 at
      // 46..47, then entry 2 starts at 48 > 47 and the loop ends.
      if (kFirstCirclePos + 2 * i > text.size()) break;
      continue;
    }
    // Entry 0 and values above 90, such as "FF", are skipped without a status error.
    if (*entry >= 1 && *entry <= static_cast<std::uint32_t>(kCircleEntries)) {
      mark.circle_set[*entry] = true;
    }
  }
  return mark;
}

Mark MarkFromDescriptor(std::string_view descriptor, core::ItemType type,
                        const Mark& default_mark) {
  Mark mark = default_mark;
  mark.item_type = static_cast<std::uint8_t>(type);
  const std::vector<std::string_view> fields = SplitTabs(descriptor);
  // Fields beyond the split yield nullopt, and present ones come back trimmed; columns 2 and 4 are
  // never read.
  auto field = [&fields](std::size_t i) -> std::optional<std::string_view> {
    if (i >= fields.size()) return std::nullopt;
    return Trim(fields[i]);
  };

  if (const auto name = field(0)) {
    static constexpr std::string_view kNames[] = {
        "Point", "Cross",    "DCross",    "Circle", "Rect",
        "Spade", "Triangle", "RTriangle", "Star"};
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      // The symbol is the name's index 0..8; an unknown name keeps the default symbol.
      if (*name == kNames[i]) mark.symbol = static_cast<std::uint8_t>(i);
    }
  }
  if (const auto text = field(1)) {
    if (const std::optional<double> p = ParseNumber(*text)) {
      // The size changes only when the number parses and the index fits an int32.
      if (const std::optional<std::int32_t> size = SizeFromPoints(*p)) {
        mark.size = *size;
      }
    }
  }
  if (const auto text = field(3)) {
    if (const std::optional<double> w = ParseNumber(*text)) {
      // Example: width 7 gives 0, 10 gives 1, 15 gives 2.
      mark.border = *w <= 7.0 ? 0 : (*w < 15.0 ? 1 : 2);
    }
  }
  // An empty option or "0" leaves options off. Any other text sets the great circle (entry 90) for
  // a Planar item, or the vector for any other type.
  if (const auto option = field(5);
      option && !option->empty() && *option != "0") {
    if (type == core::ItemType::kPlanar) {
      mark.circle_set[90] = true;
      mark.circles = true;
    } else {
      mark.vector = true;
    }
  }
  if (const auto text = field(6)) {
    // A colour that does not parse keeps the default.
    if (const std::optional<Colour> c = ParseRgb(*text)) mark.fill_colour = *c;
  }
  if (const auto text = field(7)) {
    if (const std::optional<Colour> c = ParseRgb(*text)) mark.line_colour = *c;
  }
  return mark;
}

}  // namespace vornet::render

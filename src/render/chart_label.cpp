/*
 * Converts chart labels to and from their hexadecimal text form, and draws, hit-tests and places
 * them on a chart. Encoding writes the fields in the order the decoder reads them at fixed offsets
 * 0 to 42, then the "#"-ended font name and text and two trailing digits. DrawChartLabels stores
 * each drawn box in its label and HitTestChartLabels reads those boxes back, so hits follow the
 * last draw. PlaceChartLabel and SetChartLabelRotates keep the stored angle consistent with
 * DrawChartLabel, which subtracts the angle offset for screen-fixed labels.
 */
#include "render/chart_label.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/spherical.h"
#include "render/rounding.h"
#include "render/utf8.h"

namespace vornet::render {
namespace {

// Upper case only, so encoded text is always upper case; the reader also accepts lower case.
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kNameEnd = '#';

// Scales of the place fields: radius in 1/10000, angle in 1/10 degree.
constexpr double kRadiusScale = 10000.0;
constexpr double kAngleScale = 10.0;
// trunc() of a value read back from its text form: v / 10000 * 10000 is
// not always v again in binary floating point (3 / 10000 * 10000 =
// 2.9999999999999996), and plain truncation would lose a unit at every
// save. A slack far below the last digit keeps every stored value.
constexpr double kTruncSlack = 1e-6;  // units of the last digit

// Largest values of four and of one hexadecimal digit; fields are capped at these so they never
// spill into the next field's place.
constexpr std::uint32_t kMax4Digits = 0xFFFF;
constexpr std::uint32_t kMax1Digit = 0xF;
// Codes above this have no two-digit form and are written as "?".
constexpr char32_t kMaxCharacterCode = 0xFF;  // two hexadecimal digits

// The base font size is multiplied by this before the chart's scale.
constexpr double kLabelFontFactor = 1.5;

// Writes the low digits*4 bits of value, most significant digit first: 0x1F with 2 digits gives
// "1F", with 1 digit only "F".
void AppendHex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    out.push_back(kHexDigits[(value >> shift) & 0xF]);
  }
}

// trunc(value * scale) clamped into [0, max]; NaN gives 0.
std::uint32_t ScaledField(double value, double scale, std::uint32_t max) {
  // Example: radius 0.5 scales to 5000.000001, truncated to 5000 and written "1388"; radius 7
  // scales past 65535 and is stored as 65535, read back as 6.5535.
  const double scaled = value * scale + kTruncSlack;
  // The negated comparison sends NaN, zero and negative values all to 0.
  if (!(scaled > 0.0)) return 0;
  if (scaled >= static_cast<double>(max)) return max;
  return static_cast<std::uint32_t>(std::trunc(scaled));
}

std::uint32_t ClampedField(int value, std::uint32_t max) {
  // Negative values are caught before the unsigned cast, which would otherwise wrap them to huge
  // numbers.
  if (value <= 0) return 0;
  return std::min(static_cast<std::uint32_t>(value), max);
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else {
    // Codes read from a label are at most 0xFF: two bytes.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    // Example: U+00E9 gives the bytes 0xC3 then 0xA9.
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Each character of `text` as two digits, then "#".
void AppendCharacterCodes(std::string& out, std::string_view text,
                          std::string* unstorable) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    // NextCodePoint moves i past the whole character, so text.substr(start, i - start) is its full
    // UTF-8 byte sequence.
    char32_t cp = NextCodePoint(text, i);
    if (cp > kMaxCharacterCode) {
      if (unstorable != nullptr) {
        const std::string_view character = text.substr(start, i - start);
        // Each unstorable character is recorded once, however often it appears.
        if (unstorable->find(character) == std::string::npos) {
          unstorable->append(character);
        }
      }
      cp = '?';
    }
    // Example: "é" is U+00E9 and is written "E9"; a CR line break is written "0D".
    AppendHex(out, static_cast<std::uint32_t>(cp), 2);
  }
  out.push_back(kNameEnd);
}

std::optional<std::uint32_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  return std::nullopt;
}

// position is 1-based: the first character of the text is reported as 1.
core::Status NotHex(std::size_t position) {
  return core::Status(core::StatusCode::kFormatError,
                      "Character " + std::to_string(position) +
                          " of the label is not a hexadecimal digit.");
}

// Reads `digits` hexadecimal digits at 0-based `start`.
core::Status ReadHex(std::string_view text, std::size_t start, int digits,
                     std::uint32_t& value) {
  // text[] is not range-checked here; callers ensure start + digits stays within the text, through
  // DecodeChartLabel's length check, the pos + 1 test in ReadCharacterCodes and the two-character
  // test for the trailing digits.
  value = 0;
  for (int k = 0; k < digits; ++k) {
    const std::optional<std::uint32_t> d = HexDigit(text[start + k]);
    if (!d) return NotHex(start + k + 1);
    value = (value << 4) | *d;
  }
  return core::Status::Ok();
}

// Reads two-digit character codes from `pos` up to "#" into UTF-8;
// `pos` ends after the "#".
core::Status ReadCharacterCodes(std::string_view text, std::size_t& pos,
                                const char* what, std::string& out) {
  out.clear();
  while (true) {
    if (pos >= text.size()) {
      return core::Status(
          core::StatusCode::kFormatError,
          std::string("The label's ") + what + " is not ended by \"#\".");
    }
    // The end mark is only looked for at the start of a code pair; a "#" in a pair's second place
    // fails as a non-hexadecimal digit.
    if (text[pos] == kNameEnd) {
      ++pos;
      return core::Status::Ok();
    }
    if (pos + 1 >= text.size()) {
      return core::Status(core::StatusCode::kFormatError,
                          std::string("The label's ") + what +
                              " ends inside a character code.");
    }
    std::uint32_t code = 0;
    core::Status status = ReadHex(text, pos, 2, code);
    if (!status.ok()) return status;
    // Two digits give at most 0xFF, inside AppendUtf8's two-byte range.
    AppendUtf8(out, code);
    pos += 2;
  }
}

// The lines of a label text: split at CR LF, LF or CR; a break at the end
// starts no further line, so "" has no line and "a\r\n" one.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    // CR followed by LF counts as one break; a lone CR or LF each end a line, so "a\n\nb" gives
    // "a", "" and "b".
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
        text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string EncodeChartLabel(const ChartLabel& label, std::string* unstorable) {
  std::string out;
  // Each code point takes at least one byte and becomes two digits, so twice the byte count bounds
  // each name; 4 covers the two "#" marks and the two trailing digits.
  out.reserve(kLabelFixedFieldsLength + 2 * label.font_name.size() +
              2 * label.text.size() + 4);
  // The order must match the offsets DecodeChartLabel reads: 0 radius, 4 angle, 8 font size, 12 to
  // 15 style flags, 16, 24 and 32 colours, 40 frame flag, 41 frame width, 42 view.
  AppendHex(out, ScaledField(label.radius, kRadiusScale, kMax4Digits), 4);
  // Example: angle 45.0 is stored as 450, "01C2", and reads back as 45.0.
  AppendHex(out, ScaledField(label.angle, kAngleScale, kMax4Digits), 4);
  AppendHex(out, ClampedField(label.font_size, kMax4Digits), 4);
  for (bool bit :
       {label.bold, label.italic, label.underline, label.strikeout}) {
    out.push_back(bit ? '1' : '0');
  }
  AppendHex(out, label.text_colour, 8);
  AppendHex(out, label.background_colour, 8);
  AppendHex(out, label.frame_colour, 8);
  out.push_back(label.no_frame ? '0' : '1');
  AppendHex(out, ClampedField(label.frame_width, kMax1Digit), 1);
  AppendHex(out, ClampedField(label.view, kMax1Digit), 1);
  AppendCharacterCodes(out, label.font_name, unstorable);
  AppendCharacterCodes(out, label.text, unstorable);
  // These two digits are optional to DecodeChartLabel, which reads their absence as a screen-fixed
  // label.
  AppendHex(out, ClampedField(label.rotates, kMax1Digit), 1);
  AppendHex(out, ClampedField(label.reserved, kMax1Digit), 1);
  return out;
}

core::Status DecodeChartLabel(std::string_view text, ChartLabel& label) {
  // This check keeps every fixed-offset read below inside the text.
  if (text.size() < kLabelFixedFieldsLength) {
    return core::Status(core::StatusCode::kFormatError,
                        "The label text is too short (" +
                            std::to_string(text.size()) + " characters, " +
                            std::to_string(kLabelFixedFieldsLength) +
                            " at least).");
  }
  // Fields go into a fresh label that is moved into `label` only at the end, so any error leaves
  // `label` as it was; a successful read also gives it the default box.
  ChartLabel read;
  std::uint32_t value = 0;
  core::Status status = ReadHex(text, 0, 4, value);
  if (!status.ok()) return status;
  read.radius = value / kRadiusScale;
  if (!(status = ReadHex(text, 4, 4, value)).ok()) return status;
  read.angle = value / kAngleScale;
  if (!(status = ReadHex(text, 8, 4, value)).ok()) return status;
  read.font_size = static_cast<int>(value);
  // Any character other than '1' reads as false; these places are not checked as digits.
  read.bold = text[12] == '1';
  read.italic = text[13] == '1';
  read.underline = text[14] == '1';
  read.strikeout = text[15] == '1';
  if (!(status = ReadHex(text, 16, 8, read.text_colour)).ok()) return status;
  if (!(status = ReadHex(text, 24, 8, read.background_colour)).ok()) {
    return status;
  }
  if (!(status = ReadHex(text, 32, 8, read.frame_colour)).ok()) return status;
  read.no_frame = text[40] == '0';
  if (!(status = ReadHex(text, 41, 1, value)).ok()) return status;
  read.frame_width = static_cast<int>(value);
  if (!(status = ReadHex(text, 42, 1, value)).ok()) return status;
  read.view = static_cast<int>(value);

  std::size_t pos = kLabelFixedFieldsLength;
  status = ReadCharacterCodes(text, pos, "font name", read.font_name);
  if (!status.ok()) return status;
  status = ReadCharacterCodes(text, pos, "text", read.text);
  if (!status.ok()) return status;
  // pos never passes text.size() after ReadCharacterCodes, so the subtraction cannot wrap; with
  // fewer than 2 characters left the older form is assumed.
  if (text.size() - pos >= 2) {
    if (!(status = ReadHex(text, pos, 1, value)).ok()) return status;
    read.rotates = static_cast<std::uint8_t>(value);
    if (!(status = ReadHex(text, pos + 1, 1, value)).ok()) return status;
    read.reserved = static_cast<std::uint8_t>(value);
  }
  label = std::move(read);
  return core::Status::Ok();
}

PixelBox DrawChartLabel(const ChartLabel& label, const Chart& chart,
                        Canvas& canvas) {
  // Screen-fixed labels store chart angle plus offset, so subtracting the current offset cancels
  // it and they keep their screen place as the view rotates.
  const double a = label.rotating() ? 0.0 : chart.angle_offset();
  const PixelPoint anchor = chart.ChartToPixel(label.angle - a, label.radius);
  const double x = RoundHalfEven(anchor.x);
  const double y = RoundHalfEven(anchor.y);

  Font font;
  font.family = label.font_name;
  // Example: drawing scale 1 and size 10 give 15 points; a product that rounds to 0 is raised to
  // 1.
  font.point_size = std::max(1, RoundToInt(chart.drawing_scale() *
                                           label.font_size * kLabelFontFactor));
  font.bold = label.bold;
  font.italic = label.italic;
  font.underline = label.underline;
  font.strikeout = label.strikeout;
  font.colour = label.text_colour;
  canvas.set_font(font);
  canvas.set_pen(Pen{label.frame_colour,
                     chart.ScaledLineWidth(label.frame_width),
                     PenStyle::kSolid});
  canvas.set_brush(Brush{label.background_colour, BrushStyle::kSolid});

  const std::vector<std::string_view> lines = SplitLines(label.text);
  int widest = 0;
  for (std::string_view line : lines) {
    widest = std::max(widest, canvas.MeasureText(line).width);
  }
  const double h = canvas.MeasureText("X").height;
  const double m = RoundHalfEven(h / 6.0) + 1.0;
  // An empty text has no line, so n = 0 and the box is the 2m square around the anchor.
  const double n = static_cast<double>(lines.size());
  const PixelBox box{x - m, y - m, x + widest + m, y + n * h + m};

  // The rectangle uses the pen and solid brush set above; the brush is cleared only afterwards so
  // the lines are drawn over the fill without a background of their own.
  if (!label.no_frame) canvas.DrawRectangle(box);
  canvas.set_brush_style(BrushStyle::kClear);
  canvas.set_text_background(std::nullopt);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    canvas.DrawText({x, y + static_cast<double>(j) * h}, lines[j]);
  }
  return box;
}

void DrawChartLabels(std::span<ChartLabel> labels, int current_view,
                     const Chart& chart, Canvas& canvas) {
  for (ChartLabel& label : labels) {
    if (!LabelShownInView(label, current_view)) continue;
    // Labels are drawn in list order, so later ones paint over earlier ones; labels skipped here
    // keep their old box, which HitTestChartLabels also skips on this view.
    label.box = DrawChartLabel(label, chart, canvas);
  }
}

int HitTestChartLabels(std::span<const ChartLabel> labels, int current_view,
                       double x, double y) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const ChartLabel& label = labels[i];
    if (!LabelShownInView(label, current_view)) continue;
    const PixelBox& b = label.box;
    // Strict comparisons: a pixel on the box edge misses, and a label not yet drawn, with its (0,
    // 0, 0, 0) box, cannot be hit.
    if (b.left < x && x < b.right && b.top < y && y < b.bottom) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void PlaceChartLabel(ChartLabel& label, const Chart& chart, PixelPoint p) {
  const ChartPoint point = chart.PixelToChart(p.x, p.y);
  label.radius = point.radius;
  // Inverse of DrawChartLabel's anchor: with offset 30 and a pixel at chart angle 100, a
  // screen-fixed label stores 130 and is drawn at 130 - 30 = 100.
  label.angle = label.rotating()
                    ? point.angle
                    : core::WrapAzimuth(point.angle + chart.angle_offset());
}

void SetChartLabelRotates(ChartLabel& label, bool rotates,
                          double angle_offset) {
  // The early return keeps the offset from being applied twice when the setting does not change.
  if (rotates == label.rotating()) return;
  // Example with offset 30: a screen-fixed label storing 130 is drawn at 100; switched on, it
  // stores 100 and, drawn with no offset, stays at 100.
  label.angle = core::WrapAzimuth(rotates ? label.angle - angle_offset
                                          : label.angle + angle_offset);
  label.rotates = rotates ? 1 : 0;
}

}  // namespace vornet::render

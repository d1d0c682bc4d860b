#include "io/usual_line_appender.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/notation.h"
#include "core/status.h"
#include "document/angle_text.h"
#include "document/table.h"
#include "io/data_line.h"
#include "render/mark.h"

namespace vornet::io {
namespace {

using document::Table;

// Comments from this length on are left to the general path: below it
// every cell length is one byte in the row block and no cut applies.
constexpr std::size_t kMaxFastComment = 128;

bool IsPlainCommentBytes(const char* p, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const char c = p[i];
    if (c == '\t' || c == '}') return false;
    if (i + 1 < size && (c == ' ' || c == '/') && p[i + 1] == c) return false;
  }
  return true;
}

// Whether a number token already has the form of the angle text of its
// value: one to three digits without a leading zero, "." and two digits
// ("5.00", "123.45"), as the files this program writes hold them. The
// value is then int * 100 + fraction hundredths exactly, which the angle
// text shows as it stands, blanks put before it.
bool IsAngleTextForm(std::string_view token) {
  const std::size_t n = token.size();
  if (n < 4 || n > 6 || token[n - 3] != '.') return false;
  const auto digit = [&token](std::size_t i) {
    return static_cast<unsigned char>(token[i] - '0') < 10;
  };
  const bool integer_digits =
      n == 4 || (token[0] != '0' && digit(0) && (n == 5 || digit(1)));
  return integer_digits && digit(n - 4) && digit(n - 2) && digit(n - 1);
}

// The angle text of `value`, read from `token` and kept unchanged by the
// notation.
std::size_t WriteUnchangedAngleText(std::string_view token, double value,
                                    char* out) {
  if (!IsAngleTextForm(token)) return WriteUsualAngleText(value, out);
  // Six characters: the token's last four ("5.00") copied in one go, its
  // first ones or blanks before them.
  const std::size_t n = token.size();
  out[0] = n == 6 ? token[0] : ' ';
  out[1] = n >= 5 ? token[n - 5] : ' ';
  std::memcpy(out + 2, token.data() + n - 4, 4);
  return 6;
}

}  // namespace

bool IsPlainComment(std::string_view comment, const char* text_end) {
  const char* const p = comment.data();
  const std::size_t size = comment.size();
#if defined(__SSE2__)
  // Sixteen bytes at a time, the windows overlapping by one byte so that
  // every pair of neighbours lies inside one window. In the last window
  // the bits of bytes past the comment are masked off.
  std::size_t at = 0;
  while (at < size && text_end - (p + at) >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    const auto bits = [&v](char c) {
      return static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
    };
    const unsigned spaces = bits(' ');
    const unsigned slashes = bits('/');
    unsigned singles = bits('\t') | bits('}');
    unsigned pairs = (spaces & (spaces >> 1)) | (slashes & (slashes >> 1));
    const std::size_t in_window = size - at;
    if (in_window < 16) {
      singles &= (1u << in_window) - 1;
      pairs &= (1u << (in_window - 1)) - 1;
    }
    if ((singles | pairs) != 0) return false;
    if (in_window <= 16) return true;
    at += 15;
  }
  if (at >= size) return true;
  return IsPlainCommentBytes(p + at, size - at);
#else
  (void)text_end;
  return IsPlainCommentBytes(p, size);
#endif
}

std::size_t WriteUsualAngleText(double value, char* out) {
  // The text shows value * 100 rounded, ties away from zero, computed on
  // the exact product. The product in doubles is off by half an ulp at
  // most (below 1e-11 here), so away from a tie it rounds the same way.
  if (!(value >= 0.0 && value < 1000.0)) {
    return document::WriteAngleText(value, out);
  }
  const double scaled = value * 100.0;
  const auto below = static_cast<std::uint32_t>(scaled);  // the floor
  const double fraction = scaled - static_cast<double>(below);
  if (fraction > 0.5 - 1e-6 && fraction < 0.5 + 1e-6) {
    return document::WriteAngleText(value, out);
  }
  const std::uint32_t hundredths = below + (fraction > 0.5 ? 1 : 0);
  const std::uint32_t whole = hundredths / 100;
  // From 999.995 on the text has seven characters: rare, left as it is.
  if (whole >= 1000) return document::WriteAngleText(value, out);
  // "123.45", "  5.00": six characters, blanks for leading zeros.
  const std::uint32_t cents = hundredths % 100;
  out[0] = whole >= 100 ? static_cast<char>('0' + whole / 100) : ' ';
  out[1] = whole >= 10 ? static_cast<char>('0' + whole / 10 % 10) : ' ';
  out[2] = static_cast<char>('0' + whole % 10);
  out[3] = '.';
  out[4] = static_cast<char>('0' + cents / 10);
  out[5] = static_cast<char>('0' + cents % 10);
  return 6;
}

UsualLineAppender::UsualLineAppender(bool pole_distance_default)
    : pole_distance_default_(pole_distance_default) {}

void UsualLineAppender::Compute(const render::Mark& mark,
                                MarkCells& cells) const {
  // As Add writes them: none of these entries needs quotes (the key is
  // one letter, the mark text hexadecimal).
  cells.record = "N=";
  cells.record +=
      core::NotationKey(pole_distance_default_ ? core::Notation::kPoleDistance
                                               : core::Notation::kClar);
  cells.record += ",M=";
  cells.record += render::MarkToText(mark);
  char number[8];
  const auto [end, ec] =
      std::to_chars(number, number + sizeof number - 1, mark.symbol);
  *end = ':';
  cells.mark_number.assign(number, end + 1);
  cells.valid = true;
}

int UsualLineAppender::TryAppend(std::string_view line, const char* text_end,
                                 ReaderPanel& panel,
                                 document::Project& project) {
  Table& table = project.table;
  if (table.column_count() != Table::kFixedColumnCount) return 0;
  const std::string_view trimmed = TrimText(line);
  DataLineView data;
  if (trimmed.empty() || !CutUsualDataLine(trimmed, &data) ||
      data.comment.size() >= kMaxFastComment ||
      !IsPlainComment(data.comment, text_end)) {
    return 0;
  }
  // The panel as LoadDataLine leaves it: a new type switches the mark's
  // vector and circles off, and Add gives the mark the entry's type.
  render::Mark& mark = panel.current_mark;
  const core::ItemType type = data.type_letter == 'L' ? core::ItemType::kLinear
                                                      : core::ItemType::kPlanar;
  // Circles put a prefix before the comment; switching a vector off
  // changes the mark text.
  if (mark.circles || (type != panel.type && mark.vector)) return 0;

  const core::Notation notation = pole_distance_default_
                                      ? core::Notation::kPoleDistance
                                      : core::Notation::kClar;
  // Unsigned Clar values within their ranges need no folding or reducing;
  // the rest go through the notation's rules.
  double first = data.first_value;
  double second = data.second_value;
  const bool unchanged =
      notation == core::Notation::kClar && first < 360.0 && second <= 90.0;
  if (!unchanged) {
    core::EntryInputView input;
    input.notation = notation;
    input.first = first;
    input.second = second;
    input.first_text = data.first;
    input.second_text = data.second;
    input.type = type;
    core::NormalizedEntry normalized;
    if (!core::NormalizeEntry(input, &normalized).ok()) return 0;
    first = normalized.first;
    second = normalized.second;
  }
  char first_angle[document::kMaxAngleTextChars];
  char second_angle[document::kMaxAngleTextChars];
  const std::size_t first_length =
      unchanged ? WriteUnchangedAngleText(data.first, first, first_angle)
                : WriteUsualAngleText(first, first_angle);
  const std::size_t second_length =
      unchanged ? WriteUnchangedAngleText(data.second, second, second_angle)
                : WriteUsualAngleText(second, second_angle);

  panel.type = type;
  mark.item_type = static_cast<std::uint8_t>(type);
  const MarkCells& mark_cells = CellsFor(mark);
  project.NotationExecute(notation);
  const std::string_view cells[] = {
      mark_cells.record,
      std::string_view(),
      std::string_view(first_angle, first_length),
      std::string_view(second_angle, second_length),
      type == core::ItemType::kPlanar ? "Planar" : "Linear",
      mark_cells.mark_number,
      data.comment};
  return table.AppendRowWithCells(cells);
}

}  // namespace vornet::io

#include "io/text_data_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "document/comment_cell.h"
#include "document/item_entry.h"
#include "document/item_record.h"
#include "document/table.h"
#include "io/codepage.h"
#include "io/data_line.h"
#include "io/file_bytes.h"
#include "io/label_lines.h"
#include "io/save_order.h"
#include "io/text_line_entry.h"
#include "io/usual_line_appender.h"

namespace vornet::io {
namespace {

using document::Table;

constexpr std::string_view kExtraTagStart = "//{P";
constexpr std::string_view kHeaderTag = "//{PH}";
constexpr std::string_view kValueListTag = "//{PF}";
constexpr std::string_view kWidthTag = "//{PW}";
constexpr std::string_view kEditableTag = "//{PE}";
constexpr std::string_view kRowTag = "//{PR}";
constexpr std::string_view kEmptyCellField = "{}";

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;

// Position of the first CR or LF at or after `from`, or text.size(). Eight
// bytes at a time: (word - b * kOnes) & ~word & kHighs flags the bytes
// below b, and the first flagged byte exactly (no borrow reaches it). With
// b = 0x0E one test covers both CR (0x0D) and LF (0x0A); another control
// byte it stops at (a TAB) is stepped over.
std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  std::size_t i = from;
#if defined(__SSE2__)
  // Sixteen bytes at a time: one compare each for CR and LF.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (i + 16 <= text.size()) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const int found = _mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
    if (found != 0)
      return i + static_cast<std::size_t>(
                     std::countr_zero(static_cast<unsigned>(found)));
    i += 16;
  }
#endif
  // The borrow argument needs the first byte in the low end of the word.
  while (std::endian::native == std::endian::little && i + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    const std::uint64_t low = (word - kOnes * 0x0E) & ~word & kHighs;
    if (low == 0) {
      i += 8;
      continue;
    }
    const std::size_t at =
        i + static_cast<std::size_t>(std::countr_zero(low)) / 8;
    if (text[at] == '\n' || text[at] == '\r') return at;
    i = at + 1;
  }
  while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
  return i;
}

// Number of LF bytes in `text`. Eight bytes at a time: 0x80 marks each
// byte equal to LF exactly (the sum of two 7-bit values carries into no
// other byte); the marks are summed per byte lane, and the lanes added up
// before any of them can pass 255. With `ascii_only`, gives up (nullopt)
// at the first byte above 0x7F instead.
template <bool ascii_only>
std::optional<std::size_t> CountLineFeedsIn(std::string_view text) {
  constexpr std::uint64_t kLanePairs = 0x00FF00FF00FF00FFu;
  const auto add_lanes = [](std::uint64_t lanes) {
    const std::uint64_t pairs =
        (lanes & kLanePairs) + ((lanes >> 8) & kLanePairs);
    return static_cast<std::size_t>((pairs * 0x0001000100010001u) >> 48);
  };
  std::size_t count = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: each LF adds one to its byte lane (the
  // compare gives -1), the lanes summed before any can pass 255.
  const __m128i line_feed = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  while (text.size() - i >= 16) {
    const std::size_t vectors =
        std::min<std::size_t>((text.size() - i) / 16, 255);
    __m128i counts = zero;
    __m128i high = zero;
    for (std::size_t k = 0; k < vectors; ++k, i += 16) {
      const __m128i v =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(v, line_feed));
      if (ascii_only) high = _mm_or_si128(high, v);
    }
    if (ascii_only && _mm_movemask_epi8(high) != 0) return std::nullopt;
    const __m128i sums = _mm_sad_epu8(counts, zero);
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  std::uint64_t lanes = 0;
  int words_in_lanes = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (ascii_only && (word & kHighs) != 0) return std::nullopt;
    const std::uint64_t x = word ^ (kOnes * '\n');
    lanes += (~(((x & kLow7) + kLow7) | x | kLow7)) >> 7;
    if (++words_in_lanes == 255) {
      count += add_lanes(lanes);
      lanes = 0;
      words_in_lanes = 0;
    }
  }
  count += add_lanes(lanes);
  for (; i < text.size(); ++i) {
    if (ascii_only && static_cast<unsigned char>(text[i]) >= 0x80) {
      return std::nullopt;
    }
    count += text[i] == '\n' ? 1 : 0;
  }
  return count;
}

// DecodedTextView, and the number of LF bytes of the text it gives. A
// file of ASCII bytes (the usual one) is well-formed UTF-8 and read as it
// is: one pass over it both finds that and counts.
std::string_view DecodeCountingLineFeeds(std::string_view bytes,
                                         std::string* storage,
                                         std::size_t* line_feeds) {
  std::string_view ascii = bytes;
  if (ascii.starts_with("\xEF\xBB\xBF")) ascii.remove_prefix(3);
  if (const std::optional<std::size_t> count = CountLineFeedsIn<true>(ascii)) {
    *line_feeds = *count;
    return ascii;
  }
  const std::string_view text = DecodedTextView(bytes, storage);
  *line_feeds = *CountLineFeedsIn<false>(text);
  return text;
}

// Calls `f(line, line_number)` for each line of `text`. A line ends at
// CR LF, LF or CR; the end of the text ends the last line, and a line
// break at the very end does not start another one.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = FindLineBreak(text, start);
    f(text.substr(start, end - start), ++number);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
        text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
}

// The label text of a label line: after "//{L", without the final "}".
std::string LabelText(std::string_view line) {
  std::string_view rest = line.substr(kLabelLineTag.size());
  while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= ' ') {
    rest.remove_suffix(1);
  }
  if (!rest.empty() && rest.back() == '}') rest.remove_suffix(1);
  return std::string(rest);
}

// A width field as an integer: leading spaces and a sign allowed,
// nothing after the digits.
std::optional<int> ParseWidthField(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (field.size() > 1 && field.front() == '+' && field[1] != '-') {
    field.remove_prefix(1);
  }
  int value = 0;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// An extra-column line ("//{P..."): quotes removed, split at TABs, empty
// fields dropped; the table is widened to hold the fields, then the tag
// decides what they set. `target_row` is the row the last data line
// added, 0 when there is none (no data line yet, or it was refused).
void ApplyExtraColumnLine(std::string_view line, int line_number,
                          int target_row, Table& table, ReadReport& report) {
  const std::string_view tag = line.substr(0, 6);
  const std::string_view content =
      line.size() > 6 ? line.substr(6) : std::string_view();
  std::string cleaned;
  cleaned.reserve(content.size());
  for (char c : content) {
    if (c != '"' && c != '\'') cleaned.push_back(c);
  }
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  const std::string_view text = cleaned;
  while (start <= text.size()) {
    std::size_t end = text.find('\t', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (fields.size() > static_cast<std::size_t>(kMaxTextFileExtraColumns)) {
    fields.resize(kMaxTextFileExtraColumns);
    report.refused_lines.push_back(
        {line_number, "Too many extra columns: only the first " +
                          std::to_string(kMaxTextFileExtraColumns) +
                          " fields are read."});
  }
  const int needed = static_cast<int>(fields.size()) + Table::kFixedColumnCount;
  if (table.column_count() < needed) table.SetColumnCount(needed);

  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int column = Table::kFirstExtraColumn + static_cast<int>(i);
    const std::string_view field = fields[i];
    if (tag == kHeaderTag) {
      document::ExtraColumn definition = table.extra_column(column);
      definition.header = std::string(field);
      definition.width = document::kDefaultExtraColumnWidth;
      table.SetExtraColumn(column, std::move(definition));
    } else if (tag == kValueListTag) {
      document::ExtraColumn definition = table.extra_column(column);
      definition.value_list = std::string(field);
      table.SetExtraColumn(column, std::move(definition));
    } else if (tag == kWidthTag) {
      const std::optional<int> width = ParseWidthField(field);
      if (width) {
        table.set_column_width(column, *width);
      } else {
        report.refused_lines.push_back(
            {line_number,
             "'" + std::string(field) + "' is not a valid integer value"});
      }
    } else if (tag == kEditableTag) {
      document::ExtraColumn definition = table.extra_column(column);
      definition.editable = field == "T";
      table.SetExtraColumn(column, std::move(definition));
    } else if (tag == kRowTag) {
      if (target_row > 0) {
        table.SetCell(target_row, column,
                      field == kEmptyCellField ? std::string_view() : field);
      }
    }
  }
}

// Builds the file text line by line in Windows-1252, collecting what
// cannot be stored.
class TextFileWriter {
 public:
  explicit TextFileWriter(std::vector<UnstorableText>* unstorable)
      : unstorable_(unstorable) {}

  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }

  // Writes `text` and CR LF. Line breaks inside would end the line early:
  // they become spaces. `lost` holds characters the caller already left
  // out of this line.
  void WriteLine(std::string_view text, const std::string& place,
                 std::string lost = {}) {
    ++line_number_;
    std::string safe;
    std::string_view to_encode = text;
    if (text.find_first_of("\r\n") != std::string_view::npos) {
      safe.assign(text);
      for (char& c : safe) {
        if (c == '\r' || c == '\n') {
          AddOnce(lost, c == '\r' ? "\r" : "\n");
          c = ' ';
        }
      }
      to_encode = safe;
    }
    bytes_ += Utf8ToWindows1252(to_encode, &lost);
    bytes_ += "\r\n";
    if (!lost.empty() && unstorable_ != nullptr) {
      unstorable_->push_back({line_number_, place, std::move(lost)});
    }
  }

  std::string TakeBytes() { return std::move(bytes_); }

  static void AddOnce(std::string& set, std::string_view character) {
    if (set.find(character) == std::string::npos) set.append(character);
  }

 private:
  std::vector<UnstorableText>* unstorable_;
  std::string bytes_;
  int line_number_ = 0;
};

// One field of an extra-column line. The reader removes quote characters
// and splits at TABs, and drops empty fields, which would shift every
// later column: quotes are left out, TABs become spaces, and an empty
// field is written as `empty_form`.
std::string ExtraField(std::string_view text, std::string_view empty_form,
                       std::string& lost) {
  std::string field;
  field.reserve(text.size());
  for (char c : text) {
    if (c == '"' || c == '\'') {
      TextFileWriter::AddOnce(lost, std::string_view(&c, 1));
    } else if (c == '\t') {
      TextFileWriter::AddOnce(lost, "\t");
      field.push_back(' ');
    } else {
      field.push_back(c);
    }
  }
  if (field.empty()) field.assign(empty_form);
  return field;
}

bool IsAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The characters above U+007F of a UTF-8 text, each once.
std::string NonAsciiCharacters(std::string_view text) {
  std::string found;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool malformed = false;
    NextUtf8Char(text, &i, &malformed);
    TextFileWriter::AddOnce(found, text.substr(start, i - start));
  }
  return found;
}

// The data line of a row: column 2, column 3, the quadrant of a strike/dip
// row, the type letter, the comment without its circle prefix, the record
// in braces.
std::string ComposeDataLine(const Table& table, int row) {
  const std::string_view record_text = table.Cell(row, Table::kRecordColumn);
  std::string line(table.Cell(row, Table::kFirstAngleColumn));
  line += ' ';
  line += table.Cell(row, Table::kSecondAngleColumn);
  if (!record_text.empty()) {
    const document::ItemRecord record =
        document::ItemRecord::FromText(record_text);
    if (record.Value("N") == "S") {
      const std::string dip_dir = record.Value("DipDir");
      if (!dip_dir.empty()) {
        line += ' ';
        line += dip_dir;
      }
    }
  }
  line += ' ';
  line += table.Cell(row, Table::kTypeColumn).substr(0, 1);
  const std::string comment =
      document::StripCirclePrefix(table.Cell(row, Table::kCommentColumn));
  if (!comment.empty()) {
    line += ' ';
    line += comment;
  }
  if (!record_text.empty()) {
    line += " {";
    line += record_text;
    line += '}';
  }
  return line;
}

}  // namespace

ReadReport ReadTextDataBytes(document::Project& project, std::string_view bytes,
                             const document::Preferences& preferences,
                             const render::Mark& default_mark) {
  return ReadTextDataBytesWith(project, bytes, preferences, default_mark,
                               /*usual_line_path=*/true);
}

ReadReport ReadTextDataBytesWith(document::Project& project,
                                 std::string_view bytes,
                                 const document::Preferences& preferences,
                                 const render::Mark& default_mark,
                                 bool usual_line_path) {
  ReadReport report;
  project.undo_suspended = true;
  project.global_comment.clear();

  std::string converted;
  std::size_t line_breaks = 0;
  const std::string_view text =
      DecodeCountingLineFeeds(bytes, &converted, &line_breaks);
  const bool pole_distance_default = preferences.pole_distance_default();
  ReaderPanel panel{project.current_mark, project.panel.type};
  int last_added_row = 0;  // target of a "//{PR}" line
  bool table_changed = false;
  // At most one row a line: the rows are then appended without moving.
  if (line_breaks < static_cast<std::size_t>(std::numeric_limits<int>::max() -
                                             project.table.row_count())) {
    project.table.ReserveRows(project.table.row_count() +
                              static_cast<int>(line_breaks) + 1);
  }
  // Kept from line to line, so that its strings keep their memory.
  LoadedDataLine loaded;
  UsualLineAppender usual(pole_distance_default);
  const char* const text_end = text.data() + text.size();

  ForEachLine(text, [&](std::string_view line, int line_number) {
    if (const int row = usual_line_path
                            ? usual.TryAppend(line, text_end, panel, project)
                            : 0) {
      last_added_row = row;
      table_changed = true;
      return;
    }
    usual.Forget();
    if (const std::optional<DataLineView> data = ParseDataLineView(line)) {
      last_added_row = 0;
      LoadDataLine(*data, pole_distance_default, default_mark, panel, loaded);
      if (!loaded.status.ok()) {
        // Not taken as data: kept, like every other non-data line.
        report.refused_lines.push_back({line_number, loaded.status.message()});
        project.global_comment.emplace_back(line);
        return;
      }
      project.NotationExecute(loaded.entry.notation);
      if (loaded.entry.notation == core::Notation::kStrikeDip) {
        project.panel.quadrant = loaded.entry.quadrant;
      }
      const document::AppendedItemRow added =
          document::AppendItemRow(project.table, loaded.entry);
      if (!added.status.ok()) {
        report.refused_lines.push_back({line_number, added.status.message()});
        return;
      }
      panel.current_mark = added.mark;
      last_added_row = added.row;
      table_changed = true;
      return;
    }
    if (line.starts_with(kLabelLineTag)) {
      ReadLabel(project, LabelText(line), line, line_number, 0, report);
    } else if (line.starts_with(kExtraTagStart)) {
      ApplyExtraColumnLine(line, line_number, last_added_row, project.table,
                           report);
      table_changed = true;
    } else {
      project.global_comment.emplace_back(line);
    }
  });

  project.panel.first_text = "0";
  project.panel.second_text = "0";
  project.panel.type = core::ItemType::kLinear;
  project.panel.comment.clear();
  project.panel.modify_enabled = false;
  project.current_mark = default_mark;
  if (table_changed) project.density_stale = true;
  project.modified = false;
  project.undo_suspended = false;
  return report;
}

ReadReport ReadTextDataFile(document::Project& project,
                            const std::filesystem::path& path,
                            const document::Preferences& preferences,
                            const render::Mark& default_mark) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    ReadReport report;
    report.status = core::Status(core::StatusCode::kIoError, kReadAccessError);
    return report;
  }
  ReadReport report =
      ReadTextDataBytes(project, *bytes, preferences, default_mark);
  project.file_name = path.string();
  project.file_writable = FileIsWritable(path);
  return report;
}

std::string ComposeTextDataFile(document::Project& project,
                                const document::Preferences& preferences,
                                const AskUnsortQuestion& ask_unsort,
                                std::vector<UnstorableText>* unstorable) {
  Table& table = project.table;
  TextFileWriter writer(unstorable);
  // Rows dominate: about 64 bytes per data line plus the record.
  writer.Reserve(static_cast<std::size_t>(table.row_count()) * 96 + 1024);

  for (std::size_t i = 0; i < project.global_comment.size(); ++i) {
    writer.WriteLine(project.global_comment[i],
                     "global comment line " + std::to_string(i + 1));
  }

  const int extra_count = table.extra_column_count();
  if (extra_count > 0) {
    std::string lost;
    std::string line(kHeaderTag);
    for (int c = Table::kFirstExtraColumn; c <= table.column_count(); ++c) {
      line += '\t';
      line += ExtraField(table.extra_column(c).header, " ", lost);
    }
    writer.WriteLine(line, "column headers", std::move(lost));

    lost.clear();
    line.assign(kValueListTag);
    for (int c = Table::kFirstExtraColumn; c <= table.column_count(); ++c) {
      line += '\t';
      line += ExtraField(table.extra_column(c).value_list, " ", lost);
    }
    writer.WriteLine(line, "column value lists", std::move(lost));

    line.assign(kWidthTag);
    for (int c = Table::kFirstExtraColumn; c <= table.column_count(); ++c) {
      line += '\t';
      line += std::to_string(table.column_width(c));
    }
    writer.WriteLine(line, "column widths");

    line.assign(kEditableTag);
    for (int c = Table::kFirstExtraColumn; c <= table.column_count(); ++c) {
      line += '\t';
      line += table.extra_column(c).editable ? 'T' : 'F';
    }
    writer.WriteLine(line, "column flags");
  }

  {
    SaveOrder order(project, preferences, ask_unsort);
    for (int row = 1; row <= table.row_count(); ++row) {
      const std::string place = "row " + std::to_string(row);
      writer.WriteLine(ComposeDataLine(table, row), place);
      if (extra_count > 0) {
        std::string lost;
        std::string line(kRowTag);
        for (int c = Table::kFirstExtraColumn; c <= table.column_count(); ++c) {
          line += '\t';
          line += ExtraField(table.Cell(row, c), kEmptyCellField, lost);
        }
        writer.WriteLine(line, place + ", extra cells", std::move(lost));
      }
    }
  }

  for (std::size_t i = 0; i < project.labels.size(); ++i) {
    std::string lost;
    const std::string text = render::EncodeChartLabel(project.labels[i], &lost);
    writer.WriteLine(LabelLine(text), "label " + std::to_string(i + 1),
                     std::move(lost));
  }
  std::string bytes = writer.TakeBytes();
  // Readers take a file that is well-formed UTF-8 as UTF-8. Windows-1252
  // text rarely is (it needs a letter such as "Ã" right before a symbol
  // such as "©"), but when it is, its accented characters would read back
  // as other characters: say so.
  if (unstorable != nullptr && !IsAscii(bytes) && IsValidUtf8(bytes)) {
    unstorable->push_back({0, "whole file (reads back as UTF-8)",
                           NonAsciiCharacters(Windows1252ToUtf8(bytes))});
  }
  // Likewise a file beginning with the bytes of a UTF-8 byte order mark
  // loses them on reading.
  if (unstorable != nullptr && bytes.starts_with("\xEF\xBB\xBF")) {
    unstorable->push_back({1, "start of file (reads back as a byte order mark)",
                           Windows1252ToUtf8("\xEF\xBB\xBF")});
  }
  return bytes;
}

WriteReport WriteTextDataFile(document::Project& project,
                              const std::filesystem::path& path,
                              const document::Preferences& preferences,
                              const AskUnsortQuestion& ask_unsort) {
  return WriteComposedFile(project, path,
                           [&](std::vector<UnstorableText>* unstorable) {
                             return ComposeTextDataFile(project, preferences,
                                                        ask_unsort, unstorable);
                           });
}

}  // namespace vornet::io

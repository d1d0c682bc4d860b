#include "document/item_entry.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "document/angle_text.h"
#include "document/comment_cell.h"
#include "document/comment_field.h"
#include "document/item_record.h"

namespace vornet::document {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The lines of a multi-line comment joined by single spaces. A line break
// is CR LF, LF or CR; a break at the very end does not start a new line,
// as in the comment field's line list.
std::string JoinCommentLines(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      joined.push_back(c);
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (i + 1 < text.size()) joined.push_back(' ');
  }
  return joined;
}

core::Status NotANumber(std::string_view text) {
  std::string message = "\"";
  message += text;
  message += "\" is not a number.";
  return core::Status(core::StatusCode::kRefused, std::move(message));
}

// The first entry of an extra column's value list, trimmed.
std::string_view DefaultValue(std::string_view value_list) {
  return Trim(value_list.substr(0, value_list.find(';')));
}

// The comment cell when no rule changes the comment: no line break to
// join, no TAB or "//" for the comment field to remove, no circle prefix.
bool CommentIsItsOwnCell(std::string_view comment, const render::Mark& mark) {
  return !mark.circles && !ContainsByte(comment, '\r') &&
         !ContainsByte(comment, '\n') && !ContainsByte(comment, '\t') &&
         !ContainsDoubleSlash(comment);
}

// The last mark written as text, per thread and item type: a reader adds
// row after row with the same mark, Linears and Planars mixed.
struct MarkTextCache {
  bool valid = false;
  render::Mark mark;
  std::size_t length = 0;
  char text[render::kMaxMarkTextChars];
};

std::string_view CachedMarkText(const render::Mark& mark) {
  thread_local MarkTextCache caches[2];
  MarkTextCache& cache = caches[mark.item_type & 1];
  if (!cache.valid || !(cache.mark == mark)) {
    cache.mark = mark;
    cache.length = render::WriteMarkText(mark, cache.text);
    cache.valid = true;
  }
  return {cache.text, cache.length};
}

// The whole record "N=<key>,M=<mark text>" of the notations without a
// quadrant, kept as the mark text is: rows read one after another share
// it. The view is valid until the next call on the same thread.
struct RecordTextCache {
  bool valid = false;
  core::Notation notation = core::Notation::kClar;
  render::Mark mark;
  std::size_t length = 0;
  char text[8 + render::kMaxMarkTextChars];
};

std::string_view CachedRecordText(core::Notation notation,
                                  const render::Mark& mark) {
  thread_local RecordTextCache caches[2];
  RecordTextCache& cache = caches[mark.item_type & 1];
  if (!cache.valid || cache.notation != notation || !(cache.mark == mark)) {
    std::string record = "N=";
    record += core::NotationKey(notation);
    record += ",M=";
    record += CachedMarkText(mark);
    record.copy(cache.text, record.size());
    cache.length = record.size();
    cache.notation = notation;
    cache.mark = mark;
    cache.valid = true;
  }
  return {cache.text, cache.length};
}

// The cells of one composed row as views: into the entry, into static
// text, or into the buffers of this object. Composing writes no heap
// memory for a usual entry (short texts, a mark without circles, a
// comment of one line), which keeps Add cheap when a reader adds a
// million of them.
class RowComposer {
 public:
  // Fills the views, or returns the refusal. `mark` becomes the entry's
  // mark with the entry's item type.
  core::Status Compose(const ItemEntryView& entry, render::Mark& mark);

  std::string_view record() const { return record_view_; }
  std::string_view first_angle() const {
    return {first_angle_, first_angle_length_};
  }
  std::string_view second_angle() const {
    return {second_angle_, second_angle_length_};
  }
  std::string_view type_word() const { return type_word_; }
  std::string_view mark_number() const {
    return {mark_number_, mark_number_length_};
  }
  std::string_view comment() const { return comment_; }

 private:
  // "N=S,DipDir=NE,M=" and the longest mark text.
  static constexpr std::size_t kMaxRecordChars = 16 + render::kMaxMarkTextChars;

  char record_[kMaxRecordChars];
  std::string_view record_view_;  // into record_ or the record cache
  char first_angle_[kMaxAngleTextChars];
  std::size_t first_angle_length_ = 0;
  char second_angle_[kMaxAngleTextChars];
  std::size_t second_angle_length_ = 0;
  std::string_view type_word_;
  char mark_number_[8];
  std::size_t mark_number_length_ = 0;
  std::string_view comment_;
  std::string composed_comment_;  // when the comment rules change it
};

core::Status RowComposer::Compose(const ItemEntryView& entry,
                                  render::Mark& mark) {
  mark = *entry.mark;
  mark.item_type = static_cast<std::uint8_t>(entry.type);

  std::optional<double> first = entry.first_value;
  std::optional<double> second = entry.second_value;
  if (!entry.has_values) {
    first = core::ParseDecimal(entry.first_text);
    if (!first) return NotANumber(entry.first_text);
    second = core::ParseDecimal(entry.second_text);
    if (!second) return NotANumber(entry.second_text);
  }

  core::EntryInputView input;
  input.notation = entry.notation;
  input.first = *first;
  input.second = *second;
  input.first_text = entry.first_text;
  input.second_text = entry.second_text;
  input.type = entry.type;
  input.quadrant = entry.quadrant;
  core::NormalizedEntry normalized;
  core::Status status = core::NormalizeEntry(input, &normalized);
  if (!status.ok()) return status;

  // The record "N=<key>[,DipDir=<q>],M=<mark text>", as ItemRecord::Set
  // and ToText write it: none of these entries needs quotes (the key is
  // one letter, the quadrant a canonical word, the mark text hexadecimal).
  if (entry.notation != core::Notation::kStrikeDip) {
    record_view_ = CachedRecordText(entry.notation, mark);
  } else {
    std::size_t n = 0;
    const auto append = [this, &n](std::string_view text) {
      text.copy(record_ + n, text.size());
      n += text.size();
    };
    append("N=");
    append(core::NotationKey(entry.notation));
    append(",DipDir=");
    append(std::string_view(normalized.dip_dir).substr(0, 2));
    append(",M=");
    append(CachedMarkText(mark));
    record_view_ = std::string_view(record_, n);
  }

  first_angle_length_ = WriteAngleText(normalized.first, first_angle_);
  second_angle_length_ = WriteAngleText(normalized.second, second_angle_);
  type_word_ = entry.type == core::ItemType::kPlanar ? "Planar" : "Linear";
  const auto [end, ec] = std::to_chars(
      mark_number_, mark_number_ + sizeof mark_number_ - 1, mark.symbol);
  *end = ':';
  mark_number_length_ = static_cast<std::size_t>(end - mark_number_) + 1;
  if (!mark.circles &&
      (entry.comment_clean || CommentIsItsOwnCell(entry.comment, mark))) {
    comment_ = entry.comment;
  } else {
    composed_comment_ = ComposeCommentCell(
        SanitizeCommentField(JoinCommentLines(entry.comment)), mark);
    comment_ = composed_comment_;
  }
  return status;
}

}  // namespace

ItemEntryView ViewOf(const ItemEntry& entry) {
  ItemEntryView view;
  view.notation = entry.notation;
  view.first_text = entry.first_text;
  view.second_text = entry.second_text;
  view.type = entry.type;
  view.quadrant = entry.quadrant;
  view.comment = entry.comment;
  view.mark = &entry.mark;
  return view;
}

ComposedItemRow ComposeItemRow(const ItemEntry& entry) {
  ComposedItemRow result;
  RowComposer composer;
  result.status = composer.Compose(ViewOf(entry), result.mark);
  if (!result.status.ok()) return result;
  ItemRowCells& cells = result.cells;
  cells.record = composer.record();
  cells.first_angle = composer.first_angle();
  cells.second_angle = composer.second_angle();
  cells.type_word = composer.type_word();
  cells.mark_number = composer.mark_number();
  cells.comment = composer.comment();
  return result;
}

void WriteItemRow(Table& table, int row, const ItemRowCells& cells) {
  const std::string_view texts[] = {cells.record,      std::string_view(),
                                    cells.first_angle, cells.second_angle,
                                    cells.type_word,   cells.mark_number,
                                    cells.comment};
  table.SetCells(row, Table::kRecordColumn, texts);
}

AppendedItemRow AppendItemRow(Table& table, const ItemEntry& entry) {
  return AppendItemRow(table, ViewOf(entry));
}

AppendedItemRow AppendItemRow(Table& table, const ItemEntryView& entry) {
  AppendedItemRow result;
  RowComposer composer;
  result.status = composer.Compose(entry, result.mark);
  if (!result.status.ok()) return result;

  constexpr std::size_t kItemCells = Table::kCommentColumn + 1;
  const std::size_t count = static_cast<std::size_t>(table.column_count()) + 1;
  // Extra columns start with the first entry of their value lists.
  std::array<std::string_view, kItemCells> item_cells;
  std::vector<std::string_view> all_cells;
  std::string_view* cells = item_cells.data();
  if (count > kItemCells) {
    all_cells.resize(count);
    cells = all_cells.data();
  }
  cells[Table::kRecordColumn] = composer.record();
  cells[Table::kNumberColumn] = std::string_view();
  cells[Table::kFirstAngleColumn] = composer.first_angle();
  cells[Table::kSecondAngleColumn] = composer.second_angle();
  cells[Table::kTypeColumn] = composer.type_word();
  cells[Table::kMarkColumn] = composer.mark_number();
  cells[Table::kCommentColumn] = composer.comment();
  for (std::size_t column = kItemCells; column < count; ++column) {
    cells[column] =
        DefaultValue(table.extra_value_list(static_cast<int>(column)));
  }
  result.row =
      table.AppendRowWithCells(std::span<const std::string_view>(cells, count));
  return result;
}

}  // namespace vornet::document

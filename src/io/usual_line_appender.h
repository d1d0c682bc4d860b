#ifndef VORNET_IO_USUAL_LINE_APPENDER_H_
#define VORNET_IO_USUAL_LINE_APPENDER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "document/project.h"
#include "io/text_line_entry.h"

namespace vornet::io {

// The text reader's fused path for the line nearly every file consists of:
// "<number> <number> <L|P> [<comment>]" with plain numbers, no record and
// a comment that none of the comment clean-ups changes. Such a line is
// cut, checked, composed and appended in one step, with the very cells,
// panel changes and notation that the general path (ParseDataLineView,
// LoadDataLine, Add) gives. Everything else is left to the general path:
// records, strike/dip lines, comments with two spaces in a row, a TAB,
// "//" or "}", comments of 128 bytes or more, a mark with circles, a
// change of type while the mark draws a vector, tables with extra
// columns, numbers the notation refuses.
class UsualLineAppender {
 public:
  explicit UsualLineAppender(bool pole_distance_default);

  // Appends `line` (one line of the file, without its line break) as a
  // row of project.table and returns the row's number; 0 when the line
  // needs the general path, in which case nothing has changed. `text_end`
  // is the end of the buffer `line` lies in: reads run ahead of the line
  // within it.
  int TryAppend(std::string_view line, const char* text_end, ReaderPanel& panel,
                document::Project& project);

  // To be called whenever the general path has read a line: the panel's
  // mark may have changed, so the record texts kept here are stale.
  void Forget() {
    cached_[0].valid = false;
    cached_[1].valid = false;
  }

 private:
  // The record "N=<key>,M=<mark text>" and the mark column "<symbol>:" of
  // the panel's mark with one item type, kept from row to row.
  struct MarkCells {
    bool valid = false;
    std::string record;
    std::string mark_number;
  };

  const MarkCells& CellsFor(const render::Mark& mark) {
    MarkCells& cells = cached_[mark.item_type & 1];
    if (!cells.valid) Compute(mark, cells);
    return cells;
  }
  void Compute(const render::Mark& mark, MarkCells& cells) const;

  bool pole_distance_default_;
  MarkCells cached_[2];  // by item type
};

// The angle text of `value` (document::WriteAngleText) written to `out`,
// which has room for document::kMaxAngleTextChars; returns the length.
// Values 0 <= value < 1000 away from a rounding tie are written here
// directly; the rest by WriteAngleText.
std::size_t WriteUsualAngleText(double value, char* out);

// Whether the comment of a usual line is stored as it stands: no two
// spaces in a row, no TAB, no "//" and no "}". `text_end` as for
// TryAppend.
bool IsPlainComment(std::string_view comment, const char* text_end);

}  // namespace vornet::io

#endif  // VORNET_IO_USUAL_LINE_APPENDER_H_

#ifndef VORNET_IO_TEXT_LINE_ENTRY_H_
#define VORNET_IO_TEXT_LINE_ENTRY_H_

#include "core/direction.h"
#include "core/status.h"
#include "document/item_entry.h"
#include "io/data_line.h"
#include "render/mark.h"

namespace vornet::io {

// The input panel as the text reader drives it line by line: the mark for
// new items and the type selector. Both carry over from line to line, as
// they do when a user types one item after another; a new window starts
// with the default mark and the type Linear.
struct ReaderPanel {
  render::Mark current_mark;
  core::ItemType type = core::ItemType::kLinear;
};

// Message of a strike/dip line without item record read while the "Data
// type" preference is azimuth/pole distance; the line becomes a global
// comment line.
inline constexpr char kUnformattedStrikeDipMessage[] =
    "Unformatted strike/dip data!\rDefault data type is azimut/pole distance.";

struct TextLineEntry {
  // kRefused with kUnformattedStrikeDipMessage, or Ok.
  core::Status status;
  document::ItemEntry entry;
};

// Loads one data line into the panel and returns the entry that Add then
// runs on:
//   - the two value texts as written; strike/dip lines take the quadrant,
//     other lines Clar's notation, or azimuth/pole distance when
//     `pole_distance_default` (the "Data type" preference) is set;
//   - changing the type switches the panel mark's vector and circles off;
//   - the comment loses every pair of consecutive spaces, then "//" and
//     TABs as the comment field does;
//   - a record holding "RGB[" is the older mark form, whose comment
//     keywords (//NORMAL, //REVERSE, //SMALL CIRCLE n) set the vector kind
//     and circles and are taken out of the comment; any other record's `N`
//     overrides the notation (with `DipDir` for strike/dip) and its `M`
//     becomes the panel mark.
// The caller keeps `panel` for the next line and, after a successful Add,
// stores the added row's mark as panel.current_mark.
TextLineEntry EntryFromDataLine(const DataLine& line,
                                bool pole_distance_default,
                                const render::Mark& default_mark,
                                ReaderPanel& panel);
// A data line loaded into the panel, as views: into the line, into
// static text, into `panel` (the mark) and into the storage here (a
// comment the clean-up changed, a quadrant taken from the record).
struct LoadedDataLine {
  // kRefused with kUnformattedStrikeDipMessage, or Ok.
  core::Status status;
  document::ItemEntryView entry;
  std::string comment_storage;
  std::string quadrant_storage;
};

// EntryFromDataLine on the views of a data line, into `out`, whose
// strings keep their memory from line to line (the reader reuses one).
// out.entry.mark points to panel.current_mark.
void LoadDataLine(const DataLineView& line, bool pole_distance_default,
                  const render::Mark& default_mark, ReaderPanel& panel,
                  LoadedDataLine& out);

}  // namespace vornet::io

#endif  // VORNET_IO_TEXT_LINE_ENTRY_H_

#ifndef VORNET_DOCUMENT_ITEM_ENTRY_H_
#define VORNET_DOCUMENT_ITEM_ENTRY_H_

#include <string>
#include <string_view>

#include "core/direction.h"
#include "core/notation.h"
#include "core/status.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::document {

// One item as the input panel holds it before Add or Modify writes it:
// the GUI panel builds one, and so do the text reader, the analyses and
// the imports (values they compute are handed over as texts rounded to
// 9 decimal places).
struct ItemEntry {
  core::Notation notation = core::Notation::kClar;
  std::string first_text;   // azimuth, strike or phi, as typed
  std::string second_text;  // dip, plunge or rho, as typed
  core::ItemType type = core::ItemType::kLinear;
  std::string quadrant;  // strike/dip: the quadrant word, "" when none
  std::string comment;   // may hold line breaks (CR LF, LF or CR)
  render::Mark mark;     // the window's CurrentMark
};

// An ItemEntry whose texts and mark are held elsewhere: the text reader
// hands its file lines over this way, without copying them.
struct ItemEntryView {
  core::Notation notation = core::Notation::kClar;
  std::string_view first_text;
  std::string_view second_text;
  core::ItemType type = core::ItemType::kLinear;
  std::string_view quadrant;
  std::string_view comment;
  // Set by a caller that vouches that `comment` holds no line break, TAB
  // or "//" (the text reader, after its clean-up), so that Add need not
  // look again.
  bool comment_clean = false;
  // Set by a caller that has read the two texts already: the values
  // ParseDecimal gives for them, so that Add need not read them again.
  bool has_values = false;
  double first_value = 0.0;
  double second_value = 0.0;
  const render::Mark* mark = nullptr;  // never null when used
};

// The view of an entry; valid while the entry is.
ItemEntryView ViewOf(const ItemEntry& entry);

// The cells Add and Modify write into a row.
struct ItemRowCells {
  std::string record;        // column 0
  std::string first_angle;   // column 2
  std::string second_angle;  // column 3
  std::string type_word;     // column 4: "Linear" or "Planar"
  std::string mark_number;   // column 5: symbol number and ":"
  std::string comment;       // column 6

  friend bool operator==(const ItemRowCells&, const ItemRowCells&) = default;
};

struct ComposedItemRow {
  // kRefused with the message to show when the entry is refused; the
  // table must then stay unchanged.
  core::Status status;
  ItemRowCells cells;
  // The entry's mark with its item type set to the entry's type: the
  // caller's CurrentMark afterwards.
  render::Mark mark;
};

// The pure part of Add and Modify:
//   1. both texts are read with ParseDecimal ("." or ","); a text that is
//      no number refuses the entry with "\"<text>\" is not a number.";
//   2. NormalizeEntry for the entry's notation (its refusal messages);
//   3. the record "N=C", "N=S,DipDir=<q>" or "N=P", then "M=" and the
//      mark text of the mark whose item type is the entry's type;
//   4. columns 2 and 3 the angle texts of the normalised values, column 4
//      the type word, column 5 the symbol number and ":", column 6
//      ComposeCommentCell of the comment, whose lines are joined by single
//      spaces after the comment field's clean-up (no "//", no TAB).
ComposedItemRow ComposeItemRow(const ItemEntry& entry);

// Writes columns 0 and 2 to 6 of an existing row (Modify, and Add after
// appending); the extra columns are left alone.
void WriteItemRow(Table& table, int row, const ItemRowCells& cells);

struct AppendedItemRow {
  core::Status status;
  int row = 0;        // number of the new row; 0 when refused
  render::Mark mark;  // as ComposedItemRow::mark
};

// Add: composes the row and appends it at the end of the table; each
// extra column gets the first entry of its value list (the list split at
// ";"), trimmed, or stays empty. A refused entry adds nothing.
AppendedItemRow AppendItemRow(Table& table, const ItemEntry& entry);
AppendedItemRow AppendItemRow(Table& table, const ItemEntryView& entry);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ITEM_ENTRY_H_

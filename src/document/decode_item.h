#ifndef VORNET_DOCUMENT_DECODE_ITEM_H_
#define VORNET_DOCUMENT_DECODE_ITEM_H_

#include <optional>

#include "core/direction.h"
#include "core/notation.h"
#include "core/projection.h"
#include "core/status.h"
#include "document/item_record.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::document {

// Message of a row that fails DecodeItem; the caller shows it as a warning
// (one OK button), clears the data drawn on the chart and does not use
// the item.
inline constexpr char kDataCorruptMessage[] = "Data corrupt!";

struct DecodedItem {
  // kCorrupt with kDataCorruptMessage when the row cannot be decoded;
  // kInvalidArgument when the row number is out of range.
  core::Status status;
  ItemRecord record;                       // column 0
  std::optional<core::Notation> notation;  // `N`; nullopt if missing/other
  // phi = azimuth, rho = pole distance from the upward vertical (degrees).
  // A Linear decodes to its downward direction (rho >= 90), a Planar to
  // the upward normal of the plane. phi is not wrapped: strike/dip rows
  // give values in [-90, 450] (a Linear with strike a > 90 and `DipDir`
  // "N" gives a - 180), and rows without a known notation give the two
  // numbers unchecked.
  core::Direction direction;
  render::Mark mark;  // `M` decoded; a malformed text keeps defaults
  // ProjectedRadius of min(rho, 180 - rho); the display distance of the
  // item from the chart centre in either single hemisphere.
  double radius = 0.0;
};

// Decodes row `row` (1-based) from columns 0, 2, 3 and 4:
//   1. column 0 is parsed into the item record;
//   2. a = column 2 and d = column 3 are read as numbers ("." separator,
//      surrounding spaces allowed); a text that is no number (empty,
//      "nan", "1e999", "--5") makes the row corrupt;
//   3. by `N` (ranges inclusive, a violation makes the row corrupt):
//      "C": 0 <= a <= 360, 0 <= d <= 90; phi = a; rho = d + 90 when
//           column 4 is "Linear", else d.
//      "S": 0 <= a <= 180, 0 <= d <= 90; column 4 "Planar": rho = d and
//           phi the dip direction from strike a and `DipDir`; otherwise
//           (a Linear) rho = d + 90 and phi the trend. A missing or
//           unknown `DipDir` makes the row corrupt.
//      "P": 0 <= a <= 360, 0 <= d <= 180; phi = a, rho = d.
//      missing or other: phi = a, rho = d, no range test;
//   4. `M` is decoded into the mark, starting from `default_mark`; a
//      malformed mark text does not make the row corrupt;
//   5. the radius is ProjectedRadius of min(rho, 180 - rho) in `projection`.
// The record is filled whenever column 0 could be read, also on failure.
DecodedItem DecodeItem(const Table& table, int row, core::Projection projection,
                       const render::Mark& default_mark);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_DECODE_ITEM_H_

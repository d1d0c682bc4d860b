/*
 * Converts rows between strike/dip and Clar notation in two passes. The first pass decodes every
 * row in scope with DecodeItem, and for each row in the source notation it builds a rewritten
 * record and two new angles into a list of pending rows. Only after every row has decoded does the
 * second pass write that list back to columns 0, 2 and 3. A decoding failure returns at once with
 * the row number, so nothing is written.
 */
#include "document/convert_notation.h"

#include <utility>
#include <vector>

#include "core/notation.h"
#include "core/projection.h"
#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/decode_item.h"

namespace vornet::document {
namespace {

// One converted row kept until the decode pass ends: the rewritten record and the two angles
// destined for columns 2 and 3.
struct PendingRow {
  int row = 0;
  ItemRecord record;
  double first = 0.0;
  double second = 0.0;
};

}  // namespace

core::Status ConvertNotation(Table& table, NotationConversion conversion,
                             bool selected_only,
                             const render::Mark& default_mark,
                             int* failed_row) {
  // Reset up front so that a successful call reports 0 even when the caller passed a stale value.
  if (failed_row != nullptr) *failed_row = 0;
  // The notation a row must carry to be converted; rows in any other notation, or with no `N`, are
  // skipped at the notation test further down.
  const core::Notation from = conversion == NotationConversion::kStrikeDipToClar
                                  ? core::Notation::kStrikeDip
                                  : core::Notation::kClar;

  // Decode everything first so that a corrupt row leaves the table as it
  // was. The projection only affects the radius, which is not used here.
  std::vector<PendingRow> pending;
  for (int row = 1; row <= table.row_count(); ++row) {
    if (selected_only && !table.IsSelected(row)) continue;
    DecodedItem item =
        DecodeItem(table, row, core::Projection::kEqualAngle, default_mark);
    // The failure test comes before the notation test, so a corrupt row in scope stops the whole
    // command even when it would not have been converted.
    if (!item.status.ok()) {
      if (failed_row != nullptr) *failed_row = row;
      return item.status;
    }
    if (item.notation != from) continue;

    // Only the record is moved out; `item.direction` and `item.mark` are still read below.
    PendingRow converted{row, std::move(item.record)};
    const core::ItemType type = item.mark.type();
    if (conversion == NotationConversion::kStrikeDipToClar) {
      const core::ClarOrientation clar =
          core::NormalizeOrientation(item.direction, type);
      // Clar rows carry no `DipDir`. `N` is overwritten with Set, which keeps its place in the
      // record.
      converted.record.Erase("DipDir");
      converted.record.Set("N", core::NotationKey(core::Notation::kClar));
      converted.first = clar.azimuth;
      converted.second = clar.inclination;
    } else {
      const core::StrikeOrientation strike =
          core::StrikeQuadrant(item.direction, type);
      converted.record.Set("N", core::NotationKey(core::Notation::kStrikeDip));
      // In a record converted from Clar, `DipDir` is absent, so this Set adds it behind the
      // existing entries.
      converted.record.Set("DipDir", core::QuadrantWord(strike.quadrant_code));
      converted.first = strike.azimuth;
      converted.second = strike.inclination;
    }
    pending.push_back(std::move(converted));
  }

  // Reached only when every row in scope decoded, which is what keeps a failed conversion from
  // leaving a half-written table.
  for (const PendingRow& p : pending) {
    table.SetCell(p.row, Table::kRecordColumn, p.record.ToText());
    table.SetCell(p.row, Table::kFirstAngleColumn, FormatAngleText(p.first));
    table.SetCell(p.row, Table::kSecondAngleColumn, FormatAngleText(p.second));
  }
  return core::Status::Ok();
}

}  // namespace vornet::document

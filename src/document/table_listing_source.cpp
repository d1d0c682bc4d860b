/*
 * Builds the render listing of a table by copying the caption, every header by 1-based column, the
 * column widths and each row's cell texts. It then parses the row's item record text to set the
 * strike/dip flag, the dip quadrant and the mark.
 */
#include "document/table_listing_source.h"

#include <string_view>
#include <utility>

#include "core/notation.h"
#include "document/item_record.h"

namespace vornet::document {

render::ListingTable ListingTableOf(const Table& table, std::string caption,
                                    const render::Mark& default_mark) {
  render::ListingTable listing;
  listing.caption = std::move(caption);
  for (int column = 1; column <= table.column_count(); ++column) {
    listing.headers.emplace_back(table.Header(column));
  }
  listing.column_widths = table.ColumnWidths();
  listing.rows.reserve(static_cast<std::size_t>(table.row_count()));
  for (int row = 1; row <= table.row_count(); ++row) {
    render::ListingRow item;
    for (int column = 1; column <= table.column_count(); ++column) {
      item.cells.emplace_back(table.Cell(row, column));
    }
    // The record column holds the row's item record as text, so it is parsed again for each row to
    // read its N, DipDir and M fields.
    const ItemRecord record =
        ItemRecord::FromText(table.Cell(row, Table::kRecordColumn));
    // A record without an N field passes an empty key.
    const std::string_view key = record.FindView("N").value_or("");
    item.strike_dip = core::NotationFromKey(key) == core::Notation::kStrikeDip;
    item.dip_quadrant = record.Value("DipDir");
    item.mark =
        render::MarkFromText(record.FindView("M").value_or(""), default_mark);
    listing.rows.push_back(std::move(item));
  }
  return listing;
}

}  // namespace vornet::document

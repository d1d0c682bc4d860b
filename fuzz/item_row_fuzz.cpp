// Any bytes as the cells of one table row (columns 0, 2, 3, 4 and 6,
// separated by NUL bytes): the item record, decoding and the comment cell
// never crash, and a decoded direction is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/projection.h"
#include "document/comment_cell.h"
#include "document/decode_item.h"
#include "document/item_record.h"
#include "document/table.h"
#include "render/mark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vornet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Splits the input at up to four NUL bytes into five cells; for example "a\0b" becomes {"a",
  // "b", "", "", ""}.
  std::vector<std::string> parts;
  size_t start = 0;
  while (parts.size() < 4) {
    const size_t end = bytes.find('\0', start);
    if (end == std::string_view::npos) break;
    parts.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  // Everything after the fourth NUL, including any further NULs, goes into the last part. The min
  // keeps substr in range when the input ends on a NUL.
  parts.emplace_back(bytes.substr(std::min(start, bytes.size())));
  // Pads to five parts when the input has fewer than four NULs, so parts[4] can always be indexed.
  parts.resize(5);

  // Parses column 0 text as an item record, writes N back with its own value, and re-parses the
  // text form. This exercises FromText and ToText on arbitrary input.
  document::ItemRecord record = document::ItemRecord::FromText(parts[0]);
  record.Set("N", record.Value("N"));
  (void)document::ItemRecord::FromText(record.ToText());

  document::Table table;
  const int row = table.AppendRow();
  // The five parts fill columns 0, 2, 3, 4 and 6; columns 1 and 5 stay empty.
  table.SetCell(row, 0, parts[0]);
  table.SetCell(row, 2, parts[1]);
  table.SetCell(row, 3, parts[2]);
  table.SetCell(row, 4, parts[3]);
  table.SetCell(row, 6, parts[4]);
  // Each projection is decoded separately; only a decode reported as ok must give a finite
  // direction and radius.
  for (core::Projection projection :
       {core::Projection::kEqualAngle, core::Projection::kEqualArea}) {
    const document::DecodedItem item =
        document::DecodeItem(table, row, projection, render::DefaultMark());
    if (item.status.ok() &&
        (!std::isfinite(item.direction.phi) ||
         !std::isfinite(item.direction.rho) || !std::isfinite(item.radius))) {
      __builtin_trap();
    }
  }
  (void)document::StripCirclePrefix(table.Cell(row, 6));
  return 0;
}

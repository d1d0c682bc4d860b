#include "document/decode_item.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/number_text.h"
#include "core/tolerances.h"

namespace vornet::document {
namespace {

constexpr double kFullCircleDeg = 360.0;
constexpr double kHalfCircleDeg = 180.0;
constexpr double kRightAngleDeg = 90.0;

bool InRange(double value, double low, double high) {
  return value >= low && value <= high;
}

// Dip direction of a plane from its strike a in [0, 180] and the quadrant
// towards which it dips. The strike is the one whose quadrant letter
// names the dip side, so the dip direction is a + 90 or a - 90 (a + 270
// for the turn past north). nullopt for an unknown quadrant.
std::optional<double> PlanarDipDirection(double a, std::string_view q) {
  if (q == "N") return a >= 90.0 ? a - 90.0 : a + 270.0;
  if (q == "NE") return a - 90.0;
  if (q == "E") return a < 90.0 ? a + 90.0 : a - 90.0;
  if (q == "SE" || q == "S" || q == "SW") return a + 90.0;
  if (q == "W") return a < 90.0 ? a + 270.0 : a + 90.0;
  if (q == "NW") return a + 270.0;
  return std::nullopt;
}

// Trend of a line from its reduced trend a in [0, 180] and the quadrant
// towards which it plunges. The "N" case keeps a - 180 negative (down to
// -90) rather than wrapping it; consumers use it through trigonometry.
std::optional<double> LinearTrend(double a, std::string_view q) {
  if (q == "N") return a > 90.0 ? a - 180.0 : a;
  if (q == "NE" || q == "E" || q == "SE") return a;
  if (q == "S") return a < 90.0 ? a + 180.0 : a;
  if (q == "SW" || q == "W" || q == "NW") return a + 180.0;
  return std::nullopt;
}

// What a record text decodes to, whatever the row's angles: the parsed
// record, its notation and quadrant, and the mark. A redraw decodes row
// after row with the same few records (one per mark and item type), so
// the last few are kept, per thread; the result depends only on the text
// and the default mark, which are the key.
struct RecordDecoding {
  bool valid = false;
  std::string text;
  render::Mark default_mark;
  ItemRecord record;
  std::optional<core::Notation> notation;
  std::string dip_dir;
  render::Mark mark;
};

const RecordDecoding& DecodeRecord(std::string_view text,
                                   const render::Mark& default_mark) {
  constexpr std::size_t kSlots = 4;
  thread_local std::array<RecordDecoding, kSlots> slots;
  thread_local std::size_t next_slot = 0;
  for (const RecordDecoding& slot : slots) {
    if (slot.valid && slot.text == text && slot.default_mark == default_mark) {
      return slot;
    }
  }
  RecordDecoding& slot = slots[next_slot];
  next_slot = (next_slot + 1) % kSlots;
  slot.valid = true;
  slot.text.assign(text);
  slot.default_mark = default_mark;
  slot.record = ItemRecord::FromText(text);
  const std::optional<std::string_view> key = slot.record.FindView("N");
  slot.notation =
      key ? core::NotationFromKey(*key) : std::optional<core::Notation>();
  slot.dip_dir.assign(
      slot.record.FindView("DipDir").value_or(std::string_view()));
  slot.mark = render::MarkFromText(
      slot.record.FindView("M").value_or(std::string_view()), default_mark);
  return slot;
}

DecodedItem Corrupt(DecodedItem item) {
  item.status = core::Status(core::StatusCode::kCorrupt, kDataCorruptMessage);
  return item;
}

}  // namespace

DecodedItem DecodeItem(const Table& table, int row, core::Projection projection,
                       const render::Mark& default_mark) {
  DecodedItem item;
  item.mark = default_mark;
  if (row < 1 || row > table.row_count()) {
    item.status =
        core::Status(core::StatusCode::kInvalidArgument,
                     "Row " + std::to_string(row) + " is not in the table.");
    return item;
  }

  // Columns 0 to 4 in one pass over the row.
  std::array<std::string_view, Table::kTypeColumn + 1> cells;
  table.ReadCells(row, cells);
  const RecordDecoding& decoded =
      DecodeRecord(cells[Table::kRecordColumn], default_mark);
  item.record = decoded.record;
  item.notation = decoded.notation;

  const std::optional<double> a =
      core::ParseCellNumber(cells[Table::kFirstAngleColumn]);
  const std::optional<double> d =
      core::ParseCellNumber(cells[Table::kSecondAngleColumn]);
  if (!a || !d) return Corrupt(std::move(item));
  const std::string_view type_word = cells[Table::kTypeColumn];

  double phi = *a;
  double rho = *d;
  if (item.notation == core::Notation::kClar) {
    if (!InRange(*a, 0.0, kFullCircleDeg) ||
        !InRange(*d, 0.0, kRightAngleDeg)) {
      return Corrupt(std::move(item));
    }
    rho = type_word == "Linear" ? *d + kRightAngleDeg : *d;
  } else if (item.notation == core::Notation::kStrikeDip) {
    if (!InRange(*a, 0.0, kHalfCircleDeg) ||
        !InRange(*d, 0.0, kRightAngleDeg)) {
      return Corrupt(std::move(item));
    }
    const std::string_view quadrant = decoded.dip_dir;
    const bool planar = type_word == "Planar";
    const std::optional<double> azimuth =
        planar ? PlanarDipDirection(*a, quadrant) : LinearTrend(*a, quadrant);
    if (!azimuth) return Corrupt(std::move(item));
    phi = *azimuth;
    rho = planar ? *d : *d + kRightAngleDeg;
  } else if (item.notation == core::Notation::kPoleDistance) {
    if (!InRange(*a, 0.0, kFullCircleDeg) ||
        !InRange(*d, 0.0, kHalfCircleDeg)) {
      return Corrupt(std::move(item));
    }
  }
  item.direction = core::Direction::FromPhiRho(phi, rho);

  item.mark = decoded.mark;

  const double centre_distance =
      rho > kRightAngleDeg ? kHalfCircleDeg - rho : rho;
  item.radius =
      core::ProjectedRadius(projection, core::DegToRad(centre_distance));
  return item;
}

}  // namespace vornet::document

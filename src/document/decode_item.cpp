#include "document/decode_item.h"

#include <string>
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
std::optional<double> PlanarDipDirection(double a, const std::string& q) {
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
std::optional<double> LinearTrend(double a, const std::string& q) {
  if (q == "N") return a > 90.0 ? a - 180.0 : a;
  if (q == "NE" || q == "E" || q == "SE") return a;
  if (q == "S") return a < 90.0 ? a + 180.0 : a;
  if (q == "SW" || q == "W" || q == "NW") return a + 180.0;
  return std::nullopt;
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

  item.record = ItemRecord::FromText(table.Cell(row, Table::kRecordColumn));
  const std::optional<std::string> key = item.record.Find("N");
  if (key) item.notation = core::NotationFromKey(*key);

  const std::optional<double> a =
      core::ParseCellNumber(table.Cell(row, Table::kFirstAngleColumn));
  const std::optional<double> d =
      core::ParseCellNumber(table.Cell(row, Table::kSecondAngleColumn));
  if (!a || !d) return Corrupt(std::move(item));
  const std::string& type_word = table.Cell(row, Table::kTypeColumn);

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
    const std::string quadrant = item.record.Value("DipDir");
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

  item.mark = render::MarkFromText(item.record.Value("M"), default_mark);

  const double centre_distance =
      rho > kRightAngleDeg ? kHalfCircleDeg - rho : rho;
  item.radius =
      core::ProjectedRadius(projection, core::DegToRad(centre_distance));
  return item;
}

}  // namespace vornet::document

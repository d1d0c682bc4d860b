/*
 * Counts, for one direction, the fault-slip sets whose extensional dihedra hold it, in two ways.
 * RightDihedraNodeValueRescan decodes the whole table again for every node. RightDihedra prepares
 * L', -L', N and -N once and then tests each node with dot products. Both use AxesOf and
 * Within90Deg, so they give identical values, including on boundary planes. Small helpers supply
 * the grid-node direction, the uniform reference value and the Intervals hint text.
 */
#include "analysis/right_dihedra.h"

#include <utility>

#include "core/spherical.h"
#include "document/decode_item.h"

namespace vornet::analysis {
namespace {

using core::Direction;

constexpr double kHalfTurnDeg = 180.0;
constexpr double kRightAngleDeg = 90.0;
// Largest `Intervals` the density options accept.
constexpr int kMaxIntervals = 99;
// A fault row is one whose type cell is exactly this word.
constexpr char kPlanarWord[] = "Planar";

// L' and N of one valid set, each turned to the end the method uses.
struct DihedraAxes {
  Direction slip;    // L'
  Direction normal;  // N
};

// L' is B turned 90 degrees about N. Then L' is flipped to point down (rho >= 90) and N to point
// up (rho <= 90), so the same-sign pairing does not depend on which end of each axis was recorded.
DihedraAxes AxesOf(Direction normal, Direction movement_pole) {
  Direction slip =
      core::RotateOrientation(movement_pole, kRightAngleDeg, normal);
  if (slip.rho < kRightAngleDeg) slip = core::OppositeDirection(slip);
  if (normal.rho > kRightAngleDeg) normal = core::OppositeDirection(normal);
  return {slip, normal};
}

// The tolerance closes the dihedra: an angle just above 90 because of rounding still counts as
// within.
bool Within90Deg(Direction a, Direction b) {
  return core::AngleBetween(a, b) <=
         kRightAngleDeg + kDihedraBoundaryToleranceDeg;
}

// Whether `g` lies in the same-sign dihedra of (L', N), as the rescan
// evaluates it.
bool InSameSignDihedra(Direction g, const DihedraAxes& axes) {
  // g is in the same-sign dihedra when it is within 90 degrees of both L' and N, or of both -L'
  // and -N.
  return (Within90Deg(g, axes.slip) && Within90Deg(g, axes.normal)) ||
         (Within90Deg(g, core::OppositeDirection(axes.slip)) &&
          Within90Deg(g, core::OppositeDirection(axes.normal)));
}

double Dot(const core::Vec3& u, const core::Vec3& v) {
  // The order of AngleBetween's dot product (u the node).
  return u.north * v.north + u.east * v.east + u.down * v.down;
}

}  // namespace

Direction RightDihedraNodeDirection(double azimuth_deg, double theta_deg,
                                    core::Hemisphere hemisphere) {
  // For the lower hemisphere the pole distance is 180 - theta, so theta 30 gives rho 150.
  const double rho = hemisphere == core::Hemisphere::kLower
                         ? kHalfTurnDeg - theta_deg
                         : theta_deg;
  return Direction::FromPhiRho(azimuth_deg, rho);
}

// For example, 7 valid sets give 3.5.
double RightDihedraReferenceValue(int valid_sets) { return valid_sets / 2.0; }

std::optional<std::string> RightDihedraIntervalsHint(int valid_sets,
                                                     int intervals) {
  if (valid_sets <= 0) return std::nullopt;
  // For example, 9 sets give k = 10. There is no hint when intervals is already 10, or when k
  // would exceed 99 (99 or more sets).
  const int k = valid_sets + 1;
  if (intervals == k || k > kMaxIntervals) return std::nullopt;
  return "Best setting for Parameter \"intervals\" in the\r\n"
         "Density distribution options dialog is " +
         std::to_string(k) +
         " !\r\n"
         "Do not select option multiples of 1-2-5!";
}

RightDihedraNode RightDihedraNodeValueRescan(const document::Table& table,
                                             Direction g, int min_angle_deg,
                                             const render::Mark& default_mark) {
  RightDihedraNode node;
  const int rows = table.row_count();
  for (int row = 1; row <= rows; ++row) {
    document::DecodedItem slip = document::DecodeItem(
        table, row, core::Projection::kEqualAngle, default_mark);
    // The first decoding failure returns its status together with the counts made so far.
    if (!slip.status.ok()) {
      node.status = std::move(slip.status);
      return node;
    }
    const std::optional<SlipSense> sense = SlipSenseOf(slip.mark);
    // Rows whose mark gives no slip sense are not slip rows and are skipped.
    if (!sense) continue;
    // Searches upward for the nearest Planar row. A slip row with none above it is skipped.
    int fault_row = row - 1;
    while (fault_row >= 1 &&
           table.Cell(fault_row, document::Table::kTypeColumn) != kPlanarWord) {
      --fault_row;
    }
    if (fault_row < 1) continue;
    document::DecodedItem fault = document::DecodeItem(
        table, fault_row, core::Projection::kEqualAngle, default_mark);
    if (!fault.status.ok()) {
      node.status = std::move(fault.status);
      return node;
    }
    const Direction n = fault.direction;
    const Direction l = slip.direction;
    const core::PlaneThrough movement = core::PlaneThroughPoints(n, l);
    // A set counts as valid only when its angle passes the test and the plane through N and L is
    // defined; that plane's pole serves as B.
    if (!IsValidFaultSlipAngle(core::AngleBetween(n, l), min_angle_deg) ||
        !movement.defined) {
      continue;
    }
    const bool same = InSameSignDihedra(g, AxesOf(n, movement.plane));
    // A normal set counts g when it lies in the same-sign dihedra, a reverse set when it does not.
    // Every valid set raises valid_sets either way.
    if (*sense == SlipSense::kNormal ? same : !same) ++node.value;
    ++node.valid_sets;
  }
  return node;
}

RightDihedra::RightDihedra(const std::vector<FaultSlipSet>& sets) {
  sets_.reserve(sets.size());
  // Each axis stores its direction, for the AngleBetween fallback, and its unit vector, for the
  // fast dot product.
  auto axis = [](Direction d) { return Axis{d, core::OrientationToVector(d)}; };
  for (const FaultSlipSet& set : sets) {
    const DihedraAxes axes = AxesOf(set.normal, set.movement_pole);
    sets_.push_back({axis(axes.slip), axis(core::OppositeDirection(axes.slip)),
                     axis(axes.normal),
                     axis(core::OppositeDirection(axes.normal)),
                     set.sense == SlipSense::kNormal});
  }
}

RightDihedra RightDihedra::FromTable(const document::Table& table,
                                     int min_angle_deg,
                                     const render::Mark& default_mark,
                                     core::Status* status) {
  const FaultSlipScan scan =
      FindFaultSlipSets(table, min_angle_deg, default_mark);
  // The status is copied only when a pointer is given. The object is built from the scan's sets in
  // either case.
  if (status != nullptr) *status = scan.status;
  return RightDihedra(scan.sets);
}

bool RightDihedra::Within90(const core::Vec3& g_vector, Direction g,
                            const Axis& axis) {
  // For unit vectors the dot product is the cosine of the angle. Above kDecisionBand the angle is
  // clearly under 90, and below -kDecisionBand clearly over. Inside the band, the same
  // AngleBetween test as the rescan decides, which keeps both paths equal.
  const double dot = Dot(g_vector, axis.vector);
  if (dot > kDecisionBand) return true;
  if (dot < -kDecisionBand) return false;
  return Within90Deg(g, axis.direction);
}

int RightDihedra::NodeValue(Direction g) const {
  // g is converted to a vector once per node rather than once per set.
  const core::Vec3 g_vector = core::OrientationToVector(g);
  int value = 0;
  for (const PreparedSet& set : sets_) {
    const bool same = (Within90(g_vector, g, set.slip) &&
                       Within90(g_vector, g, set.normal)) ||
                      (Within90(g_vector, g, set.slip_opposite) &&
                       Within90(g_vector, g, set.normal_opposite));
    // normal_sense true counts a same-sign result, and false counts the opposite, matching the
    // rescan's ternary.
    if (set.normal_sense == same) ++value;
  }
  return value;
}

}  // namespace vornet::analysis

#ifndef VORNET_ANALYSIS_RIGHT_DIHEDRA_H_
#define VORNET_ANALYSIS_RIGHT_DIHEDRA_H_

#include <optional>
#include <string>
#include <vector>

#include "analysis/fault_slip.h"
#include "core/direction.h"
#include "core/projection.h"
#include "core/status.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::analysis {

// The right-dihedra method (Angelier & Mechler 1977): the fault plane and
// the auxiliary plane (normal to the slip) of each valid fault-slip set
// divide the sphere into four right dihedra, two extensional and two
// compressional. A direction's value is the number of sets whose
// extensional dihedra hold it; the maximum marks the region of the least
// principal stress, the minimum that of the greatest.
//
// For one valid set with movement-plane pole B (fault_slip.h):
//   L' = B turned 90 degrees about N (the slip direction made exactly
//        perpendicular to N within the movement plane), turned to its
//        downward end when it points up (pole distance < 90);
//   N  = the fault normal, turned to its upward end when it points down
//        (pole distance > 90);
//   g lies in the same-sign dihedra when
//        (angle(g, L') <= 90 and angle(g, N) <= 90) or
//        (angle(g, -L') <= 90 and angle(g, -N) <= 90),
//   with angles by core::AngleBetween and -X = OppositeDirection(X);
//   a normal set counts g when it lies in the same-sign dihedra, a
//   reverse set when it does not.
// The dihedra are closed: an angle within kDihedraBoundaryToleranceDeg
// above 90 counts as 90. A direction on a boundary plane (B itself lies
// on both) then belongs to the dihedra on both sides of it whatever the
// rounding of its angles, so that it and its opposite keep equal values.
// These are the dihedra that hold the set's T axis of PT after Turner
// (paleostress.h) and not its P axis. A node value is an integer from 0
// to the number of valid sets, and a direction and its opposite have the
// same value.

// Rounding allowance of the test "angle <= 90" (degrees): the angle of a
// direction on a boundary plane comes out of the trigonometry within
// about 1e-12 degrees of 90.
inline constexpr double kDihedraBoundaryToleranceDeg = 1e-9;

inline constexpr char kNoValidFaultSlipMessage[] =
    "No valid fault/slip data sets found!";

// The node direction of a density-grid node: azimuth a and centre
// distance theta (AngleFromRadiusDeg of the node's radius), with the
// pole distance 180 - theta when the lower hemisphere is shown.
core::Direction RightDihedraNodeDirection(double azimuth_deg, double theta_deg,
                                          core::Hemisphere hemisphere);

// The value the density routine uses for a uniform distribution: half the
// number of valid sets.
double RightDihedraReferenceValue(int valid_sets);

// The information text after a right-dihedra diagram recommending
// `Intervals` = valid sets + 1, or nullopt when `intervals` already
// equals it or it exceeds 99 (and when there is no valid set: the window
// then shows kNoValidFaultSlipMessage instead). The window shows either
// only while the preference "Warnings" is on.
std::optional<std::string> RightDihedraIntervalsHint(int valid_sets,
                                                     int intervals);

// The node value and the valid-set count as found for that node.
struct RightDihedraNode {
  core::Status status;  // kCorrupt "Data corrupt!" when a row fails
  int value = 0;
  int valid_sets = 0;
};

// The reference definition of a node value: rescans the whole table for
// the node, decoding every row, finding each slip row's fault row by
// searching upward, testing validity and building B, L' and N again. Its
// cost grows with nodes x rows x the distance back to each fault row; it
// is kept to pin the fast path below (tests and the benchmark compare
// them).
RightDihedraNode RightDihedraNodeValueRescan(const document::Table& table,
                                             core::Direction g,
                                             int min_angle_deg,
                                             const render::Mark& default_mark);

// The fast path: the valid sets with L', -L', N and -N (directions and
// unit vectors) prepared once per grid; a node then costs two to four
// dot products per set. The values are identical to the rescan's: a dot
// product decides the test "angle <= 90" only when it is farther than
// kDecisionBand from 0, where no rounding can change the outcome;
// otherwise the same core::AngleBetween call as the rescan decides.
class RightDihedra {
 public:
  // |dot product| of two unit vectors beyond which its sign decides the
  // test exactly: the rounding of the products is about 1e-16, and a dot
  // product of -1e-9 is an angle of 90 + 5.7e-8 degrees, far beyond the
  // boundary tolerance.
  static constexpr double kDecisionBand = 1e-9;

  RightDihedra() = default;
  explicit RightDihedra(const std::vector<FaultSlipSet>& sets);

  // Scans the table once (FindFaultSlipSets); a corrupt row gives its
  // status and no sets.
  static RightDihedra FromTable(const document::Table& table, int min_angle_deg,
                                const render::Mark& default_mark,
                                core::Status* status = nullptr);

  int valid_set_count() const { return static_cast<int>(sets_.size()); }

  // Number of valid sets whose extensional dihedra hold `g`.
  int NodeValue(core::Direction g) const;

 private:
  struct Axis {
    core::Direction direction;
    core::Vec3 vector;
  };
  struct PreparedSet {
    Axis slip;           // L'
    Axis slip_opposite;  // -L'
    Axis normal;         // N
    Axis normal_opposite;
    bool normal_sense = true;
  };

  static bool Within90(const core::Vec3& g_vector, core::Direction g,
                       const Axis& axis);

  std::vector<PreparedSet> sets_;
};

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_RIGHT_DIHEDRA_H_

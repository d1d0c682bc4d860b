#ifndef VORNET_ANALYSIS_ROTATION_H_
#define VORNET_ANALYSIS_ROTATION_H_

#include <optional>
#include <string_view>

#include "core/direction.h"
#include "core/notation.h"
#include "core/projection.h"
#include "document/command_result.h"
#include "document/project.h"

namespace vornet::analysis {

// Rotation and mirroring of all items of a project, rewritten in place,
// each row in its own notation, so that rotated data can be plotted,
// saved and rotated again.
//
// Directions are (phi, rho) as core/direction.h defines them. A rotation
// by a positive angle about an axis turns the items clockwise for an
// observer at the sphere's centre looking toward the axis point
// (right-handed in the north-east-down frame): about the downward
// vertical phi' = phi + angle, about the upward vertical phi' = phi -
// angle. The mirror reflects in the vertical north-south plane:
// phi' = 360 - phi, rho' = rho.

inline constexpr char kRotateMirrorLabel[] = "Rotate/Mirror";

// Smallest rotation angle that does anything, and its complement to a full
// turn (degrees): angles closer to 0 or 360 leave the items as they are.
inline constexpr double kNoRotationDeg = 0.00001;

// Field ranges of the rotate dialog (degrees).
inline constexpr double kAzimutFieldLimitDeg = 360.0;      // -360..360
inline constexpr double kAngleFieldLimitDeg = 360.0;       // -360..360
inline constexpr double kClarDipFieldLimitDeg = 90.0;      // -90..90
inline constexpr double kPoleDistanceFieldMaxDeg = 180.0;  // 0..180

// The two modes of the rotate dialog, chosen from the project's input
// notation each time the dialog is shown.
enum class RotateDialogMode {
  kClar,          // Clar or strike/dip: axis "Azimut:", "Dip:"
  kPoleDistance,  // azimuth/pole distance: axis "Phi:", "Rho:"
};

RotateDialogMode RotateDialogModeFor(core::Notation notation);
// `NotationLabel` of the dialog: "Clar´s notation" or
// "Azimut / Pole distance".
std::string_view RotateModeLabel(RotateDialogMode mode);
// Captions of the two axis fields: "Azimut:", "Dip:" or "Phi:", "Rho:".
std::string_view RotateAxisAzimuthCaption(RotateDialogMode mode);
std::string_view RotateAxisDipCaption(RotateDialogMode mode);

// The values of the rotate dialog `TRotateDlg`, one set shared by all
// project windows for the lifetime of the program (all start at 0).
struct RotateOptions {
  double azimut = 0.0;  // `Azimut`: axis azimuth, clockwise from north
  // `Dip`: in Clar mode the axis inclination, positive down (-90..90); in
  // pole-distance mode the axis pole distance from the zenith (0..180).
  double dip = 0.0;
  double angle = 0.0;  // `Angle`: rotation angle

  friend bool operator==(const RotateOptions&, const RotateOptions&) = default;
};

// The rotation axis the command uses: (Azimut, Dip) in pole-distance mode,
// (Azimut, Dip + 90) otherwise. Not normalised: RotateOrientation takes
// it as it stands.
core::Direction RotationAxis(const RotateOptions& options,
                             RotateDialogMode mode);

// The rotation angle brought into -180..180 (above 180: minus 360; then
// below -180: plus 360). 270 becomes -90.
double NormalizedRotationAngle(double angle_deg);

// Whether the angle does nothing: |angle| < 0.00001 or > 359.99999.
bool IsNoRotation(double angle_deg);

enum class RotationKind { kRotate, kMirror };

struct RotationResult : document::CommandResult {
  // The row that failed decoding (0 when none); see RunRotationCommand.
  int failed_row = 0;
};

// The rotation command, shared by Rotate (after the dialog's OK), Ctrl+R,
// Mirror, the quick rotations and Rotate around:
//   1. the undo snapshot "Rotate/Mirror" (none while undo_suspended);
//   2. the axis from `options` in the mode of the project's input
//      notation, the angle from `options`;
//   3. a rotation by a (nearly) zero or full-turn angle stops here: the
//      snapshot stays, nothing else changes;
//   4. the angle into -180..180;
//   5. every row is decoded and turned (or mirrored), then written back in
//      its own notation (record key `N`), with the type by which its row
//      decodes (column 4):
//        "S": StrikeQuadrant's strike, dip and quadrant; `DipDir` set to
//             the quadrant word;
//        "C": NormalizeOrientation's dip direction or trend and dip or
//             plunge;
//        "P": phi and rho as they are (a mirrored azimuth of 0 is 360);
//      each row makes its notation the input notation, so a table of
//      mixed notations leaves the last row's; columns 2 and 3 get angle
//      texts, the type, mark and comment columns are not touched;
//   6. both input fields are reset to "0";
//   7. the project is marked changed (Modified, DensityStale).
// Rows whose `N` is missing or unknown have no notation to write back in;
// they are turned as their numbers read and written in azimuth/pole
// distance form without a notation switch.
// Every row is decoded before anything is written: when one fails, the
// command stops with the warning "Data corrupt!", `failed_row` names the
// row, and the table, notation and input fields are as they were (the
// snapshot stays).
// The busy cursor, suspended repainting and the redraw of the shown
// diagram are the window's.
RotationResult RunRotationCommand(document::Project& project,
                                  const RotateOptions& options,
                                  RotationKind kind);

// Shorthands for the two kinds.
RotationResult RotateData(document::Project& project,
                          const RotateOptions& options);
RotationResult MirrorData(document::Project& project);

// The quick rotations: +1 or -1 degree about the horizontal east-pointing
// axis (X), the downward vertical (Y) or the horizontal north-pointing
// axis (Z).
enum class QuickRotation { kXPlus, kXMinus, kYPlus, kYMinus, kZPlus, kZMinus };

// The dialog values of a quick rotation in the mode of `notation`:
//   X+/X-: Azimut 90, Dip 0 (Clar) or 90 (pole distance), Angle +1/-1;
//   Y+/Y-: Azimut 0, Dip 90 or 180, Angle +1/-1;
//   Z+/Z-: Azimut 0, Dip 0 or 90, Angle +1/-1.
RotateOptions QuickRotationOptions(QuickRotation which,
                                   core::Notation notation);

// The key command of a quick rotation (Ctrl+X/Y/Z, with Alt for minus).
// Only in the stereogram view with the angle tool active; otherwise the
// key does nothing (nullopt, `options` unchanged). Else it writes its
// values into `options` (they stay there for later use), sets
// undo_suspended, runs the rotation (so no snapshot is taken) and clears
// undo_suspended again (restores it, should it have been set before).
std::optional<RotationResult> RunQuickRotation(document::Project& project,
                                               RotateOptions& options,
                                               QuickRotation which);

// The two entries of the angle tool's "&Rotate around" submenu.
enum class RotateAroundChoice {
  kCursor,    // "(+)": the axis under the cursor
  kDragPole,  // "(x)": the pole P3 of the great circle of the last drag
};

// What "Rotate around" gives the rotate dialog. `menu_radius` is the
// chart radius where the menu opened; outside the primitive (> 1)
// nothing happens (nullopt). The axis is, as display coordinates (chart
// angle, centre distance in degrees), the menu position for "(+)" (its
// centre distance = AngleFromRadiusDeg of the radius in `projection`) or
// `drag_pole` for "(x)". Its pole distance is the centre distance, or 180
// minus it when the lower hemisphere is shown. Outside azimuth/pole
// distance notation the axis is written as a Clar Linear
// (NormalizeOrientation: azimuth and plunge, the downward end); otherwise
// as phi and rho. The result is `options` with Azimut and Dip replaced
// (the angle kept); the window then shows the dialog with it, runs the
// rotation on OK, and marks the axis with its cross-hair meanwhile.
std::optional<RotateOptions> RotateAroundOptions(
    const RotateOptions& options, RotateAroundChoice choice, double menu_angle,
    double menu_radius, core::Direction drag_pole, core::Projection projection,
    core::Hemisphere hemisphere, core::Notation notation);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_ROTATION_H_

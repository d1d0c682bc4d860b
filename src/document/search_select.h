#ifndef VORNET_DOCUMENT_SEARCH_SELECT_H_
#define VORNET_DOCUMENT_SEARCH_SELECT_H_

#include <string>

#include "core/direction.h"
#include "core/notation.h"
#include "core/status.h"
#include "document/project.h"

namespace vornet::document {

// "&Search / Select": finds or selects rows by their comment text or by
// their orientation relative to a target direction. It works on the
// selected flags of the rows only; it changes no data and takes no undo
// snapshot.

// "Action": what happens to the matching rows.
enum class SearchAction {
  kSearchFirst,            // "search first"
  kSelect,                 // "select"
  kAddToSelection,         // "add to selection"
  kDeselectFromSelection,  // "deselect from selection"
};

// "Items": which rows take part, by the item type held in the row's mark.
enum class SearchItems { kAll, kLinears, kPlanars };

// Which group of the dialog gives the criterion.
enum class SearchBy { kComment, kOrientation };

// "by Comment": how the search text is compared with column 6 (the
// comment with any circle prefix), case-sensitive.
enum class CommentMatch { kContains, kEquals, kStartsWith };

// "Mode:" of "by Orientation".
enum class OrientationMode { kParallel, kPerpendicular };

// The state of the dialog `TsearchselectDialog`; every radio group starts
// at its first entry.
struct SearchOptions {
  SearchAction action = SearchAction::kSearchFirst;
  SearchItems items = SearchItems::kAll;
  SearchBy by = SearchBy::kComment;
  CommentMatch comment_match = CommentMatch::kContains;
  std::string text;  // the search text, UTF-8
  // The target in the window's input notation: phi and rho for
  // azimuth/pole distance, else azimuth and dip or plunge (degrees).
  double first_value = 0.0;
  double second_value = 0.0;
  core::ItemType type = core::ItemType::kLinear;  // "Type:" (not for phi/rho)
  OrientationMode mode = OrientationMode::kParallel;
  double threshold = 0.0;  // "Angle:", degrees
};

// Range of the "Angle:" field, degrees.
inline constexpr double kMinSearchThreshold = -360.0;
inline constexpr double kMaxSearchThreshold = 360.0;

// The "by Orientation" group as set for the window's input notation
// before the dialog is shown.
struct SearchOrientationFields {
  std::string caption;       // "Azimut / Pole distance" or "Clar´s notation"
  std::string first_label;   // "Phi:" or "Azimut:"
  std::string second_label;  // "Rho:" or "Dip/Plunge:"
  double second_min = 0.0;   // 0 or -90
  double second_max = 0.0;   // 180 or 90
  bool type_enabled = false;
};
SearchOrientationFields SearchOrientationFieldsFor(core::Notation notation);

// The target direction from the first value a and the second value d: in
// azimuth/pole distance notation (a, d); otherwise a Linear gives
// (a, d + 90), and a Planar (a, d + 180) normalised, that is
// (a + 180, 180 - d): the downward normal of the plane.
core::Direction SearchTarget(const SearchOptions& options,
                             core::Notation notation);

// Whether column-6 text `cell` matches the search text.
bool CommentMatches(const std::string& cell, const std::string& text,
                    CommentMatch match);

// The angle in degrees between a row's direction and the target, as the
// orientation criteria compare it: the directed angle 0..180 of the two
// vectors in azimuth/pole distance notation, where items are directed
// vectors; in the other notations items are axes, and the angle is folded
// into 0..90 (min(theta, 180 - theta)).
double SearchAngle(core::Direction item, core::Direction target,
                   core::Notation notation);

// Whether an angle meets the orientation criterion: parallel when
// theta <= threshold, perpendicular when 90 - threshold <= theta <= 90 +
// threshold (both to within 1e-9 degrees, so that rows exactly at the
// bound match despite rounding in the trigonometry).
bool OrientationMatches(double theta, OrientationMode mode, double threshold);

struct SearchResult {
  // kCorrupt "Data corrupt!" when at least one row could not be decoded.
  // Such rows take no part: step 3 leaves their selected flags alone. The
  // other rows are still searched. The caller shows the warning once.
  core::Status status;
  // "search first": the row found and selected, 0 when none matched. The
  // caller scrolls it to the top when it lies below the visible rows.
  int found_row = 0;
};

// Runs the search on the project's table in its input notation (rows are
// decoded from the project's default mark):
//   1. "by Comment" with an empty search text: nothing happens;
//   2. "search first" and "select" clear the selection of all rows;
//   3. each row, first to last, is decoded (DecodeItem); rows outside the
//      "Items" choice are left untouched (the type is the mark's; a row
//      whose mark text is too short to hold one counts by column 4); for the
//      others, "search first" selects the first matching row and stops,
//      "select" sets the flag to whether the row matches, "add to selection"
//      selects and "deselect from selection" deselects a matching row.
SearchResult SearchSelect(Project& project, const SearchOptions& options);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_SEARCH_SELECT_H_

/*
 * Finds rows by comment text or by angle to a target orientation and applies the outcome to the
 * table's selection. SearchSelect decodes each row, skips rows of item types that are not
 * searched, and tests a match with CommentMatches, or with SearchAngle and OrientationMatches
 * against the direction SearchTarget builds from the two dialog values. The action decides whether
 * the selection is cleared first, replaced, extended or reduced, or whether the first match ends
 * the scan. Rows that fail to decode are skipped, and a failing status is returned.
 */
#include "document/search_select.h"

#include <algorithm>
#include <cstdint>

#include "core/spherical.h"
#include "document/decode_item.h"
#include "render/mark.h"

namespace vornet::document {
namespace {

constexpr double kRightAngleDeg = 90.0;
constexpr double kHalfCircleDeg = 180.0;

// Slack of the angle comparisons, in degrees. The angles of the table are
// stored with two decimals, so no row can lie this close to a bound
// without lying on it; the slack only absorbs the rounding of the
// trigonometry (about 1e-14 degrees), so that a row exactly at the bound
// matches.
constexpr double kSearchAngleToleranceDeg = 1e-9;

// kAll, and any value outside the enumerators, lets every type take part.
bool TakesPart(core::ItemType type, SearchItems items) {
  switch (items) {
    case SearchItems::kLinears:
      return type == core::ItemType::kLinear;
    case SearchItems::kPlanars:
      return type == core::ItemType::kPlanar;
    case SearchItems::kAll:
      break;
  }
  return true;
}

}  // namespace

// Every notation other than azimuth/pole distance gets the Clar's fields.
SearchOrientationFields SearchOrientationFieldsFor(core::Notation notation) {
  if (notation == core::Notation::kPoleDistance) {
    return {"Azimut / Pole distance", "Phi:", "Rho:", 0.0, 180.0, false};
  }
  return {
      "Clar\xC2\xB4s notation", "Azimut:", "Dip/Plunge:", -90.0, 90.0, true};
}

core::Direction SearchTarget(const SearchOptions& options,
                             core::Notation notation) {
  const double a = options.first_value;
  const double d = options.second_value;
  // In azimuth/pole distance the two values are already phi and rho.
  if (notation == core::Notation::kPoleDistance) return {a, d};
  // For a Linear, rho is the plunge plus 90, so a plunge of 30 gives rho 120. A Planar adds 180 to
  // the dip and passes the result through NormalizePhiRho.
  if (options.type == core::ItemType::kLinear) return {a, d + kRightAngleDeg};
  return core::NormalizePhiRho({a, d + kHalfCircleDeg});
}

bool CommentMatches(std::string_view cell, std::string_view text,
                    CommentMatch match) {
  switch (match) {
    case CommentMatch::kContains:
      return cell.find(text) != std::string_view::npos;
    case CommentMatch::kEquals:
      return cell == text;
    case CommentMatch::kStartsWith:
      return cell.starts_with(text);
  }
  return false;
}

double SearchAngle(core::Direction item, core::Direction target,
                   core::Notation notation) {
  const double theta = core::AngleBetween(item, target);
  // Outside pole distance, a direction and its opposite count as the same, so theta 170 gives 10.
  if (notation == core::Notation::kPoleDistance) return theta;
  return std::min(theta, kHalfCircleDeg - theta);
}

bool OrientationMatches(double theta, OrientationMode mode, double threshold) {
  if (mode == OrientationMode::kParallel) {
    // With threshold 5, parallel matches theta up to 5 and perpendicular matches 85 to 95, each
    // widened by the tolerance.
    return theta <= threshold + kSearchAngleToleranceDeg;
  }
  return theta >= kRightAngleDeg - threshold - kSearchAngleToleranceDeg &&
         theta <= kRightAngleDeg + threshold + kSearchAngleToleranceDeg;
}

SearchResult SearchSelect(Project& project, const SearchOptions& options) {
  SearchResult result;
  Table& table = project.table;
  const core::Notation notation = project.notation;
  // An empty comment search returns before the selection is touched.
  if (options.by == SearchBy::kComment && options.text.empty()) return result;

  const core::Direction target = SearchTarget(options, notation);
  // Search first and Select start from an empty selection, while Add and Deselect work on the
  // existing one.
  if (options.action == SearchAction::kSearchFirst ||
      options.action == SearchAction::kSelect) {
    table.ClearSelection();
  }

  for (int row = 1; row <= table.row_count(); ++row) {
    // The fallback mark is Planar only when the type column reads exactly "Planar"; anything else
    // is treated as Linear.
    render::Mark fallback = project.default_mark;
    fallback.item_type = static_cast<std::uint8_t>(
        table.Cell(row, Table::kTypeColumn) == "Planar"
            ? core::ItemType::kPlanar
            : core::ItemType::kLinear);
    const DecodedItem item =
        DecodeItem(table, row, project.projection, fallback);
    if (!item.status.ok()) {
      // Each failing row overwrites the status, so the last failure is reported, and the scan goes
      // on.
      result.status = item.status;
      continue;
    }
    // Rows of types that are not searched keep their selection state; after the clear above, under
    // Select they stay unselected.
    if (!TakesPart(item.mark.type(), options.items)) continue;

    const bool match =
        options.by == SearchBy::kComment
            ? CommentMatches(table.Cell(row, Table::kCommentColumn),
                             options.text, options.comment_match)
            : OrientationMatches(SearchAngle(item.direction, target, notation),
                                 options.mode, options.threshold);
    switch (options.action) {
      case SearchAction::kSearchFirst:
        if (match) {
          table.SetSelected(row, true);
          result.found_row = row;
          // The scan stops at the first match, so later rows are neither decoded nor reported.
          return result;
        }
        break;
      case SearchAction::kSelect:
        table.SetSelected(row, match);
        break;
      case SearchAction::kAddToSelection:
        if (match) table.SetSelected(row, true);
        break;
      case SearchAction::kDeselectFromSelection:
        if (match) table.SetSelected(row, false);
        break;
    }
  }
  return result;
}

}  // namespace vornet::document

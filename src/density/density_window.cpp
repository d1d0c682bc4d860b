// The project window's side of a density computation (declared in
// density_computation.h): the items of the table, and the recompute rule
// with its effect on the stale flag.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "density/density_computation.h"

#include "core/spherical.h"
#include "density/value_column.h"
#include "document/decode_item.h"

namespace vornet::density {
namespace {

// The type as DecodeItem reads column 4: "Linear", anything else Planar.
bool IsLinearRow(const document::Table& table, int row) {
  // Rows are numbered from 1. The text must match exactly, so any other spelling counts as planar.
  return table.Cell(row, document::Table::kTypeColumn) == "Linear";
}

bool IsValueColumn(const document::Table& table, int column) {
  // Columns are numbered from 1, and value columns run from the first extra column up to the last
  // one inclusive.
  return column >= document::Table::kFirstExtraColumn &&
         column <= table.column_count();
}

// A grid that cannot be computed, or whose computation did not complete,
// leaves no grid and the stale flag set.
void DropGrid(document::Project& project, DensityWindow& window) {
  // Setting the stale flag here forces the next ComputeDensityGrid to recompute.
  window.grid.Discard();
  project.density_stale = true;
}

}  // namespace

bool MixedTypes(const document::Table& table) {
  // Row 1's type is the reference, so a table with a single row is never mixed.
  if (table.row_count() == 0) return false;
  const bool first_linear = IsLinearRow(table, 1);
  for (int row = 2; row <= table.row_count(); ++row) {
    if (IsLinearRow(table, row) != first_linear) return true;
  }
  return false;
}

DensityItemsResult CollectDensityItems(const document::Project& project,
                                       DensityMode mode, int value_column) {
  DensityItemsResult result;
  const document::Table& table = project.table;
  result.mixed_types = MixedTypes(table);
  const bool with_values = mode != DensityMode::kPlain;
  // Only the valued modes need a column, and it is checked before any row is decoded.
  if (with_values && !IsValueColumn(table, value_column)) {
    result.status =
        core::Status(core::StatusCode::kFormatError, kNoColumnSelectedMemo);
    return result;
  }

  DensityItems& items = result.items;
  // Directions are axial in every notation except pole distance.
  items.axial = project.notation != core::Notation::kPoleDistance;
  const int rows = table.row_count();
  items.directions.reserve(static_cast<std::size_t>(rows));
  if (with_values) items.values.reserve(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    const document::DecodedItem decoded = document::DecodeItem(
        table, row, project.projection, project.default_mark);
    // The first bad row stops the collection. The items are emptied, so a failed result never
    // holds partial lists, while mixed_types is still reported.
    if (!decoded.status.ok()) {
      result.status = decoded.status;
      result.items = DensityItems();
      return result;
    }
    items.directions.push_back(core::NormalizePhiRho(decoded.direction));
    if (with_values) {
      const std::string_view cell = table.Cell(row, value_column);
      const std::optional<double> value = ParseValueCell(cell);
      // A value cell that cannot be read stops the collection in the same way, and the message
      // names the row and its cell.
      if (!value) {
        result.status = core::Status(core::StatusCode::kFormatError,
                                     NotANumberLine(row, cell));
        result.items = DensityItems();
        return result;
      }
      items.values.push_back(*value);
    }
  }
  return result;
}

DensityOutcome ComputeDensityGrid(document::Project& project,
                                  DensityWindow& window,
                                  const document::DensityOptions& options,
                                  bool options_changed_taken,
                                  const DensityView& view,
                                  DensityProgress* progress,
                                  const RightDihedraSource* dihedra) {
  DensityOutcome outcome;
  // Any one of the three conditions forces a recompute. When none holds, the window's grid is
  // already usable, so the early return can report it usable without checking.
  const bool recompute = options_changed_taken || !window.grid.usable() ||
                         project.density_stale;
  if (!recompute) {
    outcome.usable = true;
    return outcome;
  }
  outcome.recomputed = true;

  const DensityParameters parameters = ParametersOf(options);
  GridComputation computation;
  if (window.right_dihedra) {
    // Without a source there is nothing to count, as without valid sets.
    if (dihedra == nullptr || dihedra->valid_sets <= 0 ||
        !dihedra->node_function) {
      DropGrid(project, window);
      outcome.no_valid_sets = true;
      return outcome;
    }
    computation =
        ComputeRightDihedraGrid(dihedra->node_function, dihedra->valid_sets,
                                parameters.nodes, view, progress);
  } else {
    DensityItemsResult items =
        CollectDensityItems(project, window.mode, window.value_column);
    // Recorded before the status is checked, so the window learns of mixed types even when
    // collection fails.
    window.mixed_types = items.mixed_types;
    if (!items.status.ok()) {
      DropGrid(project, window);
      outcome.status = items.status;
      return outcome;
    }
    computation =
        ComputeGrid(items.items, window.mode, parameters, view, progress);
  }

  // A cancelled computation is discarded whole and leaves the stale flag set, rather than keeping
  // a partial grid.
  if (computation.cancelled) {
    DropGrid(project, window);
    outcome.cancelled = true;
    return outcome;
  }
  // Only a completed computation replaces the grid and clears the stale flag. Even so, the new
  // grid may turn out unusable, which is what usable then reports.
  window.grid = std::move(computation.grid);
  project.density_stale = false;
  outcome.usable = window.grid.usable();
  return outcome;
}

}  // namespace vornet::density

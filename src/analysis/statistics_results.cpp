/*
 * Turns the rows of the eigenvector and mean vector result lists into Linear ItemEntry values and
 * adds them to the project. The two builders only read the rows and return entries, choosing each
 * entry's mark, circle flags and comment from the row's boxes. AddStatisticsResults then passes
 * every entry through AddEntry, so each is checked and added as if it had been typed into the
 * input panel. The whole batch is one undo step, and the input notation and the suspend flag are
 * put back afterwards.
 */
#include "analysis/statistics_results.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/number_format.h"
#include "core/number_text.h"
#include "document/entry_commands.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

// Entry of Mark::circle_set that marks the great circle of an eigenvector.
constexpr int kGreatCircleEntry = 90;
// Small circles a + 1 exist for 0 <= a <= 89 (openings 1..89 degrees;
// 90 would be the great circle).
constexpr int kMaxConeCircle = 89;
constexpr char kDegreeSign[] = "\xC2\xB0";

// Every notation other than azimuth/pole distance maps to Clar, so strike/dip results are entered
// as Clar values; LinearEntry applies this to each entry it builds.
core::Notation EntryNotation(core::Notation notation) {
  return notation == core::Notation::kPoleDistance
             ? core::Notation::kPoleDistance
             : core::Notation::kClar;
}

document::ItemEntry LinearEntry(core::Notation notation, std::string first,
                                std::string second, std::string comment,
                                const render::Mark& mark) {
  document::ItemEntry entry;
  entry.notation = EntryNotation(notation);
  entry.first_text = std::move(first);
  entry.second_text = std::move(second);
  entry.type = core::ItemType::kLinear;
  entry.comment = std::move(comment);
  entry.mark = mark;
  return entry;
}

// Drops every double quote so that a quoted number in a cell can be parsed; the comment text still
// uses the cell as it stands, quotes included.
std::string WithoutQuotes(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '"') out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<document::ItemEntry> EigenResultEntries(
    std::span<const EigenvectorRow> rows, core::Notation notation,
    const render::Mark& default_mark) {
  std::vector<document::ItemEntry> entries;
  for (const EigenvectorRow& row : rows) {
    // A row with neither box checked adds nothing; a row with only the great-circle box still gets
    // an entry, with symbol 0.
    if (!row.add && !row.great_circle) continue;
    render::Mark mark = default_mark;
    mark.symbol = row.add ? kResultSymbol : kCircleOnlySymbol;
    if (row.great_circle) {
      mark.circles = true;
      mark.circle_set[kGreatCircleEntry] = true;
    }
    const std::string comment = "Eigenvector " + std::to_string(row.number);
    entries.push_back(
        LinearEntry(notation, row.first, row.second, comment, mark));
    // Only azimuth/pole distance gets the opposite end. For example, phi 30 and rho 60 also add
    // phi 210 and rho 120. A row whose texts do not parse as numbers gets no opposite entry.
    if (notation != core::Notation::kPoleDistance) continue;
    const std::optional<double> phi = core::ParseCellNumber(row.first);
    const std::optional<double> rho = core::ParseCellNumber(row.second);
    if (!phi || !rho) continue;
    entries.push_back(LinearEntry(notation, core::InputFieldText(*phi + 180.0),
                                  core::InputFieldText(180.0 - *rho), comment, mark));
  }
  return entries;
}

std::vector<document::ItemEntry> MeanVectorResultEntries(
    std::span<const MeanVectorRow> rows, core::Notation notation,
    const render::Mark& default_mark, std::string_view confidence_header) {
  std::vector<document::ItemEntry> entries;
  for (const MeanVectorRow& row : rows) {
    if (!row.add && !row.add_cone) continue;
    render::Mark mark = default_mark;
    mark.symbol = row.add ? kResultSymbol : kCircleOnlySymbol;
    std::string comment = "Mean vector";
    // Example: a confidence of "12.7" truncates to 12 and sets circle entry 13. A value of "95" is
    // out of range, so the comment stays "Mean vector" with no circle.
    if (row.add_cone && row.confidence.find('*') == std::string::npos) {
      const std::optional<double> angle =
          core::ParseCellNumber(WithoutQuotes(row.confidence));
      if (angle) {
        const double whole = std::trunc(*angle);
        if (whole >= 0.0 && whole <= kMaxConeCircle) {
          mark.circles = true;
          mark.circle_set[static_cast<int>(whole) + 1] = true;
          comment += "; " + std::string(confidence_header) + " " +
                     row.confidence + " " + kDegreeSign + " semi-apical angle";
        }
      }
    }
    entries.push_back(
        LinearEntry(notation, row.first, row.second, comment, mark));
  }
  return entries;
}

document::CommandResult AddStatisticsResults(
    document::Project& project, std::span<const document::ItemEntry> entries) {
  document::CommandResult result;
  // The snapshot is taken before undo is suspended, so the whole batch undoes as one step;
  // otherwise each AddEntry could take its own.
  result.snapshot = document::TakeUndoSnapshot(project, kMeanVectorUndoLabel);
  const bool was_suspended = project.undo_suspended;
  const core::Notation input_notation = project.notation;
  project.undo_suspended = true;
  for (const document::ItemEntry& entry : entries) {
    document::EntryResult added = document::AddEntry(project, entry);
    result.messages.insert(result.messages.end(), added.messages.begin(),
                           added.messages.end());
    result.changed = result.changed || added.changed;
  }
  // Each AddEntry switches the input notation to its entry's notation. Restoring it here brings
  // back, for example, strike/dip, which the entries themselves never use.
  project.NotationExecute(input_notation);
  project.undo_suspended = was_suspended;
  if (project.view != document::View::kStereo) {
    project.view = document::View::kText;
  }
  return result;
}

}  // namespace vornet::analysis

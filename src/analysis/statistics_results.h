#ifndef VORNET_ANALYSIS_STATISTICS_RESULTS_H_
#define VORNET_ANALYSIS_STATISTICS_RESULTS_H_

#include <span>
#include <string_view>
#include <vector>

#include "analysis/eigen_analysis.h"
#include "analysis/mean_vector.h"
#include "core/notation.h"
#include "document/command_result.h"
#include "document/item_entry.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::analysis {

// Adding the results of the two statistics windows to the table as new
// Linear items: each result becomes an ItemEntry (what the input panel is
// filled with) and AddStatisticsResults runs Add for each under one undo
// step.

inline constexpr char kMeanVectorUndoLabel[] = "Mean vector...";

// Symbols of added results: a triangle for a plotted result, none (a
// point) for a result added only for its circle.
inline constexpr int kResultSymbol = 6;
inline constexpr int kCircleOnlySymbol = 0;

// Entries of the eigenvector rows whose "Add:" or "great circle:" box is
// checked, in list order. Each: `default_mark` (the mark dialog's default
// record) with symbol 6 when "Add:" is checked, else 0; with the great
// circle (entry 90, circles flag) when "great circle:" is checked; the
// row's two angle texts; Linear; comment "Eigenvector " + its number.
// The notation is azimuth/pole distance when `notation` is, else Clar's
// (strike/dip results are entered in Clar's notation). In the
// azimuth/pole distance notation each is followed by its opposite
// direction (180 - rho, phi + 180) with the same mark and comment.
std::vector<document::ItemEntry> EigenResultEntries(
    std::span<const EigenvectorRow> rows, core::Notation notation,
    const render::Mark& default_mark);

// Entries of the mean vector rows whose first or second "Add:" box is
// checked, in list order: symbol 6 when the first box is checked, else 0;
// the row's angle texts; Linear; comment "Mean vector". When the second
// box is checked and the confidence cell holds a number (quotes removed;
// a cell with "*" or without a number, such as "-" before
// "&Recalculate", adds no circle) truncated to a whole a with
// 0 <= a <= 89: the small circle of a + 1 degrees (circles flag) and the
// comment "Mean vector; " + `confidence_header` + " " + the cell text +
// " ° semi-apical angle".
std::vector<document::ItemEntry> MeanVectorResultEntries(
    std::span<const MeanVectorRow> rows, core::Notation notation,
    const render::Mark& default_mark, std::string_view confidence_header);

// The windows' OK: one undo snapshot "Mean vector...", then Add of every
// entry with undo snapshots suspended (AddEntry: the panel is filled, the
// current mark becomes the entry's mark). The input notation is set back
// to what it was (strike/dip returns after the Clar entries). Afterwards
// the text view is shown unless the stereogram is (which the window then
// redraws). Messages of refused entries are passed on; `changed` tells
// whether a row was added.
document::CommandResult AddStatisticsResults(
    document::Project& project, std::span<const document::ItemEntry> entries);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_STATISTICS_RESULTS_H_

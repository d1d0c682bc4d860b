#ifndef VORNET_CRYSTAL_EULER_DATA_H_
#define VORNET_CRYSTAL_EULER_DATA_H_

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/notation.h"
#include "core/status.h"
#include "crystal/euler.h"
#include "crystal/structure.h"
#include "document/command_result.h"
#include "document/item_entry.h"
#include "document/options.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::crystal {

// A project's Euler data and the command "&Add orientation data", which
// turns crystal orientations into items of the project's table.
//
// For a crystal direction [uvw] or plane (hkl) and every orientation of
// the chosen phase, the direction (or plane normal) in sample coordinates
// s = O (M v) is added, for every triple that the phase's Laue group makes
// equivalent (LaueEquivalents, euler.h). M is the Euler matrix of the
// orientation and O the origin transformation from the EBSD options
// (euler.h); v is built from the phase's crystal basis without the
// viewing turn (structure.h).

// The orientation type of the Euler panel ("Type of orientation data ").
enum class OrientationType {
  kDirection = 0,  // "direction [uvw]": Linear items
  kPlane = 1,      // "plane (hkl)": Planar items
};

// The items of the radio group `OrientationType` ("Type of orientation
// data "), by OrientationType value.
inline constexpr std::array<std::string_view, 2> kOrientationTypeNames = {
    "direction [uvw]", "plane (hkl)"};

// One orientation as Add orientation data reads a row of the Euler list.
// Compact on purpose: EBSD maps hold a million points.
struct OrientationRow {
  int number = 0;  // column 1: the row number (shown followed by ":")
  int phase = 0;   // column 2: the phase number, counted from 1
  // Columns 5 to 7 as their cell texts read, in degrees (two decimals
  // when they came from the editor or a binary EBSD file, the file's own
  // text for a ".ctf").
  EulerAngles angles;
  bool selected = false;  // the row is selected in the Euler list
};

// The panel of the Euler data view as the command reads it.
struct OrientationRequest {
  OrientationType type = OrientationType::kDirection;
  TIndex indices;    // the three index fields, -99..99
  std::string memo;  // `MemoEuler`, the comment memo
  // Position of the selected phase in the phase list (0-based); -1 when
  // no phase is selected.
  int phase_index = -1;
};

// The items of "Add orientation data" for one phase, without touching a
// project: what AddEntry is handed, in the order it is handed over.
//
// Takes
//   phase         the selected phase, Laue group in the project numbering
//                 1..11, reciprocal values computed;
//   phase_number  its number counted from 1: rows whose `phase` differs
//                 are skipped;
//   rows          the Euler triples to use, in list order (the caller has
//                 already restricted them to the selected rows if the user
//                 chose so);
//   request       orientation type, indices and memo (phase_index unused);
//   options       the EBSD options: origin transformation E1, E2, E3 and
//                 "&Auto add comment";
//   notation      the project's input notation: azimuth/pole distance
//                 writes (phi, rho) and the opposite direction too; any
//                 other notation writes Clar values (NormalizeOrientation)
//                 and the items are entered in Clar;
//   mark          the project's CurrentMark.
// Calls `sink` once per item, with values rounded to 9 decimal places in
// shortest decimal form and the comment of the auto-comment rules.
// Returns kRefused (and calls nothing) when all three indices are zero,
// the phase's cell describes no lattice or its Laue number is outside
// 1..11 (no equivalent triples: nothing to add, Ok).
//
// Per item the cost is one 3x3 product and one formatting of two numbers;
// the matrices are built once per row, the basis once per call.
core::Status ForEachOrientationEntry(
    const TStructure& phase, int phase_number,
    std::span<const OrientationRow> rows, const OrientationRequest& request,
    const document::EbsdOptions& options, core::Notation notation,
    const render::Mark& mark,
    const std::function<void(const document::ItemEntry&)>& sink);

// ForEachOrientationEntry collected into a vector (tests, small data).
struct OrientationEntries {
  core::Status status;
  std::vector<document::ItemEntry> entries;
};
OrientationEntries OrientationDataEntries(const TStructure& phase,
                                          int phase_number,
                                          std::span<const OrientationRow> rows,
                                          const OrientationRequest& request,
                                          const document::EbsdOptions& options,
                                          core::Notation notation,
                                          const render::Mark& mark);

// The comment prefix of step 4: with "&Auto add comment" the index texts
// in "<" ">" (direction) or "{" "}" (plane), one space and the phase name,
// preceded by the memo and "; " when the memo is not empty; without the
// option the memo alone.
std::string OrientationCommentPrefix(const OrientationRequest& request,
                                     std::string_view phase_name,
                                     bool auto_comment);

inline constexpr char kAddEulerDataLabel[] = "Add Euler data";
inline constexpr char kSelectedRowsQuestion[] =
    "Add orientation data\rof selected rows only ?";

struct AddOrientationResult : document::CommandResult {
  int added = 0;  // rows added to the table
};

// "&Add orientation data" on a project:
//   1. nothing (Ok, no snapshot) when all indices are zero or no phase is
//      selected (request.phase_index outside `phases`);
//   2. one undo snapshot "Add Euler data"; undo_suspended is set around
//      the Add steps;
//   3. when a row is selected, `ask_selected_only` is asked
//      kSelectedRowsQuestion: true (Yes) uses the selected rows only,
//      false (All) every row; a null callback means All;
//   4-6. the items of ForEachOrientationEntry are added with AddEntry
//      (a non-pole-distance notation is switched to Clar first);
//   7. the project is marked changed when an item was added, the input
//      fields are reset to "0" and undo_suspended is cleared.
// A phase whose cell describes no lattice adds nothing and reports the
// refusal as an information message (after the snapshot).
AddOrientationResult AddOrientationData(
    document::Project& project, std::span<const TStructure> phases,
    std::span<const OrientationRow> rows, const OrientationRequest& request,
    const document::EbsdOptions& options,
    const document::ConfirmCallback& ask_selected_only);

// ---------------------------------------------------------------------
// The project's Euler data (per project window, not saved with the
// project), filled by the Euler editor's OK (euler_editor.h) or by an
// EBSD import.

inline constexpr int kEulerListColumnCount = 12;

// Default headers of the data columns 1..12; an EBSD import renames
// columns 9 and 12.
inline constexpr std::array<std::string_view, kEulerListColumnCount>
    kEulerListHeaders = {"No:",
                         "MatchUnitIndex:",
                         "X:",
                         "Y:",
                         "Euler1:",
                         "Euler2:",
                         "Euler3:",
                         "MeanAngleDeviation:",
                         "Status:",
                         "BandContrast:",
                         "MeanBandSlope:",
                         "ClassID"};

struct EulerListRow {
  // Data columns 1..12 at indices 0..11, as shown: column 1 the row number
  // and ":", column 2 the phase number from 1, columns 5..7 the angles.
  std::array<std::string, kEulerListColumnCount> cells;
  bool selected = false;
};

struct EulerData {
  // Phases in the project numbering (Laue 1..11), reciprocal values
  // computed. Listed as PhaseListItem.
  std::vector<TStructure> phases;
  std::vector<EulerListRow> rows;
  std::array<std::string, kEulerListColumnCount> headers = [] {
    std::array<std::string, kEulerListColumnCount> h;
    for (int i = 0; i < kEulerListColumnCount; ++i) {
      h[i] = std::string(kEulerListHeaders[i]);
    }
    return h;
  }();
  std::string info_text;  // the "?" button's text
  OrientationRequest panel;
};

// The phase list item: name, " (", number from 1, ")".
std::string PhaseListItem(const TStructure& phase, int number);

// The information lines of the phases, each line started by "\r": per
// phase an empty line, then "Phase=", "Name=", "a=", "b=", "c=",
// "alpha=", "beta=", "gamma=", "Lauegroup=" with their values (numbers
// in shortest decimal form, the phase number from 1).
std::string PhaseInformation(std::span<const TStructure> phases);

// The list rows as Add orientation data reads them: column 1's number,
// column 2's phase number and columns 5..7 read as numbers ("." only).
// A cell that is no number reads 0.
std::vector<OrientationRow> OrientationRows(std::span<const EulerListRow> rows);

// Choosing the orientation type of the Euler panel also sets the
// project's Type selector (direction: Linear, plane: Planar), which is
// the type the items get.
void ChooseOrientationType(document::Project& project, EulerData& data,
                           OrientationType type);

// AddOrientationData on the project's Euler data and panel.
AddOrientationResult AddOrientationData(
    document::Project& project, const EulerData& data,
    const document::EbsdOptions& options,
    const document::ConfirmCallback& ask_selected_only);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_EULER_DATA_H_

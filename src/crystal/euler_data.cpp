/*
 * Turns rows of the Euler list into items of the project's table for "Add orientation data", and
 * builds the phase texts shown beside the Euler data. OrientationRows reads list cells into
 * compact rows. The data-level AddOrientationData hands these rows and the panel to the span-level
 * AddOrientationData. That overload takes an undo snapshot, suspends undo, may narrow to the
 * selected rows, and passes each entry of ForEachOrientationEntry to AddEntry.
 * ForEachOrientationEntry does the geometry (reciprocal cell, crystal basis, Laue-equivalent
 * triples, origin times Euler matrix) and the texts; OrientationDataEntries runs it into a vector
 * instead.
 */
#include "crystal/euler_data.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "core/spherical.h"
#include "crystal/laue_group.h"
#include "crystal/value_text.h"
#include "document/entry_commands.h"
#include "document/undo.h"

namespace vornet::crystal {
namespace {

// An option field that is empty or no number reads 0, so a bad E1, E2 or E3 turns the origin by 0
// degrees about that axis.
double FieldValue(std::string_view text) {
  return core::ParseDecimal(text).value_or(0.0);
}

// Every type other than kDirection maps to Planar.
core::ItemType TypeOf(OrientationType type) {
  return type == OrientationType::kDirection ? core::ItemType::kLinear
                                             : core::ItemType::kPlanar;
}

}  // namespace

std::string OrientationCommentPrefix(const OrientationRequest& request,
                                     std::string_view phase_name,
                                     bool auto_comment) {
  // Without auto comment the prefix is the memo alone, possibly empty.
  if (!auto_comment) return request.memo;
  const bool direction = request.type == OrientationType::kDirection;
  std::string prefix;
  // A memo "x" gives "x; " before the bracketed indices.
  if (!request.memo.empty()) prefix = request.memo + "; ";
  prefix += direction ? '<' : '{';
  prefix += IndexText(request.indices);
  prefix += direction ? '>' : '}';
  prefix += ' ';
  prefix += phase_name;
  return prefix;
}

core::Status ForEachOrientationEntry(
    const TStructure& phase, int phase_number,
    std::span<const OrientationRow> rows, const OrientationRequest& request,
    const document::EbsdOptions& options, core::Notation notation,
    const render::Mark& mark,
    const std::function<void(const document::ItemEntry&)>& sink) {
  // Checked before the reciprocal cell is computed, so zero indices cost nothing and reach no
  // sink.
  if (request.indices.IsZero()) {
    return core::Status(core::StatusCode::kRefused,
                        "All three indices are zero!");
  }
  // A copy, so ComputeReciprocal leaves the caller's phase untouched.
  TStructure cell = phase;
  core::Status status = ComputeReciprocal(cell);
  if (!status.ok()) return status;
  const CrystalBasis basis = MakeCrystalBasis(cell);

  const bool plane = request.type == OrientationType::kPlane;
  // When the Laue number gives no triples, the loops below run zero times and the call still
  // returns Ok.
  const std::vector<TIndex> triples =
      LaueEquivalents(request.indices, phase.laue_group, phase.beta,
                      plane ? IndexKind::kPlane : IndexKind::kDirection);
  const Matrix3 origin =
      EulerMatrix({FieldValue(options.euler1), FieldValue(options.euler2),
                   FieldValue(options.euler3)});
  const bool auto_comment = options.ebsd_comment;
  const std::string prefix =
      OrientationCommentPrefix(request, phase.name, auto_comment);
  const bool pole_distance = notation == core::Notation::kPoleDistance;

  document::ItemEntry entry;
  entry.notation =
      pole_distance ? core::Notation::kPoleDistance : core::Notation::kClar;
  entry.type = TypeOf(request.type);
  entry.mark = mark;

  // O M of every row of the phase, built once: the rows are visited once
  // per equivalent triple.
  std::vector<Matrix3> turns;
  // used[i] and turns[i] refer to the same row; the pointers point into `rows`, which outlives
  // this call.
  std::vector<const OrientationRow*> used;
  for (const OrientationRow& row : rows) {
    if (row.phase != phase_number) continue;
    turns.push_back(Multiply(origin, EulerMatrix(row.angles)));
    used.push_back(&row);
  }

  std::string label;
  // Triples form the outer loop, so the items of one equivalent triple stay together in list
  // order.
  for (const TIndex& triple : triples) {
    const core::Vec3 v = plane ? PlaneNormalVector(basis, triple)
                               : DirectionVector(basis, triple);
    for (std::size_t i = 0; i < used.size(); ++i) {
      const core::Vec3 s = Multiply(turns[i], v);
      const core::Direction d = CrystalVectorDirection(s);
      // Row number 17 gives the label "17:".
      label = std::to_string(used[i]->number);
      label += ':';
      if (pole_distance) {
        entry.first_text = AzimuthText(d.phi);
        entry.second_text = RoundedValueText(d.rho);
      } else {
        const core::ClarOrientation clar =
            core::NormalizeOrientation(d, entry.type);
        entry.first_text = AzimuthText(clar.azimuth);
        entry.second_text = RoundedValueText(clar.inclination);
      }
      // Reset from the prefix for each entry, since the opposite-direction entry below rewrites
      // the comment; with auto comment row 17 ends in "; No. 17:".
      entry.comment.assign(prefix);
      if (auto_comment) entry.comment.append("; No. ").append(label);
      sink(entry);
      // The opposite vector -s is added as a second item; its comment puts the label first ("17: "
      // then the prefix), and without auto comment it keeps the bare prefix.
      if (pole_distance) {
        const core::Direction o =
            CrystalVectorDirection({-s.north, -s.east, -s.down});
        entry.first_text = AzimuthText(o.phi);
        entry.second_text = RoundedValueText(o.rho);
        if (auto_comment) {
          entry.comment.assign(label).append(1, ' ').append(prefix);
        }
        sink(entry);
      }
    }
  }
  return core::Status::Ok();
}

OrientationEntries OrientationDataEntries(const TStructure& phase,
                                          int phase_number,
                                          std::span<const OrientationRow> rows,
                                          const OrientationRequest& request,
                                          const document::EbsdOptions& options,
                                          core::Notation notation,
                                          const render::Mark& mark) {
  OrientationEntries result;
  result.status = ForEachOrientationEntry(
      phase, phase_number, rows, request, options, notation, mark,
      [&result](const document::ItemEntry& entry) {
        result.entries.push_back(entry);
      });
  return result;
}

AddOrientationResult AddOrientationData(
    document::Project& project, std::span<const TStructure> phases,
    std::span<const OrientationRow> rows, const OrientationRequest& request,
    const document::EbsdOptions& options,
    const document::ConfirmCallback& ask_selected_only) {
  AddOrientationResult result;
  // Returns before the snapshot, so nothing is recorded for undo and the result stays empty.
  if (request.indices.IsZero() || request.phase_index < 0 ||
      request.phase_index >= static_cast<int>(phases.size())) {
    return result;
  }
  // Taken before any change, so one undo restores the table as it was before all the items added
  // below.
  result.snapshot = document::TakeUndoSnapshot(project, kAddEulerDataLabel);
  const bool was_suspended = project.undo_suspended;
  // The previous value is saved and restored at the end, so a caller that already suspended undo
  // keeps it suspended.
  project.undo_suspended = true;

  std::vector<OrientationRow> selected;
  bool any_selected = false;
  for (const OrientationRow& row : rows) {
    if (row.selected) {
      any_selected = true;
      break;
    }
  }
  // A null callback or a "No" answer keeps every row.
  if (any_selected && ask_selected_only &&
      ask_selected_only(kSelectedRowsQuestion)) {
    for (const OrientationRow& row : rows) {
      if (row.selected) selected.push_back(row);
    }
    // `rows` now views the local `selected`, which lives until the function returns.
    rows = selected;
  }

  const TStructure& phase =
      phases[static_cast<std::size_t>(request.phase_index)];
  bool refusal_reported = false;
  // Phase numbers in the list count from 1, hence phase_index + 1.
  const core::Status status = ForEachOrientationEntry(
      phase, request.phase_index + 1, rows, request, options, project.notation,
      project.current_mark, [&](const document::ItemEntry& entry) {
        const document::EntryResult added = document::AddEntry(project, entry);
        // A positive row counts as added; any other result with messages is a refusal.
        if (added.row > 0) {
          ++result.added;
          result.changed = true;
        } else if (!refusal_reported && !added.messages.empty()) {
          // A computed value is never refused; should it happen, one box
          // says so rather than one per orientation.
          result.messages.push_back(added.messages.front());
          refusal_reported = true;
        }
      });
  // A refusal from ForEachOrientationEntry comes after the snapshot, so it is reported as an
  // information message.
  if (!status.ok()) {
    result.messages.push_back({document::MessageKind::kInformation, status});
  }
  project.MarkChanged();
  // The input fields are reset even when nothing was added.
  project.panel.first_text = "0";
  project.panel.second_text = "0";
  project.undo_suspended = was_suspended;
  return result;
}

std::string PhaseListItem(const TStructure& phase, int number) {
  // A phase named "Fe" with number 2 gives "Fe (2)".
  return phase.name + " (" + std::to_string(number) + ")";
}

std::string PhaseInformation(std::span<const TStructure> phases) {
  std::string text;
  int number = 0;
  for (const TStructure& phase : phases) {
    ++number;
    // The leading "\r" makes an empty line before each phase block, so the first line of phase 1
    // reads "\rPhase=1".
    text += "\r";
    text += "\rPhase=" + std::to_string(number);
    text += "\rName=" + phase.name;
    text += "\ra=" + ShortestText(phase.a);
    text += "\rb=" + ShortestText(phase.b);
    text += "\rc=" + ShortestText(phase.c);
    text += "\ralpha=" + ShortestText(phase.alpha);
    text += "\rbeta=" + ShortestText(phase.beta);
    text += "\rgamma=" + ShortestText(phase.gamma);
    text += "\rLauegroup=" + std::to_string(phase.laue_group);
  }
  return text;
}

namespace {

// The leading integer of a cell ("17:" -> 17, " 3" -> 3); 0 when there is
// none or it does not fit an int.
int LeadingInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars stops at the first non-digit, so "17:" reads 17; a leading "+" or a value too large
  // for int fails and gives 0.
  int value = 0;
  const auto result =
      std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace

std::vector<OrientationRow> OrientationRows(
    std::span<const EulerListRow> rows) {
  std::vector<OrientationRow> result;
  result.reserve(rows.size());
  for (const EulerListRow& row : rows) {
    OrientationRow o;
    // cells[0] and cells[1] are columns 1 and 2; cells[4..6] are the angle columns 5..7.
    o.number = LeadingInteger(row.cells[0]);
    o.phase = LeadingInteger(row.cells[1]);
    // A cell that does not parse reads 0 degrees.
    o.angles.phi1 = core::ParseCellNumber(row.cells[4]).value_or(0.0);
    o.angles.big_phi = core::ParseCellNumber(row.cells[5]).value_or(0.0);
    o.angles.phi2 = core::ParseCellNumber(row.cells[6]).value_or(0.0);
    o.selected = row.selected;
    result.push_back(o);
  }
  return result;
}

void ChooseOrientationType(document::Project& project, EulerData& data,
                           OrientationType type) {
  data.panel.type = type;
  // The project's type changes only when it differs, avoiding a needless ChangePanelType call.
  if (project.panel.type != TypeOf(type)) {
    document::ChangePanelType(project, TypeOf(type));
  }
}

AddOrientationResult AddOrientationData(
    document::Project& project, const EulerData& data,
    const document::EbsdOptions& options,
    const document::ConfirmCallback& ask_selected_only) {
  // Rebuilt on every call from the current cells, so edits and selection flags are always current.
  const std::vector<OrientationRow> rows = OrientationRows(data.rows);
  return AddOrientationData(project, data.phases, rows, data.panel, options,
                            ask_selected_only);
}

}  // namespace vornet::crystal

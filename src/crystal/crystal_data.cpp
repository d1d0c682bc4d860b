/*
 * Implements the crystal data editor's logic: making, parsing and checking direction and plane
 * entries, and turning an entry list into project items. MakeCrystalDataEntries changes nothing;
 * it checks the point group, the cell and every index before building any item. It then expands
 * the equivalent kinds through SymmetryEquivalents and maps each triple to azimuth and pole
 * distance. AddCrystalData runs it on a project and, only on success, takes one undo snapshot and
 * adds the items with undo suspended. EntryKind's numeric value indexes both kEntryKindNames and
 * the bracket table in EntryText.
 */
#include "crystal/crystal_data.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/spherical.h"
#include "crystal/point_group.h"
#include "crystal/symmetry_elements.h"
#include "crystal/value_text.h"
#include "document/entry_commands.h"
#include "document/undo.h"

namespace vornet::crystal {

// This table is indexed by EntryKind's value, so its order must follow the enum.
const std::array<std::string_view, 4> kEntryKindNames = {
    "[uvw]    direction",
    "<uvw> sym.equi. directions",
    "(hkl)      plane",
    "{hkl}     sym.equi. planes",
};

namespace {

bool IsDirectionKind(EntryKind kind) {
  return kind == EntryKind::kDirection ||
         kind == EntryKind::kEquivalentDirections;
}

bool IsEquivalentKind(EntryKind kind) {
  return kind == EntryKind::kEquivalentDirections ||
         kind == EntryKind::kEquivalentPlanes;
}

core::Status Refused(std::string message) {
  return core::Status(core::StatusCode::kRefused, std::move(message));
}

std::string_view TrimSpaces(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string EntryText(const CrystalEntry& entry) {
  static constexpr std::array<std::array<char, 2>, 4> kBrackets = {
      {{'[', ']'}, {'<', '>'}, {'(', ')'}, {'{', '}'}}};
  // The enum value picks the bracket pair: kEquivalentPlanes (3) gives "{", then IndexText, then
  // "}".
  const auto& b = kBrackets[static_cast<std::size_t>(entry.kind)];
  return b[0] + IndexText(entry.indices) + b[1];
}

core::Status ValidateEntryIndices(const TIndex& indices) {
  for (int x : {indices.u, indices.v, indices.w}) {
    // Each of u, v and w is range-checked before the zero check, so a triple that fails both
    // reports the range.
    if (x < kMinIndex || x > kMaxIndex) {
      return Refused("Indices must lie between -99 and 99!");
    }
  }
  if (indices.IsZero()) return Refused("All three indices are zero!");
  return core::Status::Ok();
}

std::array<std::string_view, 3> IndexFieldLabels(EntryKind kind) {
  if (IsDirectionKind(kind)) return {"U", "V", "W"};
  return {"h", "k", "l"};
}

void ChooseEntryKind(document::Project& project, EntryKind kind) {
  const core::ItemType type =
      IsDirectionKind(kind) ? core::ItemType::kLinear : core::ItemType::kPlanar;
  // ChangePanelType runs only when the type differs, so switching between [uvw] and <uvw> leaves
  // the project untouched.
  if (project.panel.type != type) document::ChangePanelType(project, type);
}

core::Status NewCrystalEntry(const document::Project& project, EntryKind kind,
                             const TIndex& indices, CrystalEntry* entry) {
  core::Status status = ValidateEntryIndices(indices);
  if (!status.ok()) return status;
  *entry = {render::MarkToText(project.current_mark), kind, indices};
  return core::Status::Ok();
}

core::Status ParseEntryText(std::string_view text, CrystalEntry* entry) {
  // The message quotes the text untrimmed, exactly as it was given.
  const std::string quoted = "\"" + std::string(text) + "\"";
  const std::string_view t = TrimSpaces(text);
  EntryKind kind;
  // The brackets must match and be the first and last non-blank characters. size >= 2 keeps the
  // substr below within bounds.
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
    kind = EntryKind::kDirection;
  } else if (t.size() >= 2 && t.front() == '<' && t.back() == '>') {
    kind = EntryKind::kEquivalentDirections;
  } else if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
    kind = EntryKind::kPlane;
  } else if (t.size() >= 2 && t.front() == '{' && t.back() == '}') {
    kind = EntryKind::kEquivalentPlanes;
  } else {
    return Refused(quoted +
                   " is no entry: write [u v w], <u v w>, (h k l) or {h k l}.");
  }
  std::string_view inner = t.substr(1, t.size() - 2);
  std::array<int, 3> values{};
  for (int i = 0; i < 3; ++i) {
    inner = TrimSpaces(inner);
    const char* first = inner.data();
    const char* last = inner.data() + inner.size();
    // A leading '+' is skipped by hand because from_chars accepts no plus sign.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, values[i]);
    // A number must be followed by a blank or the end of the text. "[1,1,1]" stops at the comma
    // and is refused. "[111]" reads 111 and then finds nothing left for the second index.
    const bool separated = end == last || *end == ' ' || *end == '\t';
    // An int overflow is reported as a range problem before the separator check. Values that fit
    // an int but lie beyond ±99 are caught later by ValidateEntryIndices.
    if (error == std::errc::result_out_of_range) {
      return Refused(quoted + ": indices must lie between -99 and 99!");
    }
    if (error != std::errc() || !separated) {
      return Refused(quoted + " does not hold three integer indices.");
    }
    inner.remove_prefix(static_cast<std::size_t>(end - inner.data()));
  }
  // Anything left after the three numbers, as in "[1 2 3 4]", refuses the text.
  if (!TrimSpaces(inner).empty()) {
    return Refused(quoted + " does not hold three integer indices.");
  }
  const TIndex indices{values[0], values[1], values[2]};
  core::Status status = ValidateEntryIndices(indices);
  if (!status.ok()) return Refused(quoted + ": " + status.message());
  // A null entry only checks the text. A given entry keeps its mark_text.
  if (entry != nullptr) {
    entry->kind = kind;
    entry->indices = indices;
  }
  return core::Status::Ok();
}

std::vector<CrystalEntry> SymmetryElementEntries(int point_group) {
  std::vector<CrystalEntry> entries;
  for (const SymmetryElementEntry& e : SymmetryElementsOf(point_group)) {
    // Plane elements become {hkl} entries and the others <uvw> entries, so MakeCrystalDataEntries
    // expands each one to its equivalents.
    entries.push_back({std::string(SymmetryElementMarkText(e.element)),
                       e.plane ? EntryKind::kEquivalentPlanes
                               : EntryKind::kEquivalentDirections,
                       e.indices});
  }
  return entries;
}

CrystalDataEntries MakeCrystalDataEntries(const CrystalDataInput& input,
                                          const render::Mark& default_mark) {
  CrystalDataEntries result;
  if (!IsPointGroupIndex(input.point_group)) {
    result.status = Refused("Unknown point group!");
    return result;
  }
  // Works on a copy, so the caller's cell keeps its own point group and reciprocal values.
  TStructure phase = input.cell;
  phase.point_group = input.point_group;
  result.status = ValidateForPointGroup(phase, input.point_group);
  if (!result.status.ok()) return result;
  result.status = ComputeReciprocal(phase);
  if (!result.status.ok()) return result;

  std::vector<CrystalEntry> entries = input.entries;
  if (input.symmetry_elements) {
    for (CrystalEntry& e : SymmetryElementEntries(input.point_group)) {
      entries.push_back(std::move(e));
    }
  }
  // Every entry, the appended symmetry elements included, is checked before any item is built. One
  // bad entry refuses the whole list, with its column text before the message.
  for (const CrystalEntry& e : entries) {
    result.status = ValidateEntryIndices(e.indices);
    if (!result.status.ok()) {
      result.status = Refused(EntryText(e) + ": " + result.status.message());
      return result;
    }
  }

  const CrystalBasis basis = MakeCrystalBasis(phase);
  // A name gets a trailing space, giving "Fe [1 1 1]"; with no name the comment is the bracket
  // alone.
  const std::string name_part = input.name.empty() ? "" : input.name + ' ';
  for (const CrystalEntry& e : entries) {
    const bool direction = IsDirectionKind(e.kind);
    const IndexKind index_kind =
        direction ? IndexKind::kDirection : IndexKind::kPlane;
    const std::vector<TIndex> triples =
        IsEquivalentKind(e.kind)
            ? SymmetryEquivalents(e.indices, input.point_group, index_kind)
            : std::vector<TIndex>{e.indices};
    document::ItemEntry item;
    item.notation = core::Notation::kPoleDistance;
    item.type = direction ? core::ItemType::kLinear : core::ItemType::kPlanar;
    item.mark = render::MarkFromText(e.mark_text, default_mark);
    // item keeps its notation, type and mark across the triples. Only the texts and the comment
    // are overwritten before each copy is pushed.
    for (const TIndex& triple : triples) {
      const core::Vec3 v = direction ? DirectionVector(basis, triple)
                                     : PlaneNormalVector(basis, triple);
      const core::Direction d = CrystalVectorDirection(
          ViewingTurn(v, input.point_group, phase.alpha));
      item.first_text = AzimuthText(d.phi);
      item.second_text = RoundedValueText(d.rho);
      item.comment = name_part + (direction ? '[' : '(') + IndexText(triple) +
                     (direction ? ']' : ')');
      result.entries.push_back(item);
    }
  }
  return result;
}

AddCrystalResult AddCrystalData(document::Project& project,
                                const CrystalDataInput& input) {
  AddCrystalResult result;
  // An empty list returns before any check, even when symmetry elements are asked for, so no
  // message is shown.
  if (input.entries.empty()) return result;
  const CrystalDataEntries items =
      MakeCrystalDataEntries(input, project.default_mark);
  if (!items.status.ok()) {
    result.messages.push_back(
        {document::MessageKind::kInformation, items.status});
    return result;
  }
  // The snapshot is taken before the first AddEntry, and undo_suspended is set for the adds. The
  // previous flag is restored afterwards rather than cleared, so a suspension already in place
  // survives.
  result.snapshot = document::TakeUndoSnapshot(project, kAddCrystalDataLabel);
  const bool was_suspended = project.undo_suspended;
  project.undo_suspended = true;
  for (const document::ItemEntry& item : items.entries) {
    document::EntryResult added = document::AddEntry(project, item);
    // Only a positive row counts as added; the messages of every item are passed on, whether it
    // was added or not.
    if (added.row > 0) {
      ++result.added;
      result.changed = true;
    }
    for (document::CommandMessage& m : added.messages) {
      result.messages.push_back(std::move(m));
    }
  }
  // The panel is reset and the project marked changed even when no item was added.
  project.panel.first_text = "0.00";
  project.panel.second_text = "0.00";
  project.current_mark = project.default_mark;
  project.panel.type = project.default_mark.type();
  project.panel.comment.clear();
  project.undo_suspended = was_suspended;
  project.MarkChanged();
  // Any view other than text or stereogram switches to text; those two are kept.
  if (project.view != document::View::kText &&
      project.view != document::View::kStereo) {
    project.view = document::View::kText;
  }
  project.hemisphere = core::Hemisphere::kUpper;
  return result;
}

}  // namespace vornet::crystal

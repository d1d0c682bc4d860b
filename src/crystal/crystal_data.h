#ifndef VORNET_CRYSTAL_CRYSTAL_DATA_H_
#define VORNET_CRYSTAL_CRYSTAL_DATA_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "crystal/structure.h"
#include "document/command_result.h"
#include "document/item_entry.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::crystal {

// The crystal data editor without its window: the entry list, and its OK,
// which turns every entry (and its symmetry equivalents) into items of the
// project in azimuth/pole-distance notation.

// Kinds of entries (radio group `OrientationType`).
enum class EntryKind {
  kDirection = 0,             // [u v w], Linear
  kEquivalentDirections = 1,  // <u v w>, Linear, symmetry equivalents
  kPlane = 2,                 // (h k l), Planar
  kEquivalentPlanes = 3,      // {h k l}, Planar, symmetry equivalents
};

extern const std::array<std::string_view, 4> kEntryKindNames;

inline constexpr int kMinIndex = -99;
inline constexpr int kMaxIndex = 99;

// One row of the entry list `OriTable`.
struct CrystalEntry {
  std::string mark_text;  // the mark of the row (render/mark.h text form)
  EntryKind kind = EntryKind::kDirection;
  TIndex indices;

  friend bool operator==(const CrystalEntry&, const CrystalEntry&) = default;
};

// "[1 1 1]", "<1 1 1>", "(1 0 0)", "{1 0 0}": the entry's column text.
std::string EntryText(const CrystalEntry& entry);

// The labels of the three index fields for a kind: "U", "V", "W" for
// directions, "h", "k", "l" for planes.
std::array<std::string_view, 3> IndexFieldLabels(EntryKind kind);

// Choosing a kind sets the project's Type selector: Linear for
// directions, Planar for planes (document::ChangePanelType when it
// changes).
void ChooseEntryKind(document::Project& project, EntryKind kind);

// "&Add orientation data" of the editor: an entry with the project's
// current mark, the kind and the indices; refused (nothing made) for
// indices outside -99..99 or all zero.
core::Status NewCrystalEntry(const document::Project& project, EntryKind kind,
                             const TIndex& indices, CrystalEntry* entry);

// Reads an entry in its column form ("<1 -1 0>", "{1 0 0}", "[2 -1 0]",
// "(1 0 -1)"; blanks around numbers allowed, "1 1 1" without spaces is
// not a triple). Refuses other text, indices outside -99..99 and the
// all-zero triple with a message naming the text.
core::Status ParseEntryText(std::string_view text, CrystalEntry* entry);

// Checks indices -99..99, not all zero.
core::Status ValidateEntryIndices(const TIndex& indices);

// The symmetry-element entries of a point group (kind 1 for axes, kind 3
// for mirror planes) with their fixed marks.
std::vector<CrystalEntry> SymmetryElementEntries(int point_group);

// What the editor's OK works on.
struct CrystalDataInput {
  // a, b, c (nm), alpha, beta, gamma (degrees); other fields ignored.
  TStructure cell;
  int point_group = 0;  // 0..44
  std::string name;     // `NameCry`
  std::vector<CrystalEntry> entries;
  bool symmetry_elements = false;  // `SymElem`
};

struct CrystalDataEntries {
  core::Status status;  // refusal: cell, point group or indices
  std::vector<document::ItemEntry> entries;
};

// The items of OK, in the order they are added: for every entry (the
// symmetry elements appended when asked), every triple (the entry itself
// for kinds 0 and 2, its sorted symmetry equivalents for kinds 1 and 3),
// the direction or plane normal after the viewing turn, as (phi, rho)
// texts rounded to 9 decimals, azimuth/pole-distance notation, the
// entry's mark decoded from its text over `default_mark`, and the comment
// "<name> [u v w]" or "<name> (h k l)" (no name: the bracket alone).
// A cell that describes no lattice, a point group outside 0..44 or an
// entry with invalid indices refuses the whole list; no item then.
CrystalDataEntries MakeCrystalDataEntries(const CrystalDataInput& input,
                                          const render::Mark& default_mark);

inline constexpr char kAddCrystalDataLabel[] = "Add Crystal data";

struct AddCrystalResult : document::CommandResult {
  int added = 0;
};

// The editor's OK on a project. Nothing happens for an empty entry list.
// A refused input shows its message (information) and changes nothing,
// not even the undo list. Otherwise: one undo snapshot "Add Crystal
// data", the items added through AddEntry with undo_suspended set, then
// the input fields "0.00", CurrentMark the default mark and the Type
// selector its type, the comment cleared, the project marked changed; the
// text view shown unless the text or stereogram view is, and the upper
// hemisphere chosen.
AddCrystalResult AddCrystalData(document::Project& project,
                                const CrystalDataInput& input);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_CRYSTAL_DATA_H_

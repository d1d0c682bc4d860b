#ifndef VORNET_TESTS_ANALYSIS_STATISTICS_FIXTURE_H_
#define VORNET_TESTS_ANALYSIS_STATISTICS_FIXTURE_H_

#include <initializer_list>
#include <string>

#include "core/direction.h"
#include "core/notation.h"
#include "document/item_entry.h"
#include "document/project.h"

namespace vornet::analysis::testing {

// One item as typed: the two values of the project's notation.
struct TypedItem {
  double first;
  double second;
  core::ItemType type = core::ItemType::kLinear;
  bool selected = false;
};

inline constexpr core::ItemType kLinear = core::ItemType::kLinear;
inline constexpr core::ItemType kPlanar = core::ItemType::kPlanar;

// A project in `notation` whose table holds the items, added by the Add
// rules (without undo snapshots).
inline document::Project ProjectWith(core::Notation notation,
                                     std::initializer_list<TypedItem> items) {
  document::Project project;
  project.max_undo = 0;
  project.NotationExecute(notation);
  for (const TypedItem& item : items) {
    document::ItemEntry entry;
    entry.notation = notation;
    entry.first_text = std::to_string(item.first);
    entry.second_text = std::to_string(item.second);
    entry.type = item.type;
    entry.mark = project.default_mark;
    const document::AppendedItemRow row =
        document::AppendItemRow(project.table, entry);
    if (item.selected) project.table.SetSelected(row.row, true);
  }
  return project;
}

// Five lines plunging gently toward NNE: a tight cluster.
inline document::Project ClusterOfFiveLines() {
  return ProjectWith(core::Notation::kClar,
                     {{10, 20}, {20, 25}, {15, 30}, {5, 22}, {12, 18}});
}

}  // namespace vornet::analysis::testing

#endif  // VORNET_TESTS_ANALYSIS_STATISTICS_FIXTURE_H_

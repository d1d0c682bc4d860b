#ifndef VORNET_ANALYSIS_ITEM_GROUPS_H_
#define VORNET_ANALYSIS_ITEM_GROUPS_H_

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/direction.h"
#include "document/project.h"

namespace vornet::analysis {

// The groups of items the statistics windows analyse, in their order.
enum class ItemGroup {
  kAll,       // every row
  kSelected,  // rows selected in the table
  kLinear,    // rows whose type (column 4) is "Linear"
  kPlanar,    // all other rows: DecodeItem reads them as planes
};

inline constexpr std::array<ItemGroup, 4> kItemGroups = {
    ItemGroup::kAll, ItemGroup::kSelected, ItemGroup::kLinear,
    ItemGroup::kPlanar};

// "All items", "All selected items", "All linear items", "All planar
// items".
std::string_view ItemGroupName(ItemGroup group);

// The group's items as unit vectors: each row decoded (DecodeItem with
// the project's projection and default mark) and turned into (north,
// east, down) by OrientationToVector, so that a Planar enters as its
// upward normal and a Linear as its downward direction. Rows in table
// order.
struct GroupItems {
  std::vector<core::Vec3> vectors;
  std::vector<int> rows;  // table row of each vector
};

// Every group at once, each row decoded once. Rows that cannot be decoded
// ("Data corrupt!") are left out of every group and listed, in table
// order, in `corrupt_rows`.
struct ProjectGroups {
  std::array<GroupItems, 4> groups;  // indexed like kItemGroups
  std::vector<int> corrupt_rows;

  const GroupItems& of(ItemGroup group) const {
    return groups[static_cast<std::size_t>(group)];
  }
};
ProjectGroups CollectGroups(const document::Project& project);

// One group only (the cluster window's choice).
GroupItems CollectGroup(const document::Project& project, ItemGroup group,
                        std::vector<int>* corrupt_rows);

// Axial (bipolar) or directed (polar) data: items are directed vectors
// only in the azimuth/pole distance notation.
inline bool PolarData(const document::Project& project) {
  return project.notation == core::Notation::kPoleDistance;
}

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_ITEM_GROUPS_H_

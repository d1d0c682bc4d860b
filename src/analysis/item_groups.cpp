/*
 * Sorts the table's rows into the four statistics groups and turns each decodable row into a unit
 * vector. InGroup decides membership from the Type column or the table selection. CollectGroups
 * decodes every row once and files its vector under each group that takes it, while CollectGroup
 * walks a single group and decodes only that group's rows. A row that fails to decode is recorded
 * as corrupt and left out of the vectors.
 */
#include "analysis/item_groups.h"

#include "core/spherical.h"
#include "document/decode_item.h"
#include "document/table.h"

namespace vornet::analysis {
namespace {

using document::Table;

bool IsLinearRow(const Table& table, int row) {
  return table.Cell(row, Table::kTypeColumn) == "Linear";
}

bool InGroup(const Table& table, int row, ItemGroup group) {
  switch (group) {
    case ItemGroup::kAll:
      return true;
    case ItemGroup::kSelected:
      return table.IsSelected(row);
    case ItemGroup::kLinear:
      return IsLinearRow(table, row);
    // kPlanar is the complement of kLinear, so a row whose Type is empty or any text other than
    // "Linear" lands in the planar group.
    case ItemGroup::kPlanar:
      return !IsLinearRow(table, row);
  }
  // Reached only for a value outside the enum's four cases.
  return false;
}

}  // namespace

std::string_view ItemGroupName(ItemGroup group) {
  switch (group) {
    case ItemGroup::kAll:
      return "All items";
    case ItemGroup::kSelected:
      return "All selected items";
    case ItemGroup::kLinear:
      return "All linear items";
    case ItemGroup::kPlanar:
      return "All planar items";
  }
  return "";
}

ProjectGroups CollectGroups(const document::Project& project) {
  const Table& table = project.table;
  ProjectGroups out;
  for (int row = 1; row <= table.row_count(); ++row) {
    const document::DecodedItem item = document::DecodeItem(
        table, row, project.projection, project.default_mark);
    if (!item.status.ok()) {
      out.corrupt_rows.push_back(row);
      continue;
    }
    // The vector is formed once and copied into each group that takes the row: kAll always,
    // kSelected when selected, and exactly one of kLinear and kPlanar, so up to three groups.
    const core::Vec3 v = core::OrientationToVector(item.direction);
    for (std::size_t g = 0; g < kItemGroups.size(); ++g) {
      if (!InGroup(table, row, kItemGroups[g])) continue;
      out.groups[g].vectors.push_back(v);
      out.groups[g].rows.push_back(row);
    }
  }
  return out;
}

GroupItems CollectGroup(const document::Project& project, ItemGroup group,
                        std::vector<int>* corrupt_rows) {
  const Table& table = project.table;
  GroupItems out;
  for (int row = 1; row <= table.row_count(); ++row) {
    // Membership is tested before decoding, so a corrupt row outside the chosen group is never
    // decoded or reported.
    if (!InGroup(table, row, group)) continue;
    const document::DecodedItem item = document::DecodeItem(
        table, row, project.projection, project.default_mark);
    if (!item.status.ok()) {
      // Callers that do not need the list pass null.
      if (corrupt_rows != nullptr) corrupt_rows->push_back(row);
      continue;
    }
    out.vectors.push_back(core::OrientationToVector(item.direction));
    out.rows.push_back(row);
  }
  return out;
}

}  // namespace vornet::analysis

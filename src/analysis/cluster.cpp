/*
 * Runs k-means on the unit vectors of one item group and turns the result into list rows, then
 * writes chosen rows back into the project on OK. AnalyseClusters decodes the group and adds each
 * axis's antipode when the data are not polar. It then clusters, merges twin rows whose centre
 * texts print alike, and renumbers the survivors so that row number, cluster id and point labels
 * agree. ApplyClusterResults reads only that finished ClusterAnalysis: `classes`, `point_rows` and
 * `rows` must come from the same call. Under one undo snapshot it adds centre items and rewrites
 * the marks of clustered rows.
 */
#include "analysis/cluster.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "analysis/kmeans.h"
#include "core/number_format.h"
#include "core/spherical.h"
#include "document/decode_item.h"
#include "document/entry_commands.h"
#include "document/item_entry.h"
#include "document/item_record.h"
#include "document/table.h"
#include "document/undo.h"

namespace vornet::analysis {
namespace {

// Wraps cluster numbers onto symbols 1 to 9: cluster 19 gives (19 - 1) % 9 + 1 = 1.
constexpr int kSymbolCycle = 9;
// Size index of the list's mark preview: two steps below "Std.".
constexpr int kPreviewSize = 2;
// Symbol of every added centre item, whatever the symbol of its cluster.
constexpr int kCentreSymbol = 6;

// Points of cluster id `from` join cluster `to`.
void Relabel(std::vector<int>& classes, int from, int to) {
  // One pass over all points; used both to merge twins and to renumber, so the target id must not
  // already label points meant to stay apart.
  for (int& c : classes) {
    if (c == from) c = to;
  }
}

}  // namespace

// A table of 0 or 1 rows still allows 2 clusters; 20000 rows allow 10000.
int MaxClusterCount(const document::Project& project) {
  return std::clamp(project.table.row_count(), kMinClusterCount,
                    kMaxClusterCount);
}

int ClusterSymbol(int cluster) {
  // Values at or below 9, including 0, come back unchanged.
  if (cluster <= kSymbolCycle) return cluster;
  return (cluster - 1) % kSymbolCycle + 1;
}

render::Mark ClusterMarkPreview(const render::Mark& default_mark, int cluster) {
  render::Mark mark = default_mark;
  mark.symbol = static_cast<std::uint8_t>(ClusterSymbol(cluster));
  mark.size = kPreviewSize;
  return mark;
}

ClusterAnalysis AnalyseClusters(const document::Project& project,
                                std::optional<ItemGroup> group, int position) {
  ClusterAnalysis out;
  out.group = group;
  // Clamped before the early return, so even with no group the returned position lies in 2..10000.
  out.position = std::clamp(position, kMinClusterCount, kMaxClusterCount);
  if (!group) return out;
  const bool polar = PolarData(project);

  const GroupItems items = CollectGroup(project, *group, &out.corrupt_rows);
  for (std::size_t i = 0; i < items.vectors.size(); ++i) {
    const core::Vec3& v = items.vectors[i];
    out.points.push_back(v);
    out.point_rows.push_back(items.rows[i]);
    // For axes both ends enter with the same table row, so m is twice the item count and both
    // points lead back to one item.
    if (!polar) {
      out.points.push_back({-v.north, -v.east, -v.down});
      out.point_rows.push_back(items.rows[i]);
    }
  }
  const int m = static_cast<int>(out.points.size());
  // Polar, 3 items, position 5: m = 3, so the position becomes 3 and k = 3. Bipolar, 3 items,
  // position 10: m = 6, so the position becomes 6 and k = 12 > m, and nothing is clustered.
  if (m < out.position) out.position = std::max(m, kMinClusterCount);
  out.k = polar ? out.position : 2 * out.position;

  // Requiring m >= k gives k-means at least as many points as clusters.
  if (m >= out.k) {
    out.list_enabled = true;
    KMeansResult clusters = KMeansClustering(out.points, out.k);
    out.classes = std::move(clusters.classes);
    out.centres = std::move(clusters.centres);
    // On failure the classes and centres are kept as returned, but no rows are built.
    if (!clusters.status.ok()) {
      out.messages.push_back(
          {document::MessageKind::kWarning, std::move(clusters.status)});
    } else {
      std::vector<int> counts(static_cast<std::size_t>(out.k), 0);
      // Cluster ids are taken as 1..k, hence the c - 1 index.
      for (int c : out.classes) ++counts[static_cast<std::size_t>(c - 1)];
      for (int q = 1; q <= out.k; ++q) {
        const core::Direction centre = core::VectorToOrientation(
            out.centres[static_cast<std::size_t>(q - 1)]);
        double first = centre.phi;
        double second = centre.rho;
        // Normalising as a linear item gives v and -v centres the same azimuth and plunge, which
        // is what lets twins match below.
        if (!polar) {
          const core::ClarOrientation axis =
              core::NormalizeOrientation(centre, core::ItemType::kLinear);
          first = axis.azimuth;
          second = axis.inclination;
        }
        ClusterRow row;
        row.id = q;
        row.group = std::string(ItemGroupName(*group));
        row.n = counts[static_cast<std::size_t>(q - 1)];
        // Twins are found by comparing these two-decimal texts, so two centres merge when they
        // print alike, even if they are not exactly opposite.
        row.first = core::FormatFixed(first, 4, 2);
        row.second = core::FormatFixed(second, 4, 2);
        out.rows.push_back(std::move(row));
      }
      if (!polar) {
        // Twins: the same axis printed alike. Deleting row q leaves the
        // rows before it in place.
        for (std::size_t q = out.rows.size(); q-- > 1;) {
          // Searches back from q - 1, so the nearest earlier match takes the points.
          for (std::size_t earlier = q; earlier-- > 0;) {
            if (out.rows[earlier].first == out.rows[q].first &&
                out.rows[earlier].second == out.rows[q].second) {
              Relabel(out.classes, out.rows[q].id, out.rows[earlier].id);
              out.rows.erase(out.rows.begin() + static_cast<std::ptrdiff_t>(q));
              break;
            }
          }
        }
      }
      // Ids stay increasing down the list, so a row's number never
      // exceeds its id and no other row holds that number as its id.
      for (std::size_t r = 0; r < out.rows.size(); ++r) {
        ClusterRow& row = out.rows[r];
        row.number = static_cast<int>(r) + 1;
        if (row.id != row.number) {
          Relabel(out.classes, row.id, row.number);
          row.id = row.number;
        }
        row.symbol = ClusterSymbol(row.number);
      }
    }
  }
  // Added after any clustering warning. With no group the function has already returned, so this
  // message cannot appear then.
  if (!out.corrupt_rows.empty()) {
    out.messages.push_back({document::MessageKind::kWarning,
                            core::Status(core::StatusCode::kCorrupt,
                                         document::kDataCorruptMessage)});
  }
  return out;
}

document::CommandResult ApplyClusterResults(document::Project& project,
                                            const ClusterAnalysis& analysis) {
  using document::Table;
  document::CommandResult result;
  // One snapshot before any change, so a single undo reverts every added centre and every mark
  // change.
  result.snapshot = document::TakeUndoSnapshot(project, kClusterUndoLabel);
  // The previous flag is restored afterwards rather than cleared, so a caller that had already
  // suspended snapshots stays suspended.
  const bool was_suspended = project.undo_suspended;
  const core::Notation input_notation = project.notation;
  project.undo_suspended = true;
  // Centres are entered in pole-distance notation only when that is the input notation, otherwise
  // in Clar's notation.
  const bool pole_distance = input_notation == core::Notation::kPoleDistance;

  for (const ClusterRow& row : analysis.rows) {
    if (row.add) {
      document::ItemEntry entry;
      entry.notation =
          pole_distance ? core::Notation::kPoleDistance : core::Notation::kClar;
      entry.first_text = row.first;
      entry.second_text = row.second;
      entry.type = core::ItemType::kLinear;
      entry.comment = "Cluster center " + std::to_string(row.number);
      entry.mark = project.default_mark;
      entry.mark.symbol = kCentreSymbol;
      // Messages from each Add are passed on in row order; `changed` stays true once any Add
      // changed the project.
      document::EntryResult added = document::AddEntry(project, entry);
      result.messages.insert(result.messages.end(), added.messages.begin(),
                             added.messages.end());
      result.changed = result.changed || added.changed;
    }
    if (row.modify_marks) {
      // After renumbering, id equals number, so this symbol matches the row's "Mark:" preview.
      const int symbol = ClusterSymbol(row.id);
      for (std::size_t i = 0; i < analysis.classes.size(); ++i) {
        // For axes both points of an item carry the same id and row, so that row is written twice
        // with the same values.
        if (analysis.classes[i] != row.id) continue;
        const int table_row = analysis.point_rows[i];
        // Stored rows outside 1..row_count are skipped.
        if (table_row < 1 || table_row > project.table.row_count()) continue;
        document::ItemRecord record = document::ItemRecord::FromText(
            project.table.Cell(table_row, Table::kRecordColumn));
        // Only the symbol is replaced; size and the other mark fields come from the stored `M`
        // value, with the project's default as fallback.
        render::Mark mark =
            render::MarkFromText(record.Value("M"), project.default_mark);
        mark.symbol = static_cast<std::uint8_t>(symbol);
        record.Set("M", render::MarkToText(mark));
        project.table.SetCell(table_row, Table::kRecordColumn, record.ToText());
        project.table.SetCell(table_row, Table::kMarkColumn,
                              std::to_string(symbol) + ":");
        result.changed = true;
      }
    }
  }
  // Re-applies the notation saved before the loop, after the Adds have run.
  project.NotationExecute(input_notation);
  project.undo_suspended = was_suspended;
  if (project.view != document::View::kStereo) {
    project.view = document::View::kText;
  }
  project.modified = true;
  return result;
}

}  // namespace vornet::analysis

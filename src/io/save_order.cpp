/*
 * Implements SaveOrder. The constructor chooses between writing the rows unsorted and writing them
 * sorted, using the preference and, if needed, the question. Before unsorting, it stores the
 * table's sort column and direction in the project, and Restore reads them back to sort once.
 */
#include "io/save_order.h"

namespace vornet::io {

SaveOrder::SaveOrder(document::Project& project,
                     const document::Preferences& prefs,
                     const AskUnsortQuestion& ask_unsort)
    : project_(project) {
  switch (prefs.sorted_save_option()) {
    case document::SortedSaveOption::kSaveSorted:
      return;
    case document::SortedSaveOption::kUnsortBeforeSaving:
      unsorted_ = true;
      break;
    case document::SortedSaveOption::kAskBeforeSaving:
      unsorted_ = ask_unsort && ask_unsort();
      break;
  }
  if (!unsorted_) return;
  project_.sort_column = project_.table.sort_column();
  project_.sort_direction = project_.table.sort_descending();
  project_.table.Unsort();
}

void SaveOrder::Restore() {
  if (!unsorted_ || restored_) return;
  restored_ = true;
  // A negative remembered column means the table was not sorted, so its insertion order stays.
  if (project_.sort_column >= 0) {
    project_.table.Sort(project_.sort_column, project_.sort_direction);
  }
}

}  // namespace vornet::io

#ifndef VORNET_DOCUMENT_ENTRY_COMMANDS_H_
#define VORNET_DOCUMENT_ENTRY_COMMANDS_H_

#include "core/direction.h"
#include "document/command_result.h"
#include "document/item_entry.h"
#include "document/project.h"

namespace vornet::document {

// The input panel of a project window and its commands: Add (`AddEntry`),
// Modify, and loading the selected row back into the panel. The panel
// (project.panel) holds the texts as typed; the project's notation is the
// input notation and its current_mark the mark given to new items.

inline constexpr char kAddModifyLabel[] = "Add/Modify";

// The panel as an entry: input notation, both texts, type, quadrant,
// comment and current_mark.
ItemEntry PanelEntry(const Project& project);

// What the callers of AddEntry do first: fill the input panel. Makes the
// entry's notation the input notation (NotationExecute), puts the texts,
// type, quadrant and comment into the panel and makes its mark the
// current_mark.
void FillPanel(Project& project, const ItemEntry& entry);

// The user changes the type selector: current_mark loses its vector and
// circles flags and takes the new item type.
void ChangePanelType(Project& project, core::ItemType type);

// Both fields "0", type Linear, comment empty (current_mark as a type
// change leaves it).
void ResetPanel(Project& project);

struct EntryResult : CommandResult {
  int row = 0;  // the row written; 0 when nothing was written
};

// Add: takes the snapshot "Add/Modify", then composes the row from the
// panel (item_entry.h). A refused entry shows its message (information)
// and adds nothing; the snapshot stays. Otherwise appends the row (extra
// cells get their column's default value), current_mark takes the
// entry's type, and the project is marked changed. Scrolling the new row
// into view is the window's.
EntryResult AddEntry(Project& project);
// FillPanel, then Add: the way analyses, imports and file readers add an
// item.
EntryResult AddEntry(Project& project, const ItemEntry& entry);

// Modify: does nothing (no snapshot) unless "&Modify" is enabled and
// exactly one row is selected. Otherwise as Add, but columns 0 and 2 to 6
// of the selected row are rewritten in the panel's notation; its extra
// cells stay.
EntryResult ModifyEntry(Project& project);

// Loads the first selected row into the panel when the table has rows and
// at most one row is selected: the row's notation becomes the input
// notation (for strike/dip its `DipDir` presses the quadrant button),
// columns 2 and 3 go into the fields with two decimals, the type follows
// the first letter of column 4 ("L" Linear, else Planar), the comment is
// column 6 without its circle prefix, current_mark is decoded from `M`,
// and Modify is enabled. Otherwise Modify is disabled.
void LoadRowIntoPanel(Project& project);

// The table's selection changed: LoadRowIntoPanel unless
// selection_suspended is set.
void SelectionChanged(Project& project);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ENTRY_COMMANDS_H_

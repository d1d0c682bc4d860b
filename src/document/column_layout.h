#ifndef VORNET_DOCUMENT_COLUMN_LAYOUT_H_
#define VORNET_DOCUMENT_COLUMN_LAYOUT_H_

#include <array>
#include <span>

namespace vornet::document {

// Display widths of the data table's columns, in pixels.

// Initial widths of the shown columns 1 to 6 ("No:" .. "Comment:").
inline constexpr std::array<int, 6> kInitialColumnWidths = {59, 62, 65,
                                                            69, 73, 195};
// Width of a new extra column until one is given.
inline constexpr int kDefaultExtraColumnWidth = 100;
// Column 6 never gets narrower than this; below it the table scrolls.
inline constexpr int kMinCommentColumnWidth = 100;
// Width taken by a vertical scroll bar.
inline constexpr int kVerticalScrollBarWidth = 16;
// Frame and grid lines of the panel around the columns.
inline constexpr int kPanelMargin = 8;

struct CommentColumnLayout {
  int width = kMinCommentColumnWidth;  // new width of column 6
  bool horizontal_scroll_bar = false;  // the columns do not fit the panel
};

// Column 6 stretches to fill the panel: the panel width minus the widths
// of columns 1 to 5, minus the widths of all extra columns (and 1 more if
// there is any), minus the number of shown columns C, minus the vertical
// scroll bar when one is needed, minus the margin. Below the minimum the
// width is the minimum and a horizontal scroll bar is needed as well.
//
// `widths` holds the current widths of the shown columns 1 to C in order
// (index 0 is column 1; the entry for column 6 is not used). Fewer than
// six entries count as a table without extra columns whose missing
// widths are 0.
CommentColumnLayout LayoutCommentColumn(int panel_width,
                                        std::span<const int> widths,
                                        bool vertical_scroll_bar);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_COLUMN_LAYOUT_H_

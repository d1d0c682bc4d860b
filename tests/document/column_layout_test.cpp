/*
 * Checks how LayoutCommentColumn sizes the comment column. It gets the panel width less the other
 * columns, separators and an optional vertical scroll bar. When the panel is too narrow, it falls
 * back to a 100-pixel minimum and a horizontal scroll bar.
 */
#include "document/column_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace vornet::document {
namespace {

// Hand sums: columns 1..5 of the initial widths take 59 + 62 + 65 + 69 +
// 73 = 328 pixels.
TEST(ColumnLayout, CommentColumnFillsThePanel) {
  const std::vector<int> fixed(kInitialColumnWidths.begin(),
                               kInitialColumnWidths.end());
  std::vector<int> with_extras = fixed;
  with_extras.push_back(100);
  with_extras.push_back(120);

  // At panel 442 the width is 442 - 328 - 6 - 8 = 100, just the minimum; at 441 it would be 99, so
  // 100 is kept and a horizontal bar appears.
  struct Case {
    int panel;
    const std::vector<int>* widths;
    bool vertical;
    int width;
    bool horizontal;
  } cases[] = {
      {600, &fixed, false, 600 - 328 - 6 - 8, false},                  // 258
      {600, &fixed, true, 600 - 328 - 6 - 16 - 8, false},              // 242
      {900, &with_extras, false, 900 - 328 - 220 - 1 - 8 - 8, false},  // 335
      {442, &fixed, false, 100, false},  // exactly the minimum
      {441, &fixed, false, 100, true},   // one pixel short
      {0, &fixed, true, 100, true},
  };
  for (const Case& c : cases) {
    const CommentColumnLayout layout =
        LayoutCommentColumn(c.panel, *c.widths, c.vertical);
    EXPECT_EQ(layout.width, c.width) << c.panel;
    EXPECT_EQ(layout.horizontal_scroll_bar, c.horizontal) << c.panel;
  }
}

}  // namespace
}  // namespace vornet::document

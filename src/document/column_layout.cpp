#include "document/column_layout.h"

#include <cstddef>
#include <limits>

namespace vornet::document {
namespace {

// Index of column 6 in a list of widths that starts at column 1.
constexpr std::size_t kCommentIndex = 5;

}  // namespace

CommentColumnLayout LayoutCommentColumn(int panel_width,
                                        std::span<const int> widths,
                                        bool vertical_scroll_bar) {
  // Sums in long long: widths come from files and may be anything.
  long long width = panel_width;
  for (std::size_t i = 0; i < widths.size() && i < kCommentIndex; ++i) {
    width -= widths[i];
  }
  if (widths.size() > kCommentIndex + 1) {
    for (std::size_t i = kCommentIndex + 1; i < widths.size(); ++i) {
      width -= widths[i];
    }
    width -= 1;
  }
  const long long column_count =
      widths.size() > kCommentIndex ? static_cast<long long>(widths.size())
                                    : static_cast<long long>(kCommentIndex + 1);
  width -= column_count;
  if (vertical_scroll_bar) width -= kVerticalScrollBarWidth;
  width -= kPanelMargin;

  CommentColumnLayout layout;
  if (width < kMinCommentColumnWidth) {
    layout.width = kMinCommentColumnWidth;
    layout.horizontal_scroll_bar = true;
  } else if (width > std::numeric_limits<int>::max()) {
    layout.width = std::numeric_limits<int>::max();
  } else {
    layout.width = static_cast<int>(width);
  }
  return layout;
}

}  // namespace vornet::document

/*
 * Builds a mark's circle prefix, places it before the comment in column 6, and cuts it off again
 * when a cell is read back. CirclePrefix makes the prefix text, ComposeCommentCell joins it to the
 * comment, and StripCirclePrefix keeps what follows the prefix's closing marker.
 */
#include "document/comment_cell.h"

#include <cstddef>

namespace vornet::document {
namespace {

// Entry 90 of the circle set is the great circle; 1..89 are small circles
// of that opening in degrees.
constexpr int kGreatCircleEntry = 90;
constexpr char kDegreeSign[] = "\xC2\xB0";
constexpr std::string_view kMarker = "//";

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string CirclePrefix(const render::Mark& mark) {
  if (!mark.circles) return std::string();
  std::string list;
  // Only entries 1 to 89 are listed here; entry 90 only picks the wording below. With entries 5
  // and 30 set, the list becomes " 5°, 30°" once the final comma is dropped.
  for (int i = 1; i < kGreatCircleEntry; ++i) {
    if (!mark.circle_set[static_cast<std::size_t>(i)]) continue;
    list += ' ';
    list += std::to_string(i);
    list += kDegreeSign;
    list += ',';
  }
  if (!list.empty()) list.pop_back();  // the final comma

  const bool great = mark.circle_set[kGreatCircleEntry];
  if (great && list.empty()) return "//great circle//";
  if (great) return "//great circle; small circle(s)" + list + "//";
  return "//small circle(s)" + list + "//";
}

std::string ComposeCommentCell(std::string_view comment,
                               const render::Mark& mark) {
  std::string cell = CirclePrefix(mark);
  if (cell.empty()) return std::string(comment);
  if (!comment.empty()) {
    cell += ' ';
    cell += comment;
  }
  return cell;
}

std::string StripCirclePrefix(std::string_view cell) {
  std::string_view comment = cell;
  if (cell.find(kMarker) != std::string_view::npos &&
      cell.find(kMarker, 2) != std::string_view::npos) {
    // Searching from 1 skips the opening marker; for "//great circle// note" the closing "//" is
    // found at 14, leaving " note", which is trimmed to "note".
    const std::size_t from_second = cell.find(kMarker, 1);
    comment = cell.substr(from_second + kMarker.size());
  }
  return std::string(Trim(comment));
}

}  // namespace vornet::document

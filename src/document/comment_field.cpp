#include "document/comment_field.h"

namespace vornet::document {

std::string SanitizeCommentField(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  // Deleting the first "/" of the first "//" repeatedly keeps exactly one
  // slash of every run; deleting every TAB is the TAB rule's fixed point.
  // Deleting a TAB can join two slashes into a new "//", so TABs go first.
  std::string without_tabs;
  without_tabs.reserve(text.size());
  for (char c : text) {
    if (c != '\t') without_tabs.push_back(c);
  }
  for (char c : without_tabs) {
    if (c == '/' && !result.empty() && result.back() == '/') continue;
    result.push_back(c);
  }
  return result;
}

std::string RemoveDoubleSpaces(std::string_view text) {
  std::string result(text);
  size_t pos = 0;
  while ((pos = result.find("  ", pos)) != std::string::npos) {
    result.erase(pos, 2);
  }
  return result;
}

}  // namespace vornet::document

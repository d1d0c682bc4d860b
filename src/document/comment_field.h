#ifndef VORNET_DOCUMENT_COMMENT_FIELD_H_
#define VORNET_DOCUMENT_COMMENT_FIELD_H_

#include <string>
#include <string_view>

namespace vornet::document {

// The comment field never holds "//" or a TAB, so that "//" in a comment
// cell only ever marks the circle prefix: the first character of the first
// "//" is deleted and the first TAB is deleted, again and again until
// neither is left (a run of slashes thus shrinks to one).
std::string SanitizeCommentField(std::string_view text);

// How the text reader cleans a comment from a file before it goes into the
// comment field: every pair of consecutive spaces is removed, searching
// from left to right and going on at the same place ("a  b" -> "ab",
// "a   b" -> "a b").
std::string RemoveDoubleSpaces(std::string_view text);

// Quick tests of whether the rules above would change a text, for the
// readers that clean a million comments which nearly always pass as they
// are.
bool ContainsByte(std::string_view text, char c);
bool ContainsDoubleSlash(std::string_view text);
bool ContainsDoubleSpace(std::string_view text);
// Whether any of the clean-ups would look twice at a text: it holds two
// spaces in a row, a TAB or "//". One pass for the three tests.
bool ContainsCommentSpecials(std::string_view text);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_COMMENT_FIELD_H_

#ifndef VORNET_DOCUMENT_COMMENT_CELL_H_
#define VORNET_DOCUMENT_COMMENT_CELL_H_

#include <string>
#include <string_view>

#include "render/mark.h"

namespace vornet::document {

// Column 6 of the table holds the comment, preceded by a circle prefix
// when the item's mark draws circles. A comment never contains "//" (the
// comment field removes it, comment_field.h), so "//" in the cell only
// ever marks the prefix.

// The circle prefix of a mark, "" when its circles flag is off. With L the
// set small-circle openings 1..89 in ascending order, each written as
// " <i>°," and the final comma dropped (° is U+00B0, UTF-8 C2 B0):
//   great circle only       "//great circle//"
//   great and small circles "//great circle; small circle(s)" L "//"
//   small circles only      "//small circle(s)" L "//"
// The flag on with nothing set counts as small circles only, giving
// "//small circle(s)//".
std::string CirclePrefix(const render::Mark& mark);

// Text of column 6: the prefix, a space and the comment; the prefix alone
// when the comment is empty; the comment alone when there is no prefix.
std::string ComposeCommentCell(std::string_view comment,
                               const render::Mark& mark);

// The comment of a column-6 cell: when the cell holds "//" and a further
// "//" is found searching from its third character on, everything after
// the "//" found searching from its second character on; otherwise the
// whole cell. Trimmed of spaces and control characters at both ends.
std::string StripCirclePrefix(std::string_view cell);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_COMMENT_CELL_H_

#ifndef VORNET_RENDER_MARK_H_
#define VORNET_RENDER_MARK_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/direction.h"
#include "core/status.h"
#include "render/colour.h"

namespace vornet::render {

// The plot mark of an item: symbol, colours and size, the item type, and
// the options that make the stereogram draw more than the symbol (a
// displacement vector for a Linear, great and small circles). A plain
// value, always copied whole. Its hexadecimal text form is the `M` value
// of the item record.
struct Mark {
  std::uint8_t symbol = 1;     // 0..14, see DrawMark
  std::uint8_t item_type = 0;  // 0 Linear, 1 Planar
  Colour fill_colour = kBlack;
  Colour line_colour = kBlack;
  std::int32_t size = 4;         // size index 0..16; 4 = "Std."
  std::int32_t border = 0;       // 0 light, 1 medium, 2 bold
  bool vector = false;           // draw a vector (Linear items only)
  std::int32_t vector_kind = 0;  // 0 plain, 1 normal, 2 reverse displacement
  Colour vector_colour = kBlue;
  std::int32_t vector_size = 0;  // 0 small, 1 med., 2 large
  bool circles = false;          // at least one circle is set
  // Entry k (1..89): small circle of opening k degrees about the item;
  // entry 90: the great circle. Entry 0 is unused.
  std::array<bool, 91> circle_set{};
  Colour circle_colour = kBlack;
  std::int32_t circle_width = 0;  // 0 light, 1 medium, 2 bold
  std::int32_t circle_style = 0;  // 0 solid, 1 dashed

  core::ItemType type() const { return core::ItemTypeFromIndex(item_type); }

  friend bool operator==(const Mark&, const Mark&) = default;
};

// The start-up working and default record: symbol 1 (cross), Linear,
// black, size "Std.", light border, no options, vector colour blue.
Mark DefaultMark();
// The selection highlight: the default with symbol 4, size 1 and green
// fill and line colours.
Mark SelectionHighlightMark();

// Record to text: upper-case hexadecimal with fixed field widths, 22
// characters for a mark without options ("1000000000000000000400" for the
// default mark).
std::string MarkToText(const Mark& mark);

// Longest mark text: the options part and all 90 circle entries.
inline constexpr std::size_t kMaxMarkTextChars = 45 + 2 * 90;
// MarkToText written to `out`, which has room for kMaxMarkTextChars;
// returns the length. For hot paths that append it to other text.
std::size_t WriteMarkText(const Mark& mark, char* out);

// Text to record, starting from a copy of `default_mark`. Texts of 13
// characters or fewer give the default. A field that is cut short or holds
// a character that is not a hexadecimal digit keeps its value from the
// default, and `status` (when given) reports kFormatError; decoding goes on
// with the next field.
Mark MarkFromText(std::string_view text, const Mark& default_mark,
                  core::Status* status = nullptr);

// The older, tab-separated mark form ("descriptor", recognised by
// "RGB["), starting from `default_mark` with its item type set to `type`.
Mark MarkFromDescriptor(std::string_view descriptor, core::ItemType type,
                        const Mark& default_mark);

}  // namespace vornet::render

#endif  // VORNET_RENDER_MARK_H_

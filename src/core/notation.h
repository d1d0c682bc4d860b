#ifndef VORNET_CORE_NOTATION_H_
#define VORNET_CORE_NOTATION_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/direction.h"
#include "core/status.h"

namespace vornet::core {

// The three notations in which items are entered and stored.
//   kClar:         dip direction or trend [0, 360), dip or plunge [0, 90]
//   kStrikeDip:    strike or trend reduced [0, 180), dip or plunge [0, 90],
//                  plus the quadrant word naming the dip/plunge side
//   kPoleDistance: phi [0, 360), rho [0, 180]
enum class Notation { kClar, kStrikeDip, kPoleDistance };

// Record key `N` of a notation: "C", "S" or "P".
std::string_view NotationKey(Notation notation);
// Inverse of NotationKey (exact, upper case); nullopt for other text.
std::optional<Notation> NotationFromKey(std::string_view key);

// Command captions with their accelerator "&", and the label text without.
std::string_view NotationCaption(Notation notation);
std::string NotationLabel(Notation notation);

// Quadrant words by code: 1 "NE", 2 "SE", 3 "SW", 4 "NW", 5 "N", 6 "E",
// 7 "S", 8 "W". Codes outside 1..8 give "".
std::string_view QuadrantWord(int code);
// Code of a canonical quadrant word (exact, upper case); 0 if none.
int QuadrantCode(std::string_view word);
// A quadrant token as written in text files: canonical, letters swapped
// ("EN") or a single letter doubled ("NN"), any case. Returns the
// canonical word, or nullopt when the token is not a quadrant.
std::optional<std::string> CanonicalQuadrant(std::string_view token);
// The same without allocating: the canonical word (static storage), or ""
// when the token is not a quadrant.
std::string_view CanonicalQuadrantView(std::string_view token);

// Whether `quadrant` is a possible dip (Planar) or plunge (Linear) side
// for a strike in [0, 180); all bounds inclusive. Unknown words are
// invalid.
bool QuadrantValid(std::string_view quadrant, ItemType type, double strike);

// One entry as typed into the input panel: the two values (already
// numbers), and the two texts as typed, which the refusal messages quote.
struct EntryInput {
  Notation notation = Notation::kClar;
  double first = 0.0;
  double second = 0.0;
  std::string first_text;
  std::string second_text;
  ItemType type = ItemType::kLinear;
  std::string quadrant;  // "" when no quadrant button is down
};

// EntryInput with its texts as views, for callers that hold the texts
// already (Add on a million file lines).
struct EntryInputView {
  Notation notation = Notation::kClar;
  double first = 0.0;
  double second = 0.0;
  std::string_view first_text;
  std::string_view second_text;
  ItemType type = ItemType::kLinear;
  std::string_view quadrant;
};

// The values to store: first and second value, and for strike/dip the
// quadrant word for the record's `DipDir`.
struct NormalizedEntry {
  double first = 0.0;
  double second = 0.0;
  std::string dip_dir;
};

// Normalises and validates an entry for its notation. On refusal
// (StatusCode::kRefused) the Status carries the exact message text (lines
// separated by "\r") and `out` is left as it was. A quadrant written as a
// file token ("en", "NN") is taken in its canonical form. A second value
// beyond the field range -180..180 is first taken as the same angle in
// [-180, 180), so that the stored dip or plunge is always in [0, 90].
// A null `out` or a non-finite value gives kInvalidArgument.
Status NormalizeEntry(const EntryInput& input, NormalizedEntry* out);
Status NormalizeEntry(const EntryInputView& input, NormalizedEntry* out);

}  // namespace vornet::core

#endif  // VORNET_CORE_NOTATION_H_

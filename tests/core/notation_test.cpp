/*
 * Checks the notation helpers that turn a typed orientation (Clar, strike/dip with a quadrant
 * letter, or azimuth/pole distance) into the stored values, and back. The tests use the helpers in
 * layers: key and quadrant lookups, then QuadrantValid, then NormalizeEntry, which applies both of
 * them plus angle reduction. The Entry helper builds an EntryInput that every NormalizeEntry test
 * feeds through. The last test closes the loop: StrikeQuadrant gives a strike form, NormalizeEntry
 * stores it, and the local DecodeStrike must get the starting azimuth back.
 */
#include "core/notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/spherical.h"
#include "core/status.h"
#include "testing/printers.h"

namespace vornet::core {
namespace {

// Absolute tolerance in degrees, used where the stored angle is computed rather than copied.
constexpr double kTolDeg = 1e-9;

TEST(Notation, KeysCaptionsAndLabels) {
  struct Row {
    Notation notation;
    const char* key;
    const char* caption;
    const char* label;
  };
  // Each notation has a one-letter key, a menu caption whose '&' marks the shortcut letter, and
  // the same text without the '&' as a label.
  const Row rows[] = {
      {Notation::kClar, "C", "&Clar\xC2\xB4s Notation",
       "Clar\xC2\xB4s Notation"},
      {Notation::kStrikeDip, "S", "&Strike/Dip", "Strike/Dip"},
      {Notation::kPoleDistance, "P", "&Azimut / Pole distance",
       "Azimut / Pole distance"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(NotationKey(r.notation), r.key);
    EXPECT_EQ(NotationFromKey(r.key), r.notation);
    EXPECT_EQ(NotationCaption(r.notation), r.caption);
    EXPECT_EQ(NotationLabel(r.notation), r.label);
  }
  // Key lookup is exact: lower case, an extra letter or a leading space all give nullopt, as does
  // the empty key.
  for (const char* other : {"", "c", "CS", "X", " C"}) {
    EXPECT_EQ(NotationFromKey(other), std::nullopt) << '"' << other << '"';
  }
}

TEST(Notation, QuadrantWordsAndTokens) {
  const char* words[] = {"NE", "SE", "SW", "NW", "N", "E", "S", "W"};
  // Codes run 1 to 8 in the order of the words array, so words[code - 1] is the word for each
  // code.
  for (int code = 1; code <= 8; ++code) {
    EXPECT_EQ(QuadrantWord(code), words[code - 1]);
    EXPECT_EQ(QuadrantCode(words[code - 1]), code);
  }
  // QuadrantWord gives an empty string outside 1..8, and QuadrantCode only knows the exact
  // upper-case words, returning 0 for anything else.
  EXPECT_EQ(QuadrantWord(0), "");
  EXPECT_EQ(QuadrantWord(9), "");
  EXPECT_EQ(QuadrantCode("ne"), 0);
  EXPECT_EQ(QuadrantCode("EN"), 0);
  EXPECT_EQ(QuadrantCode(""), 0);

  struct Row {
    const char* token;
    const char* canonical;  // nullptr: not a quadrant
  };
  // CanonicalQuadrant ignores case and letter order and reads a doubled or single letter as that
  // letter. It refuses opposite letters such as NS, three letters, other letters and padding.
  const Row rows[] = {
      {"NE", "NE"},     {"ne", "NE"},     {"EN", "NE"},    {"es", "SE"},
      {"Ws", "SW"},     {"wN", "NW"},     {"NN", "N"},     {"ee", "E"},
      {"Ss", "S"},      {"WW", "W"},      {"n", "N"},      {"w", "W"},
      {"", nullptr},    {"X", nullptr},   {"NS", nullptr}, {"EW", nullptr},
      {"NNN", nullptr}, {"NEE", nullptr}, {"XX", nullptr}, {" N", nullptr},
  };
  for (const Row& r : rows) {
    const std::optional<std::string> c = CanonicalQuadrant(r.token);
    if (r.canonical == nullptr) {
      EXPECT_EQ(c, std::nullopt) << '"' << r.token << '"';
    } else {
      EXPECT_EQ(c, std::optional<std::string>(r.canonical)) << r.token;
    }
  }
}

TEST(Notation, QuadrantValidBoundsAreInclusive) {
  struct Row {
    const char* quadrant;
    double strike;
    bool planar, linear;
  };
  // Both ends of each range are accepted: a planar N accepts strike 45 and 135 but not 44.99 or
  // 135.01. The same strike can pass for one type and fail for the other, such as N at 10, which
  // is valid only as Linear.
  const Row rows[] = {
      {"N", 45, true, true},      {"N", 44.99, false, true},
      {"N", 135, true, true},     {"N", 135.01, false, true},
      {"S", 90, true, false},     {"N", 10, false, true},
      {"N", 0, false, true},      {"N", 180, false, true},
      {"E", 10, true, false},     {"W", 45, true, true},
      {"W", 45.01, false, true},  {"E", 134.99, false, true},
      {"NE", 90, true, true},     {"NE", 89.99, false, true},
      {"SW", 90.01, true, false}, {"SW", 180, true, false},
      {"SE", 0, true, false},     {"SE", 90, true, true},
      {"NW", 90.01, false, true}, {"NW", 20, true, false},
      {"X", 90, false, false},    {"nn", 90, false, false},
      {"", 90, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(QuadrantValid(r.quadrant, ItemType::kPlanar, r.strike), r.planar)
        << r.quadrant << " " << r.strike << " Planar";
    EXPECT_EQ(QuadrantValid(r.quadrant, ItemType::kLinear, r.strike), r.linear)
        << r.quadrant << " " << r.strike << " Linear";
  }
}

// std::to_string writes six decimals, so a test that checks a quoted text must overwrite
// first_text and second_text itself.
EntryInput Entry(Notation notation, double first, double second,
                 ItemType type = ItemType::kPlanar, std::string quadrant = "") {
  EntryInput in;
  in.notation = notation;
  in.first = first;
  in.second = second;
  in.first_text = std::to_string(first);
  in.second_text = std::to_string(second);
  in.type = type;
  in.quadrant = std::move(quadrant);
  return in;
}

TEST(Notation, NormalizeEntryStoresValues) {
  struct Row {
    EntryInput in;
    double first, second;
    const char* dip_dir;
  };
  // Clar traced: (350, -100) turns once for the negative dip to (170, 100), then again to fold 100
  // to 80, ending at (350, 80).
  const Row rows[] = {
      // Clar: both turns apply.
      {Entry(Notation::kClar, 30, -20), 210, 20, ""},
      {Entry(Notation::kClar, 30, 120), 210, 60, ""},
      {Entry(Notation::kClar, 350, -100), 350, 80, ""},
      {Entry(Notation::kClar, -30, 45), 330, 45, ""},
      {Entry(Notation::kClar, 720, 10), 0, 10, ""},
      {Entry(Notation::kClar, 360, 90), 0, 90, ""},
      {Entry(Notation::kClar, 10, -180), 10, 0, ""},
      // Strike/dip: the strike is reduced, the dip folded, never turned.
      {Entry(Notation::kStrikeDip, 200, 30, ItemType::kPlanar, "NW"), 20, 30,
       "NW"},
      {Entry(Notation::kStrikeDip, 10, 30, ItemType::kLinear, "N"), 10, 30,
       "N"},
      {Entry(Notation::kStrikeDip, 45, 30, ItemType::kPlanar, "N"), 45, 30,
       "N"},
      {Entry(Notation::kStrikeDip, 45, 30, ItemType::kLinear, "N"), 45, 30,
       "N"},
      {Entry(Notation::kStrikeDip, 80, -30, ItemType::kPlanar, "N"), 80, 30,
       "N"},
      {Entry(Notation::kStrikeDip, 80, 120, ItemType::kPlanar, "S"), 80, 60,
       "S"},
      {Entry(Notation::kStrikeDip, -20, 10, ItemType::kPlanar, "NE"), 160, 10,
       "NE"},
      {Entry(Notation::kStrikeDip, 180, 10, ItemType::kLinear, "N"), 0, 10,
       "N"},  // 180 cannot survive the reduction
      // A quadrant token as written in a file is stored canonical.
      {Entry(Notation::kStrikeDip, 60, 40, ItemType::kLinear, "ee"), 60, 40,
       "E"},
      // Azimuth / pole distance: NormalizePhiRho.
      {Entry(Notation::kPoleDistance, 10, 200), 190, 160, ""},
      {Entry(Notation::kPoleDistance, -90, -30), 90, 30, ""},
      {Entry(Notation::kPoleDistance, 10, 120), 10, 120, ""},
  };
  for (const Row& r : rows) {
    NormalizedEntry out;
    const Status status = NormalizeEntry(r.in, &out);
    SCOPED_TRACE(::testing::Message()
                 << NotationKey(r.in.notation) << " " << r.in.first << " "
                 << r.in.second << " " << r.in.quadrant);
    ASSERT_TRUE(status.ok()) << ::testing::PrintToString(status);
    EXPECT_NEAR(out.first, r.first, kTolDeg);
    EXPECT_NEAR(out.second, r.second, kTolDeg);
    EXPECT_EQ(out.dip_dir, r.dip_dir);
  }
}

TEST(Notation, NormalizeEntryRefusalMessages) {
  // Preset values show whether a refused call wrote to the output.
  NormalizedEntry out{1, 2, "kept"};
  // No quadrant given, so strike/dip is refused before any range check.
  EntryInput none = Entry(Notation::kStrikeDip, 10, 30);
  EXPECT_EQ(NormalizeEntry(none, &out),
            Status(StatusCode::kRefused,
                   "No dip direction specified!\r(Specify dip direction)"));

  // The texts are quoted as typed, before normalisation.
  EntryInput planar =
      Entry(Notation::kStrikeDip, 10, -30, ItemType::kPlanar, "N");
  planar.first_text = "10,0";
  planar.second_text = "-30";
  EXPECT_EQ(NormalizeEntry(planar, &out),
            Status(StatusCode::kRefused,
                   "Planar\r10,0  -30  N\rThis is not a valid dip direction!"
                   "\r(Check dip Quadrant)"));

  EntryInput linear =
      Entry(Notation::kStrikeDip, 270, 15, ItemType::kLinear, "S");
  linear.first_text = "270";
  linear.second_text = "15";
  EXPECT_EQ(NormalizeEntry(linear, &out),
            Status(StatusCode::kRefused,
                   "Linear\r270  15  S\rThis is not a valid plunge direction!"
                   "\r(Check dip Quadrant)"));
  // A refused entry leaves the output alone.
  EXPECT_EQ(out.first, 1);
  EXPECT_EQ(out.dip_dir, "kept");

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN angle or a null output is an invalid argument, not a refusal with a message.
  EXPECT_EQ(NormalizeEntry(Entry(Notation::kClar, nan, 10), &out).code(),
            StatusCode::kInvalidArgument);
  EXPECT_EQ(NormalizeEntry(Entry(Notation::kClar, 10, 10), nullptr).code(),
            StatusCode::kInvalidArgument);
}

// Regression: a dip beyond the second field's range of -180..180 (a file
// line) used to fold to a negative dip that no table reader accepts.
TEST(Notation, DipBeyondFieldRangeStillFoldsIntoRange) {
  NormalizedEntry out;
  ASSERT_TRUE(NormalizeEntry(Entry(Notation::kClar, 30, 200), &out).ok());
  // (30, 200) is the same as (30, -160): turned twice, dip 20 toward 30.
  EXPECT_NEAR(out.first, 30, kTolDeg);
  EXPECT_NEAR(out.second, 20, kTolDeg);
  ASSERT_TRUE(
      NormalizeEntry(
          Entry(Notation::kStrikeDip, 30, -250, ItemType::kLinear, "NE"), &out)
          .ok());
  // A plunge of -250 is 110 once reduced into range, and 110 folds to 180 - 110 = 70.
  EXPECT_NEAR(out.second, 70, kTolDeg);
}

// Regression (fuzzer): the file line
// "19999999999999999999999999999999999999999990 20 P" stored -2.4759E27 as
// its azimuth, a text that is no angle and reads back as a comment line.
// The double nearest that number is the integer
// 20000000000000000278744233918828198261424128, whose remainders by exact
// integer arithmetic are 288 (mod 360) and 108 (mod 180).
TEST(Notation, HugeAzimuthIsReducedIntoRange) {
  const double huge = 19999999999999999999999999999999999999999990.0;
  NormalizedEntry out;
  ASSERT_TRUE(NormalizeEntry(Entry(Notation::kClar, huge, 20), &out).ok());
  EXPECT_EQ(out.first, 288.0);
  EXPECT_EQ(out.second, 20.0);
  ASSERT_TRUE(NormalizeEntry(Entry(Notation::kClar, -huge, 20), &out).ok());
  // With the azimuth negated, the remainder becomes 360 - 288 = 72.
  EXPECT_EQ(out.first, 360.0 - 288.0);
  ASSERT_TRUE(
      NormalizeEntry(
          Entry(Notation::kStrikeDip, huge, 20, ItemType::kPlanar, "NE"), &out)
          .ok());
  // Strike/dip reduces the strike modulo 180, not 360.
  EXPECT_EQ(out.first, 108.0);
  // Whatever the magnitude, the stored azimuth stays in [0, 360).
  for (double a = 1e16; a < 1e300; a *= 7.3) {
    for (const double sign : {1.0, -1.0}) {
      ASSERT_TRUE(
          NormalizeEntry(Entry(Notation::kClar, sign * a, 20), &out).ok());
      EXPECT_GE(out.first, 0.0) << sign * a;
      EXPECT_LT(out.first, 360.0) << sign * a;
    }
  }
}

// The reverse rule (strike and quadrant back to the dip direction or
// trend), as the table rows are decoded; written here independently.
double DecodeStrike(double a, const std::string& q, ItemType type) {
  // For planes the strike is 90 off the dip direction, and the quadrant picks the side. For
  // example, strike 30 with SE decodes to dip direction 120.
  if (type == ItemType::kPlanar) {
    if (q == "N") return a >= 90 ? a - 90 : a + 270;
    if (q == "NE") return a - 90;
    if (q == "E") return a < 90 ? a + 90 : a - 90;
    if (q == "SE" || q == "S" || q == "SW") return a + 90;
    if (q == "W") return a < 90 ? a + 270 : a + 90;
    return a + 270;  // NW
  }
  // For lines the strike field holds the trend or its opposite. For example, N with 170 gives -10,
  // which the caller wraps to 350.
  if (q == "N") return a > 90 ? a - 180 : a;
  if (q == "NE" || q == "E" || q == "SE") return a;
  if (q == "S") return a < 90 ? a + 180 : a;
  return a + 180;  // SW, W, NW
}

TEST(Notation, StrikeFormRoundTripsThroughDirection) {
  // Every azimuth converted to the strike form (StrikeQuadrant) is a valid
  // entry and decodes back to the same azimuth; e.g. a plane dipping 40
  // toward 350 is strike 80 with quadrant N, and back again.
  for (ItemType type : {ItemType::kPlanar, ItemType::kLinear}) {
    // A quarter-degree step over the full circle tries every quadrant and lands exactly on the
    // 90-degree boundaries.
    for (double azimuth = 0.0; azimuth < 360.0; azimuth += 0.25) {
      const Direction d = type == ItemType::kPlanar
                              ? Direction::FromDipDirectionDip(azimuth, 40)
                              : Direction::FromTrendPlunge(azimuth, 40);
      const StrikeOrientation s = StrikeQuadrant(d, type);
      const std::string word(QuadrantWord(s.quadrant_code));
      SCOPED_TRACE(::testing::Message() << "azimuth " << azimuth << " strike "
                                        << s.azimuth << " " << word);
      // The strike form must be valid before normalisation, or NormalizeEntry would refuse it.
      EXPECT_TRUE(QuadrantValid(word, type, s.azimuth));
      EntryInput in =
          Entry(Notation::kStrikeDip, s.azimuth, s.inclination, type, word);
      NormalizedEntry out;
      ASSERT_TRUE(NormalizeEntry(in, &out).ok());
      EXPECT_EQ(out.dip_dir, word);
      const double back = DecodeStrike(out.first, out.dip_dir, type);
      // Adding 360 before fmod maps decoded values such as -10 into [0, 360).
      EXPECT_NEAR(std::fmod(back + 360.0, 360.0), azimuth, 1e-9);
      EXPECT_NEAR(out.second, 40.0, 1e-9);
    }
  }
}

}  // namespace
}  // namespace vornet::core

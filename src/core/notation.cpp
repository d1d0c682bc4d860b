#include "core/notation.h"

#include <array>
#include <cmath>

#include "core/spherical.h"

namespace vornet::core {
namespace {

// Quadrant words indexed by code - 1.
constexpr std::array<std::string_view, 8> kQuadrantWords = {
    "NE", "SE", "SW", "NW", "N", "E", "S", "W"};

// "Add the period while negative, then subtract period * floor(a /
// period)": the reduction of typed azimuths and strikes into [0, period).
// fmod does both in one exact step: its result is a - n * period for the
// true integer n. The formula itself gives the same number whenever it is
// exact (every azimuth a person types), but for huge values the product
// and the difference round, and 2e43 came out as -2.4759E27.
double ReduceTyped(double a, double period) {
  a = std::fmod(a, period);  // exact, with the sign of a
  // A tiny negative remainder plus the period may round up to the period.
  if (a < 0.0) a += period;
  if (a >= period) a -= period;
  return a + 0.0;  // -0 reads as 0
}

// The second field holds -180 .. 180. A dip or plunge beyond (from a file
// line) is first taken as the same angle within [-180, 180), so that the
// folds of NormalizeEntry always end in [0, 90]; unreduced, 200 would fold
// to -20, a value no reader of the table accepts. Values within the field
// range are left exactly as they are.
double ReduceInclination(double d) {
  return std::abs(d) > 180.0 ? ModPeriod(d + 180.0, 360.0) - 180.0 : d;
}

bool InRange(double s, double low, double high) {
  return s >= low && s <= high;
}

std::string RefusalLines(const EntryInputView& input,
                         std::string_view quadrant) {
  const bool planar = input.type == ItemType::kPlanar;
  std::string message = planar ? "Planar" : "Linear";
  message += "\r";
  message += input.first_text;
  message += "  ";
  message += input.second_text;
  message += "  ";
  message += quadrant;
  message += "\r";
  message += planar ? "This is not a valid dip direction!"
                    : "This is not a valid plunge direction!";
  message += "\r(Check dip Quadrant)";
  return message;
}

}  // namespace

std::string_view NotationKey(Notation notation) {
  switch (notation) {
    case Notation::kClar:
      return "C";
    case Notation::kStrikeDip:
      return "S";
    case Notation::kPoleDistance:
      return "P";
  }
  return "C";
}

std::optional<Notation> NotationFromKey(std::string_view key) {
  if (key == "C") return Notation::kClar;
  if (key == "S") return Notation::kStrikeDip;
  if (key == "P") return Notation::kPoleDistance;
  return std::nullopt;
}

std::string_view NotationCaption(Notation notation) {
  // The apostrophe of "Clar´s" is the acute accent U+00B4 (UTF-8 text).
  switch (notation) {
    case Notation::kClar:
      return "&Clar\u00B4s Notation";
    case Notation::kStrikeDip:
      return "&Strike/Dip";
    case Notation::kPoleDistance:
      return "&Azimut / Pole distance";
  }
  return "";
}

std::string NotationLabel(Notation notation) {
  std::string label;
  for (char c : NotationCaption(notation)) {
    if (c != '&') label += c;
  }
  return label;
}

std::string_view QuadrantWord(int code) {
  if (code < 1 || code > 8) return "";
  return kQuadrantWords[code - 1];
}

int QuadrantCode(std::string_view word) {
  for (std::size_t i = 0; i < kQuadrantWords.size(); ++i) {
    if (kQuadrantWords[i] == word) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string_view CanonicalQuadrantView(std::string_view token) {
  if (token.empty() || token.size() > 2) return {};
  char upper[2];
  for (std::size_t i = 0; i < token.size(); ++i) {
    const char c = token[i];
    upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string_view word(upper, token.size());
  if (const int code = QuadrantCode(word); code != 0) return QuadrantWord(code);
  if (word.size() == 2) {
    if (word[0] == word[1]) {
      // A single letter doubled: "NN" is "N".
      return QuadrantWord(QuadrantCode(word.substr(0, 1)));
    }
    // The two letters swapped: "EN" is "NE".
    const char swapped[2] = {word[1], word[0]};
    return QuadrantWord(QuadrantCode(std::string_view(swapped, 2)));
  }
  return {};
}

std::optional<std::string> CanonicalQuadrant(std::string_view token) {
  const std::string_view word = CanonicalQuadrantView(token);
  if (word.empty()) return std::nullopt;
  return std::string(word);
}

bool QuadrantValid(std::string_view quadrant, ItemType type, double strike) {
  const double s = strike;
  const bool planar = type == ItemType::kPlanar;
  // The Planar and Linear columns are complementary: a plane dips at right
  // angles to its strike, a line plunges along its reduced trend.
  const bool middle = InRange(s, 45.0, 135.0);
  const bool ends = InRange(s, 0.0, 45.0) || InRange(s, 135.0, 180.0);
  if (quadrant == "N" || quadrant == "S") return planar ? middle : ends;
  if (quadrant == "E" || quadrant == "W") return planar ? ends : middle;
  if (quadrant == "NE" || quadrant == "SW") {
    return planar ? InRange(s, 90.0, 180.0) : InRange(s, 0.0, 90.0);
  }
  if (quadrant == "SE" || quadrant == "NW") {
    return planar ? InRange(s, 0.0, 90.0) : InRange(s, 90.0, 180.0);
  }
  return false;
}

Status NormalizeEntry(const EntryInput& input, NormalizedEntry* out) {
  EntryInputView view;
  view.notation = input.notation;
  view.first = input.first;
  view.second = input.second;
  view.first_text = input.first_text;
  view.second_text = input.second_text;
  view.type = input.type;
  view.quadrant = input.quadrant;
  return NormalizeEntry(view, out);
}

Status NormalizeEntry(const EntryInputView& input, NormalizedEntry* out) {
  if (out == nullptr) {
    return Status(StatusCode::kInvalidArgument, "No output for the entry");
  }
  if (!std::isfinite(input.first) || !std::isfinite(input.second)) {
    // The numeric fields never hand over such values; refuse rather than
    // store a number no reader accepts.
    return Status(StatusCode::kInvalidArgument, "Invalid number");
  }
  double a = input.first;
  double d = input.second;
  switch (input.notation) {
    case Notation::kClar: {
      d = ReduceInclination(d);
      if (d < 0.0) {
        d = std::abs(d);
        a += 180.0;
      }
      if (d > 90.0) {
        d = 180.0 - d;
        a += 180.0;
      }
      *out = {ReduceTyped(a, 360.0), d, ""};
      return Status::Ok();
    }
    case Notation::kStrikeDip: {
      if (input.quadrant.empty()) {
        return Status(StatusCode::kRefused,
                      "No dip direction specified!\r(Specify dip direction)");
      }
      // Buttons give canonical words; a token as written in a file
      // ("nn", "EN") is accepted in its canonical form.
      const std::string_view canonical = CanonicalQuadrantView(input.quadrant);
      const std::string_view quadrant =
          canonical.empty() ? input.quadrant : canonical;
      // The dip is folded without turning the strike: the quadrant, not
      // the sign, says to which side the plane dips.
      d = ReduceInclination(d);
      if (d < 0.0) d = std::abs(d);
      if (d > 90.0) d = 180.0 - d;
      a = ReduceTyped(a, 180.0);
      if (!QuadrantValid(quadrant, input.type, a)) {
        return Status(StatusCode::kRefused, RefusalLines(input, quadrant));
      }
      *out = {a, d, std::string(quadrant)};
      return Status::Ok();
    }
    case Notation::kPoleDistance: {
      const Direction n = NormalizePhiRho({a, d});
      *out = {n.phi, n.rho, ""};
      return Status::Ok();
    }
  }
  return Status(StatusCode::kInvalidArgument, "Unknown notation");
}

}  // namespace vornet::core

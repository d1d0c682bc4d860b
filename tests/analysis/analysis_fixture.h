#ifndef VORNET_TESTS_ANALYSIS_ANALYSIS_FIXTURE_H_
#define VORNET_TESTS_ANALYSIS_ANALYSIS_FIXTURE_H_

#include <cmath>
#include <cstdint>
#include <string>

#include "core/direction.h"
#include "core/notation.h"
#include "document/item_entry.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::analysis::testing {

// Appends an item as Add writes it (the default mark with the given
// displacement vector kind; 0 for none). Returns the row number, 0 when
// the entry is refused.
inline int AddItem(document::Table& table, core::Notation notation,
                   const std::string& first, const std::string& second,
                   core::ItemType type, const std::string& quadrant = "",
                   int vector_kind = 0, const std::string& comment = "") {
  document::ItemEntry entry;
  entry.notation = notation;
  entry.first_text = first;
  entry.second_text = second;
  entry.type = type;
  entry.quadrant = quadrant;
  entry.comment = comment;
  entry.mark = render::DefaultMark();
  entry.mark.item_type = static_cast<std::uint8_t>(type);
  if (vector_kind != 0) {
    entry.mark.vector = true;
    entry.mark.vector_kind = vector_kind;
  }
  return document::AppendItemRow(table, entry).row;
}

inline int AddClar(document::Table& table, const std::string& first,
                   const std::string& second, core::ItemType type,
                   int vector_kind = 0) {
  return AddItem(table, core::Notation::kClar, first, second, type, "",
                 vector_kind);
}

constexpr core::ItemType kLinear = core::ItemType::kLinear;
constexpr core::ItemType kPlanar = core::ItemType::kPlanar;
constexpr int kNormal = 1;   // vector kind "normal displ."
constexpr int kReverse = 2;  // vector kind "reverse displ."

// The test's own unit vectors (north, east, down) and helpers, written
// with atan2 rather than the arccos of the code under test.
struct V {
  double n = 0.0, e = 0.0, d = 0.0;
};
constexpr double kTestPi = 3.14159265358979323846;
inline double TestRad(double deg) { return deg * kTestPi / 180.0; }
inline V ToV(core::Direction dir) {
  return {std::cos(TestRad(dir.phi)) * std::sin(TestRad(dir.rho)),
          std::sin(TestRad(dir.phi)) * std::sin(TestRad(dir.rho)),
          -std::cos(TestRad(dir.rho))};
}
inline double Dot(V a, V b) { return a.n * b.n + a.e * b.e + a.d * b.d; }
inline V Cross(V a, V b) {
  return {a.e * b.d - a.d * b.e, a.d * b.n - a.n * b.d, a.n * b.e - a.e * b.n};
}
inline double Norm(V a) { return std::sqrt(Dot(a, a)); }
inline V Scale(V a, double s) { return {a.n * s, a.e * s, a.d * s}; }
inline V Add(V a, V b) { return {a.n + b.n, a.e + b.e, a.d + b.d}; }
inline V Unit(V a) { return Scale(a, 1.0 / Norm(a)); }
inline double AngleDeg(V a, V b) {
  return std::atan2(Norm(Cross(a, b)), Dot(a, b)) * 180.0 / kTestPi;
}
// Angle between two axes (a line and its opposite are one axis), 0..90.
inline double AxisAngleDeg(V a, V b) {
  const double angle = AngleDeg(a, b);
  return angle > 90.0 ? 180.0 - angle : angle;
}

}  // namespace vornet::analysis::testing

#endif  // VORNET_TESTS_ANALYSIS_ANALYSIS_FIXTURE_H_

#include "core/spherical.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "core/direction.h"
#include "testing/printers.h"

namespace vornet::core {
namespace {

constexpr double kTolDeg = 1e-9;
constexpr double kTolUnit = 1e-12;  // on unit-vector components
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTestPi = 3.14159265358979323846;

// The test's own conversions, written with atan2 rather than the arccos
// and arctan of the code under test.
struct V {
  double n, e, d;
};
double TestRad(double deg) { return deg * kTestPi / 180.0; }
V ToV(double phi, double rho) {
  return {std::cos(TestRad(phi)) * std::sin(TestRad(rho)),
          std::sin(TestRad(phi)) * std::sin(TestRad(rho)),
          -std::cos(TestRad(rho))};
}
V ToV(Direction d) { return ToV(d.phi, d.rho); }
double Dot(V a, V b) { return a.n * b.n + a.e * b.e + a.d * b.d; }
V Cross(V a, V b) {
  return {a.e * b.d - a.d * b.e, a.d * b.n - a.n * b.d, a.n * b.e - a.e * b.n};
}
double Norm(V a) { return std::sqrt(Dot(a, a)); }
// Angle between two vectors in degrees, robust near 0 and 180.
double AngleDeg(V a, V b) {
  return std::atan2(Norm(Cross(a, b)), Dot(a, b)) * 180.0 / kTestPi;
}

// Checks that `actual` is a normalised direction at most kTolDeg from the
// expected (phi, rho), compared as points on the sphere.
void ExpectDirection(Direction actual, double phi, double rho) {
  SCOPED_TRACE(::testing::Message()
               << "expected phi " << phi << ", rho " << rho << ", got "
               << ::testing::PrintToString(actual));
  EXPECT_GE(actual.phi, 0.0);
  EXPECT_LT(actual.phi, 360.0);
  EXPECT_GE(actual.rho, 0.0);
  EXPECT_LE(actual.rho, 180.0);
  EXPECT_LT(AngleDeg(ToV(actual), ToV(phi, rho)), 1e-7);
  EXPECT_NEAR(actual.rho, rho, 1e-7);
}

// Rotation by a unit quaternion q = (cos a/2, k sin a/2): v' = q v q*,
// a different parametrisation from the code's.
V QuaternionRotate(V v, V k, double angle_deg) {
  const double h = TestRad(angle_deg) / 2.0;
  const double w = std::cos(h);
  const double x = k.n * std::sin(h), y = k.e * std::sin(h),
               z = k.d * std::sin(h);
  // t = q * (0, v)
  const double tw = -x * v.n - y * v.e - z * v.d;
  const double tx = w * v.n + y * v.d - z * v.e;
  const double ty = w * v.e + z * v.n - x * v.d;
  const double tz = w * v.d + x * v.e - y * v.n;
  // t * conj(q), conj(q) = (w, -x, -y, -z); vector part only.
  return {-tw * x + tx * w - ty * z + tz * y,
          -tw * y + ty * w - tz * x + tx * z,
          -tw * z + tz * w - tx * y + ty * x};
}

TEST(Spherical, ModPeriodAddsWhileNegativeThenKeepsFraction) {
  struct Row {
    double value, period, expected;
  };
  const Row rows[] = {
      {-30.0, 360.0, 330.0},   {370.0, 360.0, 10.0}, {720.0, 360.0, 0.0},
      {-720.0, 360.0, 0.0},    {-0.5, 360.0, 359.5}, {0.0, 360.0, 0.0},
      {-1090.0, 360.0, 350.0}, {190.0, 180.0, 10.0}, {-10.0, 180.0, 170.0},
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(ModPeriod(r.value, r.period), r.expected, 1e-12)
        << r.value << " mod " << r.period;
  }
  // Non-finite input is 0; a huge negative value ends at once, in range.
  EXPECT_EQ(ModPeriod(kNaN, 360.0), 0.0);
  EXPECT_EQ(ModPeriod(-kInf, 360.0), 0.0);
  EXPECT_EQ(ModPeriod(kInf, 360.0), 0.0);
  for (double huge :
       {-1e300, -1e20, -std::numeric_limits<double>::max(), 1e300}) {
    const double r = ModPeriod(huge, 360.0);
    EXPECT_GE(r, 0.0) << huge;
    EXPECT_LT(r, 360.0) << huge;
  }
  // The tiniest negative value wraps to the period, which is 0.
  EXPECT_EQ(ModPeriod(-1e-300, 360.0), 0.0);
  EXPECT_EQ(WrapAzimuth(-90.0), 270.0);
}

TEST(Spherical, NormalizePhiRhoAndOpposite) {
  struct Row {
    Direction in;
    double phi, rho;
  };
  const Row normalize[] = {
      {{10, 200}, 190, 160},  // rho above 180 turns phi
      {{350, -30}, 170, 30},  // negative rho: mod 360 first
      {{-90, -30}, 90, 30},  {{10, 360}, 10, 0},
      {{0, 540}, 0, 180},    {{725, 45}, 5, 45},
  };
  for (const Row& r : normalize) {
    const Direction d = NormalizePhiRho(r.in);
    EXPECT_NEAR(d.phi, r.phi, kTolDeg) << ::testing::PrintToString(r.in);
    EXPECT_NEAR(d.rho, r.rho, kTolDeg) << ::testing::PrintToString(r.in);
  }
  const Row opposite[] = {
      {{10, 30}, 190, 150},
      {{350, 0}, 170, 180},
      {{0, 90}, 180, 90},
      {{200, 180}, 20, 0},
  };
  for (const Row& r : opposite) {
    const Direction d = OppositeDirection(r.in);
    EXPECT_NEAR(d.phi, r.phi, kTolDeg) << ::testing::PrintToString(r.in);
    EXPECT_NEAR(d.rho, r.rho, kTolDeg) << ::testing::PrintToString(r.in);
    // The vector of the opposite is the negated vector.
    const V a = ToV(r.in), b = ToV(d);
    EXPECT_NEAR(a.n + b.n, 0.0, kTolUnit);
    EXPECT_NEAR(a.e + b.e, 0.0, kTolUnit);
    EXPECT_NEAR(a.d + b.d, 0.0, kTolUnit);
  }
  const Direction nan = NormalizePhiRho({kNaN, kNaN});
  EXPECT_EQ(nan, (Direction{0, 0}));
}

TEST(Spherical, NormalizeOrientationGivesClarForm) {
  struct Row {
    Direction in;
    ItemType type;
    double azimuth, inclination;
  };
  const Row rows[] = {
      {{30, 60}, ItemType::kLinear, 210, 30},  // upward line turned down
      {{100, 135}, ItemType::kLinear, 100, 45},
      {{10, 0}, ItemType::kLinear, 10, 90},  // zenith: vertical line
      {{10, 180}, ItemType::kLinear, 10, 90},
      {{45, 90}, ItemType::kLinear, 45, 0},     // horizontal line
      {{40, 120}, ItemType::kPlanar, 220, 60},  // downward normal turned up
      {{40, 30}, ItemType::kPlanar, 40, 30},
      {{10, 180}, ItemType::kPlanar, 10, 0},
      {{-20, 90}, ItemType::kPlanar, 340, 90},  // vertical plane
  };
  for (const Row& r : rows) {
    const ClarOrientation c = NormalizeOrientation(r.in, r.type);
    EXPECT_NEAR(c.azimuth, r.azimuth, kTolDeg)
        << ::testing::PrintToString(r.in);
    EXPECT_NEAR(c.inclination, r.inclination, kTolDeg)
        << ::testing::PrintToString(r.in);
  }
}

TEST(Spherical, StrikeQuadrantSectorBounds) {
  struct Row {
    double azimuth;
    ItemType type;
    double strike;
    int code;
  };
  // A Planar is given by dip direction and dip 40, a Linear by trend and
  // plunge 40. Rows probe both sides of the sector bounds of the table.
  const Row rows[] = {
      {350, ItemType::kPlanar, 80, 5},
      {350, ItemType::kLinear, 170, 5},
      {0, ItemType::kPlanar, 90, 5},
      {0, ItemType::kLinear, 0, 5},
      {22.4, ItemType::kPlanar, 112.4, 5},
      {22.5, ItemType::kPlanar, 112.5, 1},
      {67.4, ItemType::kLinear, 67.4, 1},
      {67.5, ItemType::kPlanar, 157.5, 6},
      {89.9, ItemType::kPlanar, 179.9, 6},
      {90, ItemType::kPlanar, 0, 6},
      {112.5, ItemType::kPlanar, 22.5, 2},
      {157.5, ItemType::kPlanar, 67.5, 7},
      {157.5, ItemType::kLinear, 157.5, 7},
      {180, ItemType::kLinear, 180, 7},
      {190, ItemType::kLinear, 10, 7},
      {202.5, ItemType::kPlanar, 112.5, 3},
      {202.5, ItemType::kLinear, 22.5, 3},
      {247.5, ItemType::kPlanar, 157.5, 8},
      {269.9, ItemType::kPlanar, 179.9, 8},
      {270, ItemType::kPlanar, 0, 8},
      {270, ItemType::kLinear, 90, 8},
      {292.5, ItemType::kPlanar, 22.5, 4},
      {337.4, ItemType::kLinear, 157.4, 4},
      {337.5, ItemType::kPlanar, 67.5, 5},
  };
  for (const Row& r : rows) {
    const Direction d = r.type == ItemType::kPlanar
                            ? Direction::FromDipDirectionDip(r.azimuth, 40)
                            : Direction::FromTrendPlunge(r.azimuth, 40);
    const StrikeOrientation s = StrikeQuadrant(d, r.type);
    EXPECT_NEAR(s.azimuth, r.strike, 1e-9) << r.azimuth;
    EXPECT_NEAR(s.inclination, 40.0, 1e-9) << r.azimuth;
    EXPECT_EQ(s.quadrant_code, r.code) << r.azimuth;
  }
  // An upward Linear is read as its downward opposite first.
  const StrikeOrientation up = StrikeQuadrant({30, 60}, ItemType::kLinear);
  EXPECT_NEAR(up.azimuth, 30, kTolDeg);
  EXPECT_NEAR(up.inclination, 30, kTolDeg);
  EXPECT_EQ(up.quadrant_code, 3);
}

TEST(Spherical, AngleBetweenIsDefinedForCoincidentAndOpposite) {
  EXPECT_EQ(AngleBetween({0, 120}, {0, 120}), 0.0);
  EXPECT_EQ(AngleBetween({33.3, 71.7}, {33.3, 71.7}), 0.0);
  EXPECT_NEAR(AngleBetween({10, 30}, {190, 150}), 180.0, 1e-6);
  EXPECT_NEAR(AngleBetween({0, 90}, {90, 90}), 90.0, kTolDeg);
  EXPECT_NEAR(AngleBetween({0, 0}, {123, 45}), 45.0, kTolDeg);
  EXPECT_NEAR(AngleBetween({0, 60}, {90, 60}), 75.52248781407008, kTolDeg);
  EXPECT_EQ(AngleBetween({kNaN, 10}, {0, 10}), 0.0);
  EXPECT_EQ(ClampCosine(1.0000000000000002), 1.0);
  EXPECT_EQ(ClampCosine(-1.5), -1.0);
  EXPECT_EQ(ClampCosine(kNaN), 1.0);
  EXPECT_EQ(ClampCosine(0.25), 0.25);
}

TEST(Spherical, VectorConversionTableAndRoundTrip) {
  struct Row {
    Direction d;
    Vec3 v;
  };
  const double h = std::sqrt(0.5);
  const Row rows[] = {
      {{0, 90}, {1, 0, 0}},       {{90, 90}, {0, 1, 0}},
      {{0, 180}, {0, 0, 1}},      {{0, 0}, {0, 0, -1}},
      {{45, 135}, {0.5, 0.5, h}}, {{315, 90}, {h, -h, 0}},
      {{180, 45}, {-h, 0, -h}},
  };
  for (const Row& r : rows) {
    const Vec3 v = OrientationToVector(r.d);
    EXPECT_NEAR(v.north, r.v.north, kTolUnit) << ::testing::PrintToString(r.d);
    EXPECT_NEAR(v.east, r.v.east, kTolUnit) << ::testing::PrintToString(r.d);
    EXPECT_NEAR(v.down, r.v.down, kTolUnit) << ::testing::PrintToString(r.d);
    ExpectDirection(VectorToOrientation(r.v), r.d.phi, r.d.rho);
  }
  // Vertical, zero, unnormalised, huge and non-finite vectors.
  EXPECT_EQ(VectorToOrientation({0, 0, 1}), (Direction{0, 180}));
  EXPECT_EQ(VectorToOrientation({0, 0, -1}), (Direction{0, 0}));
  EXPECT_EQ(VectorToOrientation({0, 0, 0}), (Direction{0, 0}));
  EXPECT_EQ(VectorToOrientation({kNaN, 0, 1}), (Direction{0, 0}));
  ExpectDirection(VectorToOrientation({2, 0, 2}), 0, 135);
  ExpectDirection(VectorToOrientation({-3, 0, 0}), 180, 90);
  ExpectDirection(VectorToOrientation({1e300, 1e300, 0}), 45, 90);
  ExpectDirection(VectorToOrientation({1e-300, -1e-300, 0}), 315, 90);

  constexpr unsigned kSeed = 20240611;
  std::cout << "[ seed ] VectorConversionTableAndRoundTrip " << kSeed << "\n";
  std::mt19937 gen(kSeed);
  std::uniform_real_distribution<double> phi(0.0, 360.0), rho(0.5, 179.5);
  for (int i = 0; i < 500; ++i) {
    const Direction d{phi(gen), rho(gen)};
    const Direction back = VectorToOrientation(OrientationToVector(d));
    EXPECT_NEAR(back.rho, d.rho, 1e-9) << "seed " << kSeed << " i " << i;
    EXPECT_LT(AngleDeg(ToV(back), ToV(d)), 1e-9) << "seed " << kSeed;
  }
}

TEST(Spherical, RotateVerticalAxisSpecialCases) {
  // About the zenith a positive angle decreases the azimuth; about the
  // nadir it increases it; rho is kept.
  ExpectDirection(RotateOrientation({100, 40}, 30, {0, 0}), 70, 40);
  ExpectDirection(RotateOrientation({10, 40}, 30, {0, 0}), 340, 40);
  ExpectDirection(RotateOrientation({100, 40}, 30, {0, 180}), 130, 40);
  ExpectDirection(RotateOrientation({350, 140}, 30, {77, 180}), 20, 140);
  ExpectDirection(RotateOrientation({100, 40}, 30, {0, 0.000009}), 70, 40);

  // An axis just off the vertical (sin of its rho below 0.00001, rho at
  // least 0.00001): the turn sense follows the side of the point relative
  // to the axis azimuth, and rho is kept as it is.
  struct Row {
    Direction d;
    double angle;
    Direction axis;
    double phi;
  };
  const Row rows[] = {
      {{100, 40}, 30, {0, 0.0001}, 130},   // axis phi - phi = -100
      {{300, 40}, 30, {0, 0.0001}, 270},   // -300: not in (-180, 0)
      {{100, 40}, 30, {150, 0.0001}, 70},  // +50
      {{10, 40}, 30, {200, 0.0001}, 40},   // +190: above 180
      {{100, 40}, 30, {0, 179.9999}, 70},  // lower axis: phi + angle2
      {{100, 40}, 30, {150, 179.9999}, 130},
  };
  for (const Row& r : rows) {
    const Direction out = RotateOrientation(r.d, r.angle, r.axis);
    EXPECT_NEAR(out.phi, r.phi, kTolDeg) << ::testing::PrintToString(r.axis);
    EXPECT_EQ(out.rho, r.d.rho);
  }
}

TEST(Spherical, RotatePointOnAxisIsUnchanged) {
  const Direction p{123.4, 56.7};
  EXPECT_EQ(RotateOrientation(p, 77, p), p);
  EXPECT_EQ(RotateOrientation(p, 77, {303.4, 123.3}), p);  // opposite axis
  // Not normalised on the way through: the input comes back as it was.
  EXPECT_EQ(RotateOrientation({400, 90}, 15, {40, 90}), (Direction{400, 90}));
}

TEST(Spherical, RotateHandCasesFixTheSense) {
  // Seen from the centre looking east, north is on the left and up is up;
  // a clockwise quarter turn carries north to the zenith, the nadir to
  // north. Looking north, east (right) goes down.
  struct Row {
    Direction d;
    double angle;
    Direction axis;
    double phi, rho;
  };
  const Row rows[] = {
      {{0, 90}, 90, {90, 90}, 0, 0},      {{0, 180}, 90, {90, 90}, 0, 90},
      {{90, 90}, 90, {0, 90}, 0, 180},    {{90, 90}, -90, {0, 90}, 0, 0},
      {{0, 90}, 180, {90, 90}, 180, 90},  {{0, 45}, 90, {90, 90}, 180, 45},
      {{30, 70}, 360, {200, 20}, 30, 70}, {{0, 90}, 90, {45, 90}, 45, 45},
  };
  for (const Row& r : rows) {
    ExpectDirection(RotateOrientation(r.d, r.angle, r.axis), r.phi, r.rho);
  }
}

TEST(Spherical, RotateAgreesWithQuaternionAndTriangle) {
  struct Row {
    Direction d;
    double angle;
    Direction axis;
  };
  const Row rows[] = {
      {{10, 20}, 35, {200, 60}},   {{250, 170}, -80, {30, 100}},
      {{0, 90}, 123, {45, 45}},    {{359, 1}, 10, {180, 179}},
      {{90, 135}, 270, {300, 10}}, {{45, 60}, 0.5, {46, 61}},
      {{170, 80}, 180, {10, 85}},  {{33, 150}, 45, {33, 30}},
  };
  auto check = [](const Row& r) {
    const Direction out = RotateOrientation(r.d, r.angle, r.axis);
    const V k = ToV(r.axis);
    const V v = ToV(r.d);
    const V expected = QuaternionRotate(v, k, r.angle);
    SCOPED_TRACE(::testing::Message()
                 << ::testing::PrintToString(r.d) << " by " << r.angle
                 << " about " << ::testing::PrintToString(r.axis));
    EXPECT_LT(AngleDeg(ToV(out), expected), 1e-8);
    // Spherical triangle axis - point - image: the distance s to the axis
    // is kept, and the chord between point and image obeys
    // cos c = cos^2 s + sin^2 s cos(angle).
    const double s = AngleDeg(v, k);
    EXPECT_NEAR(AngleDeg(ToV(out), k), s, 1e-8);
    const double cos_c = std::cos(TestRad(s)) * std::cos(TestRad(s)) +
                         std::sin(TestRad(s)) * std::sin(TestRad(s)) *
                             std::cos(TestRad(r.angle));
    EXPECT_NEAR(Dot(ToV(out), v), cos_c, 1e-12);
    EXPECT_GE(out.phi, 0.0);
    EXPECT_LT(out.phi, 360.0);
  };
  for (const Row& r : rows) check(r);

  constexpr unsigned kSeed = 7151;
  std::cout << "[ seed ] RotateAgreesWithQuaternionAndTriangle " << kSeed
            << "\n";
  std::mt19937 gen(kSeed);
  std::uniform_real_distribution<double> phi(0.0, 360.0), rho(0.01, 179.99),
      angle(-360.0, 360.0);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(::testing::Message() << "seed " << kSeed << " i " << i);
    check({{phi(gen), rho(gen)}, angle(gen), {phi(gen), rho(gen)}});
  }
}

TEST(Spherical, RotateThereAndBackIsIdentity) {
  constexpr unsigned kSeed = 99173;
  std::cout << "[ seed ] RotateThereAndBackIsIdentity " << kSeed << "\n";
  std::mt19937 gen(kSeed);
  std::uniform_real_distribution<double> phi(0.0, 360.0), rho(0.0, 180.0),
      angle(-720.0, 720.0);
  for (int i = 0; i < 500; ++i) {
    const Direction d{phi(gen), rho(gen)};
    const Direction axis{phi(gen), rho(gen)};
    const double a = angle(gen);
    const Direction back =
        RotateOrientation(RotateOrientation(d, a, axis), -a, axis);
    EXPECT_LT(AngleDeg(ToV(back), ToV(d)), 1e-8)
        << "seed " << kSeed << " i " << i << " d "
        << ::testing::PrintToString(d) << " axis "
        << ::testing::PrintToString(axis) << " angle " << a;
  }
}

TEST(Spherical, RotateNonFiniteInputIsDefined) {
  const Direction a = RotateOrientation({kNaN, 40}, 30, {10, 60});
  const Direction b = RotateOrientation({10, 40}, kInf, {10, 60});
  const Direction c = RotateOrientation({10, 40}, 30, {kNaN, kNaN});
  for (const Direction& d : {a, b, c}) {
    EXPECT_TRUE(std::isfinite(d.phi) && std::isfinite(d.rho))
        << ::testing::PrintToString(d);
  }
  ExpectDirection(b, 10, 40);  // an infinite angle reads as no turn
}

TEST(Spherical, PlaneThroughPointsSpecialCases) {
  const PlaneThrough same = PlaneThroughPoints({40, 30}, {40, 30});
  EXPECT_FALSE(same.defined);
  EXPECT_EQ(same.plane, (Direction{0, 0}));
  EXPECT_EQ(same.angle, 0.0);
  // A point and its opposite are one axis: no plane.
  EXPECT_FALSE(PlaneThroughPoints({40, 30}, {220, 150}).defined);
  EXPECT_FALSE(PlaneThroughPoints({40, 0}, {200, 0.000001}).defined);

  struct Row {
    Direction first, second;
    double phi, rho, angle;
  };
  const Row rows[] = {
      // The zenith and a point: the vertical plane through both.
      {{30, 50}, {0, 0}, 120, 90, 50},
      {{0, 0}, {300, 50}, 30, 90, 50},
      {{300, 130}, {0, 0}, 210, 90, 50},  // moved up to (120, 50) first
      // One vertical plane, same side and opposite sides (azimuth of the
      // point with the larger rho, the second one's on a tie).
      {{30, 20}, {30, 60}, 120, 90, 40},
      {{30, 60}, {30, 20}, 120, 90, 40},
      {{30, 20}, {210, 60}, 300, 90, 80},
      {{30, 60}, {210, 20}, 120, 90, 80},
      {{10, 90}, {190, 90}, 280, 90, 180},
      // General case: the strike line north and the dip line of a plane
      // dipping 30 east (its dip line, trend 90 plunge 30, moved up).
      {{0, 90}, {90, 120}, 90, 30, 90},
      {{90, 120}, {0, 90}, 90, 30, 90},
  };
  for (const Row& r : rows) {
    const PlaneThrough p = PlaneThroughPoints(r.first, r.second);
    SCOPED_TRACE(::testing::PrintToString(r.first) + " " +
                 ::testing::PrintToString(r.second));
    EXPECT_TRUE(p.defined);
    EXPECT_NEAR(p.plane.phi, r.phi, 1e-9);
    EXPECT_NEAR(p.plane.rho, r.rho, 1e-9);
    EXPECT_NEAR(p.angle, r.angle, 1e-9);
  }
  // Two horizontal points span the horizontal plane.
  const PlaneThrough flat = PlaneThroughPoints({0, 90}, {90, 90});
  EXPECT_TRUE(flat.defined);
  EXPECT_NEAR(flat.plane.rho, 0.0, 1e-6);
  EXPECT_NEAR(flat.angle, 90.0, 1e-9);
}

TEST(Spherical, PlaneThroughPointsHoldsBothPoints) {
  constexpr unsigned kSeed = 31337;
  std::cout << "[ seed ] PlaneThroughPointsHoldsBothPoints " << kSeed << "\n";
  std::mt19937 gen(kSeed);
  std::uniform_real_distribution<double> phi(0.0, 360.0), rho(0.1, 179.9);
  for (int i = 0; i < 500; ++i) {
    const Direction a{phi(gen), rho(gen)};
    const Direction b{phi(gen), rho(gen)};
    SCOPED_TRACE(::testing::Message() << "seed " << kSeed << " i " << i << " "
                                      << ::testing::PrintToString(a) << " "
                                      << ::testing::PrintToString(b));
    const PlaneThrough p = PlaneThroughPoints(a, b);
    ASSERT_TRUE(p.defined);
    EXPECT_GE(p.plane.rho, 0.0);
    EXPECT_LE(p.plane.rho, 90.0 + 1e-9);
    // The plane's normal is the cross product of the two points, turned
    // upward; the angle is that between the points moved upward.
    V up_a = ToV(a), up_b = ToV(b);
    if (up_a.d > 0) up_a = {-up_a.n, -up_a.e, -up_a.d};
    if (up_b.d > 0) up_b = {-up_b.n, -up_b.e, -up_b.d};
    V normal = Cross(up_a, up_b);
    if (normal.d > 0) normal = {-normal.n, -normal.e, -normal.d};
    EXPECT_LT(AngleDeg(ToV(p.plane), normal), 1e-6);
    EXPECT_NEAR(p.angle, AngleDeg(up_a, up_b), 1e-8);
  }
}

}  // namespace
}  // namespace vornet::core

#ifndef VORNET_DENSITY_KERNEL_MATH_H_
#define VORNET_DENSITY_KERNEL_MATH_H_

// Elementary functions on packs for the density kernels: e^x and the angle
// atan2(s, c) of two unit vectors. Each is accurate to a few units in the
// last place over its whole domain (the tests hold them against std::exp
// and std::atan2), so that the kernels agree with the straightforward
// per-pair formulas far inside 1e-9 relative.

#include <array>
#include <cstddef>

#include "core/tolerances.h"
#include "density/simd_pack.h"

namespace vornet::density::simd {

// sum of c[i] x^i by Estrin's scheme: pairs c[i] + c[i + 1] x, then pairs
// of those with x^2, x^4, ... The dependency chain is log2(N) steps long
// instead of Horner's N, which lets the processor overlap the lanes of
// many nodes; for the decreasing terms of the series below the rounding
// stays within an ulp or two of Horner's.
template <std::size_t N>
Pack Polynomial(const std::array<double, N>& c, Pack x) {
  std::array<Pack, N> terms;
  for (std::size_t i = 0; i < N; ++i) terms[i] = Broadcast(c[i]);
  std::size_t n = N;
  Pack power = x;
  while (n > 1) {
    for (std::size_t i = 0; i < n / 2; ++i) {
      terms[i] = terms[2 * i] + terms[2 * i + 1] * power;
    }
    if (n % 2 == 1) terms[n / 2] = terms[n - 1];
    n = (n + 1) / 2;
    power = power * power;
  }
  return terms[0];
}

// e^x for x <= 700, with gradual underflow: results below the smallest
// normal double come out as the correctly scaled subnormal, and x below
// -745.2 gives 0, as std::exp does. Relative error below 4e-16 for
// normal results.
//
// x = k ln2 + r with |r| <= ln2 / 2 (Cody and Waite's two-part ln2, the
// constants of fdlibm's e_exp.c, so that k * kLn2High is exact for
// |k| < 2^11); e^r by its Taylor polynomial of degree 13, whose remainder
// is below 0.347^14 / 14! = 4.3e-18; 2^k from the exponent bits.
inline Pack Exp(Pack x) {
  constexpr double kLog2E = 1.4426950408889634074;
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  constexpr double kShifter = 0x1.8p52;  // adds and rounds to an integer
  // Below this every result is 0; above it, k + kSubnormalShift stays a
  // normal exponent.
  constexpr double kLowest = -1400.0;
  // Exponents below this are scaled up by 2^1000 and the result down again,
  // so that 2^k is always a normal number.
  constexpr double kLowestNormalK = -1020.0;
  constexpr double kSubnormalShift = 1000.0;

  x = Max(x, Broadcast(kLowest));
  const Pack shifted = x * Broadcast(kLog2E) + Broadcast(kShifter);
  const Pack k = shifted - Broadcast(kShifter);
  const Pack r = (x - k * Broadcast(kLn2High)) - k * Broadcast(kLn2Low);

  constexpr std::array<double, 14> kInverseFactorials = {
      1.0,
      1.0,
      1.0 / 2.0,
      1.0 / 6.0,
      1.0 / 24.0,
      1.0 / 120.0,
      1.0 / 720.0,
      1.0 / 5040.0,
      1.0 / 40320.0,
      1.0 / 362880.0,
      1.0 / 3628800.0,
      1.0 / 39916800.0,
      1.0 / 479001600.0,
      1.0 / 6227020800.0,
  };
  const Pack p = Polynomial(kInverseFactorials, r);

  const Mask tiny = k < Broadcast(kLowestNormalK);
  const Pack scaled_shifted =
      shifted + KeepIf(tiny, Broadcast(kSubnormalShift));
  const Pack back = Select(tiny, Broadcast(0x1p-1000), Broadcast(1.0));
  return (p * PowerOfTwoFromShifted(scaled_shifted)) * back;
}

// atan(t) / t as a polynomial in z = t^2 for |t| <= tan(pi/8): the
// Chebyshev interpolant of degree 11 on [0, tan^2(pi/8)], computed in
// 80-bit arithmetic and rounded to double. Its own error is below 1e-17
// relative; evaluated in double, t * P(t^2) is within 1.7e-16 relative
// of atan t.
inline Pack AtanOverT(Pack z) {
  constexpr std::array<double, 12> kCoefficients = {
      1.0,
      -0.33333333333333109,
      0.19999999999936205,
      -0.14285714278926312,
      0.11111110735886205,
      -0.090908967023632617,
      0.076920452903061959,
      -0.066629649675429531,
      0.058470338800998799,
      -0.050359497266842246,
      0.037988342602820524,
      -0.017830789025651939,
  };
  return Polynomial(kCoefficients, z);
}

// The angle in degrees, 0..180, whose sine and cosine are proportional to
// s >= 0 and c: for unit vectors u, v with s = |u x v| and c = u . v, the
// angle between them to full precision near 0 and 180 degrees as well
// (the same form as core::AngleBetween). s = c = 0 gives 0.
inline Pack AngleDeg(Pack s, Pack c) {
  constexpr double kTanPiOver8 = 0.41421356237309504880;
  constexpr double kTiny = 0x1p-1022;
  const Pack ac = Abs(c);
  // atan(num / den) with num <= den, then the octant is unfolded.
  const Mask swapped = ac < s;
  const Pack num = Min(s, ac);
  const Pack den = Max(Max(s, ac), Broadcast(kTiny));
  // Above tan(pi/8), atan t = pi/4 + atan((t - 1) / (t + 1)); one division
  // serves both branches.
  const Mask upper = Broadcast(kTanPiOver8) * den < num;
  const Pack t = (num - KeepIf(upper, den)) / (den + KeepIf(upper, num));
  Pack angle = KeepIf(upper, Broadcast(core::kPi / 4.0)) + t * AtanOverT(t * t);
  angle = Select(swapped, Broadcast(core::kPi / 2.0) - angle, angle);
  angle = Select(c < Broadcast(0.0), Broadcast(core::kPi) - angle, angle);
  return angle * Broadcast(180.0 / core::kPi);
}

}  // namespace vornet::density::simd

#endif  // VORNET_DENSITY_KERNEL_MATH_H_

#ifndef VORNET_DENSITY_SIMD_PACK_H_
#define VORNET_DENSITY_SIMD_PACK_H_

// A pack of doubles processed by one instruction: two lanes on x86-64,
// where SSE2 is part of the baseline instruction set, one lane elsewhere.
// The density kernels are written once against this type. Every
// operation is the lane-wise IEEE operation (correctly rounded add, sub,
// mul, div and sqrt), so both widths give bit-identical lane results.
//
// Why not leave this to the auto-vectoriser: with the default
// -ftrapping-math and -fmath-errno, GCC neither if-converts a comparison
// nor vectorises std::sqrt, and both sit in the inner loops.

#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VORNET_DENSITY_SIMD_SSE2 1
#endif

namespace vornet::density::simd {

#ifdef VORNET_DENSITY_SIMD_SSE2

inline constexpr int kLanes = 2;

struct Pack {
  __m128d v;
};
// A lane is true when all its bits are set (the result of a comparison).
struct Mask {
  __m128d v;
};

inline Pack Load(const double* p) { return {_mm_loadu_pd(p)}; }
inline void Store(double* p, Pack a) { _mm_storeu_pd(p, a.v); }
inline Pack Broadcast(double x) { return {_mm_set1_pd(x)}; }

inline Pack operator+(Pack a, Pack b) { return {_mm_add_pd(a.v, b.v)}; }
inline Pack operator-(Pack a, Pack b) { return {_mm_sub_pd(a.v, b.v)}; }
inline Pack operator*(Pack a, Pack b) { return {_mm_mul_pd(a.v, b.v)}; }
inline Pack operator/(Pack a, Pack b) { return {_mm_div_pd(a.v, b.v)}; }
inline Pack Sqrt(Pack a) { return {_mm_sqrt_pd(a.v)}; }
inline Pack Abs(Pack a) { return {_mm_andnot_pd(_mm_set1_pd(-0.0), a.v)}; }
// a < b ? a : b and a > b ? a : b, lane by lane.
inline Pack Min(Pack a, Pack b) { return {_mm_min_pd(a.v, b.v)}; }
inline Pack Max(Pack a, Pack b) { return {_mm_max_pd(a.v, b.v)}; }

inline Mask operator<(Pack a, Pack b) { return {_mm_cmplt_pd(a.v, b.v)}; }
inline Mask operator<=(Pack a, Pack b) { return {_mm_cmple_pd(a.v, b.v)}; }
inline Mask operator&(Mask a, Mask b) { return {_mm_and_pd(a.v, b.v)}; }
inline Mask operator|(Mask a, Mask b) { return {_mm_or_pd(a.v, b.v)}; }

// m ? a : b, lane by lane.
inline Pack Select(Mask m, Pack a, Pack b) {
  return {_mm_or_pd(_mm_and_pd(m.v, a.v), _mm_andnot_pd(m.v, b.v))};
}
// m ? a : 0, lane by lane.
inline Pack KeepIf(Mask m, Pack a) { return {_mm_and_pd(m.v, a.v)}; }
inline bool AnyLane(Mask m) { return _mm_movemask_pd(m.v) != 0; }

// 2^k for an integral k in [-1022, 1023] held as shifted = k + 1.5 * 2^52
// (the integer then sits in the low mantissa bits): the exponent field is
// built directly from those bits.
inline Pack PowerOfTwoFromShifted(Pack shifted) {
  constexpr std::int64_t kShifterBits = std::bit_cast<std::int64_t>(0x1.8p52);
  __m128i bits = _mm_castpd_si128(shifted.v);
  bits = _mm_sub_epi64(bits, _mm_set1_epi64x(kShifterBits - 1023));
  return {_mm_castsi128_pd(_mm_slli_epi64(bits, 52))};
}

#else  // one lane

inline constexpr int kLanes = 1;

struct Pack {
  double v;
};
struct Mask {
  bool v;
};

inline Pack Load(const double* p) { return {*p}; }
inline void Store(double* p, Pack a) { *p = a.v; }
inline Pack Broadcast(double x) { return {x}; }

inline Pack operator+(Pack a, Pack b) { return {a.v + b.v}; }
inline Pack operator-(Pack a, Pack b) { return {a.v - b.v}; }
inline Pack operator*(Pack a, Pack b) { return {a.v * b.v}; }
inline Pack operator/(Pack a, Pack b) { return {a.v / b.v}; }
inline Pack Sqrt(Pack a) { return {std::sqrt(a.v)}; }
inline Pack Abs(Pack a) { return {std::fabs(a.v)}; }
inline Pack Min(Pack a, Pack b) { return {a.v < b.v ? a.v : b.v}; }
inline Pack Max(Pack a, Pack b) { return {a.v > b.v ? a.v : b.v}; }

inline Mask operator<(Pack a, Pack b) { return {a.v < b.v}; }
inline Mask operator<=(Pack a, Pack b) { return {a.v <= b.v}; }
inline Mask operator&(Mask a, Mask b) { return {a.v && b.v}; }
inline Mask operator|(Mask a, Mask b) { return {a.v || b.v}; }

inline Pack Select(Mask m, Pack a, Pack b) { return {m.v ? a.v : b.v}; }
inline Pack KeepIf(Mask m, Pack a) { return {m.v ? a.v : 0.0}; }
inline bool AnyLane(Mask m) { return m.v; }

inline Pack PowerOfTwoFromShifted(Pack shifted) {
  constexpr std::int64_t kShifterBits = std::bit_cast<std::int64_t>(0x1.8p52);
  const std::int64_t bits = std::bit_cast<std::int64_t>(shifted.v);
  return {std::bit_cast<double>(
      static_cast<std::uint64_t>(bits - (kShifterBits - 1023)) << 52)};
}

#endif

inline Pack& operator+=(Pack& a, Pack b) { return a = a + b; }
inline Pack& operator*=(Pack& a, Pack b) { return a = a * b; }

// a^e for e >= 0 by repeated squaring: about 2 log2(e) multiplications,
// exact for e = 0 and 1.
inline Pack PowerOf(Pack a, int e) {
  Pack result = Broadcast(1.0);
  for (; e > 0; e >>= 1) {
    if (e & 1) result *= a;
    a *= a;
  }
  return result;
}

}  // namespace vornet::density::simd

#endif  // VORNET_DENSITY_SIMD_PACK_H_

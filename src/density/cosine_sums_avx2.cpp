/*
 * Adds, for each item, its weight times a power of the node cosine to the running sums of every
 * node, four nodes per instruction, and offers a run-time test for AVX2 so that callers pick this
 * path only where the processor has it. For each item the coordinates and weight are broadcast to
 * all lanes; the nodes go by in blocks of sixteen (four vectors), then the remaining blocks of
 * four. The sums are read and written in place, so whatever the caller stored there is added to,
 * not replaced.
 */
#include "density/cosine_sums_avx2.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Set only for x86-64 under GCC or Clang, whose target attribute and cpu builtins the kernel
// needs; any other build gets the stubs at the end.
#define VORNET_DENSITY_HAVE_AVX2_KERNEL 1
#include <immintrin.h>
#endif

namespace vornet::density {

#ifdef VORNET_DENSITY_HAVE_AVX2_KERNEL

namespace {

// Only the functions below carry the AVX2 target; nothing else in the
// program is compiled for it.
#define VORNET_AVX2 __attribute__((target("avx2")))

// Cosine between four consecutive nodes and one item. With axial data the sign bit is cleared
// (andnot with -0.0) to give the absolute value; otherwise negative cosines become 0, so items
// more than 90 degrees away add nothing.
VORNET_AVX2 inline __m256d Base(const CosineSumsTask& t, int j, __m256d vx,
                                __m256d vy, __m256d vz) {
  // Summed in the order of the two-lane loop: (nx x + ny y) + nz z.
  const __m256d c =
      _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(t.nx + j), vx),
                                  _mm256_mul_pd(_mm256_loadu_pd(t.ny + j), vy)),
                    _mm256_mul_pd(_mm256_loadu_pd(t.nz + j), vz));
  if (t.axial) return _mm256_andnot_pd(_mm256_set1_pd(-0.0), c);
  return _mm256_max_pd(c, _mm256_setzero_pd());
}

}  // namespace

bool HasAvx2() {
  // The cpu builtins need their data set up before __builtin_cpu_supports reads it.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

VORNET_AVX2 void CosineSumsAvx2(const CosineSumsTask& t) {
  constexpr int kLanes = 4;
  constexpr int kGroup = 4 * kLanes;
  // The lanes rounded down to a multiple of sixteen: 40 lanes give 32 in blocks and a tail of 32
  // and 36. Since the lanes are a multiple of four, the tail loop ends exactly at `lanes`.
  const int grouped = t.lanes / kGroup * kGroup;
  const __m256d one = _mm256_set1_pd(1.0);
  for (std::size_t k = 0; k < t.items; ++k) {
    const __m256d vx = _mm256_set1_pd(t.x[k]);
    const __m256d vy = _mm256_set1_pd(t.y[k]);
    const __m256d vz = _mm256_set1_pd(t.z[k]);
    // A null weights array counts every item once.
    const __m256d w = _mm256_set1_pd(t.weights != nullptr ? t.weights[k] : 1.0);
    for (int j = 0; j < grouped; j += kGroup) {
      __m256d b0 = Base(t, j, vx, vy, vz);
      __m256d b1 = Base(t, j + kLanes, vx, vy, vz);
      __m256d b2 = Base(t, j + 2 * kLanes, vx, vy, vz);
      __m256d b3 = Base(t, j + 3 * kLanes, vx, vy, vz);
      __m256d p0 = one, p1 = one, p2 = one, p3 = one;
      // Binary exponentiation. For m = 6 (binary 110): e = 6 only squares b to b^2; e = 3 gives p
      // = b^2 and b = b^4; e = 1 gives p = b^6. The four blocks are kept apart so that each lane
      // rounds in the same order as the tail loop.
      for (int e = t.m; e > 0; e >>= 1) {
        if (e & 1) {
          p0 = _mm256_mul_pd(p0, b0);
          p1 = _mm256_mul_pd(p1, b1);
          p2 = _mm256_mul_pd(p2, b2);
          p3 = _mm256_mul_pd(p3, b3);
        }
        b0 = _mm256_mul_pd(b0, b0);
        b1 = _mm256_mul_pd(b1, b1);
        b2 = _mm256_mul_pd(b2, b2);
        b3 = _mm256_mul_pd(b3, b3);
      }
      // Unaligned loads and stores: nothing here requires the sums or node arrays to be 32-byte
      // aligned.
      double* s = t.sums + j;
      _mm256_storeu_pd(s,
                       _mm256_add_pd(_mm256_loadu_pd(s), _mm256_mul_pd(w, p0)));
      _mm256_storeu_pd(s + kLanes, _mm256_add_pd(_mm256_loadu_pd(s + kLanes),
                                                 _mm256_mul_pd(w, p1)));
      _mm256_storeu_pd(
          s + 2 * kLanes,
          _mm256_add_pd(_mm256_loadu_pd(s + 2 * kLanes), _mm256_mul_pd(w, p2)));
      _mm256_storeu_pd(
          s + 3 * kLanes,
          _mm256_add_pd(_mm256_loadu_pd(s + 3 * kLanes), _mm256_mul_pd(w, p3)));
    }
    for (int j = grouped; j < t.lanes; j += kLanes) {
      __m256d b = Base(t, j, vx, vy, vz);
      __m256d p = one;
      for (int e = t.m; e > 0; e >>= 1) {
        if (e & 1) p = _mm256_mul_pd(p, b);
        b = _mm256_mul_pd(b, b);
      }
      _mm256_storeu_pd(t.sums + j, _mm256_add_pd(_mm256_loadu_pd(t.sums + j),
                                                 _mm256_mul_pd(w, p)));
    }
  }
}

#undef VORNET_AVX2

#else  // no AVX2 kernel on this platform

// Always false here, so the empty kernel below is never chosen.
bool HasAvx2() { return false; }
void CosineSumsAvx2(const CosineSumsTask&) {}

#endif

}  // namespace vornet::density

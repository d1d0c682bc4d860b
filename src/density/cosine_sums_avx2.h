#ifndef VORNET_DENSITY_COSINE_SUMS_AVX2_H_
#define VORNET_DENSITY_COSINE_SUMS_AVX2_H_

// The item-by-item cosine sums with four lanes per instruction, on
// processors that have AVX2; chosen at run time, so that the program
// still runs on any x86-64. Every lane performs the same IEEE operations
// in the same order as the two-lane loop of kernel_sums.cpp (no fused
// multiply-add), so both give bit-identical sums.

#include <cstddef>

namespace vornet::density {

struct CosineSumsTask {
  // Unit vectors of the items.
  const double* x = nullptr;
  const double* y = nullptr;
  const double* z = nullptr;
  const double* weights = nullptr;  // none: every weight is 1
  std::size_t items = 0;
  // Unit vectors of the nodes; each array readable up to `lanes` entries,
  // a multiple of 4.
  const double* nx = nullptr;
  const double* ny = nullptr;
  const double* nz = nullptr;
  int lanes = 0;
  int m = 1;               // the exponent, >= 1
  bool axial = true;       // |cos h|; polar items beyond 90 degrees add nothing
  double* sums = nullptr;  // `lanes` running sums
};

// True when this processor runs CosineSumsAvx2.
bool HasAvx2();

// Adds w_k base(n_j . x_k)^m to sums[j] for every item k (in item order)
// and lane j. Only where HasAvx2().
void CosineSumsAvx2(const CosineSumsTask& task);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_COSINE_SUMS_AVX2_H_

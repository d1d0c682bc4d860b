#ifndef VORNET_ANALYSIS_CONFIDENCE_H_
#define VORNET_ANALYSIS_CONFIDENCE_H_

#include <string_view>

namespace vornet::analysis {

// The confidence with which a sample of n axes rejects a uniform
// distribution, judged by r = E1 / E3, the ratio of the largest to the
// smallest eigenvalue of its orientation matrix (Woodcock & Naylor 1983,
// "Randomness testing in three-dimensional orientation data", J. Struct.
// Geol. 5: critical values of ln(E1/E3) from simulated uniform samples,
// tabled here as the ratio itself for n = 5 to 1000 and more).
//
// r at most the 90 % critical value of the row holding n gives "<=90%",
// at most the 95 % value "90% - 95%", at most the 97.5 % value
// "95% - 97,5%", at most the 99 % value "97,5% - 99%", above it ">99%".
// The analyses ask only for n >= 5; smaller n use the row of n = 5. A NaN
// ratio compares false everywhere and gives ">99%"; callers pass 0 for a
// ratio that cannot be formed.
std::string_view ConfidenceLevel(int n, double ratio);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_CONFIDENCE_H_

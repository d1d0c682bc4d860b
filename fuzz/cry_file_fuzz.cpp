// Any bytes as an HKL CRY file. An accepted file gives a phase whose
// reciprocal cell is either computed from finite numbers or refused;
// never NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "crystal/cry_file.h"
#include "crystal/structure.h"
#include "io/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text = vornet::io::DecodeTextFileBytes(
      std::string_view(reinterpret_cast<const char*>(data), size));
  vornet::crystal::CryFile cry;
  if (!vornet::crystal::ParseCryText(text, &cry).ok()) return 0;
  if (cry.laue_number < 1 || cry.laue_number > 11 || cry.name.empty()) {
    std::abort();
  }
  vornet::crystal::TStructure phase = vornet::crystal::CryPhaseForEditor(cry);
  if (phase.laue_group < 0 || phase.laue_group > 11) std::abort();
  if (vornet::crystal::ComputeReciprocal(phase).ok()) {
    for (double x : {phase.a_star, phase.b_star, phase.c_star, phase.alpha_star,
                     phase.beta_star, phase.gamma_star}) {
      if (!std::isfinite(x)) std::abort();
    }
  }
  return 0;
}

// Any bytes as a ".Euler" file. A recognised file must survive being
// written and read again with the same phases (names, Laue groups) and
// the same number of rows with the same phase positions; no phase
// position may point past the last phase.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "crystal/euler_file.h"
#include "io/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using vornet::crystal::EulerFileContent;
  const std::string text = vornet::io::DecodeTextFileBytes(
      std::string_view(reinterpret_cast<const char*>(data), size));
  const EulerFileContent first = vornet::crystal::ParseEulerText(text);
  if (!first.recognized) return 0;
  if (first.phases.size() > vornet::crystal::kMaxEulerPhases) std::abort();
  const int last = static_cast<int>(first.phases.size()) - 1;
  for (const auto& row : first.rows) {
    if (row.phase < 0 || (last >= 0 && row.phase > last) ||
        (last < 0 && row.phase != 0)) {
      std::abort();
    }
  }
  const EulerFileContent second = vornet::crystal::ParseEulerText(
      vornet::crystal::FormatEulerText(first.phases, first.rows));
  if (!second.recognized || second.phases.size() != first.phases.size() ||
      second.rows.size() != first.rows.size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < first.phases.size(); ++i) {
    if (second.phases[i].name != first.phases[i].name ||
        second.phases[i].laue_group != first.phases[i].laue_group) {
      std::abort();
    }
  }
  for (std::size_t i = 0; i < first.rows.size(); ++i) {
    if (second.rows[i].phase != first.rows[i].phase) std::abort();
  }
  return 0;
}

// Any bytes as a Channel Text File (".ctf") given to the EBSD import.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "crystal/ebsd_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  vornet::crystal::EulerData euler;
  const vornet::crystal::EbsdImportReport report =
      vornet::crystal::ImportCtf(in, "fuzz.ctf", euler);
  // A stop is the last message; a completed import shows the view.
  if (!report.status.ok() &&
      (report.messages.empty() ||
       report.messages.back().text != report.status.message())) {
    __builtin_trap();
  }
  if (report.status.ok() != report.show_view) __builtin_trap();
  if ((euler.panel.phase_index == 0) != !euler.phases.empty()) {
    __builtin_trap();
  }
  // Rows are numbered 1, 2, ... and no data line is longer than the file.
  for (std::size_t i = 0; i < euler.rows.size(); ++i) {
    if (euler.rows[i].cells[0] != std::to_string(i + 1) + ":") {
      __builtin_trap();
    }
  }
  if (euler.rows.size() > size / 11 + 1) __builtin_trap();
  return 0;
}

// Any bytes as Channel 4 point data (".rec").
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "crystal/rec_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  vornet::crystal::RecReader reader(in);
  vornet::crystal::EbsdPoint point;
  std::size_t count = 0;
  while (reader.Next(point)) {
    ++count;
    // The phase is an unsigned byte, column 9 a signed one.
    if (point.cells[0].size() > 3 || point.cells[7].size() > 4) {
      __builtin_trap();
    }
  }
  if (count != size / vornet::crystal::kRecRecordSize) __builtin_trap();
  if (reader.truncated() != (size % vornet::crystal::kRecRecordSize != 0)) {
    __builtin_trap();
  }
  return 0;
}

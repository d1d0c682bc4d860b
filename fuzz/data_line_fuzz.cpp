// Any bytes as one line of a text data file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/data_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto parsed = vornet::io::ParseDataLine(line);
  if (parsed) {
    // Every accepted line has number tokens in its first two items.
    if (!vornet::io::IsNumberToken(parsed->first)) __builtin_trap();
    if (!vornet::io::IsNumberToken(parsed->second)) __builtin_trap();
  }
  return 0;
}

// Any bytes as a mark text (the `M` value) and as an older mark
// descriptor. Decoding never fails hard, and every decoded mark encodes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/direction.h"
#include "render/mark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vornet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const render::Mark defaults = render::DefaultMark();
  const render::Mark mark = render::MarkFromText(text, defaults);
  const std::string encoded = render::MarkToText(mark);
  if (encoded.size() < 22) __builtin_trap();
  render::MarkFromDescriptor(text, core::ItemType::kPlanar, defaults);
  return 0;
}

// ProperName on any text: the length is kept up to 245 characters, the
// result is never longer, and only the case of letters changes.
#include <cstdint>
#include <cstdlib>

#include "textlib/proper_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text name = CutText(Text(reinterpret_cast<const char*>(data), size));
  const Text result = ProperName(name);
  if (result.size() != std::min<std::size_t>(name.size(), 245)) std::abort();
  for (std::size_t i = 0; i < result.size(); ++i) {
    const auto before = static_cast<unsigned char>(name[i]);
    const auto after = static_cast<unsigned char>(result[i]);
    const bool letter = (before | 0x20) >= 'a' && (before | 0x20) <= 'z';
    if (letter ? (before | 0x20) != (after | 0x20) : before != after) std::abort();
  }
  return 0;
}

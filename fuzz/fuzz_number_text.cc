// TextToInt and StrToIntOrZero on any text: no crash, and the 16-bit reading
// is always the low half of the 32-bit one.
#include <cstdint>
#include <cstdlib>

#include "textlib/string_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text text = CutText(Text(reinterpret_cast<const char*>(data), size));
  const std::int32_t wide = TextToInt(text);
  const std::int16_t narrow = StrToIntOrZero(text);
  if (narrow != static_cast<std::int16_t>(static_cast<std::uint16_t>(wide))) std::abort();
  if (wide != 0 && TextToInt(LongToText(wide)) != wide && wide != INT32_MIN) std::abort();
  return 0;
}

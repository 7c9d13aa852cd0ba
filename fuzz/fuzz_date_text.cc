// The date-text operations on any text in all eight layouts: no crash or
// undefined behaviour, results within 255 characters, weekdays 0 to 6.
#include <cstdint>
#include <cstdlib>

#include "textlib/date_settings.h"
#include "textlib/day_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallDateSettings();
  const Text text = CutText(Text(reinterpret_cast<const char*>(data), size));
  for (DateFormat format = 0; format < 8; ++format) {
    if (NormaliseDateText(text, format).size() > MaxTextLength) std::abort();
    MonthOfDateText(text, format);
    DayOfDateText(text, format);
    YearOfDateText(text, format);
    if (WeekdayOfDateText(text, format) > 6) std::abort();
  }
  return 0;
}

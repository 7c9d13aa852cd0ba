/*
 * Reads keys one at a time into a text entry and converts it only on Enter, so the range check
 * never interrupts typing.
 */
#include "report/number_entry.h"

#include "textlib/string_helpers.h"

namespace {
constexpr std::uint8_t Backspace = 8;
constexpr std::uint8_t Enter = 13;

// The entry's value; beyond 16 bits only the low 16 are kept.
std::int16_t EntryValue(const Text& entry) {
  // For example, 70000 becomes 70000 - 65536 = 4464.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(TextToInt(entry)));
}
}  // namespace

std::int16_t ReadNumber(Console& console, std::int16_t maxLength, std::int16_t minValue,
                        std::int16_t maxValue, std::int16_t defaultValue) {
  Text entry;
  for (;;) {
    // A full entry blocks further digits only; backspace and Enter still work.
    const bool full = static_cast<int>(entry.size()) >= maxLength;
    const std::uint8_t key = console.ReadKeyNoEcho();
    if (key == Backspace) {
      if (!entry.empty()) {
        console.ConsoleWrite("\b \b");
        entry.pop_back();
      }
    } else if (key == Enter) {
      const std::int16_t value = EntryValue(entry);
      // An empty entry is checked as 0, so with a minimum of 10 Enter alone rings and the default
      // cannot be reached.
      if (value < minValue || value > maxValue) {
        const auto n = static_cast<std::int16_t>(entry.size());
        console.ConsoleWrite("\a" + Replicate(n, '\b') + Replicate(n, ' ') + Replicate(n, '\b'));
        entry.clear();
        continue;
      }
      if (entry.empty()) {
        // The default is not range-checked.
        entry = LongToText(defaultValue);
        console.ConsoleWrite(entry);
      }
      return EntryValue(entry);
    } else if (!full && IsDecimalDigit(key)) {
      const char digit = static_cast<char>(key);
      console.ConsoleWrite(std::string_view(&digit, 1));
      entry += digit;
    }
  }
}

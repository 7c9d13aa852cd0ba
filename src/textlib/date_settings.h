#pragma once
// The date library's settings and the text side of its dates: eight
// layouts, loose date texts brought to their field widths, and the month,
// day and year taken out of them.
#include <array>
#include <cstdint>
#include <memory>

#include "textlib/text.h"

using DateFormat = std::uint8_t;  // 0 to 7

struct DateSettings {
  std::uint8_t yearPivot = 20;
  char separator = '/';
  std::array<Text, 13> monthName;   // 1 to 12
  std::array<Text, 7> dayName;      // 0 (Sunday) to 6
  std::array<Text, 32> daySuffix;   // 1 to 31
};

// The settings with their defaults; run once when the library starts.
std::unique_ptr<DateSettings> CreateDateSettings();
// Creates the one settings object the operations below use; a failed
// allocation stops the run with error 203.
void InstallDateSettings();
void SetMonthNames(DateSettings& settings, const std::array<Text, 12>& names);
void SetDayNames(DateSettings& settings, const std::array<Text, 7>& names);
std::uint8_t GetYearPivot(const DateSettings& settings);
char GetDateSeparator(const DateSettings& settings);

// Values above 7 are taken as layout 1, the program's own.
Text DatePicture(DateFormat format);
Text NormaliseDateText(const Text& text, DateFormat format);
std::uint16_t MonthOfDateText(const Text& text, DateFormat format);
std::uint16_t DayOfDateText(const Text& text, DateFormat format);
std::uint16_t YearOfDateText(const Text& text, DateFormat format);

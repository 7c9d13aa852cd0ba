#pragma once
// Julian day numbers and weekdays. The weekday count gives every year 365.25
// days, so it matches the calendar from 1 March 1900 to 28 February 2100 and
// drifts a day per skipped century leap day outside; bulletins have always
// printed exactly that, and so does this.
#include <cstdint>

#include "textlib/date_settings.h"

using DayNumber = std::int32_t;

struct CalendarDate {
  std::int32_t month;
  std::int32_t day;
  std::int32_t year;
};

DayNumber DateToDayNumber(std::int32_t month, std::int32_t day, std::int32_t year);
CalendarDate DayNumberToDate(DayNumber dayNumber);
std::uint8_t WeekdayOfDayNumber(DayNumber dayNumber);  // 0 = Sunday
DayNumber DateTextToDayNumber(const Text& text, DateFormat format);
std::uint8_t WeekdayOfDateText(const Text& text, DateFormat format);

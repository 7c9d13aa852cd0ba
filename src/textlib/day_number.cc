/*
 * Turns dates into Julian day numbers and back with integer formulas, and takes the weekday from
 * the date a number stands for. Date texts go through the three field functions first, so
 * InstallDateSettings must have run. Fields are not range-checked; an excess day or month carries
 * into the number.
 */
#include "textlib/day_number.h"

#include <cstdlib>

namespace {

// 32-bit arithmetic that wraps as the machine's does instead of being
// undefined; division truncates toward zero as C++'s does.
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

DayNumber DateToDayNumber(std::int32_t m, std::int32_t d, std::int32_t y) {
  // January and February count as months 11 and 12 of the year before, which puts the leap day at
  // the year's end. For 5/25/1992, p is 2480778, q 91 and r 51, giving 2448768.
  const std::int32_t a = m < 3 ? -1 : 0;
  const std::int32_t p = Mul(1461, Add(Add(y, 4800), a)) / 4;
  const std::int32_t q = Mul(367, Sub(Sub(m, 2), Mul(12, a))) / 12;
  const std::int32_t r = Mul(3, Add(Add(y, 4900), a) / 100) / 4;
  return Sub(Add(Sub(Add(p, q), r), d), 32075);
}

CalendarDate DayNumberToDate(DayNumber j) {
  std::int32_t l = Add(j, 68569);
  const std::int32_t n = Mul(4, l) / 146097;
  l = Sub(l, Add(Mul(146097, n), 3) / 4);
  const std::int32_t i = Mul(4000, Add(l, 1)) / 1461001;
  l = Add(Sub(l, Mul(1461, i) / 4), 31);
  const std::int32_t k = Mul(80, l) / 2447;
  const std::int32_t day = Sub(l, Mul(2447, k) / 80);
  // k counts months from March as 1, so January and February come out as 11 and 12 and here move
  // on to the next year.
  l = k / 11;
  const std::int32_t month = Sub(Add(k, 2), Mul(12, l));
  const std::int32_t year = Add(Add(Mul(100, Sub(n, 49)), i), l);
  return CalendarDate{month, day, year};
}

std::uint8_t WeekdayOfDayNumber(DayNumber dayNumber) {
  const CalendarDate date = DayNumberToDate(dayNumber);
  // For 5/25/1992, t is 183 + 727578 + 25 = 727786; less 621049 that is 106737, and modulo 7 it
  // gives 1, Monday.
  const std::int32_t t =
      date.month <= 2
          ? Add(Add(Mul(Add(date.month, 13), 153) / 5, Mul(Sub(date.year, 1), 1461) / 4), date.day)
          : Add(Add(Mul(Add(date.month, 1), 153) / 5, Mul(date.year, 1461) / 4), date.day);
  // The absolute value keeps the result within 0 to 6 for early years, where the difference is
  // negative.
  return static_cast<std::uint8_t>(std::llabs(static_cast<long long>(Sub(t, 621049))) % 7);
}

DayNumber DateTextToDayNumber(const Text& text, DateFormat format) {
  const std::int32_t month = MonthOfDateText(text, format);
  const std::int32_t day = DayOfDateText(text, format);
  const std::int32_t year = YearOfDateText(text, format);
  return DateToDayNumber(month, day, year);
}

std::uint8_t WeekdayOfDateText(const Text& text, DateFormat format) {
  return WeekdayOfDayNumber(DateTextToDayNumber(text, format));
}

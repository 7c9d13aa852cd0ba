/*
 * Checks day numbers and weekdays against worked dates, odd days and months, and the C library's
 * calendar over two centuries. Tests that read date texts install the settings first; those
 * working on numbers alone do not need them.
 */
#include "textlib/day_number.h"

#include <gtest/gtest.h>

#include <ctime>

#include "textlib/string_helpers.h"

namespace {

struct DayCase {
  const char* text;
  std::int32_t month, day, year;
  DayNumber dayNumber;
  std::uint8_t weekday;
};

class DayNumbers : public testing::TestWithParam<DayCase> {
 protected:
  void SetUp() override { InstallDateSettings(); }
};

TEST_P(DayNumbers, WorkedExamples) {
  const DayCase& c = GetParam();
  EXPECT_EQ(DateTextToDayNumber(c.text, 1), c.dayNumber);
  EXPECT_EQ(DateToDayNumber(c.month, c.day, c.year), c.dayNumber);
  EXPECT_EQ(WeekdayOfDateText(c.text, 1), c.weekday);
}

// Day 0 and day 99 of May 1992 lie 25 below and 74 above the 25th's 2448768, so out-of-range days
// simply count on. 05/247 has its day cut to 24 before any arithmetic. For 03/01/2100 the expected
// 2 is the drifted weekday; the calendar has a Monday.
INSTANTIATE_TEST_SUITE_P(
    Dates, DayNumbers,
    testing::Values(DayCase{"05/25/1992", 5, 25, 1992, 2448768, 1},
                    DayCase{"02/29/1992", 2, 29, 1992, 2448682, 6},
                    DayCase{"01/01/1980", 1, 1, 1980, 2444240, 2},
                    DayCase{"12/31/1999", 12, 31, 1999, 2451544, 5},
                    DayCase{"01/01/2000", 1, 1, 2000, 2451545, 6},
                    DayCase{"12/31/2099", 12, 31, 2099, 2488069, 4},
                    DayCase{"05/00/1992", 5, 0, 1992, 2448743, 4},
                    DayCase{"05/99/1992", 5, 99, 1992, 2448842, 5},
                    DayCase{"05/247/1992", 5, 24, 1992, 2448767, 0},
                    DayCase{"03/01/2100", 3, 1, 2100, 2488129, 2},
                    DayCase{"5/25/92", 5, 25, 1992, 2448768, 1}));

TEST(DayNumberToDate, GivesRealDatesForOutOfRangeDays) {
  const CalendarDate april30 = DayNumberToDate(2448743);
  EXPECT_EQ(april30.month, 4);
  EXPECT_EQ(april30.day, 30);
  EXPECT_EQ(april30.year, 1992);
  const CalendarDate march1 = DayNumberToDate(DateToDayNumber(2, 29, 1993));
  EXPECT_EQ(march1.month, 3);
  EXPECT_EQ(march1.day, 1);
  const CalendarDate december = DayNumberToDate(DateToDayNumber(0, 15, 1992));
  EXPECT_EQ(december.month, 12);
  EXPECT_EQ(december.year, 1991);
  // Month 15 gives 3 March, not 1 March: its month term 367 * 13 / 12 is 397, two more than the
  // 365 days of the year step plus March's own 30.
  const CalendarDate month15 = DayNumberToDate(DateToDayNumber(15, 1, 1992));
  EXPECT_EQ(month15.month, 3);
  EXPECT_EQ(month15.day, 3);
  EXPECT_EQ(month15.year, 1993);
}

TEST(WeekdayOfDayNumber, DriftsOutsideTheTwoCenturies) {
  EXPECT_EQ(WeekdayOfDayNumber(DateToDayNumber(2, 28, 1900)), 2);  // calendar: Wednesday
  EXPECT_EQ(WeekdayOfDayNumber(DateToDayNumber(3, 1, 1900)), 4);   // calendar: Thursday
  EXPECT_EQ(WeekdayOfDayNumber(DateToDayNumber(3, 1, 2100)), 2);   // calendar: Monday
  // Far from the two centuries the weekday is checked just for its range, which year 1 reaches
  // through a negative difference.
  for (std::int32_t year : {1, 1000, 1600, 1700, 2500, 9999})
    EXPECT_LE(WeekdayOfDayNumber(DateToDayNumber(6, 15, year)), 6) << year;
}

// Every date from 1 March 1900 to 28 February 2100: the weekday of its date
// text is the calendar's, and the day number goes back to the same date.
TEST(WeekdayOfDateText, AgreesWithTheCalendarOverTwoCenturies) {
  InstallDateSettings();
  std::tm date{};
  date.tm_year = 0;
  date.tm_mon = 2;
  date.tm_mday = 1;
  date.tm_hour = 12;
  // timegm reads the fields as UTC, so no time zone or clock change can shift a day while the loop
  // adds 86400 seconds. The start lies before 1970 and is a negative time.
  std::time_t when = timegm(&date);
  int checked = 0;
  for (;; when += 86400) {
    std::tm day{};
    gmtime_r(&when, &day);
    const int year = day.tm_year + 1900, month = day.tm_mon + 1;
    if (year == 2100 && month == 3) break;
    const Text text = ZeroPad2(static_cast<std::uint16_t>(month)) + "/" +
                      ZeroPad2(static_cast<std::uint16_t>(day.tm_mday)) + "/" +
                      ZeroPad2(static_cast<std::uint16_t>(year));
    ASSERT_EQ(WeekdayOfDateText(text, 1), day.tm_wday) << text;
    const CalendarDate back = DayNumberToDate(DateToDayNumber(month, day.tm_mday, year));
    ASSERT_EQ(back.month, month) << text;
    ASSERT_EQ(back.day, day.tm_mday) << text;
    ASSERT_EQ(back.year, year) << text;
    ++checked;
  }
  // The 49 leap days are those of 1904 to 2096, as 1900 has none. The count shows that the loop
  // did not end early.
  EXPECT_EQ(checked, 200 * 365 + 49);
}

}  // namespace

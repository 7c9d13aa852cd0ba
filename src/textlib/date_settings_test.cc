/*
 * Pins the defaults, the layout pictures, and how loose date texts are normalised and split into
 * month, day and year. The fixtures install the shared settings before a test body runs, because
 * the text operations take no settings argument. The tables feed one suite for layouts and one for
 * the year pivot.
 */
#include "textlib/date_settings.h"

#include <gtest/gtest.h>

namespace {

class DateTextTest : public testing::Test {
 protected:
  void SetUp() override { InstallDateSettings(); }
};

TEST_F(DateTextTest, DefaultsAndNameCapacity) {
  auto settings = CreateDateSettings();
  EXPECT_EQ(GetYearPivot(*settings), 20);
  EXPECT_EQ(GetDateSeparator(*settings), '/');
  EXPECT_EQ(settings->monthName[1], "January");
  EXPECT_EQ(settings->monthName[12], "December");
  EXPECT_EQ(settings->dayName[0], "Sunday");
  EXPECT_EQ(settings->daySuffix[21], "st");
  EXPECT_EQ(settings->daySuffix[22], "nd");
  EXPECT_EQ(settings->daySuffix[13], "th");
  // The 30-letter day name comes back as its first 20 letters, while a short one is kept whole.
  SetDayNames(*settings, {std::string(30, 'd'), "", "", "", "", "", "Sat"});
  EXPECT_EQ(settings->dayName[0], std::string(20, 'd'));
  EXPECT_EQ(settings->dayName[6], "Sat");
}

TEST_F(DateTextTest, Pictures) {
  const char* pictures[] = {"MM/DD/YY", "MM/DD/YYYY", "MM/YY",    "MM/YYYY",
                            "DD/MM/YY", "DD/MM/YYYY", "YY/MM/DD", "YYYY/MM/DD"};
  for (DateFormat format = 0; format < 8; ++format) EXPECT_EQ(DatePicture(format), pictures[format]);
}

struct DateTextCase {
  const char* text;
  DateFormat format;
  const char* normalised;
  std::uint16_t month, day, year;
};

class DateTextFields : public testing::TestWithParam<DateTextCase> {
 protected:
  void SetUp() override { InstallDateSettings(); }
};

// The field functions get the raw text, not the normalised one: 5/25/92 becomes 05/25/0092, yet
// its year is 1992, since 92 is not below the pivot of 20.
TEST_P(DateTextFields, NormaliseAndTakeApart) {
  const DateTextCase& c = GetParam();
  EXPECT_EQ(NormaliseDateText(c.text, c.format), c.normalised);
  EXPECT_EQ(MonthOfDateText(c.text, c.format), c.month);
  EXPECT_EQ(DayOfDateText(c.text, c.format), c.day);
  EXPECT_EQ(YearOfDateText(c.text, c.format), c.year);
}

// Under layout 0, 05/25/1992 has its last part cut to 19, which is below the pivot and gives 2019.
// 5/5/1992 already has the eight characters of MM/DD/YY and stays as it is; its digits 551992
// taken in pairs give month 55, day 19 and year 92, so 1992. Layouts 2 and 3 have no day, and the
// expected day is then 1.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DateTextFields,
    testing::Values(
        DateTextCase{"05/25/1992", 1, "05/25/1992", 5, 25, 1992},
        DateTextCase{"5/5/1992", 1, "05/05/1992", 5, 5, 1992},
        DateTextCase{"5/25/92", 1, "05/25/0092", 5, 25, 1992},
        DateTextCase{"5-25-1992", 1, "05-25-1992", 5, 25, 1992},
        DateTextCase{"05251992", 1, "05251992", 5, 25, 1992},
        DateTextCase{"05/247/1992", 1, "05/24/1992", 5, 24, 1992},
        DateTextCase{"05/255/1992", 1, "05/25/1992", 5, 25, 1992},
        DateTextCase{"05/00/1992", 1, "05/00/1992", 5, 0, 1992},
        DateTextCase{"05/99/1992", 1, "05/99/1992", 5, 99, 1992},
        DateTextCase{"05/25/199234", 1, "05/25/1992", 5, 25, 1992},  // part 3 keeps four characters
        DateTextCase{"5/25", 1, "05/25/0000", 5, 25, 2000},          // one separator only
        DateTextCase{"05/25/1992", 0, "05/25/19", 5, 25, 2019},
        DateTextCase{"5/5/1992", 0, "5/5/1992", 55, 19, 1992},       // picture length: unexamined
        DateTextCase{"05/92", 2, "05/92", 5, 1, 1992},
        DateTextCase{"5/1992", 3, "05/1992", 5, 1, 1992},
        DateTextCase{"5/6/1992", 3, "05/0006", 5, 1, 2006},
        DateTextCase{"25/5/92", 4, "25/05/92", 5, 25, 1992},
        DateTextCase{"25/05/1992", 5, "25/05/1992", 5, 25, 1992},
        DateTextCase{"92/5/25", 6, "92/05/25", 5, 25, 1992},
        DateTextCase{"1992/5/25", 7, "1992/05/25", 5, 25, 1992},
        DateTextCase{"0500/05/25", 7, "0500/05/25", 5, 25, 500},
        DateTextCase{"", 1, "", 0, 0, 2000},
        DateTextCase{"ab", 2, "00a00", 0, 1, 2000},
        DateTextCase{"--", 1, "00-00-0000", 0, 0, 2000}));

struct PivotCase {
  const char* year;
  std::uint16_t expanded;
};

class Pivot : public testing::TestWithParam<PivotCase> {
 protected:
  void SetUp() override { InstallDateSettings(); }
};

TEST_P(Pivot, ExpandsByValue) {
  EXPECT_EQ(YearOfDateText(std::string("01/01/") + GetParam().year, 0), GetParam().expanded);
}

// With the default pivot of 20, 0 to 19 go to the 2000s and 20 to 99 to the 1900s; the rows sit at
// both ends and on both sides of the step.
INSTANTIATE_TEST_SUITE_P(Years, Pivot,
                         testing::Values(PivotCase{"00", 2000}, PivotCase{"19", 2019},
                                         PivotCase{"20", 1920}, PivotCase{"99", 1999}));

// The pivot looks at the value, not at the number of digits: 0092 counts as 92, while 0100 is past
// the two-digit range and stays year 100.
TEST_F(DateTextTest, FourDigitFieldsArePivotedByValueToo) {
  EXPECT_EQ(YearOfDateText("01/01/0092", 1), 1992);
  EXPECT_EQ(YearOfDateText("01/01/0019", 1), 2019);
  EXPECT_EQ(YearOfDateText("01/01/0100", 1), 100);
}

}  // namespace

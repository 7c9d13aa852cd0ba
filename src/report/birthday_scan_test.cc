/*
 * Feeds made-up user lists to the scan and checks the resulting table and the progress line. Scan
 * builds the list as a file in memory, opens it as a UserFile and passes it to ScanUserFile
 * together with a memory screen. Tests of the order look at the returned table, partly through the
 * short texts from Listed, and tests of the progress line read the screen afterwards.
 */
#include "report/birthday_scan.h"

#include <gtest/gtest.h>

#include "console/memory_screen.h"
#include "report/error_sites.h"
#include "report/memory_files.h"
#include "user_list_builder.h"

namespace {

class ScanTest : public testing::Test {
 protected:
  BirthdayTable Scan(const std::vector<UserListEntry>& users, std::uint16_t month) {
    UserList list;
    list.users = users;
    // Each call replaces the file, while the screen is shared by the scans of one test.
    files_.files["USER.LST"] = BuildUserList(list);
    int err = 0;
    UserFile file(files_.OpenForReading("USER.LST", err), Site::UserFileRead);
    return ScanUserFile(screen, file, month);
  }
  static UserListEntry Born(const std::string& name, const std::string& birthday,
                            std::uint16_t flags = 0) {
    return {name, "somewhere", birthday, flags, -1};
  }
  // Gives each entry as name#record@day, so one comparison covers order, record number and day.
  static std::vector<std::string> Listed(const BirthdayTable& table) {
    std::vector<std::string> listed;
    for (std::size_t p = 1; p <= table.Count(); ++p)
      listed.push_back(table.At(p).name + "#" + std::to_string(table.At(p).userNumber) + "@" +
                       std::to_string(table.At(p).day));
    return listed;
  }
  MemoryFileSystem files_;
  // Declared before screen, which is constructed from it; members are initialised in order of
  // declaration.
  ScriptedKeys keys;
  MemoryScreen screen{keys};
};

// The flags 0x0002 exclude a user, while 0xFFFD, each of the other 15 bits, does not. Skipped
// records still use up a number, so "c", the fifth user given, is #5 although it is only the third
// match.
TEST_F(ScanTest, KeepsStableDayOrderAndTrueRecordNumbers) {
  const BirthdayTable table =
      Scan({Born("a", "07/05/70"), Born("excluded", "07/01/70", 0x0002), Born("b", "07/05/71"),
            Born("june", "06/01/70"), Born("c", "07/02/72"), Born("d", "07/05/73"),
            Born("others", "07/09/70", 0xFFFD), Born("spaced", " 7/09/70")},
           7);
  EXPECT_EQ(Listed(table), (std::vector<std::string>{"c#5@2", "a#1@5", "b#3@5", "d#6@5",
                                                     "others#7@9", "spaced#8@9"}));
}

struct DayCase {
  const char* birthday;
  std::uint8_t day;
};

// WithParamInterface adds the parameter without a second testing::Test base, so the ScanTest
// fixture can be reused.
class ScanDays : public ScanTest, public testing::WithParamInterface<DayCase> {};

TEST_P(ScanDays, TakeTheLow8BitsOfTheDayText) {
  const BirthdayTable table = Scan({Born("x", GetParam().birthday)}, 7);
  ASSERT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.At(1).day, GetParam().day);
}

// Negative days wrap modulo 256: -9 becomes 247. A day that is missing or not a number becomes 0,
// and the user is still listed.
INSTANTIATE_TEST_SUITE_P(Texts, ScanDays,
                         testing::Values(DayCase{"07/05/70", 5}, DayCase{"07/ 5/70", 5},
                                         DayCase{"07/  /70", 0}, DayCase{"07/ab/70", 0},
                                         DayCase{"07/5/70", 0}, DayCase{"07/45/70", 45},
                                         DayCase{"07/-1/70", 255}, DayCase{"07/-9/70", 247},
                                         DayCase{"07", 0}, DayCase{"07/1", 1}));

// The month is compared as a number taken from its text, so "7/04/70" without the leading zero
// does not count as July, and 17 is not taken for 7.
TEST_F(ScanTest, MonthTextsThatDoNotMatch) {
  EXPECT_EQ(Scan({Born("x", "7/04/70"), Born("y", ""), Born("z", "ab/04/70"), Born("w", "17/04/70")}, 7)
                .Count(),
            0u);
}

TEST_F(ScanTest, ListsEveryMatchBeyond150) {
  std::vector<UserListEntry> users;
  // As 7 and 20 have no common factor, the days run through 10 to 29 in mixed order (10, 17, 24,
  // 11, ...), and each occurs 20 times among the 400 users.
  for (int i = 0; i < 400; ++i) users.push_back(Born("u" + std::to_string(i), "03/" + std::to_string(10 + (i * 7) % 20) + "/80"));
  const BirthdayTable table = Scan(users, 3);
  ASSERT_EQ(table.Count(), 400u);
  for (std::size_t p = 2; p <= table.Count(); ++p) {
    ASSERT_LE(table.At(p - 1).day, table.At(p).day);
    // Within one day the record numbers must rise, which shows that equal days kept their reading
    // order.
    if (table.At(p - 1).day == table.At(p).day) {
      ASSERT_LT(table.At(p - 1).userNumber, table.At(p).userNumber);
    }
  }
}

TEST_F(ScanTest, ProgressLineOfAFileWithOnlyRecord0) {
  Scan({}, 5);
  EXPECT_EQ(screen.RowText(0), " Searching for matching users: [#   ]  (All birthdays in May).");
  // The cursor is on the next row because the scan ends its progress line even when no record was
  // read.
  EXPECT_EQ(screen.Row(), 1);
}

struct ProgressCase {
  std::uint16_t month;
  int users;
  const char* row;
};

class ProgressLine : public ScanTest, public testing::WithParamInterface<ProgressCase> {};

// The users are born in January and the months scanned are May and September, so nothing matches
// and only the numbers are seen. With 1002 users, 1000 leaves its first digit behind, 1001 then
// leaves another, and 1002 follows them: 111002.
TEST_P(ProgressLine, ShowsTheLastRecordNumberInTheBrackets) {
  Scan(std::vector<UserListEntry>(static_cast<std::size_t>(GetParam().users), Born("x", "01/01/01")),
       GetParam().month);
  EXPECT_EQ(screen.RowText(0), GetParam().row);
}

// From record 1000 on each number stands one column further right, since only
// three backspaces follow four digits.
INSTANTIATE_TEST_SUITE_P(
    Counts, ProgressLine,
    testing::Values(
        ProgressCase{5, 7, " Searching for matching users: [#  7]  (All birthdays in May)."},
        ProgressCase{9, 999, " Searching for matching users: [#999]  (All birthdays in September)."},
        ProgressCase{5, 1000, " Searching for matching users: [#1000  (All birthdays in May)."},
        ProgressCase{5, 1002, " Searching for matching users: [#111002(All birthdays in May)."}));

}  // namespace

/*
 * Checks the bulletin's lines byte for byte, including colour codes and line ends. Functions that
 * return text are called directly; those that write lines run through Written in the WriterTest
 * fixture, which gives them an OutputFile on an in-memory file and returns its contents. The
 * heading and user line suites derive from the same fixture, so date settings are installed before
 * each case.
 */
#include "report/report_writer.h"

#include <gtest/gtest.h>

#include "report/memory_files.h"
#include "textlib/date_settings.h"

namespace {

// In the expected texts below these bytes appear as header 1, title 0, day heading 4, user number
// 5, name 3, "from" 4 and location 9. The title's 0 also covers a zero byte inside a line.
const ColourConfig Config = ColourConfigFromBytes({1, 0, 4, 5, 3, 4, 9, 0, 0, 0});

struct CentreCase {
  std::size_t length;
  std::size_t spaces;
};

class CentreTextTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreTextTest, PutsHalfTheRoomInFront) {
  const Text text(GetParam().length, 'x');
  EXPECT_EQ(CentreText(text, 80), std::string(GetParam().spaces, ' ') + text);
}

// Lengths 51 and 50 both give 40 - 25 = 15, as halves round down. From 80 on the count is 0 or
// negative and the text stays as it is, even at 250.
INSTANTIATE_TEST_SUITE_P(Lengths, CentreTextTest,
                         testing::Values(CentreCase{63, 9}, CentreCase{51, 15}, CentreCase{50, 15},
                                         CentreCase{56, 12}, CentreCase{79, 1}, CentreCase{80, 0},
                                         CentreCase{81, 0}, CentreCase{0, 40}, CentreCase{250, 0}));

// The first call asks for 16383 - 100 = 16283 spaces, so the result has to be cut; width -10 gives
// -5 - 1 = -6 and no padding.
TEST(CentreText, CutsAt255AndTakesNegativeWidths) {
  EXPECT_EQ(CentreText(std::string(200, 'x'), 32767).size(), 255u);
  EXPECT_EQ(CentreText("abc", -10), "abc");
}

class WriterTest : public testing::Test {
 protected:
  void SetUp() override { InstallDateSettings(); }
  std::string Written(const std::function<void(OutputFile&)>& write) {
    int err = 0;
    OutputFile out(files_.CreateFile("out", err));
    write(out);
    // Closed before the contents are read, so the result does not depend on when OutputFile passes
    // its lines on.
    out.Close();
    return files_.files["out"];
  }
  MemoryFileSystem files_;
};

TEST_F(WriterTest, DayHeadingNamesThisYearsWeekday) {
  // The heading text is 22 characters, so 53 line characters fill the 75.
  EXPECT_EQ(Written([](OutputFile& out) { WriteDayHeading(out, 4, Config, 7, 1992); }),
            "\r\n\x03\x04  Saturday, 4th of July " + std::string(53, '\xC4') + "\r\n");
}

struct HeadingCase {
  std::uint16_t month, day, year;
  const char* text;
};

class DayHeadings : public WriterTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(DayHeadings, Text) {
  EXPECT_EQ(DayHeadingText(GetParam().month, GetParam().day, GetParam().year), GetParam().text);
}

// A day past the month's end runs on: 45 December 1992 counts as 14 January 1993, a Thursday.
INSTANTIATE_TEST_SUITE_P(
    Days, DayHeadings,
    testing::Values(HeadingCase{5, 25, 1992, "Monday, 25th of May "},
                    HeadingCase{7, 1, 2026, "Wednesday, 1st of July "},
                    HeadingCase{2, 29, 2027, "Monday, 29th of February "},   // is 1 March
                    HeadingCase{12, 22, 2026, "Tuesday, 22nd of December "},
                    HeadingCase{12, 23, 2099, "Wednesday, 23rd of December "},
                    HeadingCase{12, 45, 1992, "Thursday, 45th of December "},
                    HeadingCase{12, 99, 2099, "Wednesday, 99th of December "},  // 9 March 2100, a day late
                    HeadingCase{1, 255, 1992, "Saturday, 255th of January "}));  // its date text reads day 25

struct UserLineCase {
  std::uint32_t userNumber;
  const char* numberColumn;
};

class UserLines : public WriterTest, public testing::WithParamInterface<UserLineCase> {};

TEST_P(UserLines, NumberColumnIsThreeWideOrWhole) {
  const BirthdayEntry entry{"ORLA VANTREE", GetParam().userNumber, "Fenwick Bay", 5};
  // The literal is split after \x09 because the F of Fenwick is a hex digit and would join the
  // escape.
  EXPECT_EQ(Written([&](OutputFile& out) { WriteUserLine(out, entry, Config); }),
            std::string("\x03\x05  #") + GetParam().numberColumn + "  \x03\x03Orla Vantree " +
                std::string(23, '.') + "\x03\x04 from \x03\x09" + "Fenwick Bay\r\n");
}

INSTANTIATE_TEST_SUITE_P(Numbers, UserLines,
                         testing::Values(UserLineCase{7, "7  "}, UserLineCase{99, "99 "},
                                         UserLineCase{100, "100"}, UserLineCase{1000, "1000"},
                                         UserLineCase{70000, "70000"}));

// With its added space the shorter name fills the 36 columns exactly and the longer one takes 37,
// so the padding adds nothing to either.
TEST_F(WriterTest, NamesOf35And36CharactersGetNoDots) {
  const BirthdayEntry entry35{std::string(35, 'a'), 1, "", 1};
  const BirthdayEntry entry36{std::string(36, 'a'), 1, "", 1};
  const std::string line35 = Written([&](OutputFile& out) { WriteUserLine(out, entry35, Config); });
  EXPECT_NE(line35.find("A" + std::string(34, 'a') + " \x03\x04"), std::string::npos);
  files_.files.clear();
  const std::string line36 = Written([&](OutputFile& out) { WriteUserLine(out, entry36, Config); });
  EXPECT_NE(line36.find("A" + std::string(35, 'a') + " \x03\x04"), std::string::npos);
}

TEST_F(WriterTest, ColourIndicesAreWrittenAsStored) {
  const ColourConfig odd = ColourConfigFromBytes({200, 10, 3, 13, 26, 255, 48, 1, 2, 3});
  const std::string header = Written([&](OutputFile& out) { WriteReportHeader(out, odd, 1); });
  EXPECT_EQ(header.substr(0, 4), "\r\n\x03\xC8");
  // Index 10 is also the line feed byte; it must still go out unchanged.
  EXPECT_NE(header.find("\r\n\x03\x0A"), std::string::npos);
}

TEST_F(WriterTest, HeaderLines) {
  const std::string header = Written([](OutputFile& out) { WriteReportHeader(out, Config, 9); });
  const std::string program = std::string("FENWIX v1.00 \xF9 Compiled May 24th, 1992 \xF9 Vorthane Birthday List");
  const std::string title = "USERS CELEBRATING BIRTHDAYS - FOR THE MONTH OF SEPTEMBER";
  ASSERT_EQ(program.size(), 63u);
  EXPECT_EQ(header.substr(0, 2 + 2 + 9 + 63 + 2), "\r\n\x03\x01" + std::string(9, ' ') + program + "\r\n");
  // The zero byte is added as its own string because a literal would end at it.
  EXPECT_NE(header.find("\r\n\r\n\x03" + std::string(1, '\0') + std::string(12, ' ') + title + "\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(header.substr(header.size() - 4), "\r\n\r\n");
}

}  // namespace

// The real binary writing bulletins, with the date set through libfaketime.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "july_board.h"
#include "run_binary.h"
#include "temp_board.h"

namespace {

// Runs the program with its clock set to the given time. The binary stays empty except in the
// tests that run a changed copy.
RunResult RunAt(const std::string& when, const std::vector<std::string>& arguments,
                const std::string& binary = "") {
  RunOptions options;
  options.arguments = arguments;
  options.fakeTime = when;
  options.binary = binary;
  return RunFenwixBinary(options);
}

const std::string July1992 = "1992-07-15 12:00:00";

// The first argument names the board and the second the output file. Without the second, the
// bulletin goes to standard output and the console line shows an empty name; with it, standard
// output must stay empty, so the console lines belong on standard error.
TEST(NormalRun, WritesTheJulyBulletinAndTheSameBytesToStandardOutput) {
  TempDir dir;
  MakeBoard(dir, JulyBoardUsers());
  const RunResult toFile = RunAt(July1992, {dir.path(), dir / "BIRTHDAY.BBS"});
  ASSERT_EQ(toFile.exitCode, 0) << toFile.err << toFile.out;
  EXPECT_EQ(ReadFile(dir / "BIRTHDAY.BBS"), JulyBulletin());
  EXPECT_EQ(toFile.out, "");
  const RunResult toStandardOutput = RunAt(July1992, {dir.path()});
  ASSERT_EQ(toStandardOutput.exitCode, 0);
  EXPECT_EQ(toStandardOutput.out, JulyBulletin());
  EXPECT_NE(toStandardOutput.err.find(" Outputting to file \"\".\n"), std::string::npos);
}

TEST(NormalRun, ConsoleLinesWithoutATerminal) {
  TempDir dir;
  MakeBoard(dir, JulyBoardUsers());
  const RunResult result = RunAt(July1992, {dir.path(), dir / "out.bbs"});
  std::string upper = dir / "OUT.BBS";
  // The console shows the whole path in capitals, folders included. The cast is needed because
  // toupper is undefined for negative char values.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(result.err,
            "\n"
            " FENWIX.EXE v1.00 \u2219 Compiled May 25th, 1992 \u2219 Vorthane Birthday List\n"
            " Linux edition: this month's birthdays from the board's USER.LST.\n"
            "\n"
            " Searching for matching users: [#  9]  (All birthdays in July).\n"
            " Outputting to file \"" + upper + "\".\n"
            "\n"
            " There are 6 users with birthdays during this month.\n");
}

TEST(NormalRun, ColumnsAndProgressPastRecord1000) {
  TempDir dir;
  // The filler birthdays fall in January, so in March the four changed records alone match. Their
  // numbers have one to four digits: up to three the name starts in the same column, and 1000
  // pushes it one further.
  std::vector<UserListEntry> users(1000, UserListEntry{"other", "x", "01/01/70", 0, -1});
  for (const int record : {7, 99, 100, 1000}) users[record - 1] = {"sel", "Here", "03/09/70", 0, -1};
  MakeBoard(dir, users);
  const RunResult result = RunAt("2026-03-02 08:00:00", {dir.path(), dir / "out.bbs"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string bulletin = ReadFile(dir / "out.bbs");
  for (const char* column : {"  #7    \x03\x03Sel ", "  #99   \x03\x03Sel ", "  #100  \x03\x03Sel ",
                             "  #1000  \x03\x03Sel "})
    EXPECT_NE(bulletin.find(column), std::string::npos) << column;
  EXPECT_NE(bulletin.find("  Monday, 9th of March "), std::string::npos);
  // The fourth digit takes the place of the closing bracket, so the expected line has none.
  EXPECT_NE(result.err.find(" Searching for matching users: [#1000  (All birthdays in March).\n"),
            std::string::npos)
      << result.err;
}

TEST(NormalRun, IgnoresTheBytesAfterTheLastCompleteRecord) {
  TempDir dir;
  UserList list;
  list.users = {{"ann", "A", "12/01/80", 0, -1}, {"bob", "B", "12/02/80", 0, -1}};
  list.trailingBytes = std::string(100, '\x07');
  const std::string bytes = BuildUserList(list);
  // Two users make a file of three 2089-byte records; the 100 bytes behind them are too few for
  // another and must not be counted.
  ASSERT_EQ(bytes.size(), 2089u * 3 + 100);
  WriteFile(dir / "USER.LST", bytes);
  const RunResult result = RunAt("2026-12-22 09:00:00", {dir.path(), dir / "out.bbs"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("[#  2]"), std::string::npos);
  EXPECT_NE(result.err.find(" There are 2 users with birthdays during this month."), std::string::npos);
  // The weekday is that of the run's year, 2026; in the birth year 1980 the date was a Tuesday.
  EXPECT_NE(ReadFile(dir / "out.bbs").find("  Wednesday, 2nd of December "), std::string::npos);
}

TEST(NormalRun, AFullDeviceStopsWithError101) {
  TempDir dir;
  MakeBoard(dir, JulyBoardUsers());
  // On Linux /dev/full can be opened but fails writes as a full disk would, which brings out the
  // error path.
  const RunResult result = RunAt(July1992, {dir.path(), "/dev/full"});
  EXPECT_EQ(result.exitCode, 101);
  EXPECT_EQ(result.out, "Runtime error 101 at 0002:0010.\r\n");
  EXPECT_EQ(result.err.find("Searching"), std::string::npos);  // stopped at the header, before the scan
}

TEST(Trailer, AFreshBuildEndsWithTheDefaultColours) {
  const std::string program = ReadFile(FENWIX_BINARY);
  // The length is passed because the literal holds zero bytes and would otherwise end at the first
  // of them.
  EXPECT_EQ(program.substr(program.size() - 10), std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10));
}

TEST(Trailer, ChangedBytesColourTheBulletin) {
  TempDir dir;
  MakeBoard(dir, JulyBoardUsers());
  std::string program = ReadFile(FENWIX_BINARY);
  // The first seven bytes all differ, so the checks below can tell which one colours what. In the
  // bulletin a colour follows a 03 byte, from 09 near the start to 03 before the town.
  program.replace(program.size() - 10, 10, std::string("\x09\x08\x07\x06\x05\x04\x03\x00\x00\x00", 10));
  WriteFile(dir / "fenwix", program);
  // Lets the copy be executed whatever mode it was written with.
  chmod((dir / "fenwix").c_str(), 0755);
  const RunResult result = RunAt(July1992, {dir.path(), dir / "out.bbs"}, dir / "fenwix");
  ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
  const std::string bulletin = ReadFile(dir / "out.bbs");
  EXPECT_EQ(bulletin.substr(2, 2), "\x03\x09");
  EXPECT_NE(bulletin.find("\x03\x08" + std::string(15, ' ') + "USERS"), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x07  Saturday, 4th of July "), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x06  #1    \x03\x05Pim Sorrel "), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x04 from \x03\x03Tidewick, GA"), std::string::npos);
}

TEST(Trailer, AProgramWithoutOneReadsItsLastTenBytes) {
  TempDir dir;
  MakeBoard(dir, JulyBoardUsers());
  std::string program = ReadFile(FENWIX_BINARY);
  // Seven values and xyz make ten bytes, so the built trailer no longer lies at the end and these
  // are read instead; the first, 0c, shows up as the bulletin's first colour.
  program.append("\x0c\x0d\x0e\x0f\x10\x11\x12xyz");
  WriteFile(dir / "fenwix", program);
  chmod((dir / "fenwix").c_str(), 0755);
  const RunResult result = RunAt(July1992, {dir.path(), dir / "out.bbs"}, dir / "fenwix");
  ASSERT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadFile(dir / "out.bbs").substr(2, 2), "\x03\x0c");
}

}  // namespace

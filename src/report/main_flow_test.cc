// Whole runs in-process: in-memory files, screen and clock.
#include "report/main_flow.h"

#include <gtest/gtest.h>

#include "console/memory_screen.h"
#include "console/runtime_stop.h"
#include "report/memory_files.h"
#include "textlib/date_settings.h"
#include "july_board.h"
#include "user_list_builder.h"

namespace {

const std::string Program = "/opt/fenwix/fenwix";

// Each test gets its own files, keys, screen and clock. Calling Run twice within a test keeps
// them, so files persist and the second run's lines follow the first's on the screen.
class MainFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallDateSettings();
    // The image ends in a ten-byte trailer. Its length is passed explicitly because it contains
    // zero bytes, and the first literal is split because E is a hex digit and would otherwise be
    // read as part of the \x7f escape.
    files.files[Program] = std::string("\x7f" "ELF image") + std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10);
  }
  // Stores the list under the one key that both "board" and "board/" have to lead to.
  void Board(const std::vector<UserListEntry>& users) {
    UserList list;
    list.users = users;
    files.files["board/USER.LST"] = BuildUserList(list);
  }
  int Run(const std::vector<std::string>& arguments) {
    Platform platform{screen, clock, files, Program};
    return RunFenwix(arguments, platform);
  }
  MemoryFileSystem files;
  ScriptedKeys keys;
  // Declared after keys because members are constructed in declaration order and the screen is
  // built from keys.
  MemoryScreen screen{keys};
  FixedClock clock{SystemDate{1992, 7, 15, 3}};
};

TEST_F(MainFlowTest, WritesTheBulletinByteForByte) {
  Board(JulyBoardUsers());
  EXPECT_EQ(Run({"board", "out.bbs"}), 0);
  EXPECT_EQ(files.files["out.bbs"], JulyBulletin());
  EXPECT_EQ(files.standardOutput, "");
}

// The trailing slash must not change the path of the user list, and with no second argument the
// bulletin goes to standard output.
TEST_F(MainFlowTest, StandardOutputGetsTheSameBytes) {
  Board(JulyBoardUsers());
  EXPECT_EQ(Run({"board/"}), 0);
  EXPECT_EQ(files.standardOutput, JulyBulletin());
}

// The third and fourth arguments are there to show that extra ones are ignored.
TEST_F(MainFlowTest, ConsoleLinesOfANormalRun) {
  Board(JulyBoardUsers());
  Run({"board", "out.bbs", "ignored", "too"});
  const std::vector<std::string> expected = {
      "",
      " FENWIX.EXE v1.00 \xF9 Compiled May 25th, 1992 \xF9 Vorthane Birthday List",
      " Linux edition: this month's birthdays from the board's USER.LST.",
      "",
      " Searching for matching users: [#  9]  (All birthdays in July).",
      " Outputting to file \"OUT.BBS\".",
      "",
      " There are 6 users with birthdays during this month.",
      ""};
  EXPECT_EQ(screen.Lines(), expected);
  // The four cells sample the banner's colours. Its first part fills columns 0 to 16, the bullet
  // sits at 18 and the title starts at 46. Row 4 is the search line, which still has the banner's
  // last colour.
  EXPECT_EQ(screen.Cell(1, 1).attribute, 14);
  EXPECT_EQ(screen.Cell(1, 18).attribute, 13);
  EXPECT_EQ(screen.Cell(1, 50).attribute, 11);
  EXPECT_EQ(screen.Cell(4, 1).attribute, 3);
}

TEST_F(MainFlowTest, NoMatchesGiveTheHeaderAlone) {
  // The date 06/05/70 has 6 as its month and 5 as its day. With the clock in May, a scan that took
  // the day for the month would find a match and fail here.
  Board({{"june born", "x", "06/05/70", 0, -1}});
  clock = FixedClock{SystemDate{1992, 5, 1, 5}};
  EXPECT_EQ(Run({"board", "out.bbs"}), 0);
  const std::string& bulletin = files.files["out.bbs"];
  EXPECT_NE(bulletin.find(std::string(15, ' ') + "USERS CELEBRATING BIRTHDAYS - FOR THE MONTH OF MAY\r\n\r\n"),
            std::string::npos);
  // The blank line after the heading is the end of the file, so no body text followed it.
  EXPECT_EQ(bulletin.substr(bulletin.size() - 4), "\r\n\r\n");
  // The summary line ends with a line break, so the cursor is already one row below it.
  EXPECT_EQ(screen.RowText(screen.Row() - 1), " There are 0 users with birthdays during this month.");
}

TEST_F(MainFlowTest, TheTrailerColoursTheBulletin) {
  Board(JulyBoardUsers());
  std::string& program = files.files[Program];
  // Ten different values, so that a colour taken from the wrong trailer position shows up in the
  // checks below. A colour appears in the bulletin as byte 3 followed by its value.
  program.replace(program.size() - 10, 10, std::string("\x07\x08\x09\x00\x01\x02\x03\x0A\x0B\x0C", 10));
  Run({"board", "out.bbs"});
  const std::string& bulletin = files.files["out.bbs"];
  EXPECT_EQ(bulletin.substr(2, 2), "\x03\x07");
  EXPECT_NE(bulletin.find("\x03\x08" + std::string(15, ' ') + "USERS"), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x09  Saturday"), std::string::npos);
  // Colour 0 is a real zero byte. It is added as a one-character string because a literal
  // converted to a string would end at it.
  EXPECT_NE(bulletin.find("\x03" + std::string(1, '\0') + "  #1    \x03\x01Pim"), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x02 from \x03\x03Tidewick"), std::string::npos);
}

TEST_F(MainFlowTest, AFullDiskStopsWithError101) {
  Board(JulyBoardUsers());
  // Creating the file still succeeds; only the writes fail, so the stop comes from flushing the
  // bulletin.
  files.writeFailures["full"] = ENOSPC;
  try {
    Run({"board", "full"});
    FAIL() << "no stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), 101);
  }
}

// The colours are read from the program file only after the output has been created, and the
// header is not yet written. That is why the file exists but is empty.
TEST_F(MainFlowTest, AMissingProgramFileStopsAfterTheOutputFileIsCreated) {
  Board(JulyBoardUsers());
  files.files.erase(Program);
  try {
    Run({"board", "out.bbs"});
    FAIL() << "no stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), 2);
  }
  EXPECT_EQ(files.files.count("out.bbs"), 1u);
  EXPECT_EQ(files.files["out.bbs"], "");
}

// Only the exact word with its slash selects the setup run.
TEST_F(MainFlowTest, TheWordSetupWithoutItsSlashIsAFileName) {
  Board(JulyBoardUsers());
  EXPECT_EQ(Run({"board", "setup"}), 0);
  EXPECT_EQ(files.files["setup"], JulyBulletin());
}

// Here the create itself fails, which ends in exit code 5 and a message instead of an exception.
TEST_F(MainFlowTest, AnUnwritableOutputFileIsReported) {
  Board(JulyBoardUsers());
  files.failures["locked.bbs"] = EACCES;
  EXPECT_EQ(Run({"board", "locked.bbs"}), 5);
  EXPECT_EQ(screen.RowText(screen.Row() - 1), " Unable to open (for write); LOCKED.BBS");
}

TEST_F(MainFlowTest, TheUserFileAndTheProgramAreNeverTheBulletin) {
  Board(JulyBoardUsers());
  // Copies taken before the runs, since creating a file empties its entry and a later comparison
  // with the map alone would prove nothing.
  const std::string users = files.files["board/USER.LST"];
  const std::string program = files.files[Program];
  EXPECT_EQ(Run({"board", "board/USER.LST"}), 5);
  EXPECT_EQ(screen.RowText(screen.Row() - 1), " Unable to open (for write); BOARD/USER.LST");
  EXPECT_EQ(Run({"board", Program}), 5);
  EXPECT_EQ(files.files["board/USER.LST"], users);
  EXPECT_EQ(files.files[Program], program);
}

TEST_F(MainFlowTest, AnEmptyFirstArgumentIsNoArgument) {
  // The banner takes rows 0 to 3, so the syntax lines land on rows 4 and 5.
  EXPECT_EQ(Run({""}), 5);
  EXPECT_EQ(screen.RowText(4), " syntax; FENWIX [GFILES_PATH] [OUT_FILE]");
  EXPECT_EQ(screen.RowText(5), "         FENWIX [GFILES_PATH] /SETUP");
}

}  // namespace

// Whole runs in-process: in-memory files, screen and clock.
#include "report/main_flow.h"

#include <gtest/gtest.h>

#include "console/memory_screen.h"
#include "console/runtime_stop.h"
#include "report/memory_files.h"
#include "textlib/date_settings.h"
#include "user_list_builder.h"

namespace {

const std::string Program = "/opt/fenwix/fenwix";
const std::string Dots(int n) { return std::string(static_cast<std::size_t>(n), '.'); }
const std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

class MainFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallDateSettings();
    files.files[Program] = std::string("\x7f" "ELF image") + std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10);
  }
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
  MemoryScreen screen{keys};
  FixedClock clock{SystemDate{1992, 7, 15, 3}};
};

// A July 1992 board: a day text that is no number, a birthday on the 4th
// (a Saturday that year), three on the 5th in record order around others,
// one on the 12th, and users that are excluded or not born in July.
const std::vector<UserListEntry> JulyBoard = {
    {"PIM SORREL", "Tidewick, GA", "07/04/73", 0, -1},
    {"left out", "Nowhere", "07/05/70", ExcludedFlag, -1},
    {"rona gale", "Ashmoor, MI", "07/05/75", 0, -1},
    {"olin marsh", "Fernhollow, NC", "07/12/67", 0, -1},
    {"wynn tarrow", "Kestrel Park, IL", "07/05/78", 0x0101, -1},
    {"no day", "Limbo", "07/xx/70", 0, -1},
    {"june born", "Wexley, MO", "06/05/70", 0, -1},
    {"edda quillan", "Harrowgate, OR", "07/05/80", 0, -1},
    {"sela north", "Bellhaven, SC", "7/04/70", 0, -1},
};

const std::string JulyHeader =
    "\r\n"
    "\x03\x01" + std::string(9, ' ') + "FENWIX v1.00 \xF9 Compiled May 24th, 1992 \xF9 Vorthane Birthday List\r\n"
    "\x03\x01" + std::string(17, ' ') + "Many happy returns from everyone on the board!\r\n"
    "\r\n"
    "\x03" + std::string(1, '\0') + std::string(15, ' ') + "USERS CELEBRATING BIRTHDAYS - FOR THE MONTH OF JULY\r\n"
    "\r\n";

const std::string JulyBody =
    "\x03\x05  #6    \x03\x03No Day " + Dots(29) + "\x03\x04 from \x03\x09Limbo\r\n"
    "\r\n\x03\x04  Saturday, 4th of July " + Rule(53) + "\r\n"
    "\x03\x05  #1    \x03\x03Pim Sorrel " + Dots(25) + "\x03\x04 from \x03\x09Tidewick, GA\r\n"
    "\r\n\x03\x04  Sunday, 5th of July " + Rule(55) + "\r\n"
    "\x03\x05  #3    \x03\x03Rona Gale " + Dots(26) + "\x03\x04 from \x03\x09" "Ashmoor, MI\r\n"
    "\x03\x05  #5    \x03\x03Wynn Tarrow " + Dots(24) + "\x03\x04 from \x03\x09Kestrel Park, IL\r\n"
    "\x03\x05  #8    \x03\x03" "Edda Quillan " + Dots(23) + "\x03\x04 from \x03\x09Harrowgate, OR\r\n"
    "\r\n\x03\x04  Sunday, 12th of July " + Rule(54) + "\r\n"
    "\x03\x05  #4    \x03\x03Olin Marsh " + Dots(25) + "\x03\x04 from \x03\x09" "Fernhollow, NC\r\n";

TEST_F(MainFlowTest, WritesTheBulletinByteForByte) {
  Board(JulyBoard);
  EXPECT_EQ(Run({"board", "out.bbs"}), 0);
  EXPECT_EQ(files.files["out.bbs"], JulyHeader + JulyBody);
  EXPECT_EQ(files.standardOutput, "");
}

TEST_F(MainFlowTest, StandardOutputGetsTheSameBytes) {
  Board(JulyBoard);
  EXPECT_EQ(Run({"board/"}), 0);
  EXPECT_EQ(files.standardOutput, JulyHeader + JulyBody);
}

TEST_F(MainFlowTest, ConsoleLinesOfANormalRun) {
  Board(JulyBoard);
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
  EXPECT_EQ(screen.Cell(1, 1).attribute, 14);
  EXPECT_EQ(screen.Cell(1, 18).attribute, 13);
  EXPECT_EQ(screen.Cell(1, 50).attribute, 11);
  EXPECT_EQ(screen.Cell(4, 1).attribute, 3);
}

TEST_F(MainFlowTest, NoMatchesGiveTheHeaderAlone) {
  Board({{"june born", "x", "06/05/70", 0, -1}});
  clock = FixedClock{SystemDate{1992, 5, 1, 5}};
  EXPECT_EQ(Run({"board", "out.bbs"}), 0);
  const std::string& bulletin = files.files["out.bbs"];
  EXPECT_NE(bulletin.find(std::string(15, ' ') + "USERS CELEBRATING BIRTHDAYS - FOR THE MONTH OF MAY\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(bulletin.substr(bulletin.size() - 4), "\r\n\r\n");
  EXPECT_EQ(screen.RowText(screen.Row() - 1), " There are 0 users with birthdays during this month.");
}

TEST_F(MainFlowTest, TheTrailerColoursTheBulletin) {
  Board(JulyBoard);
  std::string& program = files.files[Program];
  program.replace(program.size() - 10, 10, std::string("\x07\x08\x09\x00\x01\x02\x03\x0A\x0B\x0C", 10));
  Run({"board", "out.bbs"});
  const std::string& bulletin = files.files["out.bbs"];
  EXPECT_EQ(bulletin.substr(2, 2), "\x03\x07");
  EXPECT_NE(bulletin.find("\x03\x08" + std::string(15, ' ') + "USERS"), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x09  Saturday"), std::string::npos);
  EXPECT_NE(bulletin.find("\x03" + std::string(1, '\0') + "  #1    \x03\x01Pim"), std::string::npos);
  EXPECT_NE(bulletin.find("\x03\x02 from \x03\x03Tidewick"), std::string::npos);
}

TEST_F(MainFlowTest, AFullDiskStopsWithError101) {
  Board(JulyBoard);
  files.writeFailures["full"] = ENOSPC;
  try {
    Run({"board", "full"});
    FAIL() << "no stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), 101);
  }
}

TEST_F(MainFlowTest, AMissingProgramFileStopsAfterTheOutputFileIsCreated) {
  Board(JulyBoard);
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

TEST_F(MainFlowTest, TheWordSetupWithoutItsSlashIsAFileName) {
  Board(JulyBoard);
  EXPECT_EQ(Run({"board", "setup"}), 0);
  EXPECT_EQ(files.files["setup"], JulyHeader + JulyBody);
}

TEST_F(MainFlowTest, AnUnwritableOutputFileIsReported) {
  Board(JulyBoard);
  files.failures["locked.bbs"] = EACCES;
  EXPECT_EQ(Run({"board", "locked.bbs"}), 5);
  EXPECT_EQ(screen.RowText(screen.Row() - 1), " Unable to open (for write); LOCKED.BBS");
}

TEST_F(MainFlowTest, AnEmptyFirstArgumentIsNoArgument) {
  EXPECT_EQ(Run({""}), 5);
  EXPECT_EQ(screen.RowText(4), " syntax; FENWIX [GFILES_PATH] [OUT_FILE]");
  EXPECT_EQ(screen.RowText(5), "         FENWIX [GFILES_PATH] /SETUP");
}

}  // namespace

// The setup run in-process: what the operator sees, and what is saved.
#include "report/colour_setup.h"

#include <gtest/gtest.h>

#include "console/memory_screen.h"
#include "console/runtime_stop.h"
#include "report/memory_files.h"
#include "textlib/date_settings.h"
#include "user_list_builder.h"

namespace {

const std::string Program = "/opt/fenwix/fenwix";
// Split in two literals because E is a hex digit and would otherwise be read as part of the \x7f
// escape.
const std::string Image = "\x7f" "ELF image bytes";
// The date heading is padded to 50 columns, and "Monday, 25th of May " takes 20 of them.
const std::string Rule30(30, '\xC4');

// Colour index i shows as attribute 0x10 * i + i + 1: each its own background.
std::uint8_t Colour(int index) { return static_cast<std::uint8_t>(0x10 * index + index + 1); }

class SetupTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallDateSettings();
    UserList list;
    // Colour indices 0 to 9 are looked up in entries 10 to 19 of the list's table.
    for (int i = 0; i < 10; ++i) list.colourTable[10 + static_cast<std::size_t>(i)] = Colour(i);
    list.users = {{"someone", "somewhere", "05/01/70", 0, -1}};
    files.files["board/USER.LST"] = BuildUserList(list);
    SetTrailer("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00");
  }
  // The explicit length of 10 is needed because the trailer contains zero bytes, at which a plain
  // conversion would stop.
  void SetTrailer(const char* bytes) { files.files[Program] = Image + std::string(bytes, 10); }
  std::string Trailer() { return files.files[Program].substr(Image.size()); }
  int Run() {
    Platform platform{screen, clock, files, Program};
    // Goes through the program's normal entry, and the mixed case shows that the switch is matched
    // without regard to case.
    return RunFenwix({"board", "/SeTuP"}, platform);
  }
  // Folds both kinds of stop into one number; -1 means that the run ended normally.
  int StopCode() {
    try {
      Run();
    } catch (const RunTimeError& error) {
      return error.number();
    } catch (const OperatorStop& stop) {
      return stop.exitCode;
    }
    return -1;
  }
  MemoryFileSystem files;
  ScriptedKeys keys;
  MemoryScreen screen{keys};
  FixedClock clock{SystemDate{1992, 5, 25, 1}};
};

const std::vector<std::string> PreviewRows = {
    " Header Colour         FENWIX v1.00",
    " Title Colour          USER CELEBRATING BIRTHDAYS",
    " Date Colour           Monday, 25th of May " + Rule30,
    " User Information      #999  User Name .................. from Location",
};

TEST_F(SetupTest, EnterAtEveryPromptKeepsTheColoursAndShowsThemTwice) {
  keys.Add("\r\r\r\r\r\r\r");
  EXPECT_EQ(Run(), 0);
  const std::vector<std::string> lines = screen.Lines();
  // The banner rows are copied from the screen itself, so this test does not check them.
  std::vector<std::string> expected(lines.begin(), lines.begin() + 4);  // the banner
  for (const std::string& row : PreviewRows) expected.push_back(row);
  expected.push_back("");
  expected.push_back(" Vorthane Colours: 00 01 02 03 04 05 06 07 08 09");
  for (const char* prompt : {" Header Colour [1]: 1", " Title Colour [0]: 0", " Date Colour [4]: 4",
                             " User Number Colour [5]: 5", " User Name Colour [3]: 3",
                             " \"from\" Colour [4]: 4", " User Location Colour [9]: 9"})
    expected.push_back(prompt);
  expected.push_back("");
  for (const std::string& row : PreviewRows) expected.push_back(row);
  expected.push_back("");
  EXPECT_EQ(screen.Lines(), expected);
  EXPECT_EQ(Trailer(), std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10));
}

TEST_F(SetupTest, PreviewAndPaletteUseTheBoardsColours) {
  keys.Add("\r\r\r\r\r\r\r");
  Run();
  EXPECT_EQ(screen.Cell(4, 1).attribute, Colour(1));   // header
  EXPECT_EQ(screen.Cell(5, 1).attribute, Colour(0));   // title
  EXPECT_EQ(screen.Cell(6, 30).attribute, Colour(4));  // date
  EXPECT_EQ(screen.Cell(7, 24).attribute, Colour(5));  // "#999"
  EXPECT_EQ(screen.Cell(7, 30).attribute, Colour(3));  // user name
  EXPECT_EQ(screen.Cell(7, 58).attribute, Colour(4));  // " from "
  EXPECT_EQ(screen.Cell(7, 64).attribute, Colour(9));  // location
  // Setting the foreground leaves the background of the last text in place. That text had colour
  // 9, both before the heading and before the first prompt: 0x9A & 0x70 gives 0x10.
  const std::uint8_t background9 = Colour(9) & 0x70;
  EXPECT_EQ(screen.Cell(9, 1).attribute, background9 | 9);  // the palette heading
  // The heading fills columns 0 to 17, so entry i starts at 18 + 3 * i, with its blank first and
  // its digits in the next two columns.
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(screen.Cell(9, 18 + 3 * i).attribute, Colour(0)) << i;
    EXPECT_EQ(screen.Cell(9, 19 + 3 * i).attribute, Colour(i)) << i;
    EXPECT_EQ(screen.Cell(9, 20 + 3 * i).attribute, Colour(i)) << i;
  }
  EXPECT_EQ(screen.Cell(10, 1).attribute, background9 | 9);    // a prompt label
  EXPECT_EQ(screen.Cell(10, 20).attribute, background9 | 11);  // the echoed default
}

TEST_F(SetupTest, SevenAtTheTitlePromptChangesTheTitleOnly) {
  SetTrailer("\x01\x00\x04\x05\x03\x04\x09\x0a\x14\x1e");
  // The first Enter keeps the header colour, 7 and Enter set the title, and five more accept the
  // rest.
  keys.Add("\r7\r\r\r\r\r\r");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(screen.RowText(11), " Title Colour [0]: 7");
  EXPECT_EQ(screen.Cell(5, 1).attribute, Colour(0));   // first preview as it was
  // The first preview starts at row 4; a blank row, the palette, seven prompts and another blank
  // row put the second at row 18, with its title at 19.
  EXPECT_EQ(screen.Cell(19, 1).attribute, Colour(7));  // second preview, below it
  // The last three bytes are spare and not zero here, to show that a save carries them over.
  EXPECT_EQ(Trailer(), std::string("\x01\x07\x04\x05\x03\x04\x09\x0a\x14\x1e", 10));
}

TEST_F(SetupTest, BreakAtAPromptSavesNothing) {
  // The title has already been changed to 3 when the break comes at the third prompt, yet the
  // trailer must still hold 0 there.
  keys.Add("\r3\r");
  keys.AddBreak();
  EXPECT_EQ(StopCode(), 255);
  EXPECT_EQ(screen.RowText(12), " Date Colour [4]: ^C");
  EXPECT_EQ(Trailer(), std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10));
}

TEST_F(SetupTest, EndOfInputAtAPromptSavesNothing) {
  keys.Add("\r");
  EXPECT_EQ(StopCode(), 255);
  EXPECT_EQ(Trailer(), std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10));
}

TEST_F(SetupTest, AnIndexAbove9StopsAtThePreviewBeforeAnyPrompt) {
  // The third byte, the date colour, is 12. The header and title rows still appear, the date row
  // does not, and the seven unread keys show that no prompt was reached.
  SetTrailer("\x01\x00\x0c\x05\x03\x04\x09\x00\x00\x00");
  keys.Add("\r\r\r\r\r\r\r");
  EXPECT_EQ(StopCode(), 201);
  EXPECT_EQ(screen.RowText(5), PreviewRows[1]);
  EXPECT_EQ(screen.RowText(6), "");
  EXPECT_EQ(keys.Remaining(), 7u);
}

TEST_F(SetupTest, AProgramFileThatCannotBeRewrittenStopsBeforeThePreview) {
  // Makes the replaceability check fail while the file can still be read, so the run stops with
  // the cursor right below the four banner rows.
  files.replaceFailures[Program] = EROFS;
  EXPECT_EQ(StopCode(), 5);
  EXPECT_EQ(screen.RowText(4), "");
  EXPECT_EQ(screen.Row(), 4);
}

}  // namespace

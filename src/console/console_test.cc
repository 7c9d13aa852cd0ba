// The cursor rules every console shares, seen on the in-memory screen.
#include <gtest/gtest.h>

#include "console/break_flag.h"
#include "console/memory_screen.h"
#include "console/runtime_stop.h"

namespace {

class ConsoleTest : public testing::Test {
 protected:
  ScriptedKeys keys;
  // Declared after keys, because the screen keeps a reference to them.
  MemoryScreen screen{keys};
};

TEST_F(ConsoleTest, WrapsAfterColumn80AndCrLfThenLeavesAnEmptyLine) {
  screen.ConsoleWrite(std::string(80, 'x'));
  // The 80th glyph has already moved the cursor to row 1, so the CR LF that follows ends an empty
  // row and "next" lands on row 2.
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 0);
  screen.ConsoleWriteLine("");
  screen.ConsoleWrite("next");
  EXPECT_EQ(screen.RowText(0), std::string(80, 'x'));
  EXPECT_EQ(screen.RowText(1), "");
  EXPECT_EQ(screen.RowText(2), "next");
}

TEST_F(ConsoleTest, LineFeedKeepsTheColumnAndCarriageReturnGoesToColumn1) {
  screen.ConsoleWrite("abc\ndef\rX");
  EXPECT_EQ(screen.RowText(0), "abc");
  // "def" starts at column 3, where "abc" ended; the return then puts X at column 0, with two
  // untouched blanks between.
  EXPECT_EQ(screen.RowText(1), "X  def");
}

TEST_F(ConsoleTest, BackspaceMovesLeftWithoutErasingAndStopsInColumn1) {
  // Two backspaces take the cursor from column 3 to 1, so X replaces b and c stays.
  screen.ConsoleWrite("abc\b\bX");
  EXPECT_EQ(screen.RowText(0), "aXc");
  // The backspaces at column 0 have no effect, so Y goes there and leaves the cursor at column 1.
  screen.ConsoleWrite("\r\b\b\bY");
  EXPECT_EQ(screen.RowText(0), "YXc");
  EXPECT_EQ(screen.Column(), 1);
}

TEST_F(ConsoleTest, BellMakesNoMark) {
  screen.ConsoleWrite("a\ab");
  EXPECT_EQ(screen.RowText(0), "ab");
  EXPECT_EQ(screen.Beeps(), 1);
}

TEST_F(ConsoleTest, OtherControlBytesAreGlyphs) {
  // A tab, a form feed and an escape each fill one cell, which is why four bytes end at column 4.
  screen.ConsoleWrite(std::string("\x01\x09\x0c\x1b", 4));
  EXPECT_EQ(screen.Cell(0, 0).ch, 1);
  EXPECT_EQ(screen.Cell(0, 1).ch, 9);
  EXPECT_EQ(screen.Cell(0, 3).ch, 27);
  EXPECT_EQ(screen.Column(), 4);
}

TEST_F(ConsoleTest, ScrollsAtTheBottomWithABlankLineInTheCurrentAttribute) {
  for (int i = 0; i < MemoryScreen::Rows; ++i) screen.ConsoleWriteLine("line " + std::to_string(i));
  EXPECT_EQ(screen.Row(), MemoryScreen::Rows - 1);
  EXPECT_EQ(screen.RowText(0), "line 1");
  EXPECT_EQ(screen.RowText(MemoryScreen::Rows - 2), "line 24");
  screen.SetAttribute(0x1E);
  screen.ConsoleWrite("\n");
  EXPECT_EQ(screen.RowText(0), "line 2");
  // Nothing was written to this cell, so its attribute can only come from the scroll.
  EXPECT_EQ(screen.Cell(MemoryScreen::Rows - 1, 5).attribute, 0x1E);
}

struct ForegroundCase {
  std::uint8_t before;
  std::uint8_t colour;
  std::uint8_t after;
};

class SetForegroundTest : public testing::TestWithParam<ForegroundCase> {};

TEST_P(SetForegroundTest, KeepsTheBackgroundAndSetsBlinkAbove15) {
  ScriptedKeys keys;
  MemoryScreen screen(keys);
  screen.SetAttribute(GetParam().before);
  screen.SetForeground(GetParam().colour);
  EXPECT_EQ(screen.Attribute(), GetParam().after);
}

// 0x9F with 3 keeps background 0x10 and loses its blink: 0x13. 0x47 with 27 joins background 0x40,
// blink 0x80 and colour 27 mod 16 = 0x0B: 0xCB.
INSTANTIATE_TEST_SUITE_P(Colours, SetForegroundTest,
                         testing::Values(ForegroundCase{0x07, 14, 0x0E}, ForegroundCase{0x9F, 3, 0x13},
                                         ForegroundCase{0x47, 27, 0xCB}, ForegroundCase{0x00, 255, 0x8F}));

TEST_F(ConsoleTest, GlyphsTakeTheAttributeInForce) {
  screen.ConsoleWrite("a");
  screen.SetAttribute(0x4E);
  screen.ConsoleWrite("b");
  EXPECT_EQ(screen.Cell(0, 0).attribute, Console::StartupAttribute);
  EXPECT_EQ(screen.Cell(0, 1).attribute, 0x4E);
}

TEST_F(ConsoleTest, BreakActsAtTheNextWriteWithCaretCAndExitCode255) {
  screen.ConsoleWrite("before");
  RequestBreak();
  try {
    // The request is checked before the text is put out, so "after" never reaches the screen.
    screen.ConsoleWrite("after");
    FAIL() << "no stop";
  } catch (const OperatorStop& stop) {
    EXPECT_EQ(stop.exitCode, 255);
  }
  EXPECT_EQ(screen.RowText(0), "before^C");
  EXPECT_EQ(screen.Row(), 1);
  // The flag is shared by the whole process; left set, it would stop the next test that writes.
  EXPECT_FALSE(BreakRequested());
}

TEST_F(ConsoleTest, BreakKeyAtAKeyWaitStops) {
  keys.AddBreak();
  // The break arrives as a key here, without RequestBreak being called by the test.
  EXPECT_THROW(screen.ReadKeyNoEcho(), OperatorStop);
  EXPECT_EQ(screen.RowText(0), "^C");
}

TEST_F(ConsoleTest, EndOfInputAtAKeyWaitStopsWithAMessage) {
  keys.Add("7");
  EXPECT_EQ(screen.ReadKeyNoEcho(), '7');
  try {
    screen.ReadKeyNoEcho();
    FAIL() << "no stop";
  } catch (const OperatorStop& stop) {
    EXPECT_EQ(stop.exitCode, 255);
  }
  // The message starts with CR LF, and the key 7 was not echoed, so row 0 stays empty and the text
  // is on row 1.
  EXPECT_EQ(screen.RowText(1), " End of input while waiting for a key; nothing was saved.");
}

}  // namespace

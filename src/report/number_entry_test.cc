/*
 * Feeds scripted keys to ReadNumber and checks the result, the visible row and the number of
 * beeps. The table covers entries that end in a result, while the separate tests look at a
 * rejected entry before it is retyped and at the colour of the echo.
 */
#include "report/number_entry.h"

#include <gtest/gtest.h>

#include "console/memory_screen.h"
#include "console/runtime_stop.h"

namespace {

struct EntryCase {
  const char* name;
  std::string keys;
  std::int16_t maxLength, minValue, maxValue, defaultValue;
  std::int16_t result;
  const char* screen;  // the row after the prompt
  int beeps;
};

class ReadNumberTest : public testing::TestWithParam<EntryCase> {};

TEST_P(ReadNumberTest, TakesKeysByEntryLength) {
  const EntryCase& c = GetParam();
  ScriptedKeys keys(c.keys);
  MemoryScreen screen(keys);
  screen.ConsoleWrite("]: ");
  EXPECT_EQ(ReadNumber(screen, c.maxLength, c.minValue, c.maxValue, c.defaultValue), c.result);
  EXPECT_EQ(screen.RowText(0), c.screen);
  EXPECT_EQ(screen.Beeps(), c.beeps);
  // Every scripted key must have been read, so an entry that returned too early fails.
  EXPECT_EQ(keys.Remaining(), 0u);
}

// Keys that contain zero bytes are given with their length, or the string would end at the first
// one. In the extended-key case 0x48 is the letter H and is ignored, but 0x35 is the digit 5 and
// is accepted.
const EntryCase Entries[] = {
    {"EnterAloneEchoesTheDefault", "\r", 1, 0, 9, 4, 4, "]: 4", 0},
    {"DigitThenEnter", "7\r", 1, 0, 9, 4, 7, "]: 7", 0},
    {"BackspaceTakesTheDigitBack", "7\b3\r", 1, 0, 9, 4, 3, "]: 3", 0},
    {"SecondDigitIgnoredWhenFull", "78\r", 1, 0, 9, 4, 7, "]: 7", 0},
    {"BackspaceOnEmptyDoesNothing", "7\b\b\r", 1, 0, 9, 4, 4, "]: 4", 0},
    {"OtherKeysIgnoredSilently", std::string("a \x1b\x03\x01\x7f\x09-+\r", 10), 1, 0, 9, 4, 4, "]: 4", 0},
    {"ExtendedKeysFilteredByte", std::string("\x00\x48\x00\x35\r", 5), 1, 0, 9, 4, 5, "]: 5", 0},
    {"AltBGivesTheDigitZero", std::string("\x00\x30\r", 3), 1, 0, 9, 4, 0, "]: 0", 0},
    {"BackspaceKeyWhenFull", "9\b\b2\r", 1, 0, 9, 4, 2, "]: 2", 0},
    {"OutOfRangeRingsAndStartsOver", "5\r12\r", 2, 10, 20, 15, 12, "]: 12", 1},
    {"EmptyEntryOutOfRangeOnlyRings", "\r\r15\r", 2, 10, 20, 11, 15, "]: 15", 2},
    {"NegativeDefaultIsWrittenWithItsSign", "\r", 1, -9, 9, -3, -3, "]: -3", 0},
    {"DefaultIsNotRangeChecked", "\r", 1, 0, 9, 42, 42, "]: 42", 0},
    {"LongEntriesKeepTheLow16Bits", "70000\r", 5, -32768, 32767, 0, 4464, "]: 70000", 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, ReadNumberTest, testing::ValuesIn(Entries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadNumber, ARejectedEntryIsWipedAndTheCursorReturns) {
  ScriptedKeys keys("25\r");
  MemoryScreen screen(keys);
  screen.ConsoleWrite("]: ");
  // Without a break ReadNumber would go on waiting for keys after the rejection. The ^C appears
  // directly after the prompt, which shows that 25 was wiped and the cursor moved back.
  keys.AddBreak();  // stop at the next wait to look at the screen
  EXPECT_THROW(ReadNumber(screen, 2, 0, 9, 0), OperatorStop);
  EXPECT_EQ(screen.RowText(0), "]: ^C");
  EXPECT_EQ(screen.Beeps(), 1);
}

TEST(ReadNumber, UsesTheAttributeInForce) {
  ScriptedKeys keys("6\r");
  MemoryScreen screen(keys);
  screen.SetAttribute(0x1B);
  ReadNumber(screen, 1, 0, 9, 0);
  EXPECT_EQ(screen.Cell(0, 0).attribute, 0x1B);
}

}  // namespace

/*
 * Runs each byte string of a table through the decoder until it is used up and compares all the
 * keys it gave.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::uint8_t> keys;  // all keys the bytes decode to
};

class DecodeTerminalKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DecodeTerminalKeyTest, GivesPcKeys) {
  std::vector<std::uint8_t> keys;
  const std::string& bytes = GetParam().bytes;
  // Each call starts where the last one ended, as a caller with several keys waiting would do.
  for (std::size_t at = 0; at < bytes.size();)
    at += DecodeTerminalKey(std::string_view(bytes).substr(at), keys);
  EXPECT_EQ(keys, GetParam().keys);
}

// Extended keys are expected as 0 and a scan code: ESC [15~ gives 59 + (15 - 11) = 63. An
// unfinished sequence comes back as its single bytes. The literals "\x1b" "b" and "\x1b" "5" are
// split because b and 5 are hex digits and would otherwise join the escape.
const KeyCase Keys[] = {
    {"Digit", "7", {'7'}},
    {"Enter", "\r", {13}},
    {"DeleteIsBackspace", "\x7f", {8}},
    {"CtrlHIsBackspace", "\x08", {8}},
    {"LoneEscape", "\x1b", {27}},
    {"Up", "\x1b[A", {0, 72}},
    {"Down", "\x1b[B", {0, 80}},
    {"Right", "\x1b[C", {0, 77}},
    {"Left", "\x1bOD", {0, 75}},
    {"Home", "\x1b[H", {0, 71}},
    {"EndTilde", "\x1b[4~", {0, 79}},
    {"PgUp", "\x1b[5~", {0, 73}},
    {"PgDn", "\x1b[6~", {0, 81}},
    {"Ins", "\x1b[2~", {0, 82}},
    {"Del", "\x1b[3~", {0, 83}},
    {"F1", "\x1bOP", {0, 59}},
    {"F4", "\x1bOS", {0, 62}},
    {"F5", "\x1b[15~", {0, 63}},
    {"F10", "\x1b[21~", {0, 68}},
    {"LinuxConsoleF2", "\x1b[[B", {0, 60}},
    {"ModifiedArrow", "\x1b[1;5C", {0, 77}},
    {"ModifiedDelete", "\x1b[3;5~", {0, 83}},
    {"AltB", "\x1b" "b", {0, 48}},
    {"AltShiftQ", "\x1bQ", {0, 16}},
    {"UnknownSequenceIsDropped", "\x1b[99~7", {'7'}},
    {"EscapeThenDigit", "\x1b" "5", {27, '5'}},
    {"UnfinishedSequence", "\x1b[1", {27, '[', '1'}},
    {"CtrlCPassesThrough", "\x03", {3}},
};

// GoogleTest needs a unique name of letters, digits or underscores for each case.
INSTANTIATE_TEST_SUITE_P(Sequences, DecodeTerminalKeyTest, testing::ValuesIn(Keys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// What the console sends to a terminal.
#include "console/terminal_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "console/memory_screen.h"
#include "console/system_keys.h"

namespace {

class PipeTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds), 0); }
  void TearDown() override {
    close(fds[0]);
    if (fds[1] >= 0) close(fds[1]);
  }
  std::string Drain() {
    close(fds[1]);
    fds[1] = -1;
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }
  int fds[2] = {-1, -1};
  ScriptedKeys keys;
};

struct SgrCase {
  std::uint8_t attribute;
  const char* sgr;
};

class AttributeToSgrTest : public testing::TestWithParam<SgrCase> {};

TEST_P(AttributeToSgrTest, MapsThePcColourOrder) { EXPECT_EQ(AttributeToSgr(GetParam().attribute), GetParam().sgr); }

INSTANTIATE_TEST_SUITE_P(Attributes, AttributeToSgrTest,
                         testing::Values(SgrCase{0x07, "\x1b[0;37;40m"}, SgrCase{0x01, "\x1b[0;34;40m"},
                                         SgrCase{0x04, "\x1b[0;31;40m"}, SgrCase{0x0E, "\x1b[0;93;40m"},
                                         SgrCase{0x1F, "\x1b[0;97;44m"}, SgrCase{0x43, "\x1b[0;36;41m"},
                                         SgrCase{0xCB, "\x1b[0;96;41;5m"}, SgrCase{0x60, "\x1b[0;30;43m"}));

using TerminalScreenTest = PipeTest;

TEST_F(TerminalScreenTest, DefaultColoursUntilOneIsSetAndAResetAtTheEnd) {
  {
    TerminalScreen screen(fds[1], keys, true);
    screen.Write("a");
    screen.SetForeground(14);
    screen.Write(std::string("b\xF9\xC4", 3));
  }
  EXPECT_EQ(Drain(), "a\x1b[0;93;40mb\u2219\u2500\x1b[0m");
}

TEST_F(TerminalScreenTest, KeepsItsOwnColumnAcrossLineFeedsAndWraps) {
  {
    TerminalScreen screen(fds[1], keys, true);
    screen.Write("abc\ndef\b\b\b\bX");
    screen.Write(std::string(80, 'y'));
  }
  EXPECT_EQ(Drain(), "abc\n\r\x1b[3Cdef\b\b\b\bX" + std::string(77, 'y') + "\r\nyyy");
}

TEST_F(TerminalScreenTest, WithoutColourNoEscapeSequences) {
  {
    TerminalScreen screen(fds[1], keys, false);
    screen.SetAttribute(0x1E);
    screen.Write("ab\ncd\a");
  }
  EXPECT_EQ(Drain(), "ab\n\r  cd\a");
}

using StreamKeysTest = PipeTest;

TEST_F(StreamKeysTest, LineEndsAreOneEnterEach) {
  const std::string input = "7\n\r\n3\r\r\x7f" "a";
  ASSERT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fds[1]);
  fds[1] = -1;
  StreamKeys keys(fds[0]);
  std::vector<int> got;
  for (int key; (key = keys.NextKey()) != KeyEndOfInput;) got.push_back(key);
  EXPECT_EQ(got, (std::vector<int>{'7', 13, 13, '3', 13, 13, 127, 'a'}));
}

}  // namespace

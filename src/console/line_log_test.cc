// The console without a terminal: one plain line per screen line.
#include "console/line_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "console/memory_screen.h"

namespace {

class LineLogTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
  void TearDown() override {
    close(fds_[0]);
    close(fds_[1]);
  }
  // What the log wrote so far (the pipe holds far more than these tests write).
  std::string Logged() {
    std::string text;
    char buffer[4096];
    while (true) {
      fd_set ready;
      FD_ZERO(&ready);
      FD_SET(fds_[0], &ready);
      timeval none{0, 0};
      // The write end stays open, so a read from an empty pipe would block; a select with zero
      // timeout ends the loop instead.
      if (select(fds_[0] + 1, &ready, nullptr, nullptr, &none) != 1) break;
      const ssize_t n = read(fds_[0], buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }
  int fds_[2] = {-1, -1};
  ScriptedKeys keys;
};

TEST_F(LineLogTest, ShowsTheFinalStateOfAnOverwrittenLineOnce) {
  LineLog log(fds_[1], keys);
  log.ConsoleWrite(" Searching for matching users: [#   ]  (All birthdays in May).");
  // The text is 62 characters long, so 29 backspaces lead to column 33, the first of the three
  // blanks after '#'.
  log.ConsoleWrite(std::string(29, '\b'));
  for (int record = 1; record <= 120; ++record) {
    const std::string number = std::to_string(record);
    // Each number is padded to three places and followed by three backspaces, so the next one
    // overwrites it exactly.
    log.ConsoleWrite(std::string(3 - number.size(), ' ') + number + "\b\b\b");
  }
  // The row is not yet in the pending output, so even a write that finds the 50 ms over has
  // nothing to send.
  EXPECT_EQ(Logged(), "");  // an unfinished line is kept back
  log.ConsoleWriteLine("");
  // The ended line may still be waiting in the collected output, so the test flushes before it
  // reads.
  log.Flush();
  EXPECT_EQ(Logged(), " Searching for matching users: [#120]  (All birthdays in May).\n");
}

TEST_F(LineLogTest, WritesCodePage437AsUtf8AndTrimsTrailingBlanks) {
  LineLog log(fds_[1], keys);
  log.ConsoleWriteLine(std::string("a \xF9 \xC4\xC4   "));
  log.Flush();
  EXPECT_EQ(Logged(), "a \u2219 \u2500\u2500\n");
}

TEST_F(LineLogTest, WrapsAfterColumn80) {
  LineLog log(fds_[1], keys);
  log.ConsoleWrite(std::string(85, 'x'));
  log.Finish();
  // The wrap ends the first line after 80 glyphs; Finish ends the second, which has only five.
  EXPECT_EQ(Logged(), std::string(80, 'x') + "\n" + "xxxxx\n");
}

TEST_F(LineLogTest, ShowsAPromptBeforeAKeyWaitAndFinishesItsLineAtTheEnd) {
  keys.Add("7");
  LineLog log(fds_[1], keys);
  log.ConsoleWrite(" Header Colour [1]: ");
  log.ReadKeyNoEcho();
  EXPECT_EQ(Logged(), " Header Colour [1]: ");
  log.ConsoleWrite("7");
  log.Finish();
  // The prompt's 20 characters were shown by the key wait. The 7 goes to column 20, just after
  // them, so only it and the line end are new.
  EXPECT_EQ(Logged(), "7\n");
}

TEST_F(LineLogTest, ShowsALineAfreshWhenItsShownPartChanges) {
  keys.Add("xy");
  LineLog log(fds_[1], keys);
  log.ConsoleWrite("]: 7");
  log.ReadKeyNoEcho();
  // The blank lands on column 3, inside the four characters already shown, which marks the row as
  // changed.
  log.ConsoleWrite("\b \b3");
  log.ConsoleWriteLine("");
  log.Flush();
  // The first newline closes the outdated row, and the corrected row follows in full.
  EXPECT_EQ(Logged(), "]: 7\n]: 3\n");
}

TEST_F(LineLogTest, LineFeedKeepsTheColumn) {
  LineLog log(fds_[1], keys);
  log.ConsoleWrite("abc\ndef\r\n");
  log.Flush();
  // The second row starts at column 3 and is padded with three blanks.
  EXPECT_EQ(Logged(), "abc\n   def\n");
}

}  // namespace

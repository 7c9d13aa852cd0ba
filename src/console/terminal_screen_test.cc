// What the console sends to a terminal, checked by playing it on a small
// terminal model and comparing with the in-memory screen.
#include "console/terminal_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <random>

#include "console/cp437.h"
#include "console/memory_screen.h"
#include "console/system_keys.h"

namespace {

// An 80-column terminal with the usual pending wrap at the right margin;
// cells hold a code point and the SGR sequence last set.
class TerminalModel {
 public:
  // Plays the bytes in order, tracking cursor, colours and beeps; the rows never scroll.
  explicit TerminalModel(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == '\x1b') {
        // Skips ESC and the bracket; the parameters run up to the first letter, which is the
        // command.
        std::size_t end = i + 2;
        while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
        const std::string params = bytes.substr(i + 2, end - i - 2);
        if (bytes[end] == 'm') sgr_ = params;
        // A move right stops at the last column and never wraps.
        if (bytes[end] == 'C') column_ = std::min(79, column_ + std::stoi(params));
        i = end + 1;
        continue;
      }
      ++i;
      if (b == '\r') {
        column_ = 0;
      } else if (b == '\n') {
        ++row_;
        // A line feed with a wrap pending stays in the last column, 79, one row down.
        if (column_ == 80) column_ = 79;
      } else if (b == '\b') {
        // Column 80 is the pending wrap with the cursor still on 79, so a backspace from there
        // lands on 78.
        column_ = std::max(0, std::min(column_, 79) - 1);
      } else if (b == '\a') {
        ++beeps;
      } else {
        char32_t code = b;
        // The lead byte tells how many UTF-8 bytes follow. For E2 94 80 the code starts as 2,
        // becomes 0x94 and ends as 0x2500.
        int more = b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        code = more == 2 ? b & 0x0F : more == 1 ? b & 0x1F : b;
        for (; more > 0; --more) code = (code << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
        // The wrap happens only when another glyph arrives, so a full row followed by CR LF moves
        // down one row, not two.
        if (column_ == 80) {
          column_ = 0;
          ++row_;
        }
        cells[row_][column_++] = {code, sgr_};
      }
    }
  }
  struct Cell {
    char32_t code = U' ';
    std::string sgr;
  };
  // Large enough that the tests create the model on the heap.
  Cell cells[400][80];
  int beeps = 0;
  int Row() const { return row_; }

 private:
  int row_ = 0, column_ = 0;
  std::string sgr_;
};

// Gives each test a fresh pipe: the code under test uses one end and the test the other.
class PipeTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds), 0); }
  void TearDown() override {
    close(fds[0]);
    if (fds[1] >= 0) close(fds[1]);
  }
  // The write end must be closed first, or the read loop would never see the end of the data.
  // Setting it to -1 keeps TearDown from closing it twice. Nothing reads before this point, so all
  // the output has to fit in the pipe's buffer.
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

// The cases cover plain, bright and blinking colours. In 0xCB the foreground 0xB gives 90 + 6 =
// 96, the background 4 gives 41, and bit 7 adds the 5.
INSTANTIATE_TEST_SUITE_P(Attributes, AttributeToSgrTest,
                         testing::Values(SgrCase{0x07, "\x1b[0;37;40m"}, SgrCase{0x01, "\x1b[0;34;40m"},
                                         SgrCase{0x04, "\x1b[0;31;40m"}, SgrCase{0x0E, "\x1b[0;93;40m"},
                                         SgrCase{0x1F, "\x1b[0;97;44m"}, SgrCase{0x43, "\x1b[0;36;41m"},
                                         SgrCase{0xCB, "\x1b[0;96;41;5m"}, SgrCase{0x60, "\x1b[0;30;43m"}));

using TerminalScreenTest = PipeTest;

// One step of console use: a colour change, a write, or a key wait.
struct Step {
  // -1 leaves the attribute as it is.
  int attribute = -1;
  std::string text;
  bool keyWait = false;
};

// Plays `steps` on a TerminalScreen and on a MemoryScreen; the terminal
// must end up showing what the memory screen holds.
void ExpectSameScreen(const std::vector<Step>& steps, int fd, const std::function<std::string()>& drain,
                      bool colour) {
  // Each console gets its own script with one key per step, enough even if every step waits.
  ScriptedKeys terminalKeys(std::string(steps.size(), 'k')), memoryKeys(std::string(steps.size(), 'k'));
  MemoryScreen memory(memoryKeys);
  {
    // Lives in an inner block so that its destructor sends the last output before the pipe is
    // drained.
    TerminalScreen terminal(fd, terminalKeys, colour);
    for (const Step& step : steps) {
      for (Console* console : {static_cast<Console*>(&terminal), static_cast<Console*>(&memory)}) {
        if (step.attribute >= 0) console->SetAttribute(static_cast<std::uint8_t>(step.attribute));
        console->ConsoleWrite(step.text);
        if (step.keyWait) console->ReadKeyNoEcho();
      }
    }
  }
  const std::string bytes = drain();
  const auto model = std::make_unique<TerminalModel>(bytes);
  // The model keeps rows that the memory screen has scrolled away. With the model on row 30 and
  // the memory screen on row 24, the offset is 6, and memory row 0 is compared with model row 6.
  const int scrolled = model->Row() - memory.Row();  // rows gone off the top of the memory screen
  for (int row = 0; row <= memory.Row(); ++row) {
    for (int column = 0; column < 80; ++column) {
      const ScreenCell& expected = memory.Cell(row, column);
      const TerminalModel::Cell& shown = model->cells[row + scrolled][column];
      ASSERT_EQ(shown.code, Cp437ToUnicode(expected.ch)) << "row " << row << " column " << column;
      // Blanks are compared by code alone, because a cell the cursor merely skipped has no colour
      // in the model.
      if (colour && expected.ch != ' ') {
        // The terminal's own colours stand for the start-up attribute 07.
        const std::string sgr = shown.sgr.empty() || shown.sgr == "0" ? "0;37;40" : shown.sgr;
        ASSERT_EQ("\x1b[" + sgr + "m", AttributeToSgr(expected.attribute)) << row << "," << column;
      }
    }
  }
  EXPECT_EQ(model->beeps, memory.Beeps());
  if (colour) {
    // Colour steps must draw at least one glyph in a set attribute, since the closing reset is
    // sent only after a colour was used.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\x1b[0m");
  } else {
    EXPECT_EQ(bytes.find('\x1b'), std::string::npos);
  }
}

TEST_F(TerminalScreenTest, ShowsWhatTheScreenHolds) {
  // The 80 glyphs follow an X on the same row, so they run past the right margin and wrap. F9 and
  // C4 lie outside ASCII and check the conversion to UTF-8.
  ExpectSameScreen({{-1, "abc\ndef\b\b\b\bX", false},
                    {0x1E, std::string(80, 'y'), false},
                    {0x4F, "\r\n\xF9\xC4 end\a", true},
                    {0x07, "\b\b\bZ\r\n", false}},
                   fds[1], [this] { return Drain(); }, true);
}

TEST_F(TerminalScreenTest, WithoutColourNoEscapeSequences) {
  // An attribute is set here too, and must leave no trace in the bytes.
  ExpectSameScreen({{0x1E, "ab\ncd\a", false}, {-1, "ef\b\bgh\r  x\nyz", true}}, fds[1],
                   [this] { return Drain(); }, false);
}

TEST_F(TerminalScreenTest, RandomWritesShowTheSameScreen) {
  // The fixed seed makes every run play the same steps, so a failing round can be repeated.
  std::mt19937 random(7);
  // Mostly control characters, so that cursor moves, wraps and overwriting meet in many orders.
  const char pieces[] = {'a', 'b', '\b', '\n', '\r', '\a', ' ', '\xC4', '7'};
  for (int round = 0; round < 200; ++round) {
    std::vector<Step> steps;
    for (int s = 0; s < 30; ++s) {
      Step step;
      if (random() % 4 == 0) step.attribute = static_cast<int>(random() % 256);
      const int length = static_cast<int>(random() % 40);
      for (int i = 0; i < length; ++i) step.text += pieces[random() % sizeof pieces];
      step.keyWait = random() % 5 == 0;
      steps.push_back(step);
    }
    // Each round needs its own pipe, as draining closes both ends.
    int round_fds[2];
    ASSERT_EQ(pipe(round_fds), 0);
    const bool colour = round % 2 == 0;
    ExpectSameScreen(steps, round_fds[1], [&] {
      close(round_fds[1]);
      std::string text;
      char buffer[4096];
      for (ssize_t n; (n = read(round_fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
      close(round_fds[0]);
      return text;
    }, colour);
    // A fatal assertion leaves only the helper it is in, so the loop has to stop itself.
    if (HasFatalFailure()) return;
  }
}

TEST_F(TerminalScreenTest, ARewrittenCounterCostsOnlyItsLastState) {
  {
    TerminalScreen terminal(fds[1], keys, true);
    terminal.ConsoleWrite(" [#   ]\b\b\b\b");
    // Each update is six characters, three of number and three backspaces, so sending them all
    // would take 5994 bytes.
    for (int i = 1; i <= 999; ++i) {
      const std::string number = std::to_string(i);
      terminal.ConsoleWrite(std::string(3 - number.size(), ' ') + number + "\b\b\b");
    }
    terminal.ConsoleWriteLine("");
  }
  const std::string bytes = Drain();
  EXPECT_LT(bytes.size(), 200u) << bytes.size();
  // The number fills columns 3 to 5, so column 5 holds the last digit of 999.
  EXPECT_EQ(std::make_unique<TerminalModel>(bytes)->cells[0][5].code, U'9');
}

TEST_F(TerminalScreenTest, AnUnfinishedRowIsShownWithinATwentiethOfASecond) {
  TerminalScreen terminal(fds[1], keys, false);
  terminal.ConsoleWrite("  7\b\b\b");
  // Longer than the 50 ms allowed, so the next write finds output due and flushes the row itself.
  usleep(120 * 1000);
  terminal.ConsoleWrite(" 12\b\b\b");
  char buffer[256];
  const ssize_t n = read(fds[0], buffer, sizeof buffer);  // what was written so far, no more
  ASSERT_GT(n, 0);
  const auto model = std::make_unique<TerminalModel>(std::string(buffer, static_cast<std::size_t>(n)));
  EXPECT_EQ(model->cells[0][1].code, U'1');
  EXPECT_EQ(model->cells[0][2].code, U'2');
}

using StreamKeysTest = PipeTest;

TEST_F(StreamKeysTest, LineEndsAreOneEnterEach) {
  // The literal is split because the `a` would otherwise be read as part of the hex escape. CR LF
  // gives one Enter, while CR CR gives two.
  const std::string input = "7\n\r\n3\r\r\x7f" "a";
  ASSERT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fds[1]);
  fds[1] = -1;
  // Hides the fixture's scripted keys.
  StreamKeys keys(fds[0]);
  std::vector<int> got;
  for (int key; (key = keys.NextKey()) != KeyEndOfInput;) got.push_back(key);
  EXPECT_EQ(got, (std::vector<int>{'7', 13, 13, '3', 13, 13, 127, 'a'}));
}

}  // namespace

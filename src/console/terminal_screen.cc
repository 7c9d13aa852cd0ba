#include "console/terminal_screen.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "console/cp437.h"
#include "console/terminal_mode.h"

namespace {

// Output may lag the program by at most this much; coalescing keeps a fast
// progress counter from costing a write per record.
constexpr long long MaxLagMs = 50;
constexpr std::size_t MaxPending = 16 * 1024;

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int AnsiColour(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

}  // namespace

std::string AttributeToSgr(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  sgr += std::to_string((foreground & 8 ? 90 : 30) + AnsiColour(foreground & 7));
  sgr += ';';
  sgr += std::to_string(40 + AnsiColour(background));
  if (attribute & 0x80) sgr += ";5";
  sgr += 'm';
  return sgr;
}

TerminalScreen::TerminalScreen(int fd, KeySource& keys, bool colour)
    : Console(keys), fd_(fd), colour_(colour), lastFlushMs_(NowMs()) {}

TerminalScreen::~TerminalScreen() { Finish(); }

void TerminalScreen::ShowGlyph(std::uint8_t ch, int) {
  if (colour_ && !attributeShown_) {
    pending_ += AttributeToSgr(Attribute());
    attributeShown_ = true;
    if (!colourUsed_) {
      colourUsed_ = true;
      NoteColourShown();
    }
  }
  AppendCp437AsUtf8(ch, pending_);
}

void TerminalScreen::ShowLineFeed(int column) {
  // "\n\r" lands in column 1 whether or not the terminal adds its own CR.
  pending_ += "\n\r";
  if (column == 0) return;
  if (colour_)
    pending_ += "\x1b[" + std::to_string(column) + "C";
  else
    pending_.append(static_cast<std::size_t>(column), ' ');
}

void TerminalScreen::WriteDone() {
  if (pending_.size() >= MaxPending || NowMs() - lastFlushMs_ >= MaxLagMs) Flush();
}

void TerminalScreen::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a screen that cannot be written to is not worth stopping for
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
  lastFlushMs_ = NowMs();
}

void TerminalScreen::Finish() {
  if (colourUsed_) {
    pending_ += "\x1b[0m";
    colourUsed_ = false;
  }
  Flush();
}

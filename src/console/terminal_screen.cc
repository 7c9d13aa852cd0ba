/*
 * Keeps the cursor's row in memory and sends the terminal only the cells it does not show yet.
 * Glyphs go into the row, and DrawRow later emits them, when the row is left or output is due.
 * Throughout, terminalColumn_ must match the real cursor, since MoveTo works out its moves from
 * it.
 */
#include "console/terminal_screen.h"

#include "console/cp437.h"
#include "console/terminal_mode.h"

namespace {

// Swaps bits 0 and 2 and keeps bit 1: 1 becomes 4, 6 becomes 3.
int AnsiColour(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

}  // namespace

// Bit 3 selects the bright foregrounds and bit 7 adds blinking. For example, 0x2C gives foreground
// 90 + 1 = 91 and background 40 + 2 = 42. The leading 0 clears a blink left by the attribute
// before.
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
    : Console(keys), out_(fd), colour_(colour) {}

TerminalScreen::~TerminalScreen() { Finish(); }

// The run must fit between `column` and the end of the row.
void TerminalScreen::ShowGlyphs(std::string_view run, int column) {
  for (const char ch : run) {
    row_[static_cast<std::size_t>(column++)] =
        Cell{static_cast<std::uint8_t>(ch), attribute_, true, false};
  }
}

void TerminalScreen::ShowWrap() {
  DrawRow();
  out_.Append("\r\n");
  NewRow();
}

void TerminalScreen::ShowLineFeed(int column) {
  DrawRow();
  // "\n\r" lands in column 1 whether or not the terminal adds its own CR;
  // the cursor goes back to `column` when something is drawn there.
  out_.Append("\n\r");
  NewRow();
  // Comes after NewRow, so that the move starts from column 0 and rewrites blanks, not the old
  // row.
  MoveTo(column);
}

void TerminalScreen::NewRow() {
  row_.fill(Cell{});
  terminalColumn_ = 0;
}

void TerminalScreen::MoveTo(int column) {
  if (column == terminalColumn_) return;
  // After the last column the real cursor's place depends on the terminal's width, so only a CR
  // gives a known start.
  if (column < terminalColumn_ && terminalColumn_ < Columns) {
    out_.Append(std::string(static_cast<std::size_t>(terminalColumn_ - column), '\b'));
  } else {
    out_.Append("\r");
    // A count of 0 would still move one column, hence the test.
    if (column > 0 && colour_) {
      out_.Append("\x1b[" + std::to_string(column) + "C");
    } else {
      // Without escape sequences the way right is to write the row again.
      for (int c = 0; c < column; ++c) {
        const Cell& cell = row_[static_cast<std::size_t>(c)];
        AppendCp437AsUtf8(cell.known ? cell.ch : ' ', out_.Pending());
      }
    }
  }
  terminalColumn_ = column;
}

void TerminalScreen::DrawRow() {
  for (int c = 0; c < Columns; ++c) {
    Cell& cell = row_[static_cast<std::size_t>(c)];
    if (cell.drawn) continue;
    MoveTo(c);
    if (colour_ && shownAttribute_ != cell.attribute) {
      if (cell.attribute == DefaultColours) {
        out_.Append("\x1b[0m");
      } else {
        out_.Append(AttributeToSgr(static_cast<std::uint8_t>(cell.attribute)));
        if (!colourUsed_) {
          colourUsed_ = true;
          NoteColourShown();
        }
      }
      shownAttribute_ = cell.attribute;
    }
    AppendCp437AsUtf8(cell.ch, out_.Pending());
    cell.drawn = true;
    ++terminalColumn_;
  }
}

void TerminalScreen::WriteDone() {
  // The screen may lag the program by 1/20 s, no more.
  if (out_.Due()) Flush();
}

void TerminalScreen::Flush() {
  DrawRow();
  MoveTo(Column());
  out_.Flush();
}

void TerminalScreen::Finish() {
  DrawRow();
  MoveTo(Column());
  if (colourUsed_) {
    out_.Append("\x1b[0m");
    colourUsed_ = false;
    shownAttribute_ = DefaultColours;
  }
  out_.Flush();
}

#include "console/terminal_screen.h"

#include "console/cp437.h"
#include "console/terminal_mode.h"

namespace {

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
    : Console(keys), out_(fd), colour_(colour) {}

TerminalScreen::~TerminalScreen() { Finish(); }

void TerminalScreen::ShowGlyph(std::uint8_t ch, int column) {
  ShowGlyphs(std::string_view(reinterpret_cast<const char*>(&ch), 1), column);
}

void TerminalScreen::ShowGlyphs(std::string_view run, int) {
  if (colour_ && !attributeShown_) {
    out_.Append(AttributeToSgr(Attribute()));
    attributeShown_ = true;
    if (!colourUsed_) {
      colourUsed_ = true;
      NoteColourShown();
    }
  }
  for (const char ch : run) AppendCp437AsUtf8(static_cast<std::uint8_t>(ch), out_.Pending());
}

void TerminalScreen::ShowLineFeed(int column) {
  // "\n\r" lands in column 1 whether or not the terminal adds its own CR.
  out_.Append("\n\r");
  if (column == 0) return;
  if (colour_)
    out_.Append("\x1b[" + std::to_string(column) + "C");
  else
    out_.Append(std::string(static_cast<std::size_t>(column), ' '));
}

void TerminalScreen::Flush() { out_.Flush(); }

void TerminalScreen::Finish() {
  if (colourUsed_) {
    out_.Append("\x1b[0m");
    colourUsed_ = false;
  }
  Flush();
}

/*
 * Turns text into cursor movements and runs of glyphs, which the derived console shows through its
 * Show functions. Both write calls and the key wait look for a break request first; a request
 * prints its message, flushes and leaves by throwing OperatorStop. The column kept here stays
 * within 0 to 79 between steps.
 */
#include "console/console.h"

#include "console/break_flag.h"
#include "console/runtime_stop.h"

namespace {
constexpr char Bell = 7;
constexpr char Backspace = 8;
constexpr char LineFeed = 10;
constexpr char CarriageReturn = 13;
constexpr int BreakExitCode = 255;
}  // namespace

void Console::SetForeground(std::uint8_t colour) {
  const std::uint8_t background = attribute_ & 0x70;
  const std::uint8_t blink = colour > 15 ? 0x80 : 0x00;
  SetAttribute(static_cast<std::uint8_t>(background | blink | (colour & 0x0F)));
}

void Console::SetAttribute(std::uint8_t attribute) {
  attribute_ = attribute;
  ShowAttribute(attribute);
}

void Console::ConsoleWrite(std::string_view text) {
  CheckBreak();
  Put(text);
  WriteDone();
}

void Console::ConsoleWriteLine(std::string_view text) {
  CheckBreak();
  Put(text);
  Put("\r\n");
  WriteDone();
}

std::uint8_t Console::ReadKeyNoEcho() {
  CheckBreak();
  Flush();
  const int key = keys_.NextKey();
  // A break key takes the same path as a signal: it sets the flag, and the check below stops.
  if (key == KeyBreak) RequestBreak();
  CheckBreak();
  if (key == KeyEndOfInput) Stop("\r\n End of input while waiting for a key; nothing was saved.");
  return static_cast<std::uint8_t>(key);
}

void Console::Put(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    switch (*at) {
      case Bell:
        ShowBell();
        ++at;
        continue;
      case Backspace:
        if (column_ > 0) --column_;
        ++at;
        continue;
      case LineFeed:
        ShowLineFeed(column_);
        ++at;
        continue;
      case CarriageReturn:
        column_ = 0;
        ++at;
        continue;
      default:
        break;
    }
    // A run of glyphs goes out in one call, up to the end of the row.
    const char* const run = at;
    // At column 78, five glyphs go out as a run of two, a wrap, and a run of three from column 0.
    // Comparing lengths avoids forming a pointer beyond the text.
    const char* const rowEnd = end - at > Columns - column_ ? at + (Columns - column_) : end;
    while (++at < rowEnd && *at != Bell && *at != Backspace && *at != LineFeed && *at != CarriageReturn) {
    }
    const auto length = static_cast<int>(at - run);
    ShowGlyphs(std::string_view(run, static_cast<std::size_t>(length)), column_);
    column_ += length;
    if (column_ == Columns) {
      // The wrap comes with the 80th glyph, not before the 81st, so ShowWrap already sees column
      // 0.
      column_ = 0;
      ShowWrap();
    }
  }
}

void Console::CheckBreak() {
  if (!BreakRequested()) return;
  // Cleared before the throw, so one request stops the program once.
  ClearBreak();
  Stop("^C");
}

void Console::Stop(std::string_view message) {
  // Put does not check for a break, so the message itself cannot be interrupted by another stop.
  Put(message);
  Put("\r\n");
  Flush();
  throw OperatorStop{BreakExitCode};
}

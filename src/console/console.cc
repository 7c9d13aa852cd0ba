#include "console/console.h"

#include "console/break_flag.h"
#include "console/runtime_stop.h"

namespace {
constexpr std::uint8_t Bell = 7;
constexpr std::uint8_t Backspace = 8;
constexpr std::uint8_t LineFeed = 10;
constexpr std::uint8_t CarriageReturn = 13;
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

void Console::Write(std::string_view text) {
  CheckBreak();
  Put(text);
  WriteDone();
}

void Console::WriteLine(std::string_view text) {
  CheckBreak();
  Put(text);
  Put("\r\n");
  WriteDone();
}

std::uint8_t Console::ReadKeyNoEcho() {
  CheckBreak();
  Flush();
  const int key = keys_.NextKey();
  if (key == KeyBreak) RequestBreak();
  CheckBreak();
  if (key == KeyEndOfInput) Stop("\r\n End of input while waiting for a key; nothing was saved.");
  return static_cast<std::uint8_t>(key);
}

void Console::Put(std::string_view text) {
  for (const char byte : text) {
    const auto ch = static_cast<std::uint8_t>(byte);
    switch (ch) {
      case Bell:
        ShowBell();
        break;
      case Backspace:
        if (column_ > 0) {
          --column_;
          ShowBackspace();
        }
        break;
      case LineFeed:
        ShowLineFeed(column_);
        break;
      case CarriageReturn:
        column_ = 0;
        ShowCarriageReturn();
        break;
      default:
        ShowGlyph(ch, column_);
        if (++column_ == Columns) {
          column_ = 0;
          ShowWrap();
        }
        break;
    }
  }
}

void Console::CheckBreak() {
  if (!BreakRequested()) return;
  ClearBreak();
  Stop("^C");
}

void Console::Stop(std::string_view message) {
  Put(message);
  Put("\r\n");
  Flush();
  throw OperatorStop{BreakExitCode};
}

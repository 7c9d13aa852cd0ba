#pragma once
// The program's screen: 80 columns, PC text attributes, code page 437 bytes.
// The base class applies the cursor rules once; each kind of console only
// says how a glyph, a line feed and the other movements are shown.
#include <cstdint>
#include <string_view>

#include "console/key_source.h"

class Console {
 public:
  static constexpr int Columns = 80;
  static constexpr std::uint8_t StartupAttribute = 0x07;

  explicit Console(KeySource& keys) : keys_(keys) {}
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // 0-15 set the foreground and clear blink; 16-255 set colour mod 16 and blink.
  void SetForeground(std::uint8_t colour);
  void SetAttribute(std::uint8_t attribute);
  std::uint8_t Attribute() const { return attribute_; }
  void ConsoleWrite(std::string_view text);
  void ConsoleWriteLine(std::string_view text);
  // Waits for a key and shows nothing; everything written so far is visible.
  std::uint8_t ReadKeyNoEcho();
  // Makes everything written visible.
  virtual void Flush() {}
  // The last output before the program ends, on every way out: shows what is
  // pending and gives the screen back in its own colours.
  virtual void Finish() { Flush(); }
  // 0-based cursor column.
  int Column() const { return column_; }

 protected:
  // A run of glyphs on one row, starting at `column`.
  virtual void ShowGlyphs(std::string_view run, int column) = 0;
  // The cursor moved past column 80 to column 1 of the next row.
  virtual void ShowWrap() = 0;
  // The cursor moved one row down, keeping `column`. Carriage return and
  // backspace only move the cursor, which every console draws from Column().
  virtual void ShowLineFeed(int column) = 0;
  virtual void ShowBell() = 0;
  virtual void ShowAttribute(std::uint8_t attribute) = 0;
  // One ConsoleWrite or ConsoleWriteLine is complete.
  virtual void WriteDone() {}

 private:
  void Put(std::string_view text);
  void CheckBreak();
  [[noreturn]] void Stop(std::string_view message);

  KeySource& keys_;
  std::uint8_t attribute_ = StartupAttribute;
  int column_ = 0;
};

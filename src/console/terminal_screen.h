#pragma once
// The console on a real terminal: attributes as ANSI colours, code page 437
// as UTF-8, and the cursor rules applied here so that an 80-column layout
// holds on a terminal of any width.
//
// The row under the cursor is kept here and drawn when output is due, so a
// counter rewritten for every record costs the terminal only its final
// state every 1/20 s, not every update.
#include <array>
#include <cstdint>
#include <string>

#include "console/coalesced_output.h"
#include "console/console.h"

class TerminalScreen : public Console {
 public:
  TerminalScreen(int fd, KeySource& keys, bool colour);
  ~TerminalScreen() override;
  void Flush() override;
  void Finish() override;

 private:
  // The terminal's own colours, which stand for the start-up attribute
  // until the program sets one.
  static constexpr int DefaultColours = -1;

  struct Cell {
    std::uint8_t ch = ' ';
    int attribute = DefaultColours;
    bool known = false;  // written on this row since the cursor came to it
    bool drawn = true;   // the terminal shows it as it is
  };

  void ShowGlyphs(std::string_view run, int column) override;
  void ShowWrap() override;
  void ShowLineFeed(int column) override;
  void ShowBell() override { out_.Append("\a"); }
  void ShowAttribute(std::uint8_t attribute) override { attribute_ = attribute; }
  void WriteDone() override;

  // Draws the cells of the row that the terminal does not show yet.
  void DrawRow();
  void MoveTo(int column);
  void NewRow();

  CoalescedOutput out_;
  bool colour_;
  bool colourUsed_ = false;
  int attribute_ = DefaultColours;       // in force for the next glyph
  int shownAttribute_ = DefaultColours;  // the terminal's colours now
  int terminalColumn_ = 0;   // where the terminal's cursor stands on the row
  std::array<Cell, Columns> row_{};
};

// The SGR sequence for a PC attribute byte (blue is bit 0 there, red in ANSI).
std::string AttributeToSgr(std::uint8_t attribute);

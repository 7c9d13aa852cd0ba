#pragma once
// The console on a real terminal: attributes as ANSI colours, code page 437
// as UTF-8, and the cursor rules applied here so that an 80-column layout
// holds on a terminal of any width.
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
  void ShowGlyph(std::uint8_t ch, int column) override;
  void ShowGlyphs(std::string_view run, int column) override;
  void ShowWrap() override { out_.Append("\r\n"); }
  void ShowLineFeed(int column) override;
  void ShowCarriageReturn() override { out_.Append("\r"); }
  void ShowBackspace() override { out_.Append("\b"); }
  void ShowBell() override { out_.Append("\a"); }
  void ShowAttribute(std::uint8_t) override { attributeShown_ = false; }
  void WriteDone() override { out_.FlushIfDue(); }

  CoalescedOutput out_;
  bool colour_;
  bool attributeShown_ = true;  // the terminal's own colours stand for 07 until one is set
  bool colourUsed_ = false;
};

// The SGR sequence for a PC attribute byte (blue is bit 0 there, red in ANSI).
std::string AttributeToSgr(std::uint8_t attribute);

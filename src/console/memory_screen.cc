/*
 * Keeps each glyph in a cell with the attribute in force when it was written, so later colour
 * changes leave it alone.
 */
#include "console/memory_screen.h"

void ScriptedKeys::Add(std::string_view keys) {
  // Without the cast, byte 0xFF could become -1, which means end of input.
  for (const char ch : keys) keys_.push_back(static_cast<std::uint8_t>(ch));
}

int ScriptedKeys::NextKey() {
  if (keys_.empty()) return KeyEndOfInput;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

MemoryScreen::MemoryScreen(KeySource& keys) : Console(keys) {}

void MemoryScreen::ShowGlyphs(std::string_view run, int column) {
  for (const char ch : run) cells_[row_][column++] = ScreenCell{static_cast<std::uint8_t>(ch), Attribute()};
}

void MemoryScreen::Down() {
  if (row_ + 1 < Rows) {
    ++row_;
    return;
  }
  // Copying from the top down reads each row before it is overwritten.
  for (int r = 1; r < Rows; ++r) cells_[r - 1] = cells_[r];
  cells_[Rows - 1].fill(ScreenCell{' ', Attribute()});
}

std::string MemoryScreen::RowText(int row) const {
  std::string text;
  for (const ScreenCell& cell : cells_[row]) text.push_back(static_cast<char>(cell.ch));
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> MemoryScreen::Lines() const {
  std::vector<std::string> lines;
  for (int r = 0; r <= row_; ++r) lines.push_back(RowText(r));
  return lines;
}

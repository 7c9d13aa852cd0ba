#pragma once
// An in-memory 80 x 25 screen with scripted keys, for tests.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

// Keys handed out in order; when they run out, the input has ended.
class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::string_view keys = {}) { Add(keys); }
  void Add(std::string_view keys);
  void AddBreak() { keys_.push_back(KeyBreak); }
  int NextKey() override;
  std::size_t Remaining() const { return keys_.size(); }

 private:
  std::deque<int> keys_;
};

struct ScreenCell {
  std::uint8_t ch = ' ';
  std::uint8_t attribute = Console::StartupAttribute;
};

class MemoryScreen : public Console {
 public:
  static constexpr int Rows = 25;

  explicit MemoryScreen(KeySource& keys);

  const ScreenCell& Cell(int row, int column) const { return cells_[row][column]; }
  int Row() const { return row_; }
  // Row text as the bytes shown, trailing blanks removed.
  std::string RowText(int row) const;
  // All rows from the top down to the cursor row, one string per row.
  std::vector<std::string> Lines() const;
  int Beeps() const { return beeps_; }

 private:
  void ShowGlyphs(std::string_view run, int column) override;
  void ShowWrap() override { Down(); }
  void ShowLineFeed(int) override { Down(); }
  void ShowBell() override { ++beeps_; }
  void ShowAttribute(std::uint8_t) override {}
  void Down();

  std::array<std::array<ScreenCell, Columns>, Rows> cells_{};
  int row_ = 0;
  int beeps_ = 0;
};

#pragma once
// Where keys come from: a raw terminal, a pipe, or a test script.

// NextKey results besides a key byte 0 to 255.
inline constexpr int KeyEndOfInput = -1;
inline constexpr int KeyBreak = -2;

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Blocks for the next PC key byte (an extended key is 0, then its scan code).
  virtual int NextKey() = 0;
};

#pragma once
// Keys from the process's standard input.
#include <cstdint>
#include <deque>

#include "console/key_source.h"

// A terminal in raw mode: escape sequences become PC keys, Ctrl-C is Break.
class TerminalKeys : public KeySource {
 public:
  explicit TerminalKeys(int fd) : fd_(fd) {}
  int NextKey() override;

 private:
  int fd_;
  std::deque<std::uint8_t> decoded_;
};

// A pipe or file: its bytes are the keys, and a line end (LF, CR or CR LF)
// is one Enter, so that a script can answer prompts line by line.
class StreamKeys : public KeySource {
 public:
  explicit StreamKeys(int fd) : fd_(fd) {}
  int NextKey() override;

 private:
  int fd_;
  bool afterCarriageReturn_ = false;
};

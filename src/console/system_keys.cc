/*
 * Turns bytes read from a descriptor into key codes, for a terminal or for a plain stream. Both
 * readers get their bytes through ReadOne, whose negative results, break and end of input, are
 * passed straight on to the caller.
 */
#include "console/system_keys.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/break_flag.h"
#include "console/key_decoder.h"
#include "console/terminal_mode.h"

namespace {

constexpr int EscapeWaitMs = 50;  // the rest of a sequence arrives well within this
constexpr std::uint8_t CtrlC = 3;
constexpr std::uint8_t Enter = 13;

// One byte, a break request, or the end of input.
int ReadOne(int fd) {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t n = ::read(fd, &byte, 1);
    if (n == 1) return byte;
    // A signal cuts the read short; unless it asked for a break, the wait starts again.
    if (n < 0 && errno == EINTR) {
      if (BreakRequested()) return KeyBreak;
      continue;
    }
    return KeyEndOfInput;
  }
}

}  // namespace

int TerminalKeys::NextKey() {
  EnterRawMode(fd_);
  // One read can decode to several keys, which later calls take from the queue, or to none, which
  // means reading on.
  while (decoded_.empty()) {
    const int first = ReadOne(fd_);
    if (first < 0) return first;
    std::string bytes(1, static_cast<char>(first));
    // A lone Esc key and the start of a sequence look alike, so more bytes are awaited for a
    // moment.
    if (first == 0x1b) {
      pollfd waiting{fd_, POLLIN, 0};
      while (bytes.size() < 32 && ::poll(&waiting, 1, EscapeWaitMs) == 1) {
        char more[32];
        const ssize_t n = ::read(fd_, more, sizeof more - bytes.size());
        if (n <= 0) break;
        bytes.append(more, static_cast<std::size_t>(n));
      }
    }
    std::vector<std::uint8_t> keys;
    for (std::size_t at = 0; at < bytes.size();)
      at += DecodeTerminalKey(std::string_view(bytes).substr(at), keys);
    decoded_.insert(decoded_.end(), keys.begin(), keys.end());
  }
  const std::uint8_t key = decoded_.front();
  decoded_.pop_front();
  if (key == CtrlC) {
    // Break also drops the keys typed ahead of it.
    decoded_.clear();
    return KeyBreak;
  }
  // Enter typed ahead of raw mode was turned into LF by the line discipline.
  return key == '\n' ? Enter : key;
}

int StreamKeys::NextKey() {
  for (;;) {
    const int byte = ReadOne(fd_);
    if (byte < 0) return byte;
    const bool pairedLineFeed = afterCarriageReturn_ && byte == '\n';
    afterCarriageReturn_ = byte == '\r';
    if (pairedLineFeed) continue;
    return byte == '\n' || byte == '\r' ? Enter : byte;
  }
}

/*
 * Gathers bytes in one string and writes them out once 16 KiB are pending or 50 ms have passed
 * since the last flush; no timer runs, so a caller has to ask.
 */
#include "console/coalesced_output.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr long long MaxLagMs = 50;
constexpr std::size_t MaxPending = 16 * 1024;

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

CoalescedOutput::CoalescedOutput(int fd) : fd_(fd), lastFlushMs_(NowMs()) {}

bool CoalescedOutput::Due() const {
  return pending_.size() >= MaxPending || NowMs() - lastFlushMs_ >= MaxLagMs;
}

void CoalescedOutput::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    // One write may take only part of the bytes, so the loop goes on from done.
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a screen that cannot be written to is not worth stopping for
    done += static_cast<std::size_t>(n);
  }
  // This also drops what a failed write left, so the string cannot keep growing.
  pending_.clear();
  lastFlushMs_ = NowMs();
}

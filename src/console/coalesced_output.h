#pragma once
// Screen output collected and written to a file descriptor in few writes:
// never more than 1/20 s behind, and all of it on Flush.
#include <string>
#include <string_view>

class CoalescedOutput {
 public:
  explicit CoalescedOutput(int fd);
  void Append(std::string_view bytes) { pending_.append(bytes); }
  std::string& Pending() { return pending_; }
  // Whether output has waited long enough, or grown large enough, to go out.
  bool Due() const;
  void FlushIfDue() {
    if (!pending_.empty() && Due()) Flush();
  }
  void Flush();

 private:
  int fd_;
  std::string pending_;
  long long lastFlushMs_;
};

#pragma once
// The console without a terminal (cron, CI, a pipe): each screen line is kept
// in memory and written as plain UTF-8 once it ends, so a log shows what the
// screen would have shown rather than every overwritten counter.
#include <cstdint>
#include <string>

#include "console/coalesced_output.h"
#include "console/console.h"

class LineLog : public Console {
 public:
  LineLog(int fd, KeySource& keys);
  ~LineLog() override;
  void Flush() override;
  void Finish() override;

 private:
  void ShowGlyphs(std::string_view run, int column) override;
  void ShowWrap() override { EndLine(); }
  void ShowLineFeed(int) override { EndLine(); }
  void ShowBell() override {}
  void ShowAttribute(std::uint8_t) override {}
  void WriteDone() override { out_.FlushIfDue(); }
  void EndLine();

  CoalescedOutput out_;
  std::string line_;           // the current row, code page 437
  std::size_t shown_ = 0;      // how much of it a flush already wrote out
  bool shownChanged_ = false;  // a flushed part was overwritten since
};

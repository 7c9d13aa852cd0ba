/*
 * Edits the current row in memory and turns it into UTF-8 when the row ends or a flush needs it
 * visible. The count of bytes already shown decides whether the rest is enough or the row must be
 * repeated.
 */
#include "console/line_log.h"

#include "console/cp437.h"

LineLog::LineLog(int fd, KeySource& keys) : Console(keys), out_(fd) {}

// After an earlier Finish this adds nothing, as the row is already empty.
LineLog::~LineLog() { Finish(); }

void LineLog::ShowGlyphs(std::string_view run, int column) {
  const auto at = static_cast<std::size_t>(column);
  // Fills the gap with blanks when a line feed left the cursor beyond the new row's end.
  if (line_.size() < at + run.size()) line_.resize(at + run.size(), ' ');
  run.copy(line_.data() + at, run.size());
  if (at < shown_) shownChanged_ = true;
}

void LineLog::EndLine() {
  std::string& out = out_.Pending();
  std::size_t from = shown_;
  if (shownChanged_) {
    out += '\n';  // what was shown of this row has changed: show the row afresh
    from = 0;
  }
  const std::size_t last = line_.find_last_not_of(' ');
  const std::size_t end = last == std::string::npos ? 0 : last + 1;
  // Trailing blanks already shown can put from beyond end; the loop then adds nothing.
  for (std::size_t i = from; i < end; ++i) AppendCp437AsUtf8(static_cast<std::uint8_t>(line_[i]), out);
  out += '\n';
  line_.clear();
  shown_ = 0;
  shownChanged_ = false;
}

void LineLog::Flush() {
  if (shownChanged_) {
    out_.Append("\n" + Cp437ToUtf8(line_));
  } else if (line_.size() > shown_) {
    out_.Append(Cp437ToUtf8(line_.substr(shown_)));
  }
  shown_ = line_.size();
  shownChanged_ = false;
  out_.Flush();
}

void LineLog::Finish() {
  if (!line_.empty() || shown_ > 0) EndLine();
  out_.Flush();
}

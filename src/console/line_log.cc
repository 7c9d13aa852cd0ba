#include "console/line_log.h"

#include <unistd.h>

#include <cerrno>

#include "console/cp437.h"

LineLog::LineLog(int fd, KeySource& keys) : Console(keys), fd_(fd) {}

LineLog::~LineLog() { Finish(); }

void LineLog::ShowGlyph(std::uint8_t ch, int column) {
  const auto at = static_cast<std::size_t>(column);
  if (line_.size() <= at) line_.resize(at + 1, ' ');
  line_[at] = static_cast<char>(ch);
  if (at < shown_) shownChanged_ = true;
}

void LineLog::EndLine() {
  std::string out;
  std::size_t from = shown_;
  if (shownChanged_) {
    out += '\n';  // what was shown of this row has changed: show the row afresh
    from = 0;
  }
  std::string rest = line_.size() > from ? line_.substr(from) : std::string();
  rest.erase(rest.find_last_not_of(' ') + 1);
  out += Cp437ToUtf8(rest);
  out += '\n';
  Emit(out);
  line_.clear();
  shown_ = 0;
  shownChanged_ = false;
}

void LineLog::Flush() {
  if (shownChanged_) {
    Emit("\n" + Cp437ToUtf8(line_));
  } else if (line_.size() > shown_) {
    Emit(Cp437ToUtf8(line_.substr(shown_)));
  }
  shown_ = line_.size();
  shownChanged_ = false;
}

void LineLog::Finish() {
  if (!line_.empty() || shown_ > 0) EndLine();
}

void LineLog::Emit(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

#pragma once
// The real fenwix on a pseudo-terminal, driven like an operator would.
#include <sys/types.h>
#include <termios.h>

#include <string>

#include "run_binary.h"

class PtySession {
 public:
  explicit PtySession(const RunOptions& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void Send(const std::string& keys);
  // Reads until `text` has appeared after what earlier waits consumed;
  // false when the program ends or 10 seconds pass first.
  bool WaitFor(const std::string& text);
  void Signal(int signal);
  // Reads to the end and returns the exit code (128 + signal when killed).
  int Finish();
  const std::string& Output() const { return output_; }
  // The terminal's mode as the program left it.
  termios Mode() const;

 private:
  bool ReadSome(int timeoutMs);

  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;
  std::size_t consumed_ = 0;
};

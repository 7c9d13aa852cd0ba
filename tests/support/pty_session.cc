/*
 * Runs a child on a pseudo-terminal and talks to it through the master side. What the child prints
 * collects in output_, and consumed_ marks how far earlier waits have matched, so callers wait for
 * a prompt, send keys and wait again. Finish reaps the child and resets pid_, so the destructor
 * kills only a child that was not finished. The master stays open until then, so the mode can
 * still be read after Finish.
 */
#include "pty_session.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <stdexcept>
#include <vector>

PtySession::PtySession(const RunOptions& options) {
  signal(SIGPIPE, SIG_IGN);
  const std::string binary = options.binary.empty() ? FENWIX_BINARY : options.binary;
  std::vector<std::string> args = {binary};
  args.insert(args.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> env = ChildEnvironment(options);
  env.push_back("TERM=xterm");
  winsize size{25, 80, 0, 0};
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    std::vector<char*> argv, envp;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    execve(binary.c_str(), argv.data(), envp.data());
    // _exit skips the exit handlers and buffered output that the fork copied from the test
    // process.
    _exit(127);
  }
}

PtySession::~PtySession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::Send(const std::string& keys) {
  if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("cannot type into the terminal");
}

bool PtySession::ReadSome(int timeoutMs) {
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;  // EIO once the program has closed the terminal
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool PtySession::WaitFor(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const auto found = output_.find(text, consumed_);
    if (found != std::string::npos) {
      consumed_ = found + text.size();
      return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd ready{master_, POLLIN, 0};
    // Polling first tells silence, which only repeats the loop, from the end of the output, which
    // makes ReadSome fail.
    if (poll(&ready, 1, 100) > 0 && !ReadSome(0)) return false;
  }
}

// Valid only before Finish, which sets pid_ to -1; kill takes that as every process it may signal.
void PtySession::Signal(int signal) { kill(pid_, signal); }

int PtySession::Finish() {
  while (ReadSome(10000)) {
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

termios PtySession::Mode() const {
  termios mode{};
  tcgetattr(master_, &mode);
  return mode;
}

/*
 * Switches the terminal to raw mode and back, and ties signals to that. The saved mode, its
 * descriptor and the colour mark are shared with the signal handlers, so RestoreTerminal works the
 * same from a handler and from normal code.
 */
#include "console/terminal_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "console/break_flag.h"

namespace {

struct termios savedMode;
volatile sig_atomic_t savedFd = -1;
volatile sig_atomic_t colourShown = 0;

void OnInterrupt(int) { RequestBreak(); }

// The raised signal stays blocked until this handler returns; then its default action ends the
// program.
void OnTermination(int signal) {
  RestoreTerminal();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

bool EnterRawMode(int fd) {
  if (savedFd >= 0) return true;
  if (tcgetattr(fd, &savedMode) != 0) return false;
  struct termios raw = savedMode;
  // Output flags stay as they were, so the terminal driver may still add a CR to each LF.
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Set before the mode changes, so a termination signal arriving in between still finds a mode to
  // restore.
  savedFd = fd;
  if (tcsetattr(fd, TCSANOW, &raw) != 0) {
    savedFd = -1;
    return false;
  }
  return true;
}

void RestoreTerminal() {
  if (savedFd >= 0) {
    tcsetattr(savedFd, TCSANOW, &savedMode);
    savedFd = -1;
  }
  if (colourShown) {
    static const char reset[] = "\x1b[0m";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, reset, sizeof reset - 1);
    colourShown = 0;
  }
}

void NoteColourShown() { colourShown = 1; }

void InstallSignalHandlers() {
  struct sigaction interrupt {};
  interrupt.sa_handler = OnInterrupt;
  sigemptyset(&interrupt.sa_mask);
  interrupt.sa_flags = 0;  // no SA_RESTART: a key wait must wake up and act on it
  sigaction(SIGINT, &interrupt, nullptr);

  struct sigaction termination {};
  termination.sa_handler = OnTermination;
  sigemptyset(&termination.sa_mask);
  sigaction(SIGTERM, &termination, nullptr);
  sigaction(SIGHUP, &termination, nullptr);
}

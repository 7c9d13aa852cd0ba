// pty-run PROGRAM [ARGS...]: runs a program on a new pseudo-terminal of 80 x 25
// and reads everything it shows, so a benchmark sees the cost of a terminal
// console without the cost of a terminal emulator. Exits with its exit code.
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pty-run PROGRAM [ARGS...]\n");
    return 2;
  }
  int master = -1;
  winsize size{25, 80, 0, 0};
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return 2;
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  char buffer[65536];
  while (read(master, buffer, sizeof buffer) > 0) {
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

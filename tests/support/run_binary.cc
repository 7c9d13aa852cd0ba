/*
 * Starts a program with pipes on its standard streams, feeds it the input and collects both
 * outputs in one poll loop, then turns its wait status into an exit code. The child gets an
 * environment built from scratch, so settings of the machine running the tests do not reach it.
 * The loop normally ends once both outputs have closed, and the child is reaped only after that.
 */
#include "run_binary.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

std::vector<std::string> ChildEnvironment(const RunOptions& options) {
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
  if (!options.fakeTime.empty()) {
    env.push_back(std::string("LD_PRELOAD=") + FAKETIME_LIBRARY);
    // The @ sets the start time and lets the clock run on from there; TZ pins the zone in which
    // that time is read.
    env.push_back("FAKETIME=@" + options.fakeTime);
    env.push_back("TZ=UTC");
    // A sanitizer runtime linked into the program is content to follow it.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }
  for (const auto& [name, value] : options.environment) env.push_back(name + "=" + value);
  return env;
}

RunResult RunFenwixBinary(const RunOptions& options) {
  signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the test
  const std::string binary = options.binary.empty() ? FENWIX_BINARY : options.binary;
  int in[2], out[2], err[2];
  // Close-on-exec keeps the child from inheriting the write end of its own input pipe, which would
  // stop it from ever seeing the end of input. The dup2 copies do not carry the flag.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  }
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);

  std::vector<std::string> args = {binary};
  args.insert(args.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = ChildEnvironment(options);
  std::vector<char*> envp;
  for (auto& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // If the parent kept a write end, the reads below would never reach the end and the loop would
  // not finish.
  close(out[1]);
  close(err[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + binary);

  // Feed the input and collect both outputs without letting either pipe fill up.
  std::size_t fed = 0;
  if (options.input.empty()) {
    close(in[1]);
    in[1] = -1;
  }
  RunResult result;
  pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
  int open = 2;
  while (open > 0) {
    if (poll(fds, in[1] >= 0 ? 3 : 2, -1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      // A closed pipe may report POLLHUP without POLLIN; read then returns 0 and the stream is
      // counted off.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
    if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(in[1], options.input.data() + fed, options.input.size() - fed);
      if (n > 0) fed += static_cast<std::size_t>(n);
      // A failed write is taken to mean that the child no longer reads, so feeding stops. After
      // the last byte, closing the pipe gives the child its end of input.
      if (n < 0 || fed == options.input.size()) {
        close(in[1]);
        in[1] = -1;
        fds[2].fd = -1;
      }
    }
  }
  if (in[1] >= 0) close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

RunResult RunProgram(const std::vector<std::string>& arguments) {
  RunOptions options;
  options.arguments = arguments;
  return RunFenwixBinary(options);
}

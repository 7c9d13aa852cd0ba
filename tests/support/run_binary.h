#pragma once
// Runs the real fenwix binary as a child process, for end-to-end tests.
#include <map>
#include <string>
#include <vector>

struct RunResult {
  int exitCode = -1;  // 128 + signal when the child was killed
  std::string out;    // standard output
  std::string err;    // standard error: the console in line mode
};

struct RunOptions {
  std::vector<std::string> arguments;
  std::string input;               // standard input; empty means /dev/null
  std::map<std::string, std::string> environment;  // added to a clean environment
  std::string fakeTime;            // e.g. "1992-07-15 12:00:00"; empty for the real clock
  std::string binary;              // the program to run; empty for the built fenwix
};

RunResult RunFenwixBinary(const RunOptions& options);
// The built fenwix with these arguments, the real clock and no input.
RunResult RunProgram(const std::vector<std::string>& arguments);

// Environment entries (NAME=value) for a child: PATH, LANG, the options'
// own, and libfaketime when a fake time is asked for.
std::vector<std::string> ChildEnvironment(const RunOptions& options);

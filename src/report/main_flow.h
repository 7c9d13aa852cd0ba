#pragma once
// The program's main flow: banner, date, arguments, user file, then the
// normal run (the bulletin) or the colour setup run.
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "report/files.h"

struct Platform {
  Console& console;
  Clock& clock;
  FileSystem& files;
  std::string programPath;  // the program's own executable, which holds the trailer
};

// Exit codes of the failures the program reports itself.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitReportedFailure = 5;

// Runs the program on its arguments (argument 1 first) and returns the exit
// code; the run-time error and operator stops come as exceptions.
int RunFenwix(const std::vector<std::string>& arguments, Platform& platform);

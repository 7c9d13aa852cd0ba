#pragma once
// The console and keys of a real run, chosen from what standard error and
// standard input are connected to.
#include <memory>

#include "console/console.h"

struct SystemConsole {
  std::unique_ptr<KeySource> keys;
  std::unique_ptr<Console> console;
  bool showsColour = false;  // a terminal that takes colour sequences
  int rows = 25;             // the terminal's height, 25 when unknown
};

SystemConsole OpenSystemConsole();

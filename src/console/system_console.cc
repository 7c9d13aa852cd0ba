/*
 * Picks the key source from standard input and the console from standard error, each by whether it
 * is a terminal. The keys are made first because either console is built on a reference to them.
 */
#include "console/system_console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/line_log.h"
#include "console/system_keys.h"
#include "console/terminal_screen.h"

namespace {

bool ColourWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  // An empty NO_COLOR counts as unset.
  if (noColour != nullptr && *noColour != '\0') return false;
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

}  // namespace

SystemConsole OpenSystemConsole() {
  SystemConsole system;
  if (isatty(STDIN_FILENO))
    system.keys = std::make_unique<TerminalKeys>(STDIN_FILENO);
  else
    system.keys = std::make_unique<StreamKeys>(STDIN_FILENO);
  if (isatty(STDERR_FILENO)) {
    system.showsColour = ColourWanted();
    winsize size{};
    // A failed call or a reported height of 0 leaves the default of 25 rows.
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) system.rows = size.ws_row;
    system.console =
        std::make_unique<TerminalScreen>(STDERR_FILENO, *system.keys, system.showsColour);
  } else {
    system.console = std::make_unique<LineLog>(STDERR_FILENO, *system.keys);
  }
  return system;
}

// fenwix: the birthday bulletin of a Vorthane board.
#include <fcntl.h>
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "console/runtime_stop.h"
#include "console/system_console.h"
#include "console/terminal_mode.h"
#include "probes/mouse_probe.h"
#include "probes/startup_probes.h"
#include "report/error_sites.h"
#include "report/main_flow.h"
#include "report/posix_files.h"
#include "textlib/date_settings.h"

namespace {

// A scheduler may start the program with standard streams closed; without
// this a file opened later would take their numbers and receive the screen.
void OpenMissingStandardStreams() {
  // Runs upward because open returns the lowest free number: with the lower streams already
  // filled, the new descriptor is normally `fd` itself and needs no dup2.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) == -1) {
      // Opened for reading and writing, so it can stand in for input as well as output.
      const int spare = open("/dev/null", O_RDWR);
      if (spare >= 0 && spare != fd) {
        dup2(spare, fd);
        close(spare);
      }
    }
  }
}

// Goes to standard output, while the console writes to standard error.
void ReportRunTimeError(int number, ErrorSite site) {
  const std::string line = FormatRunTimeError(number, site);
  [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, line.data(), line.size());
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardStreams();
  // Installed before any key is read, so the first wait can already be interrupted by a break.
  InstallSignalHandlers();
  SystemConsole system = OpenSystemConsole();
  SystemClock clock;
  PosixFileSystem files;
  Platform platform{*system.console, clock, files, OwnExecutablePath(argv[0])};
  const std::vector<std::string> arguments(argv + 1, argv + argc);

  int exitCode = 0;
  try {
    ConsoleVideo video(system.showsColour, system.rows);
    NoMouseDriver mouse;
    RunStartupProbes(video, mouse, 0);
    InstallDateSettings();
    exitCode = RunFenwix(arguments, platform);
  } catch (const RunTimeError& error) {
    // Sends what the console still holds before the message is written.
    system.console->Finish();
    ReportRunTimeError(error.number(), error.site());
    exitCode = error.number();
  } catch (const std::bad_alloc&) {
    system.console->Finish();
    ReportRunTimeError(ErrorNumber::HeapOverflow, Site::OutOfMemory);
    exitCode = ErrorNumber::HeapOverflow;
  } catch (const OperatorStop& stop) {
    // An operator stop brings its own exit code and prints no message here.
    exitCode = stop.exitCode;
  }
  // Reached on every path that returns from main; the handlers above may have called it already,
  // and a second call has nothing left to draw.
  system.console->Finish();
  RestoreTerminal();
  return exitCode;
}

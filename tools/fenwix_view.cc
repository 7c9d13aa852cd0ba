// fenwix-view BULLETIN GFILES_PATH: shows a bulletin as the board's callers
// see it, each colour code in the board's colour from record 0 of USER.LST.
// Raw bulletin bytes (byte 3 pairs, code page 437) look broken on a terminal.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "console/runtime_stop.h"
#include "console/system_console.h"
#include "console/terminal_mode.h"
#include "report/posix_files.h"
#include "report/user_file.h"
#include "textlib/colour_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fenwix-view BULLETIN GFILES_PATH\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "fenwix-view: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string bulletin((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  InstallSignalHandlers();
  SystemConsole system = OpenSystemConsole();
  PosixFileSystem files;
  int exitCode = 0;
  try {
    std::string path = UserFilePath(argv[2]);
    int err = 0;
    if (OpenUserList(files, path, err) == nullptr) {
      std::cerr << "fenwix-view: cannot open " << path << "\n";
      return 1;
    }
    LoadUserColourTable(files, path);
    ShowBulletin(*system.console, TheUserColourTable(), bulletin);
  } catch (const RunTimeError& error) {
    system.console->Finish();
    std::cerr << "fenwix-view: " << argv[2] << ": " << error.what();
    exitCode = 1;
  } catch (const OperatorStop& stop) {
    exitCode = stop.exitCode;
  }
  system.console->Finish();
  RestoreTerminal();
  return exitCode;
}

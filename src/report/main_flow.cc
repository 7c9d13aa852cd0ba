/*
 * Runs one invocation from banner to exit code. RunFenwix checks the board directory and opens the
 * user list before it looks at the second argument, which selects colour setup, a bulletin file
 * or, when empty, standard output. NormalRun then writes the header, scans the users into a table
 * and writes the body from that table. Console messages and bulletin bytes go through separate
 * objects, so the two never mix in the code here.
 */
#include "report/main_flow.h"

#include "report/birthday_scan.h"
#include "report/colour_config.h"
#include "report/colour_setup.h"
#include "report/error_sites.h"
#include "report/output_file.h"
#include "report/report_writer.h"
#include "report/user_file.h"
#include "textlib/colour_text.h"
#include "textlib/string_helpers.h"

namespace {

// The single byte 0xF9, a dot in code page 437. The cast is explicit because 249 does not fit a
// signed char.
constexpr char Bullet = static_cast<char>(249);

// Positions count from 1, so 0 must not be passed. With two arguments, position 3 gives an empty
// string, which makes a missing argument and an empty one look alike to the callers.
std::string Argument(const std::vector<std::string>& arguments, std::size_t position) {
  return position <= arguments.size() ? arguments[position - 1] : std::string();
}

void ShowBanner(Console& console) {
  console.ConsoleWriteLine("");
  console.SetForeground(14);
  console.ConsoleWrite(" FENWIX.EXE v1.00");
  console.SetForeground(13);
  console.ConsoleWrite(std::string(" ") + Bullet + " Compiled May 25th, 1992 " + Bullet + " ");
  console.SetForeground(11);
  console.ConsoleWriteLine("Vorthane Birthday List");
  // Colour 3 stays in force after the banner, so the messages that follow inherit it.
  console.SetForeground(3);
  console.ConsoleWriteLine(" Linux edition: this month's birthdays from the board's USER.LST.");
  console.ConsoleWriteLine("");
}

int NormalRun(const std::vector<std::string>& arguments, Platform& platform, UserFile& userFile,
              const std::string& userPath, const SystemDate& today) {
  Console& console = platform.console;
  const std::string outName = Argument(arguments, 2);
  std::unique_ptr<WritableFile> out;
  if (outName.empty()) {
    out = platform.files.StandardOutput();
  } else {
    int err = 0;
    // Creating the bulletin empties its file: never the board's user file
    // or this program, whatever name the command line gives them.
    if (platform.files.IsSameFile(outName, userPath) ||
        platform.files.IsSameFile(outName, platform.programPath)) {
      console.ConsoleWriteLine(" Unable to open (for write); " + UpperCase(outName));
      return ExitReportedFailure;
    }
    out = platform.files.CreateFile(outName, err);
    if (out == nullptr) {
      console.ConsoleWriteLine(" Unable to open (for write); " + UpperCase(outName));
      return ExitReportedFailure;
    }
  }
  OutputFile bulletin(std::move(out));
  // Loaded after the output file is created: if this stops the run, an empty bulletin file is left
  // behind.
  const ColourConfig config = LoadColourConfig(platform.files, platform.programPath, false);
  WriteReportHeader(bulletin, config, today.month);
  bulletin.Flush();  // a run stopped during the scan leaves the header
  const BirthdayTable table = ScanUserFile(console, userFile, today.month);
  ShowOutputName(console, outName);
  WriteReportBody(bulletin, table, config, today.month, today.year);
  ShowSummary(console, table.Count());
  // OutputFile has no destructor that flushes, so without this call the text still pending would
  // be lost and a failed close would go unreported.
  bulletin.Close();
  return ExitSuccess;
}

}  // namespace

int RunFenwix(const std::vector<std::string>& arguments, Platform& platform) {
  Console& console = platform.console;
  ShowBanner(console);
  // Read once and handed down, so the header, the scan and the body agree on the month even if
  // midnight passes during the run.
  const SystemDate today = platform.clock.GetSystemDate();
  // An empty first argument names no board; it is taken as none at all.
  const std::string directory = Argument(arguments, 1);
  if (directory.empty()) {
    console.ConsoleWriteLine(" syntax; FENWIX [GFILES_PATH] [OUT_FILE]");
    console.ConsoleWriteLine("         FENWIX [GFILES_PATH] /SETUP");
    return ExitReportedFailure;
  }
  std::string userPath = UserFilePath(directory);
  int err = 0;
  auto userList = OpenUserList(platform.files, userPath, err);
  if (userList == nullptr) {
    console.ConsoleWriteLine(" Unable to open (for read); " + UpperCase(UserFilePath(directory)));
    return ExitReportedFailure;
  }
  UserFile userFile(std::move(userList), Site::UserFileRead);
  LoadUserColourTable(platform.files, userPath);
  // Compared in upper case, so /setup works too. The user list must already have opened, even for
  // setup.
  if (UpperCase(Argument(arguments, 2)) == "/SETUP") return RunColourSetup(platform, today);
  return NormalRun(arguments, platform, userFile, userPath, today);
}

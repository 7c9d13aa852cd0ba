// The program's start, its argument checks and the failures it reports itself.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "run_binary.h"
#include "temp_board.h"

namespace {

const std::string Banner =
    "\n"
    " FENWIX.EXE v1.00 \u2219 Compiled May 25th, 1992 \u2219 Vorthane Birthday List\n";

TEST(Startup, NoArgumentShowsUsageAndExits5) {
  const RunResult result = RunProgram({});
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_EQ(result.out, "");
  // rfind from position 0 can match only at the start, so this checks that the banner comes first.
  EXPECT_EQ(result.err.rfind(Banner, 0), 0u) << result.err;
  EXPECT_NE(result.err.find("\n syntax; FENWIX [GFILES_PATH] [OUT_FILE]\n"
                            "         FENWIX [GFILES_PATH] /SETUP\n"),
            std::string::npos)
      << result.err;
}

struct MissingUserFileCase {
  const char* name;
  std::vector<std::string> tail;  // arguments after GFILES_PATH
};

// Each case adds a different tail to the same missing board, and the outcome must not depend on
// it.
class MissingUserFile : public testing::TestWithParam<MissingUserFileCase> {};

TEST_P(MissingUserFile, ReportsTheReadFailureOnly) {
  TempDir dir;
  std::vector<std::string> arguments = {dir / "board"};
  for (const std::string& arg : GetParam().tail) arguments.push_back(arg);
  const RunResult result = RunProgram(arguments);
  EXPECT_EQ(result.exitCode, 5);
  // The program reports the path in upper case, so the expected text is raised too. The cast keeps
  // negative char values away from toupper, whose behaviour is undefined for them.
  const std::string upper = [&] {
    std::string text = dir / "board/USER.LST";
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  }();
  EXPECT_NE(result.err.find("\n Unable to open (for read); " + upper + "\n"), std::string::npos)
      << result.err;
  // The user file is opened first, so even a bad output path gives no second message.
  EXPECT_EQ(result.err.find("for write"), std::string::npos);
  EXPECT_EQ(result.out, "");
}

// The function at the end turns each case's name into the test's name, so the names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MissingUserFile,
    testing::Values(MissingUserFileCase{"Alone", {}}, MissingUserFileCase{"WithOutFile", {"out.bbs"}},
                    MissingUserFileCase{"WithSetup", {"/setup"}},
                    MissingUserFileCase{"WithBadOutFile", {"/no/such/dir/out.bbs"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, EmptyUserFileStopsWithError100BeforeTheOutputFile) {
  TempDir dir;
  WriteFile(dir / "USER.LST", "");
  const RunResult result = RunProgram({dir.path(), dir / "out.bbs"});
  EXPECT_EQ(result.exitCode, 100);
  // This stop is reported on standard output with a CR LF ending, while the usage and open errors
  // above go to standard error.
  EXPECT_EQ(result.out, "Runtime error 100 at 0001:0020.\r\n");
  EXPECT_FALSE(FileExists(dir / "out.bbs"));
}

TEST(Startup, OutputFileInAMissingDirectoryIsReported) {
  TempDir dir;
  MakeBoard(dir, {});
  const RunResult result = RunProgram({dir.path(), dir / "missing/out.bbs"});
  EXPECT_EQ(result.exitCode, 5);
  // Only the temporary directory's part still needs raising; the rest is written in capitals
  // already.
  std::string upper = dir / "MISSING/OUT.BBS";
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_NE(result.err.find("\n Unable to open (for write); " + upper + "\n"), std::string::npos)
      << result.err;
}

struct UserFileNameCase {
  const char* name;
  const char* fileName;     // as stored on disk
  bool trailingSeparator;   // GFILES_PATH given with a trailing "/"
};

// The user file must be found whatever the case of its name on disk, and with or without a
// separator at the end of the board path.
class UserFileNames : public testing::TestWithParam<UserFileNameCase> {};

TEST_P(UserFileNames, OpenTheBoardsUserFile) {
  TempDir dir;
  MakeBoard(dir, {}, GetParam().fileName);
  const std::string board = GetParam().trailingSeparator ? dir.path() + "/" : dir.path();
  const RunResult result = RunProgram({board, dir / "out.bbs"});
  EXPECT_EQ(result.exitCode, 0) << result.err << result.out;
  EXPECT_TRUE(FileExists(dir / "out.bbs"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UserFileNames,
    testing::Values(UserFileNameCase{"WithoutSeparator", "USER.LST", false},
                    UserFileNameCase{"WithSeparator", "USER.LST", true},
                    UserFileNameCase{"LowerCaseName", "user.lst", false},
                    UserFileNameCase{"MixedCaseNameWithSeparator", "User.Lst", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// With standard input closed, the user file would be the next file opened
// as descriptor 0, and its bytes would answer the setup's prompts.
TEST(Startup, AClosedStandardInputIsNoSourceOfKeys) {
  TempDir dir;
  // The location text holds 7 and Enter seven times, enough for all seven prompts. If these bytes
  // were taken as keys, the setup could finish and save them as colours.
  MakeBoard(dir, {{"ann", "7\r7\r7\r7\r7\r7\r7\r", "01/02/80", 0, -1}});
  const std::string program = dir / "fenwix";
  WriteFile(program, ReadFile(FENWIX_BINARY));
  chmod(program.c_str(), 0755);
  // exec replaces the shell with the program, so the status is the program's own, and 0<&- closes
  // descriptor 0 before it starts.
  const std::string command = "exec " + program + " " + dir.path() + " /SETUP 0<&- 2>/dev/null";
  const int status = std::system(command.c_str());
  // The same code as for piped input that ends early.
  EXPECT_EQ(WEXITSTATUS(status), 255);
  const std::string after = ReadFile(program);
  EXPECT_EQ(after.substr(after.size() - 10), std::string("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10));
}

}  // namespace

namespace {

TEST(Startup, TheUserFileUnderAnotherNameIsNotEmptied) {
  TempDir dir;
  MakeBoard(dir, {{"ann", "A", "01/02/80", 0, -1}}, "user.lst");
  const std::string before = ReadFile(dir / "user.lst");
  // The added /./ names the same file by a different string, so comparing the paths as text would
  // not notice it. Opening it as a fresh output file would destroy the user list.
  const RunResult result = RunProgram({dir.path(), dir.path() + "/./user.lst"});
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_NE(result.err.find(" Unable to open (for write); "), std::string::npos) << result.err;
  EXPECT_EQ(ReadFile(dir / "user.lst"), before);
}

}  // namespace

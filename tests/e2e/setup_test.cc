// The colour setup run of the real binary: on a pseudo-terminal, and with
// keys from a pipe. Each test runs its own copy of the program, since the
// setup rewrites the program file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "pty_session.h"
#include "run_binary.h"
#include "temp_board.h"

namespace {

const std::string Defaults("\x01\x00\x04\x05\x03\x04\x09\x00\x00\x00", 10);

// The colours under test are the last ten bytes of program. original holds what that file
// contained before the run, so comparing the two shows whether anything was saved.
class SetupRun : public testing::Test {
 protected:
  void SetUp() override {
    MakeBoard(dir, {{"someone", "somewhere", "12/01/70", 0, -1}});
    program = dir / "fenwix";
    original = ReadFile(FENWIX_BINARY);
    WriteFile(program, original);
    chmod(program.c_str(), 0755);
  }
  // Patches original as well as the file, so later comparisons still describe the state before the
  // run. Call it before the session starts, with exactly ten bytes, or the file changes size.
  void SetTrailer(const std::string& trailer) {
    original.replace(original.size() - 10, 10, trailer);
    WriteFile(program, original);
  }
  RunOptions Options() const {
    RunOptions options;
    options.arguments = {dir.path(), "/SETUP"};
    // Pins the date that the preview prints: 25 May 1992 was a Monday, as the first test expects.
    options.fakeTime = "1992-05-25 10:00:00";
    options.binary = program;
    return options;
  }
  std::string Trailer() const {
    const std::string bytes = ReadFile(program);
    return bytes.substr(bytes.size() - 10);
  }
  // Every file in the board directory: nothing may be left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Answers the seven prompts, one key string each.
  void Answer(PtySession& session, const std::vector<std::string>& answers) {
    // Each wait moves past the prompt it found, so the next one needs a new prompt although all
    // end in the same text. A failed ASSERT leaves only this helper, and the test goes on to its
    // own checks.
    for (const std::string& answer : answers) {
      ASSERT_TRUE(session.WaitFor("]: ")) << session.Output();
      session.Send(answer);
    }
  }
  TempDir dir;
  std::string program;
  std::string original;
};

TEST_F(SetupRun, EnterSevenTimesRewritesTheTrailerUnchanged) {
  PtySession session(Options());
  Answer(session, {"\r", "\r", "\r", "\r", "\r", "\r", "\r"});
  EXPECT_EQ(session.Finish(), 0) << session.Output();
  EXPECT_EQ(ReadFile(program), original);
  for (const char* prompt : {"Header Colour [", "Title Colour [", "Date Colour [", "User Number Colour [",
                             "User Name Colour [", "\"from\" Colour [", "User Location Colour ["})
    EXPECT_NE(session.Output().find(prompt), std::string::npos) << prompt;
  EXPECT_NE(session.Output().find("Monday, 25th of May "), std::string::npos);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"USER.LST", "fenwix"}));
}

TEST_F(SetupRun, SevenAtTheTitlePromptChangesOnlyThatByte) {
  PtySession session(Options());
  Answer(session, {"\r", "7\r", "\r", "\r", "\r", "\r", "\r"});
  ASSERT_EQ(session.Finish(), 0) << session.Output();
  const std::string after = ReadFile(program);
  ASSERT_EQ(after.size(), original.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The trailer starts at size - 10 with the header colour, so size - 9 is its second byte, the
    // title colour.
    if (i == after.size() - 9) continue;
    ASSERT_EQ(after[i], original[i]) << "byte " << i;
  }
  EXPECT_EQ(after[after.size() - 9], 7);
  struct stat info {};
  stat(program.c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0755u);

  // The rewritten program runs, and its bulletins carry the new title colour.
  RunOptions normal = Options();
  normal.arguments = {dir.path(), dir / "out.bbs"};
  ASSERT_EQ(RunFenwixBinary(normal).exitCode, 0);
  // A colour code is byte 3 followed by the colour's index as a raw byte, here the value 7 and not
  // the digit.
  EXPECT_NE(ReadFile(dir / "out.bbs").find("\x03\x07" + std::string(15, ' ') + "USERS"), std::string::npos);
}

TEST_F(SetupRun, SpareBytesSurvive) {
  // The last three bytes, 10, 20 and 30, lie behind the seven colours; they are accepted although
  // above 9 and must come back unchanged. The explicit length is needed because a plain C string
  // would end at the zero byte.
  SetTrailer(std::string("\x01\x00\x04\x05\x03\x04\x09\x0a\x14\x1e", 10));
  PtySession session(Options());
  Answer(session, {"2\r", "\r", "\r", "\r", "\r", "\r", "8\r"});
  ASSERT_EQ(session.Finish(), 0) << session.Output();
  EXPECT_EQ(Trailer(), std::string("\x02\x00\x04\x05\x03\x04\x08\x0a\x14\x1e", 10));
}

TEST_F(SetupRun, ArrowKeysAndBackspaceAtAPrompt) {
  PtySession session(Options());
  // An up arrow and F1 arrive as escape sequences and must add nothing to the answer. Then 6 is
  // typed and erased by 0x7f, and 5 is entered, so the first byte becomes 5. The literal is split
  // because \x7f5 would be read as one hex escape.
  Answer(session, {"\x1b[A\x1bOP6\x7f" "5\r", "\r", "\r", "\r", "\r", "\r", "\r"});
  ASSERT_EQ(session.Finish(), 0) << session.Output();
  EXPECT_EQ(Trailer()[0], 5);
}

TEST_F(SetupRun, CtrlCAtAPromptSavesNothingAndRestoresTheTerminal) {
  PtySession session(Options());
  const termios before = session.Mode();
  Answer(session, {"\r"});
  ASSERT_TRUE(session.WaitFor("Title Colour [")) << session.Output();
  ASSERT_TRUE(session.WaitFor("]: ")) << session.Output();
  session.Send("4\x03");
  // A code of 255 means the program ended by itself; death by SIGINT would show as 128 + 2 = 130.
  EXPECT_EQ(session.Finish(), 255);
  EXPECT_NE(session.Output().find("^C"), std::string::npos) << session.Output();
  EXPECT_EQ(ReadFile(program), original);
  const termios after = session.Mode();
  EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), before.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_NE(after.c_lflag & ICANON, 0u);
  // The search starts at the echoed ^C, so an earlier colour reset in the output does not count.
  EXPECT_NE(session.Output().find("\x1b[0m", session.Output().find("^C")), std::string::npos)
      << "colours not reset";
}

TEST_F(SetupRun, TerminationAtAPromptRestoresTheTerminal) {
  PtySession session(Options());
  ASSERT_TRUE(session.WaitFor("Header Colour [")) << session.Output();
  ASSERT_TRUE(session.WaitFor("]: "));
  session.Send("\r");
  ASSERT_TRUE(session.WaitFor("]: "));
  session.Signal(SIGTERM);
  // SIGTERM is 15, so this is 143, whether the program exits with that code or dies from the
  // signal.
  EXPECT_EQ(session.Finish(), 128 + SIGTERM);
  EXPECT_NE(session.Mode().c_lflag & ICANON, 0u);
  EXPECT_NE(session.Mode().c_lflag & ECHO, 0u);
  EXPECT_EQ(ReadFile(program), original);
}

TEST_F(SetupRun, AReadOnlyProgramFileStopsBeforeThePreview) {
  chmod(program.c_str(), 0555);
  PtySession session(Options());
  EXPECT_EQ(session.Finish(), 5);
  EXPECT_NE(session.Output().find("Runtime error 005 at "), std::string::npos) << session.Output();
  EXPECT_EQ(session.Output().find("Header Colour"), std::string::npos);
  EXPECT_EQ(ReadFile(program), original);
}

TEST_F(SetupRun, AnIndexAbove9StopsWith201BeforeAnyPrompt) {
  // The fourth byte, the user number colour, is 10. The label of the third, Date Colour, is still
  // printed before the stop, but no prompt is.
  SetTrailer(std::string("\x01\x00\x04\x0a\x03\x04\x09\x00\x00\x00", 10));
  PtySession session(Options());
  EXPECT_EQ(session.Finish(), 201);
  EXPECT_NE(session.Output().find("Date Colour"), std::string::npos);
  EXPECT_EQ(session.Output().find("]: "), std::string::npos);
  EXPECT_NE(session.Output().find("Runtime error 201 at "), std::string::npos);
  EXPECT_EQ(Trailer(), std::string("\x01\x00\x04\x0a\x03\x04\x09\x00\x00\x00", 10));
}

TEST_F(SetupRun, PipedKeysSetTheTitleColour) {
  RunOptions options = Options();
  options.input = "\n7\n\n\n\n\n\n";
  const RunResult result = RunFenwixBinary(options);
  ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
  EXPECT_EQ(Trailer(), std::string("\x01\x07\x04\x05\x03\x04\x09\x00\x00\x00", 10));
  EXPECT_NE(result.err.find(" Title Colour [0]: 7\n"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

TEST_F(SetupRun, PipedInputEndingEarlySavesNothing) {
  RunOptions options = Options();
  // Even if CR and LF each counted as Enter, this would answer four prompts at most, so the input
  // ends before the seventh.
  options.input = "\r\n3\r\n";
  const RunResult result = RunFenwixBinary(options);
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_NE(result.err.find(" End of input while waiting for a key; nothing was saved.\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(ReadFile(program), original);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"USER.LST", "fenwix"}));
}

}  // namespace

// The real files: rewriting the program's trailer all or nothing.
#include "report/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Works on real files in a temporary directory named after the process id, so that test processes
// running at the same time do not disturb each other.
class PosixFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("fenwix-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& bytes, mode_t mode) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    // Set after writing, because the umask would alter a mode given at creation and a file such as
    // 0555 must be written first.
    chmod(path.c_str(), mode);
    return path;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    // Directory order is unspecified, so the names are sorted for comparison.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path dir;
  PosixFileSystem files;
};

TEST_F(PosixFilesTest, ReplaceTailChangesOnlyTheTailAndKeepsTheMode) {
  const std::string path = Write("prog", "image bytes|0123456789", 0751);
  ASSERT_EQ(files.ReplaceTail(path, "abcdefghij"), 0);
  std::stringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_EQ(bytes.str(), "image bytes|abcdefghij");
  struct stat info {};
  stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0751u);
  // Also shows that the temporary copy was renamed and not left beside the file.
  EXPECT_EQ(Names(), std::vector<std::string>{"prog"});
}

TEST_F(PosixFilesTest, AFailedReplaceLeavesNoTemporaryFile) {
  std::filesystem::create_directory(dir / "notafile");
  // A directory can be opened for reading, so the failure comes later: at the size check, or at
  // the first read, when the temporary file already exists and has to be removed.
  EXPECT_NE(files.ReplaceTail((dir / "notafile").string(), "abcdefghij"), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"notafile"});
  const std::string shortFile = Write("short", "123", 0644);
  // Three bytes cannot hold a ten-byte tail.
  EXPECT_NE(files.ReplaceTail(shortFile, "abcdefghij"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"notafile", "short"}));
}

// Root passes an ordinary access check on a 0555 file, so the result depends on the explicit test
// of the mode bits.
TEST_F(PosixFilesTest, AFileWithoutWriteBitsIsNotReplaceableEvenForRoot) {
  EXPECT_EQ(files.CheckReplaceable(Write("ro", "0123456789", 0555)), EACCES);
  EXPECT_EQ(files.CheckReplaceable(Write("rw", "0123456789", 0755)), 0);
  EXPECT_EQ(files.CheckReplaceable((dir / "missing").string()), ENOENT);
}

TEST_F(PosixFilesTest, ADirectoryIsNoFileToRead) {
  int err = 0;
  EXPECT_EQ(files.OpenForReading(dir.string(), err), nullptr);
  EXPECT_EQ(err, EISDIR);
}

}  // namespace

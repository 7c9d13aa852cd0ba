#pragma once
// Files held in memory, for tests. Paths are plain keys; a directory's
// listing is every file whose path starts with it.
#include <map>

#include "report/files.h"

class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  // Paths whose open or create fails, with the errno to fail with.
  std::map<std::string, int> failures;
  // Paths whose writes fail, with the errno to fail with (a full disk).
  std::map<std::string, int> writeFailures;
  // Paths that CheckReplaceable or ReplaceTail refuse, with the errno.
  std::map<std::string, int> replaceFailures;
  std::string standardOutput;

  std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, int& err) override;
  std::unique_ptr<WritableFile> CreateFile(const std::string& path, int& err) override;
  std::unique_ptr<WritableFile> StandardOutput() override;
  bool IsSameFile(const std::string& first, const std::string& second) override;
  std::vector<std::string> ListDirectory(const std::string& path) override;
  int CheckReplaceable(const std::string& path) override;
  int ReplaceTail(const std::string& path, std::string_view tail) override;
};

/*
 * Declares the Linux implementation of the file interfaces. The class holds no state of its own:
 * each opened file carries its descriptor, and failures are returned to the caller as errno
 * values.
 */
#pragma once
#include "report/files.h"

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, int& err) override;
  std::unique_ptr<WritableFile> CreateFile(const std::string& path, int& err) override;
  std::unique_ptr<WritableFile> StandardOutput() override;
  bool IsSameFile(const std::string& first, const std::string& second) override;
  std::vector<std::string> ListDirectory(const std::string& path) override;
  int CheckReplaceable(const std::string& path) override;
  int ReplaceTail(const std::string& path, std::string_view tail) override;
};

// The program's own executable: /proc/self/exe, or argument 0 without it.
std::string OwnExecutablePath(const char* argument0);

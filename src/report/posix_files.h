#pragma once
#include "report/files.h"

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, int& err) override;
  std::unique_ptr<WritableFile> CreateFile(const std::string& path, int& err) override;
  std::unique_ptr<WritableFile> StandardOutput() override;
  std::vector<std::string> ListDirectory(const std::string& path) override;
};

#pragma once
// The bulletin as it is written: buffered, with every failure a run-time
// error stop (a full disk is error 101).
#include <memory>
#include <string>
#include <string_view>

#include "report/files.h"

class OutputFile {
 public:
  explicit OutputFile(std::unique_ptr<WritableFile> file) : file_(std::move(file)) {}
  void Write(std::string_view bytes);
  void WriteLine(std::string_view bytes);  // the bytes, then CR LF
  // Hands everything written so far to the file.
  void Flush();
  void Close();

 private:
  std::unique_ptr<WritableFile> file_;
  std::string pending_;
};

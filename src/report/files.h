#pragma once
// The files the program touches, behind small interfaces: the real Linux
// ones, and in-memory ones for tests. Failures come back as errno values;
// the callers decide whether one is reported or stops the run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // The size in bytes, or -errno.
  virtual std::int64_t Size() = 0;
  // Reads up to `count` bytes at `offset`: the bytes read (0 at the end), or -errno.
  virtual std::int64_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) = 0;
};

class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all of `bytes`: 0, or the errno of the failure.
  virtual int Write(std::string_view bytes) = 0;
  // 0, or the errno of the failure.
  virtual int Close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // A regular file opened for reading, or null with `err` set.
  virtual std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, int& err) = 0;
  // A file created or emptied for writing, or null with `err` set.
  virtual std::unique_ptr<WritableFile> CreateFile(const std::string& path, int& err) = 0;
  virtual std::unique_ptr<WritableFile> StandardOutput() = 0;
  // Whether two paths name one existing file.
  virtual bool IsSameFile(const std::string& first, const std::string& second) = 0;
  // The names in a directory (empty when it cannot be read).
  virtual std::vector<std::string> ListDirectory(const std::string& path) = 0;
  // 0 when the file at `path` may be rewritten: it is not marked read-only,
  // its file system is writable and its directory takes a replacement;
  // else the errno that says why not.
  virtual int CheckReplaceable(const std::string& path) = 0;
  // Rewrites the file at `path` with its last tail.size() bytes replaced by
  // `tail`, all or nothing: 0, or the errno of the failure.
  virtual int ReplaceTail(const std::string& path, std::string_view tail) = 0;
};

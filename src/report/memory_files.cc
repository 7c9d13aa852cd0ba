/*
 * Plays the part of a disk with a map from path to bytes, so that tests can set up files and
 * inspect results directly. Opened files refer to the strings in the map instead of copying them,
 * and a write is visible there at once. The failure maps are consulted before the file itself,
 * which lets a test make an existing file fail.
 */
#include "report/memory_files.h"

#include <cerrno>
#include <cstring>

namespace {

// Refers to the map's own string. Adding other files leaves that reference valid, but erasing this
// entry while the reader is open would not.
class MemoryReadableFile : public ReadableFile {
 public:
  explicit MemoryReadableFile(const std::string& bytes) : bytes_(bytes) {}
  std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override {
    // Has to come before the subtraction below, which is unsigned and would wrap. With 10 bytes,
    // offset 8 and count 4, the read returns 2.
    if (offset >= bytes_.size()) return 0;
    const std::size_t n = std::min<std::size_t>(count, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, n);
    return static_cast<std::int64_t>(n);
  }

 private:
  const std::string& bytes_;
};

class MemoryWritableFile : public WritableFile {
 public:
  MemoryWritableFile(std::string& bytes, int writeFailure) : bytes_(bytes), failure_(writeFailure) {}
  int Write(std::string_view bytes) override {
    // A set failure refuses the whole write, so no partial data is appended.
    if (failure_ != 0) return failure_;
    bytes_.append(bytes);
    return 0;
  }
  int Close() override { return 0; }

 private:
  std::string& bytes_;
  int failure_;
};

}  // namespace

std::unique_ptr<ReadableFile> MemoryFileSystem::OpenForReading(const std::string& path, int& err) {
  if (const auto failure = failures.find(path); failure != failures.end()) {
    err = failure->second;
    return nullptr;
  }
  const auto file = files.find(path);
  if (file == files.end()) {
    err = ENOENT;
    return nullptr;
  }
  return std::make_unique<MemoryReadableFile>(file->second);
}

std::unique_ptr<WritableFile> MemoryFileSystem::CreateFile(const std::string& path, int& err) {
  if (const auto failure = failures.find(path); failure != failures.end()) {
    err = failure->second;
    return nullptr;
  }
  const auto writeFailure = writeFailures.find(path);
  // Adds the entry if the path is new; clearing it then gives the same result as truncating an
  // existing file.
  std::string& bytes = files[path];
  bytes.clear();
  return std::make_unique<MemoryWritableFile>(
      bytes, writeFailure == writeFailures.end() ? 0 : writeFailure->second);
}

// The string is not cleared, so output from several runs in one test accumulates.
std::unique_ptr<WritableFile> MemoryFileSystem::StandardOutput() {
  return std::make_unique<MemoryWritableFile>(standardOutput, 0);
}

// Paths are compared as text, so two spellings of one path count as different files. A path that
// is not in the map matches nothing, not even itself.
bool MemoryFileSystem::IsSameFile(const std::string& first, const std::string& second) {
  return first == second && files.count(first) != 0;
}

// The path must end in a slash: "board/" lists USER.LST but skips "board/sub/x", while "board"
// leaves "/USER.LST", whose slash excludes it.
std::vector<std::string> MemoryFileSystem::ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) {
    if (name.size() > path.size() && name.compare(0, path.size(), path) == 0 &&
        name.find('/', path.size()) == std::string::npos)
      names.push_back(name.substr(path.size()));
  }
  return names;
}

int MemoryFileSystem::CheckReplaceable(const std::string& path) {
  if (const auto failure = replaceFailures.find(path); failure != replaceFailures.end())
    return failure->second;
  return files.count(path) ? 0 : ENOENT;
}

int MemoryFileSystem::ReplaceTail(const std::string& path, std::string_view tail) {
  if (const int err = CheckReplaceable(path); err != 0) return err;
  std::string& bytes = files[path];
  // Keeps the start position below from wrapping. A 20-byte file with a 10-byte tail is replaced
  // from offset 10.
  if (bytes.size() < tail.size()) return EINVAL;
  bytes.replace(bytes.size() - tail.size(), tail.size(), tail);
  return 0;
}

/*
 * Implements the file interfaces with Linux system calls. Readers and writers own a descriptor and
 * finish short transfers themselves, so callers see either a complete result or an errno.
 * Replacing a file's tail builds a complete copy beside it, flushes that to disk and renames it
 * over the original; CheckReplaceable tests beforehand whether the file and its directory would
 * allow this.
 */
#include "report/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

class PosixReadableFile : public ReadableFile {
 public:
  explicit PosixReadableFile(int fd) : fd_(fd) {}
  ~PosixReadableFile() override { ::close(fd_); }
  std::int64_t Size() override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return -errno;
    return info.st_size;
  }
  // Uses pread, so the descriptor's position plays no part and reads may come in any order. A
  // result below count means the file ended; an error after some bytes discards their count and
  // returns only the error.
  std::int64_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
      const ssize_t n = ::pread(fd_, bytes + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -errno;
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
  }

 private:
  int fd_;
};

class PosixWritableFile : public WritableFile {
 public:
  // With owned false the descriptor is borrowed: neither Close nor the destructor closes it.
  PosixWritableFile(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~PosixWritableFile() override {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  int Write(std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      // A write that accepts nothing is treated as a full disk, since retrying it could loop
      // forever.
      if (n == 0) return ENOSPC;
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }
  int Close() override {
    if (!owned_ || fd_ < 0) return 0;
    const int result = ::close(fd_);
    // Marks the descriptor as gone even when close fails, so the destructor cannot close a number
    // that may by then belong to another file.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
  bool owned_;
};

}  // namespace

std::unique_ptr<ReadableFile> PosixFileSystem::OpenForReading(const std::string& path, int& err) {
  // Opening a directory read-only succeeds on Linux, which is why the type is checked separately
  // below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    err = S_ISDIR(info.st_mode) ? EISDIR : errno;  // a directory is no record file
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixReadableFile>(fd);
}

std::unique_ptr<WritableFile> PosixFileSystem::CreateFile(const std::string& path, int& err) {
  // An existing file is emptied at this point, before anything is written. The mode 0666 is
  // reduced by the process's umask.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  return std::make_unique<PosixWritableFile>(fd, true);
}

std::unique_ptr<WritableFile> PosixFileSystem::StandardOutput() {
  return std::make_unique<PosixWritableFile>(STDOUT_FILENO, false);
}

// Compares device and inode, so links and different spellings of a path are recognised. If either
// path cannot be examined the answer is false, which includes an output file that does not exist
// yet.
bool PosixFileSystem::IsSameFile(const std::string& first, const std::string& second) {
  struct stat a {}, b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

std::vector<std::string> PosixFileSystem::ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  // An empty path means the current directory. The result includes the "." and ".." entries.
  DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

namespace {

// "a/b" gives "a", "/b" gives "/" and "b" gives ".".
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Copies the first `count` bytes of `from` to `to`.
int CopyPrefix(int from, int to, std::uint64_t count) {
  char buffer[64 * 1024];
  while (count > 0) {
    // The limit stops the copy at the kept part, so none of the old tail is read into the new
    // file.
    const ssize_t n = ::read(from, buffer, std::min<std::uint64_t>(sizeof buffer, count));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // the file shrank while being copied
    if (const int err = WriteAll(to, buffer, static_cast<std::size_t>(n)); err != 0) return err;
    count -= static_cast<std::uint64_t>(n);
  }
  return 0;
}

// The new file's content and mode, flushed to disk before it may replace the old.
int FillReplacement(int source, const struct stat& info, int target, std::string_view tail) {
  // The caller has checked that the file is at least as long as the tail; otherwise this would
  // wrap. A 22-byte file with a 10-byte tail keeps 12.
  const auto keep = static_cast<std::uint64_t>(info.st_size) - tail.size();
  if (const int err = CopyPrefix(source, target, keep); err != 0) return err;
  if (const int err = WriteAll(target, tail.data(), tail.size()); err != 0) return err;
  // mkostemp creates the file with mode 0600, so without this an executable would lose its execute
  // bits.
  if (::fchmod(target, info.st_mode & 07777) != 0) return errno;
  [[maybe_unused]] const int owner = ::fchown(target, info.st_uid, info.st_gid);  // best effort
  if (::fsync(target) != 0) return errno;
  return 0;
}

}  // namespace

int PosixFileSystem::CheckReplaceable(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  // A file without write bits is marked read-only, even for root, who could write it.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  // ETXTBSY means the file is a program that is running. That does not matter here, because it is
  // replaced by a rename and not written to.
  if (::access(path.c_str(), W_OK) != 0 && errno != ETXTBSY) return errno;
  struct statvfs volume {};
  if (::statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY)) return EROFS;
  // The rename changes the directory, so write and search permission are needed there as well.
  if (::access(DirectoryOf(path).c_str(), W_OK | X_OK) != 0) return errno;
  return 0;
}

int PosixFileSystem::ReplaceTail(const std::string& path, std::string_view tail) {
  const int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return errno;
  struct stat info {};
  const int statErr = ::fstat(source, &info) != 0 ? errno : 0;
  // Checked before the temporary file exists, so this exit has only the source to close.
  if (statErr != 0 || static_cast<std::uint64_t>(info.st_size) < tail.size()) {
    ::close(source);
    return statErr != 0 ? statErr : EINVAL;
  }
  // Never written in place: a write into a running image can crash it, and
  // a half-written file would lose the program. A copy is renamed over it.
  std::string temporary = path + ".new-XXXXXX";
  // Fills in the X characters within the string itself, so temporary holds the real name
  // afterwards. It lies in the same directory because a rename cannot cross file systems.
  const int target = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (target < 0) {
    const int err = errno;
    ::close(source);
    return err;
  }
  int err = FillReplacement(source, info, target, tail);
  ::close(source);
  // A failed close can mean lost data, so it also prevents the rename. An earlier error is kept,
  // since it is the cause.
  if (::close(target) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temporary.c_str());
    return err;
  }
  // Flushing the directory makes the rename itself survive a power loss. Failures are ignored
  // because the new file is already in place.
  const int directory = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return 0;
}

std::string OwnExecutablePath(const char* argument0) {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) return std::string(path, static_cast<std::size_t>(n));
  return argument0 != nullptr ? argument0 : "";
}

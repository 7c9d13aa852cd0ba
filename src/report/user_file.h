#pragma once
// USER.LST: a plain sequence of 2089-byte records; record 0 is the board's
// own, records 1 onwards are the users.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/runtime_stop.h"
#include "report/files.h"
#include "textlib/text.h"

inline constexpr std::size_t UserRecordSize = 2089;
inline constexpr std::size_t UserColourTableSize = 20;

// One record's bytes, read in place: valid until the next read of its file.
class UserRecord {
 public:
  explicit UserRecord(const std::uint8_t* bytes) : bytes_(bytes) {}

  Text name() const;      // at most 36 characters
  Text location() const;  // at most 36 characters
  // MM/DD/YY, at most the 5 characters read; a view into the record.
  std::string_view birthday() const;
  std::array<std::uint8_t, UserColourTableSize> colourTable() const;
  std::uint16_t flags() const;
  bool IsExcluded() const { return (flags() & 0x0002) != 0; }  // flag 1

 private:
  friend Text FieldText(const UserRecord& record, std::size_t offset, std::size_t room);
  const std::uint8_t* bytes_;
};

// Characters 1-2 and 4-5 of a birthday text, as many as it holds.
std::string_view BirthdayMonthText(std::string_view birthday);
std::string_view BirthdayDayText(std::string_view birthday);

class UserFile {
 public:
  UserFile(std::unique_ptr<ReadableFile> file, ErrorSite readSite);
  // Complete records in the file; bytes after the last one are no record.
  std::uint32_t RecordCount();
  // Reads record n whole; a short read stops the run with error 100.
  UserRecord ReadRecord(std::uint32_t n);

 private:
  std::unique_ptr<ReadableFile> file_;
  ErrorSite readSite_;
  // Read-ahead, so that a scan costs one system call per many records.
  std::vector<std::uint8_t> buffer_;
  std::uint64_t bufferStart_ = 0;
};

// The user file path: argument 1 with a "/" unless it ends in one, then USER.LST.
std::string UserFilePath(const std::string& directory);
// Opens `path` for reading; when it does not exist, the one entry of its
// directory whose name is USER.LST regardless of case (boards copied from
// DOS), setting `path` to it. Null with `err` set when neither opens.
std::unique_ptr<ReadableFile> OpenUserList(FileSystem& files, std::string& path, int& err);

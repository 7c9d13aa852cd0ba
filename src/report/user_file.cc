/*
 * Finds, opens and reads the fixed-size user records. A UserFile takes over an open file, and its
 * ReadRecord serves records from a read-ahead buffer; the returned UserRecord only points into
 * that buffer and decodes its fields on demand. A birthday view must therefore be used before the
 * next ReadRecord, which may refill the buffer.
 */
#include "report/user_file.h"

#include <cerrno>
#include <cstring>

#include "report/error_sites.h"
#include "textlib/string_helpers.h"

namespace {

constexpr std::size_t NameOffset = 0;
constexpr std::size_t LocationOffset = 105;
constexpr std::size_t BirthdayOffset = 160;
constexpr std::size_t ColourTableOffset = 371;
constexpr std::size_t FlagsOffset = 406;
// A few dozen records a read: few system calls, and the buffer stays in cache.
constexpr std::size_t ReadAhead = 64 * 1024;

}  // namespace

// A text field is a length byte followed by its characters; the cap at room keeps a length byte
// of, say, 50 from reading past a 36-character field.
Text FieldText(const UserRecord& record, std::size_t offset, std::size_t room) {
  const std::size_t length = std::min<std::size_t>(record.bytes_[offset], room);
  return Text(reinterpret_cast<const char*>(record.bytes_ + offset + 1), length);
}

Text UserRecord::name() const { return FieldText(*this, NameOffset, 36); }
Text UserRecord::location() const { return FieldText(*this, LocationOffset, 36); }
std::string_view UserRecord::birthday() const {
  return {reinterpret_cast<const char*>(bytes_ + BirthdayOffset + 1),
          std::min<std::size_t>(bytes_[BirthdayOffset], 5)};
}

std::array<std::uint8_t, UserColourTableSize> UserRecord::colourTable() const {
  std::array<std::uint8_t, UserColourTableSize> table{};
  std::memcpy(table.data(), bytes_ + ColourTableOffset, table.size());
  return table;
}

std::uint16_t UserRecord::flags() const {
  // Low byte first: bytes 05 01 give 0x0105.
  return static_cast<std::uint16_t>(bytes_[FlagsOffset] | (bytes_[FlagsOffset + 1] << 8));
}

std::string_view BirthdayMonthText(std::string_view birthday) { return birthday.substr(0, 2); }
std::string_view BirthdayDayText(std::string_view birthday) {
  // Taking a substring from position 3 of a shorter text would throw, hence the size test; "05/1"
  // gives "1".
  return birthday.size() > 3 ? birthday.substr(3, 2) : std::string_view();
}

UserFile::UserFile(std::unique_ptr<ReadableFile> file, ErrorSite readSite)
    : file_(std::move(file)), readSite_(readSite) {}

std::uint32_t UserFile::RecordCount() {
  const std::int64_t size = file_->Size();
  if (size < 0) ThrowIoError(static_cast<int>(-size), IoKind::Other, Site::UserFileSize);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(size) / UserRecordSize);
}

UserRecord UserFile::ReadRecord(std::uint32_t n) {
  const std::uint64_t offset = static_cast<std::uint64_t>(n) * UserRecordSize;
  // Refills when record n is not wholly buffered, starting at that record. 65536 bytes hold 31
  // whole records, so after record 0 the next refill in a forward scan comes at record 31; going
  // back before the buffer's start also refills.
  if (offset < bufferStart_ || offset + UserRecordSize > bufferStart_ + buffer_.size()) {
    buffer_.resize(std::max(ReadAhead, UserRecordSize));
    const std::int64_t got = file_->ReadAt(offset, buffer_.data(), buffer_.size());
    if (got < 0) ThrowIoError(static_cast<int>(-got), IoKind::Read, readSite_);
    buffer_.resize(static_cast<std::size_t>(got));
    bufferStart_ = offset;
    if (buffer_.size() < UserRecordSize)
      throw RunTimeError(ErrorNumber::ReadError, readSite_);
  }
  return UserRecord(buffer_.data() + (offset - bufferStart_));
}

std::string UserFilePath(const std::string& directory) {
  return AddSeparator(directory, '/') + "USER.LST";
}

std::unique_ptr<ReadableFile> OpenUserList(FileSystem& files, std::string& path, int& err) {
  auto file = files.OpenForReading(path, err);
  if (file != nullptr || err != ENOENT) return file;
  // The path must end in USER.LST, as UserFilePath makes it, for this cut to leave the directory.
  const std::string directory = path.substr(0, path.size() - std::strlen("USER.LST"));
  std::string match;
  int matches = 0;
  for (const std::string& name : files.ListDirectory(directory)) {
    if (UpperCase(name) == "USER.LST") {
      match = name;
      ++matches;
    }
  }
  // With no match or several, err still holds ENOENT from the first attempt and path is unchanged.
  if (matches != 1) return nullptr;
  file = files.OpenForReading(directory + match, err);
  if (file != nullptr) path = directory + match;
  return file;
}

#pragma once
// Builds USER.LST files: the sample board's and the tests' fixtures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct UserListEntry {
  std::string name;
  std::string location;
  std::string birthday;  // as stored, e.g. "07/04/70"
  std::uint16_t flags = 0;
  int nameLength = -1;  // the stored length byte when it must differ from name.size()
};

struct UserList {
  std::array<std::uint8_t, 20> colourTable{};  // record 0, bytes 371-390
  std::vector<UserListEntry> users;            // records 1 onwards
  std::string trailingBytes;                   // after the last record (an incomplete one)
};

inline constexpr std::uint16_t ExcludedFlag = 0x0002;

// The file's bytes: record 0, then one record per user.
std::string BuildUserList(const UserList& list);

// Reads the sample board's text form:
//   colours: 20 hex bytes
//   name | location | birthday [| flags]
// Blank lines and lines starting with # are skipped. Returns false, with a
// message in `error`, on a line it cannot read.
bool ParseUserListSource(const std::string& source, UserList& list, std::string& error);

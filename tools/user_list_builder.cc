/*
 * Turns a list of users into the bytes of a user file, and reads that list from a line-based text
 * form. The file is a row of 2089-byte records: record 0 holds the colour table, and each user
 * follows in one record, with optional trailing bytes at the end. ParseUserListSource fills the
 * structure that BuildUserList writes out.
 */
#include "user_list_builder.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

constexpr std::size_t RecordSize = 2089;
constexpr std::size_t NameOffset = 0, LocationOffset = 105, BirthdayOffset = 160;
constexpr std::size_t ColourTableOffset = 371, FlagsOffset = 406;
// Unused bytes carry a pattern so that a reader looking at the wrong place shows.
constexpr char Filler = static_cast<char>(0xB1);

// Writes a length byte and then the text, cut to the room left after that byte: the location has
// 160 - 105 = 55 bytes, so at most 54 characters. A lengthByte of 0 or more is stored in place of
// the real length, so a record can claim a length its text does not have.
void PutText(std::string& record, std::size_t offset, std::size_t room, const std::string& text,
             int lengthByte) {
  const std::size_t written = std::min(text.size(), room - 1);
  record[offset] = static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(written));
  std::memcpy(&record[offset + 1], text.data(), written);
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string BuildUserList(const UserList& list) {
  std::string bytes;
  std::string board(RecordSize, '\0');
  std::memcpy(&board[ColourTableOffset], list.colourTable.data(), list.colourTable.size());
  bytes += board;
  for (const UserListEntry& user : list.users) {
    std::string record(RecordSize, Filler);
    PutText(record, NameOffset, LocationOffset - NameOffset, user.name, user.nameLength);
    PutText(record, LocationOffset, BirthdayOffset - LocationOffset, user.location, -1);
    PutText(record, BirthdayOffset, ColourTableOffset - BirthdayOffset, user.birthday, -1);
    // Low byte first: flags of 0x0102 are stored as 02 at offset 406 and 01 at 407.
    record[FlagsOffset] = static_cast<char>(user.flags & 0xFF);
    record[FlagsOffset + 1] = static_cast<char>(user.flags >> 8);
    bytes += record;
  }
  return bytes + list.trailingBytes;
}

bool ParseUserListSource(const std::string& source, UserList& list, std::string& error) {
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string content = Trim(line);
    if (content.empty() || content[0] == '#') continue;
    if (content.rfind("colours:", 0) == 0) {
      std::istringstream values(content.substr(8));
      for (auto& entry : list.colourTable) {
        unsigned value = 0;
        if (!(values >> std::hex >> value) || value > 255) {
          error = "line " + std::to_string(number) + ": colours needs 20 hex bytes";
          return false;
        }
        entry = static_cast<std::uint8_t>(value);
      }
      continue;
    }
    std::vector<std::string> fields;
    std::istringstream parts(content);
    // A single | at the end of the line adds no field, since getline finds nothing after it:
    // a|b|c| still counts as three.
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(Trim(field));
    if (fields.size() < 3 || fields.size() > 4) {
      error = "line " + std::to_string(number) + ": expected name | location | birthday [| flags]";
      return false;
    }
    UserListEntry user{fields[0], fields[1], fields[2], 0, -1};
    if (fields.size() == 4) {
      char* end = nullptr;
      // Base 0 accepts decimal, 0x hex and leading-0 octal, so 010 is 8. Text after the number
      // leaves end short of the terminator and is rejected.
      const unsigned long flags = std::strtoul(fields[3].c_str(), &end, 0);
      if (fields[3].empty() || *end != '\0' || flags > 0xFFFF) {
        error = "line " + std::to_string(number) + ": flags must be a number 0 to 65535";
        return false;
      }
      user.flags = static_cast<std::uint16_t>(flags);
    }
    list.users.push_back(user);
  }
  return true;
}

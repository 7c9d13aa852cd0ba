/*
 * Keeps the board's colour table and plays coloured text onto a console. TheUserColourTable gives
 * zeros until LoadUserColourTable has run. The two writers take their table as an argument and
 * share WriteColourBytes, differing only in how they treat a bad index.
 */
#include "textlib/colour_text.h"

#include "report/error_sites.h"
#include "report/user_file.h"

namespace {
UserColourTable userColourTable{};
constexpr std::uint8_t MaxColourIndex = 9;
}  // namespace

void LoadUserColourTable(FileSystem& files, const std::string& path) {
  int err = 0;
  auto file = files.OpenForReading(path, err);
  if (file == nullptr) ThrowIoError(err, IoKind::Other, Site::ColourTableOpen);
  UserFile userFile(std::move(file), Site::ColourTableRead);
  // colourTable returns a copy, so it outlives the file and its buffer.
  userColourTable = userFile.ReadRecord(0).colourTable();
}

const UserColourTable& TheUserColourTable() { return userColourTable; }

namespace {

enum class BadIndex { Stop, Skip };

void WriteColourBytes(Console& console, const UserColourTable& table, std::string_view bytes,
                      BadIndex onBadIndex) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == ColourCodeByte) {
      if (++at == bytes.size()) return;  // a code cut off at the end sets nothing
      // Unsigned, so that bytes from 128 up count as too large instead of negative where char is
      // signed.
      const auto index = static_cast<std::uint8_t>(bytes[at]);
      if (index <= MaxColourIndex) {
        // At most 10 + 9 = 19, the table's last entry.
        console.SetAttribute(table[10 + index]);
      } else if (onBadIndex == BadIndex::Stop) {
        throw RunTimeError(ErrorNumber::RangeCheck, Site::ColourCodeRange);
      }
      continue;
    }
    console.ConsoleWrite(bytes.substr(at, 1));
  }
}

}  // namespace

void WriteColourText(Console& console, const UserColourTable& table, const Text& text) {
  WriteColourBytes(console, table, text, BadIndex::Stop);
}

void ShowBulletin(Console& console, const UserColourTable& table, std::string_view bulletin) {
  WriteColourBytes(console, table, bulletin, BadIndex::Skip);
}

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
  UserRecord record;
  userFile.ReadRecord(0, record);
  userColourTable = record.colourTable();
}

const UserColourTable& TheUserColourTable() { return userColourTable; }

void WriteColourText(Console& console, const UserColourTable& table, const Text& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == ColourCodeByte) {
      if (++at == text.size()) return;  // a code cut off at the end sets nothing
      const auto index = static_cast<std::uint8_t>(text[at]);
      if (index > MaxColourIndex) throw RunTimeError(ErrorNumber::RangeCheck, Site::ColourCodeRange);
      console.SetAttribute(table[10 + index]);
      continue;
    }
    console.Write(std::string_view(&text[at], 1));
  }
}

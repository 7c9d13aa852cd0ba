/*
 * Moves the colour settings between their struct and the last 10 bytes of the program file.
 * LoadColourConfig checks the file, reads the tail and converts it; SaveColourConfig converts the
 * other way and has the file system replace the tail. Failures leave as exceptions that carry the
 * site where they arose.
 */
#include "report/colour_config.h"

#include <cstring>

#include "console/runtime_stop.h"
#include "report/error_sites.h"

ColourConfig ColourConfigFromBytes(const std::array<std::uint8_t, ColourConfigSize>& bytes) {
  ColourConfig config;
  // A plain byte copy fits because the struct is asserted to be exactly 10 bytes. The spare bytes
  // come along, so a later save writes them back unchanged.
  std::memcpy(&config, bytes.data(), ColourConfigSize);
  return config;
}

std::array<std::uint8_t, ColourConfigSize> ColourConfigBytes(const ColourConfig& config) {
  std::array<std::uint8_t, ColourConfigSize> bytes{};
  std::memcpy(bytes.data(), &config, ColourConfigSize);
  return bytes;
}

ColourConfig LoadColourConfig(FileSystem& files, const std::string& programPath, bool keepOpen) {
  int err = 0;
  auto file = files.OpenForReading(programPath, err);
  if (file == nullptr) ThrowIoError(err, IoKind::Other, Site::ConfigOpen);
  // The setup run must be able to write the trailer back; find out before
  // anything is shown rather than after the operator has chosen.
  if (keepOpen) {
    if (const int refused = files.CheckReplaceable(programPath); refused != 0)
      ThrowIoError(refused, IoKind::Other, Site::ConfigOpen);
  }
  const std::int64_t size = file->Size();
  // A negative size is a negated error number.
  if (size < 0) ThrowIoError(static_cast<int>(-size), IoKind::Other, Site::ConfigSize);
  // Must come before the offset is computed: with a size of 9 the unsigned subtraction below would
  // wrap to a huge offset.
  if (size < static_cast<std::int64_t>(ColourConfigSize))
    throw RunTimeError(ErrorNumber::ReadError, Site::ConfigRead);
  std::array<std::uint8_t, ColourConfigSize> bytes{};
  // Reads from 10 bytes before the end: offset 4990 in a file of 5000.
  const std::int64_t got =
      file->ReadAt(static_cast<std::uint64_t>(size) - ColourConfigSize, bytes.data(), bytes.size());
  if (got < 0) ThrowIoError(static_cast<int>(-got), IoKind::Read, Site::ConfigRead);
  // A short read is an error too, as the missing bytes would otherwise pass as colour index 0.
  if (got < static_cast<std::int64_t>(ColourConfigSize))
    throw RunTimeError(ErrorNumber::ReadError, Site::ConfigRead);
  return ColourConfigFromBytes(bytes);
}

void SaveColourConfig(FileSystem& files, const std::string& programPath, const ColourConfig& config) {
  const auto bytes = ColourConfigBytes(config);
  const int err = files.ReplaceTail(
      programPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (err != 0) ThrowIoError(err, IoKind::Write, Site::ConfigWrite);
}

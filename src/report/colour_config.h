#pragma once
// The seven colour indices of the bulletin, kept in the last 10 bytes of the
// program's own executable: no other configuration exists.
#include <array>
#include <cstdint>
#include <string>

#include "report/files.h"

struct ColourConfig {
  std::uint8_t HeaderColour;
  std::uint8_t TitleColour;
  std::uint8_t DateColour;
  std::uint8_t UserNumberColour;
  std::uint8_t UserNameColour;
  std::uint8_t FromColour;
  std::uint8_t LocationColour;
  std::array<std::uint8_t, 3> Spare;
};

inline constexpr std::size_t ColourConfigSize = 10;
static_assert(sizeof(ColourConfig) == ColourConfigSize);

// The trailer every build appends: 1, 0, 4, 5, 3, 4, 9, then three spare zeros.
inline constexpr std::array<std::uint8_t, ColourConfigSize> DefaultTrailer = {1, 0, 4, 5, 3, 4,
                                                                                9, 0, 0, 0};

ColourConfig ColourConfigFromBytes(const std::array<std::uint8_t, ColourConfigSize>& bytes);
std::array<std::uint8_t, ColourConfigSize> ColourConfigBytes(const ColourConfig& config);

// Reads the trailer of the program file at `programPath`. With `keepOpen`
// (the setup run) the file must also be replaceable, since the setup writes
// it back. Every failure stops the run with its error number.
ColourConfig LoadColourConfig(FileSystem& files, const std::string& programPath, bool keepOpen);
// Writes `config` over the last 10 bytes of the program file, measured anew.
void SaveColourConfig(FileSystem& files, const std::string& programPath, const ColourConfig& config);

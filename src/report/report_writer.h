#pragma once
// The birthday bulletin: code page 437 lines ending in CR LF, with a colour
// code (byte 3, then the raw colour index) before every element.
#include <array>
#include <cstdint>

#include "console/console.h"
#include "report/birthday_scan.h"
#include "report/colour_config.h"
#include "report/output_file.h"
#include "textlib/text.h"

extern const std::array<Text, 13> MonthNames;  // 1 to 12
extern const std::array<Text, 7> DayNames;     // 0 (Sunday) to 6
extern const std::array<Text, 32> DaySuffixes;  // 1 to 31

// A day's suffix; "th" for a day beyond the table (0 or above 31).
Text DaySuffix(std::uint8_t day);
// The heading text of a day this year, e.g. "Saturday, 4th of July ".
Text DayHeadingText(std::uint16_t month, std::uint16_t day, std::uint16_t year);
Text ColourCode(std::uint8_t index);
Text CentreText(const Text& text, std::int16_t width);

void WriteReportHeader(OutputFile& out, const ColourConfig& config, std::uint16_t month);
void ShowOutputName(Console& console, const Text& argument2);
void WriteReportBody(OutputFile& out, const BirthdayTable& table, const ColourConfig& config,
                     std::uint16_t month, std::uint16_t year);
void WriteDayHeading(OutputFile& out, std::uint8_t day, const ColourConfig& config,
                     std::uint16_t month, std::uint16_t year);
void WriteUserLine(OutputFile& out, const BirthdayEntry& entry, const ColourConfig& config);
void ShowSummary(Console& console, std::size_t count);

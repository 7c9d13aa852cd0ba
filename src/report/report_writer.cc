/*
 * Turns the month's birthday table into the lines of the bulletin and prints short console
 * messages about it. WriteReportBody walks the table once and hands each entry to WriteUserLine,
 * calling WriteDayHeading first whenever a later day begins. The functions keep no state between
 * calls, so the caller sets the order: the header has to be written before the body.
 */
#include "report/report_writer.h"

#include "textlib/day_number.h"
#include "textlib/proper_name.h"
#include "textlib/string_helpers.h"

namespace {

constexpr char Bullet = static_cast<char>(249);
constexpr char HorizontalLine = static_cast<char>(196);
constexpr std::int16_t LineWidth = 80;
constexpr DateFormat MonthDayYear = 1;

const Text ProgramLine = Text("FENWIX v1.00 ") + Bullet + " Compiled May 24th, 1992 " + Bullet +
                         " Vorthane Birthday List";
const Text NoticeLine = "Many happy returns from everyone on the board!";

}  // namespace

// The empty slot 0 lets a month number index directly. The lookups below have no range check, so
// the month must be 1 to 12.
const std::array<Text, 13> MonthNames = {"",     "January", "February",  "March",   "April",
                                         "May",  "June",    "July",      "August",  "September",
                                         "October", "November", "December"};
const std::array<Text, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const std::array<Text, 32> DaySuffixes = {
    "",   "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "th", "th", "th", "th", "th",
    "th", "th", "th", "th", "th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "st"};

Text DaySuffix(std::uint8_t day) { return day >= 1 && day <= 31 ? DaySuffixes[day] : "th"; }

// The weekday comes from the date rebuilt as text: 7, 4, 1992 gives "07/04/1992" and day name 6,
// Saturday. The day is not checked against the month. The closing space separates the text from
// the rule that WriteDayHeading adds.
Text DayHeadingText(std::uint16_t month, std::uint16_t day, std::uint16_t year) {
  const Text date = ZeroPad2(month) + "/" + ZeroPad2(day) + "/" + ZeroPad2(year);
  return DayNames[WeekdayOfDateText(date, MonthDayYear)] + ", " + LongToText(day) +
         DaySuffix(static_cast<std::uint8_t>(day)) + " of " + MonthNames[month] + " ";
}

// The braces build exactly two characters, so index 0 is stored as a real zero byte and does not
// end the text.
Text ColourCode(std::uint8_t index) { return Text{'\x03', static_cast<char>(index)}; }

// Pads on the left only. Both halves are rounded down separately: 63 characters in 80 columns get
// 40 - 31 = 9 spaces, and 80 or more get none.
Text CentreText(const Text& text, std::int16_t width) {
  const int count = width / 2 - static_cast<int>(text.size()) / 2;
  return count >= 1 ? CutText(Replicate(static_cast<std::int16_t>(count), ' ') + text) : text;
}

void WriteReportHeader(OutputFile& out, const ColourConfig& config, std::uint16_t month) {
  out.WriteLine("");
  out.WriteLine(ColourCode(config.HeaderColour) + CentreText(ProgramLine, LineWidth));
  out.WriteLine(ColourCode(config.HeaderColour) + CentreText(NoticeLine, LineWidth));
  out.WriteLine("");
  out.WriteLine(ColourCode(config.TitleColour) +
                CentreText("USERS CELEBRATING BIRTHDAYS - FOR THE MONTH OF " +
                               UpperCase(MonthNames[month]),
                           LineWidth));
  out.WriteLine("");
}

void ShowOutputName(Console& console, const Text& argument2) {
  console.ConsoleWriteLine(" Outputting to file \"" + UpperCase(argument2) + "\".");
}

// Needs the table in ascending day order: days 4, 4, 9 give two headings, but a 4 after a 9 would
// be listed under the 9.
void WriteReportBody(OutputFile& out, const BirthdayTable& table, const ColourConfig& config,
                     std::uint16_t month, std::uint16_t year) {
  std::uint8_t lastDay = 0;
  for (std::size_t position = 1; position <= table.Count(); ++position) {
    const BirthdayEntry& entry = table.At(position);
    if (entry.day > lastDay) {
      WriteDayHeading(out, entry.day, config, month, year);
      lastDay = entry.day;
    }
    WriteUserLine(out, entry, config);
  }
}

void WriteDayHeading(OutputFile& out, std::uint8_t day, const ColourConfig& config,
                     std::uint16_t month, std::uint16_t year) {
  out.WriteLine("");
  out.WriteLine(ColourCode(config.DateColour) + "  " +
                PadRight(DayHeadingText(month, day, year), 75, HorizontalLine));
}

void WriteUserLine(OutputFile& out, const BirthdayEntry& entry, const ColourConfig& config) {
  // Built in one buffer: a bulletin may hold thousands of these lines.
  Text line;
  line.reserve(128);
  line += ColourCode(config.UserNumberColour);
  line += "  #";
  // Pads but does not cut, so number 1000 stays whole and moves the rest of the line one column
  // right.
  line += PadRight(std::to_string(entry.userNumber), 3, ' ');
  line += "  ";
  line += ColourCode(config.UserNameColour);
  Text name = ProperName(entry.name);
  // This space keeps the name apart from the dots: "Orla Vantree " is 13 characters, so 23 dots
  // follow.
  name += ' ';
  line += PadRight(std::move(name), 36, '.');
  line += ColourCode(config.FromColour);
  line += " from ";
  line += ColourCode(config.LocationColour);
  line += entry.location;
  out.WriteLine(line);
}

void ShowSummary(Console& console, std::size_t count) {
  console.ConsoleWriteLine("");
  console.ConsoleWriteLine(" There are " + std::to_string(count) + " users with birthdays during this month.");
}

/*
 * Lets the operator choose the seven colours and stores them. RunColourSetup loads the settings,
 * shows the preview and the palette, asks for each colour in turn, shows the preview again and
 * only then saves. Between load and save the choices live in one local ColourConfig, so a run that
 * is broken off leaves the file as it was.
 */
#include "report/colour_setup.h"

#include "report/number_entry.h"
#include "report/report_writer.h"
#include "textlib/proper_name.h"
#include "textlib/string_helpers.h"

namespace {

constexpr char HorizontalLine = static_cast<char>(196);
constexpr std::uint8_t PromptColour = 9;
constexpr std::uint8_t EntryColour = 11;

// The member pointer ties a label to its field, so one loop can show, ask for and store each of
// the seven.
struct Prompt {
  const char* label;
  std::uint8_t ColourConfig::*field;
};

const Prompt Prompts[] = {
    {"\n\r\r Header Colour [", &ColourConfig::HeaderColour},
    {"\n\r Title Colour [", &ColourConfig::TitleColour},
    {"\n\r Date Colour [", &ColourConfig::DateColour},
    {"\n\r User Number Colour [", &ColourConfig::UserNumberColour},
    {"\n\r User Name Colour [", &ColourConfig::UserNameColour},
    {"\n\r \"from\" Colour [", &ColourConfig::FromColour},
    {"\n\r User Location Colour [", &ColourConfig::LocationColour},
};

}  // namespace

// Draws from the config it is given, so the same code shows the colours before and after the
// choice. Each line is a separate call: if an index is refused, the lines before it are already on
// the screen.
void WritePreview(Console& console, const UserColourTable& table, const ColourConfig& config,
                  const SystemDate& today) {
  WriteColourText(console, table,
                  ColourCode(config.HeaderColour) + " Header Colour         FENWIX v1.00\n\r\r");
  WriteColourText(console, table,
                  ColourCode(config.TitleColour) +
                      " Title Colour          USER CELEBRATING BIRTHDAYS\n\r\r");
  WriteColourText(console, table,
                  ColourCode(config.DateColour) + " Date Colour           " +
                      PadRight(DayHeadingText(today.month, today.day, today.year), 50, HorizontalLine) +
                      "\n\r");
  WriteColourText(console, table,
                  ColourCode(config.UserNumberColour) + " User Information      #999  " +
                      ColourCode(config.UserNameColour) + PadRight(ProperName("User Name") + " ", 28, '.') +
                      ColourCode(config.FromColour) + " from " + ColourCode(config.LocationColour) +
                      "Location\n\r");
}

void WritePalette(Console& console, const UserColourTable& table) {
  console.SetForeground(PromptColour);
  console.ConsoleWrite("\n\r Vorthane Colours:");
  // Each entry takes three columns: a blank in colour 0, then the two-digit index in its own
  // colour.
  for (std::uint8_t i = 0; i <= 9; ++i)
    WriteColourText(console, table, ColourCode(0) + " " + ColourCode(i) + ZeroPad2(i));
}

int RunColourSetup(Platform& platform, const SystemDate& today) {
  Console& console = platform.console;
  const UserColourTable& table = TheUserColourTable();
  // The last argument asks for the check that the file can be replaced, so a refusal comes before
  // the preview.
  ColourConfig config = LoadColourConfig(platform.files, platform.programPath, true);
  WritePreview(console, table, config, today);
  WritePalette(console, table);
  for (const Prompt& prompt : Prompts) {
    // A reference into config: the current value appears in the brackets, is the default for
    // ReadNumber and is then overwritten.
    std::uint8_t& field = config.*prompt.field;
    console.SetForeground(PromptColour);
    console.ConsoleWrite(prompt.label + LongToText(field) + "]: ");
    console.SetForeground(EntryColour);
    field = static_cast<std::uint8_t>(ReadNumber(console, 1, 0, 9, field) & 0xFF);
  }
  console.ConsoleWrite("\n\r");
  console.ConsoleWriteLine("");
  WritePreview(console, table, config, today);
  // Reached only after the last prompt and the second preview; an exception from either skips the
  // save.
  SaveColourConfig(platform.files, platform.programPath, config);
  return ExitSuccess;
}

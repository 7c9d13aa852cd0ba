#pragma once
// The board's ten colours and the screen writer that turns the bulletin's
// colour codes (byte 3, then an index 0-9) into console attributes.
#include <array>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "report/files.h"
#include "textlib/text.h"

// Bytes 371-390 of record 0; entry 10 + i is the attribute of colour index i.
using UserColourTable = std::array<std::uint8_t, 20>;

inline constexpr char ColourCodeByte = 3;

// Reads record 0 of the user file at `path` through a handle of its own and
// keeps its colour table for the whole run. Failures stop the run.
void LoadUserColourTable(FileSystem& files, const std::string& path);
const UserColourTable& TheUserColourTable();

// Writes `text` at the cursor; each colour code sets the whole attribute from
// `table`. An index above 9 stops the run with error 201.
void WriteColourText(Console& console, const UserColourTable& table, const Text& text);

// A whole bulletin as a caller sees it, for the viewer: like WriteColourText,
// but a code with an index above 9 is skipped and the colour stays.
void ShowBulletin(Console& console, const UserColourTable& table, std::string_view bulletin);

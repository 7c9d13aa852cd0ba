#pragma once
// The colour setup run: the operator sees the bulletin's elements in the
// board's colours, chooses a colour index for each of the seven, and the
// choice goes into the program's own trailer.
#include "console/clock.h"
#include "report/colour_config.h"
#include "report/main_flow.h"
#include "textlib/colour_text.h"

void WritePreview(Console& console, const UserColourTable& table, const ColourConfig& config,
                  const SystemDate& today);
void WritePalette(Console& console, const UserColourTable& table);
// Ends the program with exit code 0 when the choice is saved.
int RunColourSetup(Platform& platform, const SystemDate& today);

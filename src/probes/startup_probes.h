#pragma once
// The start-up probes, run once in a fixed order. Nothing in the program
// reads their records; they are kept for the whole run all the same.
#include <cstdint>

#include "probes/char_case_sets.h"
#include "probes/colour_scheme.h"
#include "probes/display_probe.h"
#include "probes/mouse_probe.h"

struct StartupRecords {
  std::unique_ptr<DisplayInfo> display;
  std::unique_ptr<ColourScheme> colourScheme;
  std::unique_ptr<CharCaseSets> charCaseSets;
  MouseInfo mouse;
  InputSettings input;
};

// Display, colour scheme, case sets, mouse, input settings, in that order.
// Prints nothing and never fails.
void RunStartupProbes(VideoServices& video, MouseServices& mouse,
                      std::uint8_t keyboardStatusByte);
const StartupRecords& TheStartupRecords();

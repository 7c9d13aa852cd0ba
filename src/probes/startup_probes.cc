/*
 * Runs the probes one after another and keeps their results in one record that lasts as long as
 * the program.
 */
#include "probes/startup_probes.h"

namespace {
StartupRecords records;
}

void RunStartupProbes(VideoServices& video, MouseServices& mouse,
                      std::uint8_t keyboardStatusByte) {
  records.display = ProbeDisplay(video);
  // Dereferences the display record, so ProbeDisplay must have stored it first.
  records.colourScheme = InitColourScheme(IsColourDisplay(*records.display, video));
  records.charCaseSets = InitCharCaseSets();
  ProbeMouse(records.mouse, mouse);
  InitInputSettings(records.input, records.mouse, keyboardStatusByte);
}

const StartupRecords& TheStartupRecords() { return records; }

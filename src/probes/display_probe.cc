/*
 * Works out an adapter class from the video answers and derives the segment, flags and colour
 * decision from it.
 */
#include "probes/display_probe.h"

std::uint8_t DetectAdapterClass(const AdapterAnswers& answers) {
  // The answers are tried in order: the display code counts only with this AL value, then the EGA
  // answer, and last the equipment bits.
  if (answers.displayCombinationAL == 0x1A) {
    switch (answers.activeDisplayCode) {
      case 0x00: return 0;
      case 0x01: return 1;
      case 0x04: return 6;
      case 0x05: return 5;
      case 0x07: return 7;
      case 0x08: return 8;
      case 0x0A: case 0x0C: return 4;
      case 0x0B: return 3;
      default: return 2;
    }
  }
  if (answers.egaInfoChanged) return answers.egaBH == 0 ? 6 : 5;
  // Bits 4 and 5 decide: 0x30 gives 3 and so class 1, 0x20 gives 2 and so class 2.
  return ((answers.equipmentAL >> 4) & 0x03) == 3 ? 1 : 2;
}

std::unique_ptr<DisplayInfo> ProbeDisplay(VideoServices& video) {
  auto display = std::make_unique<DisplayInfo>();
  display->adapterClass = DetectAdapterClass(video.QueryAdapter());
  display->videoSegment = video.CurrentVideoMode() == 7 ? 0xB000 : 0xB800;
  display->cgaFlag = display->adapterClass == 2 ? 1 : 0;
  display->columns = 80;
  display->rows = video.ScreenRows();
  display->forceMono = 0;
  return display;
}

std::uint8_t AdapterClass(const DisplayInfo& display) { return display.adapterClass; }

// The mono override wins, then the class; the current mode is asked for last.
bool IsColourDisplay(const DisplayInfo& display, VideoServices& video) {
  if (display.forceMono != 0) return false;
  switch (AdapterClass(display)) {
    case 1: case 3: case 5: case 7: return false;
    default: break;
  }
  return video.CurrentVideoMode() != 2;
}

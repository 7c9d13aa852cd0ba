#pragma once
// Which display adapter the screen is on, and whether it shows colour.
#include <cstdint>
#include <memory>

#include "probes/video_services.h"

struct DisplayInfo {
  std::uint8_t cgaFlag = 0;
  std::uint8_t columns = 80;
  std::uint8_t rows = 25;
  std::uint16_t videoSegment = 0xB800;
  std::uint8_t adapterClass = 0;
  std::uint8_t forceMono = 0;
};

std::uint8_t DetectAdapterClass(const AdapterAnswers& answers);
std::unique_ptr<DisplayInfo> ProbeDisplay(VideoServices& video);
std::uint8_t AdapterClass(const DisplayInfo& display);
bool IsColourDisplay(const DisplayInfo& display, VideoServices& video);

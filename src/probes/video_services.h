#pragma once
// What the display-adapter queries answer. On a PC these are BIOS video and
// equipment-list calls; on Linux they are made up from the console in use.
#include <cstdint>

struct AdapterAnswers {
  std::uint8_t displayCombinationAL;  // AL after "read display combination"
  std::uint8_t activeDisplayCode;     // BL after it
  bool egaInfoChanged;                // BX came back changed from "EGA information"
  std::uint8_t egaBH;                 // BH after it
  std::uint8_t equipmentAL;           // AL of the equipment list
};

class VideoServices {
 public:
  virtual ~VideoServices() = default;
  virtual AdapterAnswers QueryAdapter() = 0;
  virtual std::uint8_t CurrentVideoMode() = 0;
  virtual std::uint8_t ScreenRows() = 0;
};

// Linux: a VGA in text mode 3 when the console shows colour, a monochrome
// VGA in mode 7 when it does not.
class ConsoleVideo : public VideoServices {
 public:
  ConsoleVideo(bool colour, int rows) : colour_(colour), rows_(rows) {}
  AdapterAnswers QueryAdapter() override;
  std::uint8_t CurrentVideoMode() override { return colour_ ? 3 : 7; }
  std::uint8_t ScreenRows() override;

 private:
  bool colour_;
  int rows_;
};

#pragma once
// The mouse driver and the input settings that depend on it.
#include <cstdint>

// What the mouse driver looks like to a probe. Linux has none: NoMouseDriver.
class MouseServices {
 public:
  struct ResetAnswer {
    std::uint16_t ax;
    std::uint16_t bx;
  };
  virtual ~MouseServices() = default;
  // The driver's interrupt vector as segment:offset; 0 when none is hooked.
  virtual std::uint32_t InterruptVector() = 0;
  // The first byte of the routine the vector points at.
  virtual std::uint8_t FirstByteAtVector() = 0;
  virtual ResetAnswer ResetDriver() = 0;
};

class NoMouseDriver : public MouseServices {
 public:
  std::uint32_t InterruptVector() override { return 0; }
  std::uint8_t FirstByteAtVector() override { return 0xCF; }
  ResetAnswer ResetDriver() override { return {0, 0}; }
};

struct MouseInfo {
  std::uint8_t present = 0;
  std::uint8_t buttons = 0;
  std::uint8_t reserved = 0;
  std::uint16_t driverInterrupt = 0;
  std::uint8_t mouseState = 0;
};

using NoArgumentHook = void (*)();
using LongArgumentHook = void (*)(std::int32_t);

struct InputSettings {
  std::uint8_t mouseMode = 0;
  std::uint8_t reserved1[4] = {};
  std::uint16_t scaleX = 0;
  std::uint16_t scaleY = 0;
  std::uint16_t delay = 0;
  std::uint8_t reserved2[2] = {};
  std::uint8_t flags[4] = {};
  NoArgumentHook idleHook = nullptr;
  LongArgumentHook eventHook = nullptr;
  std::uint8_t keyboardFlag = 0;
  std::uint8_t mouseButtons = 0;
};

void ProbeMouse(MouseInfo& mouse, MouseServices& driver);
void ResetMouse(MouseInfo& mouse, MouseServices& driver);
bool MousePresent(const MouseInfo& mouse);
std::uint8_t MouseButtons(const MouseInfo& mouse);
void InitInputSettings(InputSettings& settings, const MouseInfo& mouse,
                       std::uint8_t keyboardStatusByte);
void SetMouseMode(InputSettings& settings, const MouseInfo& mouse, std::uint8_t mode);

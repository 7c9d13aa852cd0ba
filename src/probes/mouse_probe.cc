/*
 * Finds out whether a mouse driver answers, and sets up the input settings to match. ProbeMouse
 * has to run before InitInputSettings, which takes the presence and button count from its result.
 */
#include "probes/mouse_probe.h"

namespace {
constexpr std::uint8_t BareReturnFromInterrupt = 0xCF;
constexpr std::uint16_t MouseInterrupt = 0x33;

void DoNothing() {}
void IgnoreEvent(std::int32_t) {}
}  // namespace

void ProbeMouse(MouseInfo& mouse, MouseServices& driver) {
  mouse.buttons = 0;
  const std::uint32_t vector = driver.InterruptVector();
  // A zero vector is tested first, so the byte behind it is not asked for.
  if (vector == 0 || driver.FirstByteAtVector() == BareReturnFromInterrupt) {
    mouse.present = 0;
  } else {
    mouse.present = driver.ResetDriver().ax != 0 ? 1 : 0;
  }
  if (mouse.present) {
    mouse.driverInterrupt = MouseInterrupt;
    mouse.mouseState = 0;
    // Resets a second time, now to fetch the button count.
    ResetMouse(mouse, driver);
  } else {
    mouse.mouseState = 0;
  }
}

void ResetMouse(MouseInfo& mouse, MouseServices& driver) {
  if (!mouse.present) return;
  // Only the low byte counts: 0x0103 gives 3 buttons.
  mouse.buttons = static_cast<std::uint8_t>(driver.ResetDriver().bx & 0xFF);
  mouse.mouseState = 0;
}

bool MousePresent(const MouseInfo& mouse) { return mouse.present != 0; }
std::uint8_t MouseButtons(const MouseInfo& mouse) { return mouse.buttons; }

void InitInputSettings(InputSettings& settings, const MouseInfo& mouse,
                       std::uint8_t keyboardStatusByte) {
  settings = InputSettings{};
  settings.scaleX = 1;
  settings.scaleY = 1;
  settings.delay = 0;
  settings.flags[0] = 0;
  settings.flags[1] = 1;
  settings.flags[2] = 1;
  settings.flags[3] = 0;
  settings.idleHook = DoNothing;
  settings.eventHook = IgnoreEvent;
  settings.keyboardFlag = keyboardStatusByte != 0 ? 1 : 0;
  settings.mouseButtons = 0;
  // Comes last, because it may replace the zero button count set just above.
  SetMouseMode(settings, mouse, 2);
}

void SetMouseMode(InputSettings& settings, const MouseInfo& mouse, std::uint8_t mode) {
  if ((mode == 1 || mode == 2) && MousePresent(mouse)) {
    settings.mouseMode = mode;
    settings.mouseButtons = MouseButtons(mouse);
  } else {
    // Reached for other modes or without a mouse; the button count keeps its earlier value.
    settings.mouseMode = 0;
  }
}

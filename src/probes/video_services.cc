/*
 * Turns the console's colour flag and row count into the answers of a display adapter.
 */
#include "probes/video_services.h"

AdapterAnswers ConsoleVideo::QueryAdapter() {
  return AdapterAnswers{0x1A, static_cast<std::uint8_t>(colour_ ? 0x08 : 0x07), false, 0, 0};
}

std::uint8_t ConsoleVideo::ScreenRows() {
  // Limits the result to 1 to 255, so the cast cannot wrap: 300 rows give 255, not 44.
  if (rows_ <= 0) return 25;
  return static_cast<std::uint8_t>(rows_ > 255 ? 255 : rows_);
}

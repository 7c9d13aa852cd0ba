/*
 * Fills a new scheme for the kind of display it is told about; the caller owns it. The key codes
 * are the same for both kinds, while the attributes and two of the mark characters differ.
 */
#include "probes/colour_scheme.h"

std::unique_ptr<ColourScheme> InitColourScheme(bool colourDisplay) {
  auto scheme = std::make_unique<ColourScheme>();
  scheme->keyCodes1to3 = {0x0162, 0x016C, 0x013F};
  scheme->keyCodes4to8 = {0x0144, 0x001B, 0x0020, 0x0114, 0x0116};
  if (colourDisplay) {
    scheme->attributes1to4 = {0x3B, 0x3B, 0x3E, 0x3B};
    scheme->attributes5to12 = {0x17, 0x1E, 0x1B, 0x4E, 0x4F, 0x1E, 0x1F, 0x17};
    SetMarkChars(*scheme, 0x00, 0x00, 0xFB, 0x20);
  } else {
    scheme->attributes1to4 = {0x70, 0x70, 0x70, 0x70};
    scheme->attributes5to12 = {0x70, 0x70, 0x70, 0x07, 0x0F, 0x0F, 0x70, 0x08};
    SetMarkChars(*scheme, 0x10, 0x11, 0xFB, 0x20);
  }
  return scheme;
}

// Replaces all four marks at once, in argument order.
void SetMarkChars(ColourScheme& scheme, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                  std::uint8_t d) {
  scheme.markChars = {a, b, c, d};
}

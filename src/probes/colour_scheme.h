#pragma once
// The attribute scheme for the display: one set for colour, one for mono.
#include <array>
#include <cstdint>
#include <memory>

struct ColourScheme {
  std::array<std::uint8_t, 4> attributes1to4{};
  std::array<std::uint16_t, 3> keyCodes1to3{};
  std::array<std::uint8_t, 8> attributes5to12{};
  std::array<std::uint16_t, 5> keyCodes4to8{};
  std::array<std::uint8_t, 4> markChars{};
};

std::unique_ptr<ColourScheme> InitColourScheme(bool colourDisplay);
void SetMarkChars(ColourScheme& scheme, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                  std::uint8_t d);

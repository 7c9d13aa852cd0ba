#pragma once
// A text is a byte string of 0 to 255 code page 437 characters. Every
// operation that builds a text cuts it at MaxTextLength.
#include <cstddef>
#include <string>

using Text = std::string;

inline constexpr std::size_t MaxTextLength = 255;

inline Text CutText(Text text) {
  if (text.size() > MaxTextLength) text.resize(MaxTextLength);
  return text;
}

#pragma once
// Small stateless text operations shared by the whole program.
#include <cstdint>
#include <string_view>

#include "textlib/text.h"

// The path with `separator` appended unless it already ends in it (cut at 255).
Text AddSeparator(Text path, char separator);
// AddSeparator with the backslash of DOS paths.
Text AddBackslash(Text path);
Text ZeroPad2(std::uint16_t n);
Text PadRight(Text text, std::int16_t width, char fill);
Text Replicate(std::int16_t count, char ch);
Text LowerCase(Text text);
Text UpperCase(Text text);
Text LongToText(std::int32_t n);
std::int32_t TextToInt(std::string_view text);
std::int16_t StrToIntOrZero(std::string_view text);
Text RightJustify(const Text& text, std::uint8_t width, char fill);
char NthDigit(const Text& text, std::uint8_t n);

inline bool IsDecimalDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

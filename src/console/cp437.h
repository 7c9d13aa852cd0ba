#pragma once
// Code page 437 bytes as Unicode glyphs (byte 0 shows as a blank).
#include <cstdint>
#include <string>
#include <string_view>

char16_t Cp437ToUnicode(std::uint8_t ch);
void AppendCp437AsUtf8(std::uint8_t ch, std::string& out);
std::string Cp437ToUtf8(std::string_view text);

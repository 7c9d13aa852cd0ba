#pragma once
// Terminal key sequences as PC keys: a key with a character gives that byte;
// cursor, function and Alt keys give 0 followed by the PC scan code.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Decodes the key at the start of `bytes` (not empty), appending its PC key
// bytes to `keys` (none for an unknown sequence). Returns the bytes used.
std::size_t DecodeTerminalKey(std::string_view bytes, std::vector<std::uint8_t>& keys);

/*
 * Builds, pads, converts and parses short texts without shared state. Both number readers go
 * through ParseNumber and differ only in the width of their result, and larger widths and counts
 * are held to MaxTextLength.
 */
#include "textlib/string_helpers.h"

#include <optional>

Text AddSeparator(Text path, char separator) {
  // An empty path gets the separator too; a full 255-character path without one comes back
  // unchanged, because the cut removes what was added.
  if (!path.empty() && path.back() == separator) return path;
  return CutText(path + separator);
}

Text AddBackslash(Text path) { return AddSeparator(std::move(path), '\\'); }

Text ZeroPad2(std::uint16_t n) {
  Text digits = std::to_string(n);
  return digits.size() == 1 ? "0" + digits : digits;
}

Text PadRight(Text text, std::int16_t width, char fill) {
  // A negative width becomes 0 before the cast, which would otherwise turn it into a huge size.
  const std::size_t target = width > static_cast<std::int16_t>(MaxTextLength)
                                 ? MaxTextLength
                                 : static_cast<std::size_t>(width < 0 ? 0 : width);
  if (text.size() < target) text.append(target - text.size(), fill);
  return text;
}

Text Replicate(std::int16_t count, char ch) {
  if (count <= 0) return Text();
  return Text(count > 255 ? MaxTextLength : static_cast<std::size_t>(count), ch);
}

Text LowerCase(Text text) {
  for (char& ch : text)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  return text;
}

Text UpperCase(Text text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  return text;
}

Text LongToText(std::int32_t n) { return std::to_string(n); }

namespace {

int HexValue(unsigned char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// The value of a text under the number syntax, or nothing when it does not
// follow it. Decimal values above 2^31-1 are refused; "$" values are 32 bits.
std::optional<std::uint32_t> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // At most one sign is taken; in +-5 the minus is then no digit and the text is refused.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  if (text[i] == '$') {
    if (++i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      const int digit = HexValue(static_cast<unsigned char>(text[i]));
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      // Testing after each digit keeps the 64-bit value from overflowing on long texts, while
      // leading zeros do no harm.
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
  } else {
    for (; i < text.size(); ++i) {
      const auto ch = static_cast<unsigned char>(text[i]);
      if (!IsDecimalDigit(ch)) return std::nullopt;
      value = value * 10 + static_cast<std::uint64_t>(ch - '0');
      // The limit applies before the sign, so -2147483648 is refused and the callers give 0.
      if (value > 2147483647u) return std::nullopt;
    }
  }
  const auto bits = static_cast<std::uint32_t>(value);
  // Unsigned negation wraps: -$10 gives FFFFFFF0, which the callers read as -16.
  return negative ? 0u - bits : bits;
}

}  // namespace

std::int32_t TextToInt(std::string_view text) {
  return static_cast<std::int32_t>(ParseNumber(text).value_or(0));
}

// Keeps the low 16 bits instead of refusing larger values: 70000 becomes 70000 - 65536 = 4464, and
// 40000 becomes -25536.
std::int16_t StrToIntOrZero(std::string_view text) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ParseNumber(text).value_or(0)));
}

// The result has exactly width characters; too long a text loses its end, so 1992 at width 2 gives
// 19.
Text RightJustify(const Text& text, std::uint8_t width, char fill) {
  if (text.size() > width) return text.substr(0, width);
  return Text(width - text.size(), fill) + text;
}

// n counts from 1. With fewer digits than n, or n of 0, the last character is returned, digit or
// not.
char NthDigit(const Text& text, std::uint8_t n) {
  if (text.empty()) return '\0';
  int found = 0;
  for (const char ch : text)
    if (IsDecimalDigit(static_cast<unsigned char>(ch)) && ++found == n) return ch;
  return text.back();
}

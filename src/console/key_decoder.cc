/*
 * Turns the bytes a terminal sends into PC keys, one key for each call. A plain byte passes
 * through, while an escape byte leads either to the sequence parser or to the Alt letters.
 * Whatever cannot be read as a sequence gives up its escape byte alone, and the caller decodes the
 * rest in its next calls. Each call uses at least one byte, so a loop over the input ends.
 */
#include "console/key_decoder.h"

namespace {

constexpr char Escape = 0x1b;

namespace Scan {
constexpr std::uint8_t F1 = 59, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                       Down = 80, PgDn = 81, Ins = 82, Del = 83;
}

// PC scan codes of the letter keys, a to z.
constexpr std::uint8_t LetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

int LetterKey(char final) {
  switch (final) {
    case 'A': return Scan::Up;
    case 'B': return Scan::Down;
    case 'C': return Scan::Right;
    case 'D': return Scan::Left;
    case 'H': return Scan::Home;
    case 'F': return Scan::End;
    case 'P': return Scan::F1;
    case 'Q': return Scan::F1 + 1;
    case 'R': return Scan::F1 + 2;
    case 'S': return Scan::F1 + 3;
    default: return -1;
  }
}

int TildeKey(int number) {
  switch (number) {
    case 1: case 7: return Scan::Home;
    case 2: return Scan::Ins;
    case 3: return Scan::Del;
    case 4: case 8: return Scan::End;
    case 5: return Scan::PgUp;
    case 6: return Scan::PgDn;
    // The numbers skip 16, so F6 to F10 need their own base: 15 gives 59 + 4 = 63 (F5), and 17
    // gives 59 + 5 = 64 (F6).
    case 11: case 12: case 13: case 14: case 15: return Scan::F1 + (number - 11);
    case 17: case 18: case 19: case 20: case 21: return Scan::F1 + 5 + (number - 17);
    default: return -1;
  }
}

void AddExtended(int scan, std::vector<std::uint8_t>& keys) {
  // A negative code marks a key without a PC counterpart, which adds nothing.
  if (scan < 0) return;
  keys.push_back(0);
  keys.push_back(static_cast<std::uint8_t>(scan));
}

// ESC [ or ESC O: parameters, then one final byte.
std::size_t DecodeSequence(std::string_view bytes, std::vector<std::uint8_t>& keys) {
  // The caller has checked that a second byte exists.
  const bool ss3 = bytes[1] == 'O';
  // This must come before the general parse, which would take the second '[' as the final byte and
  // leave the letter behind as a typed key. ESC [ [ B gives 59 + 1 = 60.
  if (!ss3 && bytes.size() > 3 && bytes[2] == '[' && bytes[3] >= 'A' && bytes[3] <= 'E') {
    AddExtended(Scan::F1 + (bytes[3] - 'A'), keys);  // the Linux console's F1 to F5
    return 4;
  }
  std::size_t i = 2;
  while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
  if (i == bytes.size() || bytes[i] < 0x40 || bytes[i] > 0x7e) {
    keys.push_back(static_cast<std::uint8_t>(Escape));  // not a sequence after all
    return 1;
  }
  if (bytes[i] == '~') {
    int number = 0;  // only the first parameter names the key; the rest are modifiers
    // Stopping at 1000 keeps a long row of digits from overflowing; the number ends at 9999 at
    // most, which names no key. "3;5" gives 3.
    for (std::size_t p = 2; p < i && bytes[p] != ';' && number < 1000; ++p)
      number = number * 10 + (bytes[p] - '0');
    AddExtended(TildeKey(number), keys);
  } else {
    AddExtended(LetterKey(bytes[i]), keys);
  }
  // The whole sequence counts as used even when it named no key, so its bytes do not turn up as
  // typed characters.
  return i + 1;
}

}  // namespace

std::size_t DecodeTerminalKey(std::string_view bytes, std::vector<std::uint8_t>& keys) {
  const auto first = static_cast<std::uint8_t>(bytes[0]);
  // An escape with nothing after it is the Esc key, so a sequence has to arrive here with its
  // bytes together.
  if (first != Escape || bytes.size() == 1) {
    keys.push_back(first == 127 ? 8 : first);  // either Backspace convention is backspace
    return 1;
  }
  const char second = bytes[1];
  if (second == '[' || second == 'O') return DecodeSequence(bytes, keys);
  if ((second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z')) {
    // Setting bit 0x20 folds capitals to small letters: Q becomes q, index 16, scan code 16.
    const int letter = (second | 0x20) - 'a';
    AddExtended(LetterScanCodes[letter], keys);  // Alt with a letter
    return 2;
  }
  keys.push_back(static_cast<std::uint8_t>(Escape));
  return 1;
}

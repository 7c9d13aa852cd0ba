/*
 * Lower-cases a name, then walks it once from left to right, raising letters in place. One flag,
 * set after a word-break character, says whether the next letter becomes a capital, and the
 * pattern rules override it. They see finished characters to the left and lower-case ones to the
 * right, so they depend on the direction of the walk.
 */
#include "textlib/proper_name.h"

#include <array>
#include <string_view>

#include "textlib/string_helpers.h"

namespace {

constexpr std::size_t Margin = 5;

// Membership of one character set, looked up by byte value.
class CharSet {
 public:
  constexpr explicit CharSet(std::string_view members) {
    for (const char ch : members) in_[static_cast<unsigned char>(ch)] = true;
  }
  constexpr bool operator()(unsigned char ch) const { return in_[ch]; }

 private:
  std::array<bool, 256> in_{};
};

// The apostrophe is absent, so O'kessick keeps its small k.
constexpr CharSet IsWordBreak(" \"&(*,-./:<=>[\\_{");
constexpr CharSet IsTagOpening(" (*<[");
constexpr CharSet IsTagClosing("!)*>]");
constexpr CharSet IsNumeralLetter("ivx");
constexpr CharSet IsNumeralCapital("IVX");
constexpr CharSet IsNumeralFollower(" ivx");

}  // namespace

Text ProperName(const Text& name) {
  // The zero margins let every rule look three back and two ahead.
  Text work;
  work.reserve(name.size() + 2 * Margin);
  work.append(Margin, '\0');
  work += LowerCase(name);
  work.append(Margin, '\0');
  // A name over 245 characters loses some or all of its end margin here; the last five characters
  // left then serve as the margin and stay out of the result.
  work = CutText(std::move(work));
  const std::size_t length = work.size();
  bool capitalise = true;
  auto at = [&work](std::size_t i) { return static_cast<unsigned char>(work[i]); };
  for (std::size_t i = Margin; i + Margin < length; ++i) {
    const unsigned char ch = at(i);
    const std::size_t position = i + 1;  // counted from 1
    if (ch == 'v' && IsDecimalDigit(at(i + 1))) capitalise = false;
    if (ch == 'c' && at(i + 1) == '.') capitalise = false;
    if (at(i - 1) == 'H' && ch == 'd' && at(i + 1) == ' ') capitalise = true;
    // Needs an opening character before the N, so a leading new) stays New). Raising the e here is
    // what lets the next rule match the w.
    if (IsTagOpening(at(i - 2)) && at(i - 1) == 'N' && ch == 'e' && at(i + 1) == 'w' &&
        IsTagClosing(at(i + 2)))
      capitalise = true;
    if (IsTagOpening(at(i - 3)) && at(i - 2) == 'N' && at(i - 1) == 'E' && ch == 'w' &&
        IsTagClosing(at(i + 1)))
      capitalise = true;
    // The position test lets the last two characters of the name pass whatever follows: a final
    // xiv. becomes XIV., while iv. at the front of a longer name becomes Iv.
    if (IsNumeralLetter(ch) && IsNumeralCapital(at(i - 1)) &&
        (IsNumeralFollower(at(i + 1)) || position + 1 >= length - Margin))
      capitalise = true;
    if (ch == 'x' && at(i + 1) == '-') capitalise = true;
    if (capitalise && ch >= 'a' && ch <= 'z') work[i] = static_cast<char>(ch - 32);
    capitalise = IsWordBreak(at(i));
  }
  return work.substr(Margin, length - 2 * Margin);
}

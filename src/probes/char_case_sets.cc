/*
 * Builds the character sets and supplies the default case routines, which work on ASCII letters
 * only and return other bytes unchanged. The caller owns the result and may swap either routine
 * afterwards.
 */
#include "probes/char_case_sets.h"

std::uint8_t UpCaseChar(std::uint8_t ch) {
  // The two cases lie 32 apart: 'a' is 97 and becomes 65, 'A'.
  return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - 32) : ch;
}

std::uint8_t LowCaseChar(std::uint8_t ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<std::uint8_t>(ch + 32) : ch;
}

std::unique_ptr<CharCaseSets> InitCharCaseSets() {
  auto sets = std::make_unique<CharCaseSets>();
  for (int ch = 'A'; ch <= 'Z'; ++ch) sets->upperLetters.set(static_cast<std::size_t>(ch));
  for (int ch = 'a'; ch <= 'z'; ++ch) sets->lowerLetters.set(static_cast<std::size_t>(ch));
  for (const char ch : {' ', ',', '.', ':', ';'}) sets->separators.set(static_cast<std::uint8_t>(ch));
  sets->toUpper = UpCaseChar;
  sets->toLower = LowCaseChar;
  return sets;
}

void SetUpperHook(CharCaseSets& sets, CaseRoutine routine) { sets.toUpper = routine; }
void SetLowerHook(CharCaseSets& sets, CaseRoutine routine) { sets.toLower = routine; }

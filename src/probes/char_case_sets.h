/*
 * Groups three sets, indexed by byte value, with two case routines that callers can replace while
 * the program runs.
 */
#pragma once
// Letter and separator sets with replaceable case routines.
#include <bitset>
#include <cstdint>
#include <memory>

using CaseRoutine = std::uint8_t (*)(std::uint8_t);

struct CharCaseSets {
  std::bitset<256> upperLetters;
  std::bitset<256> lowerLetters;
  std::bitset<256> separators;
  // Neither routine has a default here, so InitCharCaseSets or a hook setter must assign it before
  // it is called.
  CaseRoutine toUpper;
  CaseRoutine toLower;
};

std::uint8_t UpCaseChar(std::uint8_t ch);
std::uint8_t LowCaseChar(std::uint8_t ch);
std::unique_ptr<CharCaseSets> InitCharCaseSets();
void SetUpperHook(CharCaseSets& sets, CaseRoutine routine);
void SetLowerHook(CharCaseSets& sets, CaseRoutine routine);

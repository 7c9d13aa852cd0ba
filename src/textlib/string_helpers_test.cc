/*
 * Checks the text helpers at their limits: empty and full texts, widths of zero and below, 16- and
 * 32-bit ends, and malformed numbers. A table runs both number readers on the same text, which
 * shows where the 16-bit result departs from the 32-bit one.
 */
#include "textlib/string_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(AddBackslash, AddsOneUnlessThereOrFull) {
  EXPECT_EQ(AddBackslash(""), "\\");
  EXPECT_EQ(AddBackslash("d:\\bbs\\"), "d:\\bbs\\");
  EXPECT_EQ(AddBackslash("d:\\bbs"), "d:\\bbs\\");
  // A forward slash does not count as the backslash looked for, so both stand.
  EXPECT_EQ(AddBackslash("gfiles/"), "gfiles/\\");
  EXPECT_EQ(AddBackslash(std::string(255, 'a')), std::string(255, 'a'));
  EXPECT_EQ(AddSeparator("board", '/'), "board/");
  EXPECT_EQ(AddSeparator("board/", '/'), "board/");
}

TEST(ZeroPad2, PadsOneDigitAndNeverCuts) {
  EXPECT_EQ(ZeroPad2(0), "00");
  EXPECT_EQ(ZeroPad2(5), "05");
  EXPECT_EQ(ZeroPad2(31), "31");
  EXPECT_EQ(ZeroPad2(255), "255");
  EXPECT_EQ(ZeroPad2(1992), "1992");
  EXPECT_EQ(ZeroPad2(65535), "65535");
}

TEST(PadRight, FillsToTheWidthOnly) {
  EXPECT_EQ(PadRight("abc", 2, '.'), "abc");
  EXPECT_EQ(PadRight("abc", 5, '.'), "abc..");
  EXPECT_EQ(PadRight("abc", 0, '.'), "abc");
  EXPECT_EQ(PadRight("abc", -4, '.'), "abc");
  EXPECT_EQ(PadRight("", 300, 'x'), std::string(255, 'x'));
}

TEST(Replicate, CountsBelowOneGiveNothingAndAbove255Give255) {
  EXPECT_EQ(Replicate(0, 'x'), "");
  EXPECT_EQ(Replicate(-3, 'x'), "");
  EXPECT_EQ(Replicate(3, 'x'), "xxx");
  EXPECT_EQ(Replicate(300, 'x'), std::string(255, 'x'));
  EXPECT_EQ(Replicate(32767, 'x').size(), 255u);
}

TEST(CaseConversion, TouchesAsciiLettersOnly) {
  // The punctuation includes the characters next to both letter ranges, so a range one too wide
  // would show; the bytes from 80 up must pass unchanged.
  const std::string mixed = "aZ09 .-@[`{\x80\x81\xA4\xFF";
  EXPECT_EQ(UpperCase(mixed), "AZ09 .-@[`{\x80\x81\xA4\xFF");
  EXPECT_EQ(LowerCase(mixed), "az09 .-@[`{\x80\x81\xA4\xFF");
}

TEST(LongToText, SignAndNoPadding) {
  EXPECT_EQ(LongToText(-5), "-5");
  EXPECT_EQ(LongToText(0), "0");
  EXPECT_EQ(LongToText(2147483647), "2147483647");
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would have a
  // wider type.
  EXPECT_EQ(LongToText(-2147483647 - 1), "-2147483648");
}

struct NumberCase {
  const char* text;
  std::int32_t textToInt;
  std::int16_t strToIntOrZero;
};

class NumberSyntax : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberSyntax, ReadsTheText) {
  EXPECT_EQ(TextToInt(GetParam().text), GetParam().textToInt);
  EXPECT_EQ(StrToIntOrZero(GetParam().text), GetParam().strToIntOrZero);
}

// 2147483647 is 7FFFFFFF, whose low 16 bits FFFF read as -1; -2147483647 is 80000001, which leaves
// 1. Spaces are skipped at the front alone, so a tab, a trailing space or a space after the sign
// makes the text invalid and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberSyntax,
    testing::Values(NumberCase{" 5", 5, 5}, NumberCase{"5 ", 0, 0}, NumberCase{"05", 5, 5},
                    NumberCase{"+7", 7, 7}, NumberCase{"-7", -7, -7}, NumberCase{"$1F", 31, 31},
                    NumberCase{"$1f", 31, 31}, NumberCase{"-$10", -16, -16}, NumberCase{"", 0, 0},
                    NumberCase{"   ", 0, 0}, NumberCase{"ab", 0, 0}, NumberCase{"5/", 0, 0},
                    NumberCase{"+", 0, 0}, NumberCase{"-", 0, 0}, NumberCase{"$", 0, 0},
                    NumberCase{"+-5", 0, 0}, NumberCase{"\t5", 0, 0}, NumberCase{"1a", 0, 0},
                    NumberCase{"2147483647", 2147483647, -1}, NumberCase{"2147483648", 0, 0},
                    NumberCase{"-2147483647", -2147483647, 1},
                    NumberCase{"0000000000002147483647", 2147483647, -1},
                    NumberCase{"40000", 40000, -25536}, NumberCase{"70000", 70000, 4464},
                    NumberCase{"$FFFFFFFF", -1, -1}, NumberCase{"$80000000", -2147483647 - 1, 0},
                    NumberCase{"$100000000", 0, 0}, NumberCase{"$0000000000FF", 255, 255},
                    NumberCase{"- 5", 0, 0}, NumberCase{"$ 5", 0, 0}));

TEST(RightJustify, FillsInFrontOrCutsTheEnd) {
  EXPECT_EQ(RightJustify("5", 2, '0'), "05");
  EXPECT_EQ(RightJustify("1992", 2, '0'), "19");
  EXPECT_EQ(RightJustify("", 4, '0'), "0000");
  EXPECT_EQ(RightJustify("abc", 0, '0'), "");
  EXPECT_EQ(RightJustify("ab", 2, '0'), "ab");
}

TEST(NthDigit, FindsTheDigitOrFallsBackToTheLastCharacter) {
  const std::string expected = "05251992";
  // Slashes are passed over and do not count, so n of 3 finds the 2 of 25.
  for (std::uint8_t n = 1; n <= 8; ++n) EXPECT_EQ(NthDigit("05/25/1992", n), expected[n - 1]) << int(n);
  // This text has six digits, so asking for the eighth gives its last character.
  EXPECT_EQ(NthDigit("05/25/92", 8), '2');
  EXPECT_EQ(NthDigit("abc/", 1), '/');
  EXPECT_EQ(NthDigit("", 1), '\0');
}

}  // namespace

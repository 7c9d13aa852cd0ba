/*
 * Holds the exact output of ProperName, odd results included, in two tables of pairs and two tests
 * of the length limit.
 */
#include "textlib/proper_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* input;
  const char* result;
};

class ProperNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ProperNameTest, Capitalises) { EXPECT_EQ(ProperName(GetParam().input), GetParam().result); }

// In vixen the i follows a capital V and precedes an x, so it passes as a numeral letter, while
// the x before e does not. The d of mc hd stays small because the HD rule wants a space after it,
// and the end of the text is not one.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ProperNameTest,
    testing::Values(NameCase{"ORLA VANTREE", "Orla Vantree"},
                    NameCase{"mary-jo o'kessick", "Mary-Jo O'kessick"},
                    NameCase{"dale orvin iii", "Dale Orvin III"}, NameCase{"brann xiv.", "Brann XIV."},
                    NameCase{"IV. ortan", "Iv. Ortan"}, NameCase{"tovo (new)", "Tovo (NEW)"},
                    NameCase{"the [new] one", "The [NEW] One"}, NameCase{"a new one", "A New One"},
                    NameCase{"new tovo", "New Tovo"}, NameCase{"ferro v2 sysop", "Ferro v2 Sysop"},
                    NameCase{"c.t. brann", "c.T. Brann"}, NameCase{"hd brann", "HD Brann"},
                    NameCase{"mc hd", "Mc Hd"}, NameCase{"trax-lo", "TraX-Lo"},
                    NameCase{"vixen", "VIxen"}, NameCase{"kel via", "Kel VIa"},
                    NameCase{"ann-marie&bo/co", "Ann-Marie&Bo/Co"}, NameCase{"12 abc", "12 Abc"}));

// Byte 82 takes the place of the first letter and is no word break, so the l after it stays small.
// The b in (a)b stays small too, since a closing bracket starts no word. In a new! the space opens
// the tag; new! alone has nothing in front.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProperNameTest,
    testing::Values(NameCase{"", ""}, NameCase{"q", "Q"}, NameCase{"0123", "0123"},
                    NameCase{"\x82LISE DUPONT", "\x82lise Dupont"}, NameCase{"(a)b", "(A)b"},
                    NameCase{"bo hd", "Bo Hd"}, NameCase{"*new*", "*NEW*"}, NameCase{"new)", "New)"},
                    NameCase{"a *new* b", "A *NEW* B"}, NameCase{"a <new> b", "A <NEW> B"},
                    NameCase{"a new!", "A NEW!"}, NameCase{"new!", "New!"},
                    NameCase{"tom iv", "Tom IV"}, NameCase{"rex-lo", "ReX-Lo"},
                    NameCase{"v2", "v2"}, NameCase{"{x}y_z", "{X}y_Z"}));

TEST(ProperName, KeepsTheLengthUpTo245) {
  const std::string name(245, 'a');
  const std::string result = ProperName(name);
  ASSERT_EQ(result.size(), 245u);
  EXPECT_EQ(result, "A" + std::string(244, 'a'));
}

// The result stops at 245, which is 255 less the two margins of five; 245 = 81 * 3 + 2, so it ends
// inside the pattern, on Ab.
TEST(ProperName, GivesTheFirst245OfALongerText) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "ab ";  // 300 characters
  const std::string result = ProperName(name);
  ASSERT_EQ(result.size(), 245u);
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += "Ab ";
  EXPECT_EQ(result, expected.substr(0, 245));
}

}  // namespace

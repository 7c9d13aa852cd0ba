/*
 * Checks the colour writers on an in-memory screen, by the characters shown and the attributes
 * left behind. Each screen test gets a fresh screen and the same made-up table. The loading tests
 * read the table from an in-memory user file instead.
 */
#include "textlib/colour_text.h"

#include <gtest/gtest.h>

#include "console/memory_screen.h"
#include "console/runtime_stop.h"
#include "report/memory_files.h"
#include "user_list_builder.h"

namespace {

UserColourTable Table() {
  // Entry i is 0x20 + i, so the entries all differ and a wrong offset shows; colour index 1 is
  // entry 11, 0x2B.
  UserColourTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(0x20 + i);
  return table;
}

class ColourTextTest : public testing::Test {
 protected:
  ScriptedKeys keys;
  MemoryScreen screen{keys};
  const UserColourTable table = Table();
};

TEST_F(ColourTextTest, TextWithoutCodesKeepsTheAttribute) {
  screen.SetAttribute(0x4E);
  WriteColourText(screen, table, "plain");
  EXPECT_EQ(screen.RowText(0), "plain");
  EXPECT_EQ(screen.Cell(0, 4).attribute, 0x4E);
}

TEST_F(ColourTextTest, CodesSetTheWholeAttributeFromEntry10On) {
  // The length is given because the text holds a zero byte, and the literals are split so that a
  // and b are not read as hex digits.
  WriteColourText(screen, table, std::string("\x03\x00" "a\x03\x09" "b", 6));
  EXPECT_EQ(screen.RowText(0), "ab");
  EXPECT_EQ(screen.Cell(0, 0).attribute, table[10]);
  EXPECT_EQ(screen.Cell(0, 1).attribute, table[19]);
  EXPECT_EQ(screen.Attribute(), table[19]);
}

TEST_F(ColourTextTest, TwoCodesInARowWriteNothingBetween) {
  WriteColourText(screen, table, "\x03\x02\x03\x05x");
  EXPECT_EQ(screen.RowText(0), "x");
  EXPECT_EQ(screen.Cell(0, 0).attribute, table[15]);
}

TEST_F(ColourTextTest, TheDigitFiveIsNoIndex) {
  try {
    // The character 5 is byte 53, far above 9.
    WriteColourText(screen, table, "ok\x03" "5after");
    FAIL() << "no stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), 201);
  }
  // Text before the bad code is already on the screen when the run stops.
  EXPECT_EQ(screen.RowText(0), "ok");
}

TEST_F(ColourTextTest, AnEmptyTextChangesNothing) {
  screen.SetAttribute(0x17);
  WriteColourText(screen, table, "");
  EXPECT_EQ(screen.Attribute(), 0x17);
  EXPECT_EQ(screen.Column(), 0);
}

TEST_F(ColourTextTest, ControlBytesActOnTheCursor) {
  // The backspace lets c overwrite b; the line feed and carriage return put d at the start of the
  // next row.
  WriteColourText(screen, table, "ab\bc\n\rd\a");
  EXPECT_EQ(screen.RowText(0), "ac");
  EXPECT_EQ(screen.RowText(1), "d");
  EXPECT_EQ(screen.Beeps(), 1);
}

TEST_F(ColourTextTest, SetForegroundAfterwardsKeepsTheCodesBackground) {
  WriteColourText(screen, table, "\x03\x01");  // 0x2B: background 2
  screen.SetForeground(9);
  EXPECT_EQ(screen.Attribute(), 0x29);
}

TEST_F(ColourTextTest, TheViewerSkipsBadIndicesInsteadOfStopping) {
  // Index 15 is skipped, so b keeps colour 3, entry 13; the lone code byte at the end sets
  // nothing.
  ShowBulletin(screen, table, std::string("\x03\x03" "a\x03\x0f" "b\x03", 7));
  EXPECT_EQ(screen.RowText(0), "ab");
  EXPECT_EQ(screen.Cell(0, 1).attribute, table[13]);
}

TEST(LoadUserColourTable, CopiesBytes371To390OfRecord0) {
  MemoryFileSystem files;
  UserList list;
  for (std::size_t i = 0; i < list.colourTable.size(); ++i) list.colourTable[i] = static_cast<std::uint8_t>(200 + i);
  list.users = {{"user", "x", "01/01/01", 0, -1}};
  files.files["USER.LST"] = BuildUserList(list);
  LoadUserColourTable(files, "USER.LST");
  EXPECT_EQ(TheUserColourTable()[0], 200);
  EXPECT_EQ(TheUserColourTable()[19], 219);
}

TEST(LoadUserColourTable, AFileWithoutACompleteRecordIsError100) {
  MemoryFileSystem files;
  // One byte short of a record.
  files.files["USER.LST"] = std::string(2088, 'x');
  try {
    LoadUserColourTable(files, "USER.LST");
    FAIL() << "no stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), 100);
  }
}

}  // namespace

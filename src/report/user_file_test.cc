/*
 * Checks field decoding, record buffering and the search for the user file, using in-memory data.
 * Field tests go through RecordOf, which cuts one user's record out of a built list and returns it
 * together with the bytes it points into. The file tests read through UserFile or OpenUserList
 * instead.
 */
#include "report/user_file.h"

#include <gtest/gtest.h>

#include "console/runtime_stop.h"
#include "report/error_sites.h"
#include "report/memory_files.h"
#include "user_list_builder.h"

namespace {

// A record of its own, kept alive with the bytes it reads.
struct OwnRecord {
  std::string bytes;
  UserRecord record;
  const UserRecord* operator->() const { return &record; }
};

OwnRecord RecordOf(const UserListEntry& user) {
  UserList list;
  list.users = {user};
  // Record 0 is the board's, so the single user starts at byte 2089.
  std::string bytes = BuildUserList(list).substr(UserRecordSize);
  // Taken before the move: a string this long lives on the heap, and moving it hands over the same
  // block, so the pointer stays good.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return OwnRecord{std::move(bytes), UserRecord(data)};
}

TEST(UserRecord, ReadsTheFieldsAtTheirOffsets) {
  const OwnRecord record = RecordOf({"ORLA VANTREE", "Fenwick Bay", "07/04/70", 0x0105, -1});
  EXPECT_EQ(record->name(), "ORLA VANTREE");
  EXPECT_EQ(record->location(), "Fenwick Bay");
  EXPECT_EQ(record->birthday(), "07/04");
  EXPECT_EQ(record->flags(), 0x0105);
  EXPECT_FALSE(record->IsExcluded());
}

TEST(UserRecord, TakesAtMost36CharactersOfALongerName) {
  const std::string fifty(50, 'n');
  const OwnRecord record = RecordOf({fifty, std::string(40, 'l'), "", 0, -1});
  EXPECT_EQ(record->name(), std::string(36, 'n'));
  EXPECT_EQ(record->location(), std::string(36, 'l'));
}

struct FlagCase {
  std::uint16_t flags;
  bool excluded;
};

class ExclusionFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(ExclusionFlag, IsFlag1Only) {
  EXPECT_EQ(RecordOf({"a", "b", "", GetParam().flags, -1})->IsExcluded(), GetParam().excluded);
}

// 0xFFFD has every bit but the tested one. 0x0201 has the matching bit set only in its high byte,
// so it would count as excluded if the two bytes were swapped.
INSTANTIATE_TEST_SUITE_P(Flags, ExclusionFlag,
                         testing::Values(FlagCase{0x0000, false}, FlagCase{0x0002, true},
                                         FlagCase{0xFFFF, true}, FlagCase{0xFFFD, false},
                                         FlagCase{0x0201, false}));

struct BirthdayCase {
  const char* birthday;
  const char* month;
  const char* day;
};

class BirthdayPieces : public testing::TestWithParam<BirthdayCase> {};

TEST_P(BirthdayPieces, AsManyCharactersAsTheLengthHolds) {
  const OwnRecord record = RecordOf({"a", "b", GetParam().birthday, 0, -1});
  const std::string_view birthday = record->birthday();
  EXPECT_EQ(BirthdayMonthText(birthday), GetParam().month);
  EXPECT_EQ(BirthdayDayText(birthday), GetParam().day);
}

// "5/17/70" is cut to "5/17/", and fixed positions then give "5/" and "7/"; the pieces are not
// split at the slash.
INSTANTIATE_TEST_SUITE_P(Texts, BirthdayPieces,
                         testing::Values(BirthdayCase{"05/17/70", "05", "17"},
                                         BirthdayCase{"5/17/70", "5/", "7/"}, BirthdayCase{"", "", ""},
                                         BirthdayCase{"0", "0", ""}, BirthdayCase{"05/1", "05", "1"},
                                         BirthdayCase{"05/", "05", ""}));

TEST(UserFile, CountsCompleteRecordsOnlyAndReadsEachWhole) {
  MemoryFileSystem files;
  UserList list;
  list.users = {{"first", "x", "01/01/01", 0, -1}, {"second", "y", "02/02/02", 0, -1}};
  list.trailingBytes = std::string(100, 'z');
  files.files["b/USER.LST"] = BuildUserList(list);
  int err = 0;
  UserFile file(files.OpenForReading("b/USER.LST", err), Site::UserFileRead);
  // Record 0 plus two users; the 100 trailing bytes are less than a record.
  EXPECT_EQ(file.RecordCount(), 3u);
  EXPECT_EQ(file.ReadRecord(2).name(), "second");
  // Record 1 lies before the start of the buffer that reading record 2 filled, so this covers a
  // refill going backwards.
  EXPECT_EQ(file.ReadRecord(1).name(), "first");
  try {
    // Only the 100 trailing bytes are found here, which is a short read.
    file.ReadRecord(3);
    FAIL() << "read past the end";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), 100);
  }
}

TEST(OpenUserList, FindsTheNameRegardlessOfCaseWhenOnlyOneMatches) {
  MemoryFileSystem files;
  files.files["b/user.lst"] = "x";
  std::string path = UserFilePath("b");
  int err = 0;
  EXPECT_NE(OpenUserList(files, path, err), nullptr);
  EXPECT_EQ(path, "b/user.lst");

  files.files["b/User.Lst"] = "y";  // two candidates: neither is taken
  path = UserFilePath("b/");
  EXPECT_EQ(OpenUserList(files, path, err), nullptr);
  // A failed search leaves the path as it was given.
  EXPECT_EQ(path, "b/USER.LST");
}

}  // namespace

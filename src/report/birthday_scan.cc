/*
 * Walks the user file from record 1, shows the current number on the console and collects the
 * users whose birthday falls in the wanted month. Each match is appended by Store and then moved
 * by InsertByDay, so the table is in day order again before the next record is read. The entries
 * themselves stay where they were stored; only the list of indices is rearranged.
 */
#include "report/birthday_scan.h"

#include <algorithm>

#include "report/report_writer.h"
#include "textlib/string_helpers.h"

std::size_t BirthdayTable::Store(BirthdayEntry entry) {
  entries_.push_back(std::move(entry));
  // Indices count from 0 but positions from 1: the third entry gets index 2 and position 3.
  order_.push_back(static_cast<std::uint32_t>(entries_.size() - 1));
  return order_.size();
}

void InsertByDay(BirthdayTable& table, std::size_t position) {
  // The same result as exchanging it down past every larger day, found by
  // halving so that thousands of matches stay cheap.
  auto& order = table.order_;
  const auto& entries = table.entries_;
  const auto stored = order.begin() + static_cast<std::ptrdiff_t>(position - 1);
  const std::uint8_t day = entries[*stored].day;
  // upper_bound stops behind equal days, which keeps them in reading order: a new 5 after 2, 5, 9
  // goes between 5 and 9.
  const auto place = std::upper_bound(order.begin(), stored, day, [&](std::uint8_t d, std::uint32_t i) {
    return d < entries[i].day;
  });
  // Shifts the larger days back by one and drops the new index into the gap; if it already belongs
  // last, nothing moves.
  std::rotate(place, stored, stored + 1);
}

namespace {

// The record number right-aligned in 3 columns (wider numbers whole), then
// three backspaces: written once per record, so built without allocating.
class ProgressNumber {
 public:
  explicit ProgressNumber(std::uint32_t number) {
    // Ten digits hold the largest 32-bit number, and with three backspaces at most 13 of the 16
    // bytes of text_ are used.
    char digits[10];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0);
    for (int pad = count; pad < 3; ++pad) text_[length_++] = ' ';
    while (count > 0) text_[length_++] = digits[--count];
    for (int back = 0; back < 3; ++back) text_[length_++] = '\b';
  }
  // The view points into this object, so it must not outlive it; a temporary passed to
  // ConsoleWrite lasts until that call is over.
  operator std::string_view() const { return {text_, length_}; }

 private:
  char text_[16];
  std::size_t length_ = 0;
};

}  // namespace

BirthdayTable ScanUserFile(Console& console, UserFile& userFile, std::uint16_t month) {
  const Text monthName = MonthNames[month];
  // The backspaces return the cursor to just behind the '#': 26 fixed characters follow it besides
  // the month name, so May needs 29.
  console.ConsoleWrite(" Searching for matching users: [#   ]  (All birthdays in " + monthName + ")." +
                Replicate(static_cast<std::int16_t>(monthName.size() + 26), '\b'));
  BirthdayTable table;
  const std::uint32_t count = userFile.RecordCount();
  for (std::uint32_t recordNumber = 1; recordNumber < count; ++recordNumber) {
    console.ConsoleWrite(ProgressNumber(recordNumber));
    const UserRecord record = userFile.ReadRecord(recordNumber);
    if (record.IsExcluded()) continue;
    const std::string_view birthday = record.birthday();
    if (TextToInt(BirthdayMonthText(birthday)) != month) continue;
    // The cast keeps the low 8 bits, so a day text of -1 is stored as 255.
    const auto day = static_cast<std::uint8_t>(TextToInt(BirthdayDayText(birthday)));
    InsertByDay(table, table.Store({record.name(), recordNumber, record.location(), day}));
  }
  console.ConsoleWriteLine("");
  return table;
}

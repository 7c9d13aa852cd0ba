#pragma once
// The scan of the user file for this month's birthdays, kept in day order.
#include <cstdint>
#include <vector>

#include "console/console.h"
#include "report/user_file.h"
#include "textlib/text.h"

struct BirthdayEntry {
  Text name;                 // at most 36 characters
  std::uint32_t userNumber;  // the record number; wide enough for any file
  Text location;             // at most 36 characters
  std::uint8_t day;          // day of the month from the birthday, 0 to 255
};

// Entries at positions 1 to Count() in ascending day, equal days in the order
// they were read. It grows with every match: no matching user is dropped.
class BirthdayTable {
 public:
  std::size_t Count() const { return order_.size(); }
  const BirthdayEntry& At(std::size_t position) const { return entries_[order_[position - 1]]; }
  // Stores an entry at the next free position and returns that position.
  std::size_t Store(BirthdayEntry entry);

 private:
  friend void InsertByDay(BirthdayTable& table, std::size_t position);
  std::vector<BirthdayEntry> entries_;   // in reading order
  std::vector<std::uint32_t> order_;     // entries_ indices by position
};

// Moves the entry just stored at `position` to its place in day order, behind
// every entry with the same or a smaller day; 1 to position - 1 are in order.
void InsertByDay(BirthdayTable& table, std::size_t position);

// Reads records 1 to the last, with the progress line on the console, and
// collects every user born in `month` whose exclusion flag is clear.
BirthdayTable ScanUserFile(Console& console, UserFile& userFile, std::uint16_t month);

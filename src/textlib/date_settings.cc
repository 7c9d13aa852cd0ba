/*
 * Reads month, day and year out of date texts in eight layouts and holds the run's names,
 * suffixes, separator and year pivot. A reader such as MonthOfDateText passes the digit positions
 * from LayoutOf to DigitsValue, which has NormaliseDateText pad the text before it picks the
 * digits. The settings are one shared object, created by the first InstallDateSettings call, which
 * Settings makes itself if nobody has.
 */
#include "textlib/date_settings.h"

#include <new>
#include <vector>

#include "console/runtime_stop.h"
#include "report/error_sites.h"
#include "textlib/string_helpers.h"

namespace {

constexpr std::size_t NameCapacity = 20;

enum class Field { Month, Day, Year2, Year4 };

struct Layout {
  std::vector<Field> fields;
  // Positions count digits only, from 1, skipping separators: in "07/04/1992" the year is digits 5
  // to 8.
  std::vector<std::uint8_t> monthDigits, dayDigits, yearDigits;  // no day digits: day 1
};

const Layout& LayoutOf(DateFormat format) {
  using F = Field;
  static const std::array<Layout, 8> layouts = {{
      {{F::Month, F::Day, F::Year2}, {1, 2}, {3, 4}, {5, 6}},
      {{F::Month, F::Day, F::Year4}, {1, 2}, {3, 4}, {5, 6, 7, 8}},
      {{F::Month, F::Year2}, {1, 2}, {}, {3, 4}},
      {{F::Month, F::Year4}, {1, 2}, {}, {3, 4, 5, 6}},
      {{F::Day, F::Month, F::Year2}, {3, 4}, {1, 2}, {5, 6}},
      {{F::Day, F::Month, F::Year4}, {3, 4}, {1, 2}, {5, 6, 7, 8}},
      {{F::Year2, F::Month, F::Day}, {3, 4}, {5, 6}, {1, 2}},
      {{F::Year4, F::Month, F::Day}, {5, 6}, {7, 8}, {1, 2, 3, 4}},
  }};
  // An unknown format falls back to 1: month, day and four-digit year.
  return layouts[format < layouts.size() ? format : 1];
}

std::uint8_t Width(Field field) { return field == Field::Year4 ? 4 : 2; }

const char* Code(Field field) {
  switch (field) {
    case Field::Month: return "MM";
    case Field::Day: return "DD";
    case Field::Year2: return "YY";
    case Field::Year4: return "YYYY";
  }
  return "";
}

std::size_t FirstNonDigit(const Text& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsDecimalDigit(static_cast<unsigned char>(text[i]))) return i;
  return Text::npos;
}

std::uint16_t DigitsValue(const Text& text, DateFormat format,
                          const std::vector<std::uint8_t>& digits) {
  const Text normalised = NormaliseDateText(text, format);
  Text picked;
  for (const std::uint8_t n : digits) picked += NthDigit(normalised, n);
  return static_cast<std::uint16_t>(StrToIntOrZero(picked));
}

DateSettings* installed = nullptr;

const DateSettings& Settings() {
  if (installed == nullptr) InstallDateSettings();
  return *installed;
}

}  // namespace

std::unique_ptr<DateSettings> CreateDateSettings() {
  // The non-throwing new returns null on failure, so that lack of memory becomes the program's own
  // run-time error.
  std::unique_ptr<DateSettings> settings(new (std::nothrow) DateSettings);
  if (settings == nullptr) throw RunTimeError(ErrorNumber::HeapOverflow, Site::DateSettingsAlloc);
  settings->yearPivot = 20;
  settings->separator = '/';
  SetMonthNames(*settings, {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"});
  SetDayNames(*settings,
              {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
  // 11, 12 and 13 fall through to "th", unlike 21, 22 and 23.
  for (int day = 1; day <= 31; ++day) {
    settings->daySuffix[day] = day == 1 || day == 21 || day == 31 ? "st"
                               : day == 2 || day == 22           ? "nd"
                               : day == 3 || day == 23           ? "rd"
                                                                 : "th";
  }
  return settings;
}

void InstallDateSettings() {
  if (installed == nullptr) installed = CreateDateSettings().release();  // kept for the whole run
}

void SetMonthNames(DateSettings& settings, const std::array<Text, 12>& names) {
  // Months start at slot 1, while SetDayNames starts at slot 0; longer names are cut to 20
  // characters.
  for (std::size_t i = 0; i < names.size(); ++i) settings.monthName[i + 1] = names[i].substr(0, NameCapacity);
}

void SetDayNames(DateSettings& settings, const std::array<Text, 7>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) settings.dayName[i] = names[i].substr(0, NameCapacity);
}

std::uint8_t GetYearPivot(const DateSettings& settings) { return settings.yearPivot; }
char GetDateSeparator(const DateSettings& settings) { return settings.separator; }

Text DatePicture(DateFormat format) {
  Text picture;
  for (const Field field : LayoutOf(format).fields) {
    // A separator goes before each field but the first, so format 0 gives "MM/DD/YY".
    if (!picture.empty()) picture += GetDateSeparator(Settings());
    picture += Code(field);
  }
  return picture;
}

Text NormaliseDateText(const Text& text, DateFormat format) {
  // Only the length is compared: a text as long as the picture is taken to be padded already.
  if (text.size() == DatePicture(format).size()) return text;
  const std::size_t first = FirstNonDigit(text);
  // Without a separator there is nothing to split, so a digits-only or empty text comes back
  // unchanged.
  if (first == Text::npos) return text;
  const Text part1 = text.substr(0, first);
  const char separator1 = text[first];
  const Text remainder = text.substr(first + 1);
  Text part2, part3;
  char separator2 = separator1;  // stands in when the text has only one separator
  if (const std::size_t second = FirstNonDigit(remainder); second != Text::npos) {
    part2 = remainder.substr(0, second);
    separator2 = remainder[second];
    // Four characters are enough for the longest field; the rest is dropped.
    part3 = remainder.substr(second + 1, 4);
  } else {
    part2 = remainder;
  }
  const std::vector<Field>& fields = LayoutOf(format).fields;
  // In format 0, "7/4/92" splits into 7, 4 and 92 and becomes "07/04/92"; the text's own
  // separators are kept.
  Text result = RightJustify(part1, Width(fields[0]), '0') + separator1 +
                RightJustify(part2, Width(fields[1]), '0');
  if (fields.size() == 3) result += separator2 + RightJustify(part3, Width(fields[2]), '0');
  return result;
}

std::uint16_t MonthOfDateText(const Text& text, DateFormat format) {
  return DigitsValue(text, format, LayoutOf(format).monthDigits);
}

std::uint16_t DayOfDateText(const Text& text, DateFormat format) {
  const Layout& layout = LayoutOf(format);
  // Layouts with only month and year stand for the first of the month.
  if (layout.dayDigits.empty()) return static_cast<std::uint16_t>(StrToIntOrZero("01"));
  return DigitsValue(text, format, layout.dayDigits);
}

std::uint16_t YearOfDateText(const Text& text, DateFormat format) {
  const std::uint16_t year = DigitsValue(text, format, LayoutOf(format).yearDigits);
  // A year above 99 is already complete. Otherwise the pivot, 20 by default, sets the century: 19
  // gives 2019 and 20 gives 1920.
  if (year > 99) return year;
  return static_cast<std::uint16_t>(year < GetYearPivot(Settings()) ? 2000 + year : 1900 + year);
}

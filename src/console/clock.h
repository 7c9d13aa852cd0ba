#pragma once
// The system date, read through the C library's local time.
#include <cstdint>

struct SystemDate {
  std::uint16_t year;     // full year, e.g. 1992
  std::uint16_t month;    // 1-12
  std::uint16_t day;      // 1-31
  std::uint16_t weekday;  // 0-6, 0 = Sunday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual SystemDate GetSystemDate() = 0;
};

class SystemClock : public Clock {
 public:
  SystemDate GetSystemDate() override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(SystemDate date) : date_(date) {}
  SystemDate GetSystemDate() override { return date_; }

 private:
  SystemDate date_;
};

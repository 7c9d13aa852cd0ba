/*
 * Pins down the text of a run-time error message and the table that turns an errno value into an
 * error number. The table is a parameterised test, so each errno case runs and is reported by
 * itself.
 */
#include "console/runtime_stop.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The number is padded with zeros to three digits, so 2 prints as 002, and both address halves to
// four hex digits, so 0x0002 prints as 0002.
TEST(FormatRunTimeError, ThreeDigitsAndUpperCaseHex) {
  EXPECT_EQ(FormatRunTimeError(2, {0x00AB, 0x1C0F}), "Runtime error 002 at 00AB:1C0F.\r\n");
  EXPECT_EQ(FormatRunTimeError(101, {0x0002, 0x0010}), "Runtime error 101 at 0002:0010.\r\n");
}

struct ErrnoCase {
  int err;
  IoKind kind;
  int number;
};

class ErrnoMapping : public testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoMapping, GivesTheErrorNumber) {
  EXPECT_EQ(ErrorNumberFromErrno(GetParam().err, GetParam().kind), GetParam().number);
}

// EINVAL shows why the kind matters: 100 for a read, 101 for a write, 162 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrnoMapping,
    testing::Values(ErrnoCase{ENOENT, IoKind::Other, 2}, ErrnoCase{ENOTDIR, IoKind::Other, 3},
                    ErrnoCase{EMFILE, IoKind::Other, 4}, ErrnoCase{ENFILE, IoKind::Other, 4},
                    ErrnoCase{EACCES, IoKind::Other, 5}, ErrnoCase{EPERM, IoKind::Write, 5},
                    ErrnoCase{EROFS, IoKind::Write, 5}, ErrnoCase{ETXTBSY, IoKind::Other, 5},
                    ErrnoCase{ENOSPC, IoKind::Write, 101}, ErrnoCase{EDQUOT, IoKind::Write, 101},
                    ErrnoCase{EIO, IoKind::Read, 162}, ErrnoCase{ENXIO, IoKind::Read, 152},
                    ErrnoCase{ENOMEM, IoKind::Other, 203}, ErrnoCase{EINVAL, IoKind::Read, 100},
                    ErrnoCase{EINVAL, IoKind::Write, 101}, ErrnoCase{EINVAL, IoKind::Other, 162}));

}  // namespace

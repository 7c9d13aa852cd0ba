/*
 * Builds the error that ends a run, from a number or from the errno of a failed call, together
 * with its report line. The text is formatted once, in the constructor, and kept as the
 * exception's message.
 */
#include "console/runtime_stop.h"

#include <cerrno>
#include <cstdio>

RunTimeError::RunTimeError(int number, ErrorSite site)
    : std::runtime_error(FormatRunTimeError(number, site)), number_(number), site_(site) {}

std::string FormatRunTimeError(int number, ErrorSite site) {
  char line[64];
  // Error 2 at segment 0x12, offset 0x3A reads "Runtime error 002 at 0012:003A."; the remainder
  // keeps the number to three digits.
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.\r\n", number % 1000,
                static_cast<unsigned>(site.segment), static_cast<unsigned>(site.offset));
  return line;
}

int ErrorNumberFromErrno(int err, IoKind kind) {
  switch (err) {
    case ENOENT:
      return ErrorNumber::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ErrorNumber::PathNotFound;
    case EMFILE:
    case ENFILE:
      return ErrorNumber::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR:
      return ErrorNumber::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::WriteError;
    case ENOMEM:
      return ErrorNumber::HeapOverflow;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return ErrorNumber::DriveNotReady;
    case ESPIPE:
      return ErrorNumber::SeekError;
    // A listed errno wins over the kind: EIO gives 162 even for a read.
    case EIO:
      return ErrorNumber::GeneralFailure;
    default:
      break;
  }
  // Reached only by an errno not listed above: EBADF gives 101 for a write but 162 for a close.
  switch (kind) {
    case IoKind::Read:
      return ErrorNumber::ReadError;
    case IoKind::Write:
      return ErrorNumber::WriteError;
    case IoKind::Other:
      break;
  }
  return ErrorNumber::GeneralFailure;
}

void ThrowIoError(int err, IoKind kind, ErrorSite site) {
  throw RunTimeError(ErrorNumberFromErrno(err, kind), site);
}

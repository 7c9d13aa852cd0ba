#pragma once
// The two ways the program stops early. Both unwind to main, which restores
// the terminal and turns them into the exit code.
#include <cstdint>
#include <stdexcept>
#include <string>

// Locates the failing operation in the run-time error report (XXXX:YYYY).
struct ErrorSite {
  std::uint16_t segment;
  std::uint16_t offset;
};

// An unchecked failure: "Runtime error NNN at XXXX:YYYY." and exit code NNN.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int number, ErrorSite site);
  int number() const { return number_; }
  ErrorSite site() const { return site_; }

 private:
  int number_;
  ErrorSite site_;
};

// The report line, CR LF included, exactly as written to standard output.
std::string FormatRunTimeError(int number, ErrorSite site);

// A stop the operator asked for (Ctrl-Break, end of input at a key wait).
struct OperatorStop {
  int exitCode;
};

// Error numbers of the run-time error table.
namespace ErrorNumber {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadError = 100;
inline constexpr int WriteError = 101;
inline constexpr int DriveNotReady = 152;
inline constexpr int SeekError = 156;
inline constexpr int GeneralFailure = 162;
inline constexpr int RangeCheck = 201;
inline constexpr int HeapOverflow = 203;
}  // namespace ErrorNumber

// Whether a failing operation was reading, writing or neither (open, seek,
// close): the catch-all number of an unexpected errno depends on it.
enum class IoKind { Read, Write, Other };

// The error number for a failed system call's errno.
int ErrorNumberFromErrno(int err, IoKind kind);

// Throws the RunTimeError for a failed system call.
[[noreturn]] void ThrowIoError(int err, IoKind kind, ErrorSite site);

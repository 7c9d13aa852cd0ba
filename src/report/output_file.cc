/*
 * Collects the bulletin in memory and passes it on in large pieces; whatever is pending is written
 * only by Flush or Close.
 */
#include "report/output_file.h"

#include "report/error_sites.h"

namespace {
constexpr std::size_t FlushAt = 64 * 1024;
}

void OutputFile::Write(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= FlushAt) Flush();
}

void OutputFile::WriteLine(std::string_view bytes) {
  Write(bytes);
  Write("\r\n");
}

void OutputFile::Flush() {
  if (pending_.empty()) return;
  const int err = file_->Write(pending_);
  // Emptied before the error is thrown, so a later Flush cannot write the same bytes twice.
  pending_.clear();
  if (err != 0) ThrowIoError(err, IoKind::Write, Site::BulletinWrite);
}

void OutputFile::Close() {
  Flush();
  if (const int err = file_->Close(); err != 0) ThrowIoError(err, IoKind::Write, Site::BulletinClose);
}

#pragma once

#include <zip.h>

#include <memory>
#include <string>

// Owners of libzip's objects, shared by the code that writes zip archives and the code that reads
// them. Header only: each user links libzip itself.
namespace tintfolio {

// An archive that is thrown away unless it was closed on purpose.
struct DiscardZipArchive {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchiveHandle = std::unique_ptr<zip_t, DiscardZipArchive>;

// What libzip keeps in an error record, and the text it makes of it.
class ZipError {
 public:
  ZipError() { zip_error_init(&error_); }
  ~ZipError() { zip_error_fini(&error_); }
  ZipError(const ZipError&) = delete;
  ZipError& operator=(const ZipError&) = delete;

  zip_error_t* get() { return &error_; }
  std::string Text() { return zip_error_strerror(&error_); }

 private:
  zip_error_t error_;
};

}  // namespace tintfolio

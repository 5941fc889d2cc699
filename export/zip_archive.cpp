#include "export/zip_archive.h"

#include <zip.h>

#include <memory>

#include "base/errors.h"
#include "base/message_language.h"
#include "base/zip_handles.h"

namespace tintfolio {
namespace {

struct FreeSource {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, FreeSource>;

Error ArchiveFailure(zip_error_t* error) {
  return Error(Localized("zip アーカイブを作成できません。", "Cannot create the zip archive: ") +
               zip_error_strerror(error));
}

// 1980-01-01 00:00, the earliest time the format holds: the same palette gives the same bytes
// whenever it is written.
constexpr zip_uint16_t kEntryDosTime = 0;
constexpr zip_uint16_t kEntryDosDate = (0 << 9) | (1 << 5) | 1;

void AddEntry(zip_t* archive, const ZipEntry& entry) {
  Source source(zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0));
  if (!source) throw ArchiveFailure(zip_get_error(archive));
  const zip_int64_t index =
      zip_file_add(archive, std::string(entry.name).c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw ArchiveFailure(zip_get_error(archive));
  source.release();  // the archive owns it now
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                               entry.compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0 ||
      zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kEntryDosTime, kEntryDosDate,
                           0) != 0) {
    throw ArchiveFailure(zip_get_error(archive));
  }
}

std::string ContentOf(zip_source_t* source) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) {
    throw ArchiveFailure(zip_source_error(source));
  }
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
    throw ArchiveFailure(zip_source_error(source));
  }
  return bytes;
}

}  // namespace

std::string WriteZipArchive(std::span<const ZipEntry> entries) {
  ZipError error;
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, error.get()));
  if (!buffer) throw ArchiveFailure(error.get());
  ZipArchiveHandle archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, error.get()));
  if (!archive) throw ArchiveFailure(error.get());
  // The archive frees the buffer when it is closed; the bytes are read from it after that.
  zip_source_keep(buffer.get());
  for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry);
  if (zip_close(archive.get()) != 0) throw ArchiveFailure(zip_get_error(archive.get()));
  archive.release();  // closing freed it
  return ContentOf(buffer.get());
}

}  // namespace tintfolio

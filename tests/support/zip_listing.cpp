#include "tests/support/zip_listing.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "tests/support/hex.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

struct DiscardArchive {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::string EntryContent(zip_t* archive, zip_uint64_t index, zip_uint64_t size) {
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (file == nullptr) throw std::runtime_error(zip_strerror(archive));
  std::string content(size, '\0');
  const zip_int64_t read = zip_fread(file, content.data(), size);
  zip_fclose(file);
  if (read != static_cast<zip_int64_t>(size)) throw std::runtime_error("short zip entry");
  return content;
}

}  // namespace

std::string ZipListing(const std::string& archive) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  std::unique_ptr<zip_t, DiscardArchive> zip(
      source == nullptr ? nullptr
                        : zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!zip) {
    if (source != nullptr) zip_source_free(source);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("not a zip archive: " + reason);
  }
  std::string listing;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t stat;
    if (zip_stat_index(zip.get(), index, 0, &stat) != 0) {
      throw std::runtime_error(zip_strerror(zip.get()));
    }
    listing +=
        std::string(stat.name) + (stat.comp_method == ZIP_CM_STORE ? " stored\n" : " deflated\n");
    listing += EntryContent(zip.get(), index, stat.size);
  }
  return listing;
}

std::string ExportForComparison(const std::filesystem::path& path) {
  const std::string bytes = ReadFileForTest(path);
  return path.extension() == ".kpl" ? ZipListing(bytes) : ToHex(bytes);
}

}  // namespace tintfolio

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tintfolio {

struct ZipEntry {
  std::string_view name;
  std::string_view bytes;
  bool compressed = true;  // stored as they are when false
};

// The bytes of a zip archive that holds the entries in this order, each dated 1980-01-01 so that
// the same entries always give the same bytes. Raises Error with libzip's
// reason when the archive cannot be built (which takes running out of memory).
std::string WriteZipArchive(std::span<const ZipEntry> entries);

}  // namespace tintfolio

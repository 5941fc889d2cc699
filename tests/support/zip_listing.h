#pragma once

#include <filesystem>
#include <string>

namespace tintfolio {

// What a zip archive holds, entry after entry in the archive's order: a line with the name and
// "stored" or "deflated", then the content. Raises std::runtime_error for bytes that libzip
// cannot read as an archive.
std::string ZipListing(const std::string& archive);

// An exported file as the tests compare it: a Krita palette (".kpl") as its zip listing, since
// the archive's bytes carry the time of writing; any other file as hex.
std::string ExportForComparison(const std::filesystem::path& path);

}  // namespace tintfolio

#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

// The uncompressed content of the member `entryName` of the zip archive in `bytes`. Raises
// DamagedFileError naming the file when the bytes are no zip archive, the member is missing,
// larger than a palette could be, or does not unpack (a wrong checksum included).
std::string ReadZipEntry(std::string_view bytes, std::string_view entryName,
                         const std::string& fileName);

}  // namespace tintfolio

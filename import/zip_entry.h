#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tintfolio {

// Hands the uncompressed content of the member `entryName` of the zip archive in `bytes` to
// `consume` piece by piece as it unpacks, so that a reader may stop (by raising) before the
// whole is unpacked. Raises DamagedFileError naming the file when the bytes are no zip archive,
// the member is missing, larger than a palette could be, or does not unpack (a wrong checksum
// included).
void ReadZipEntry(std::string_view bytes, std::string_view entryName, const std::string& fileName,
                  const std::function<void(std::string_view)>& consume);

}  // namespace tintfolio

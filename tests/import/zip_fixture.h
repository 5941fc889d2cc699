#pragma once

#include <string>
#include <vector>

namespace tintfolio {

struct ZipMember {
  std::string name;
  std::string content;
  bool stored = false;  // kept uncompressed, as a "mimetype" member must be
};

// The bytes of a zip archive of these members, in this order, made with libzip.
std::string ZipArchive(const std::vector<ZipMember>& members);

}  // namespace tintfolio

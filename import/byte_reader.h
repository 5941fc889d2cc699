#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "import/damaged_file.h"

namespace tintfolio {

// Big-endian numbers taken one after the other from the bytes of a file. Reading past the end
// raises DamagedFileError naming the offset where the missing bytes should have been.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, const std::string& fileName)
      : bytes_(bytes), fileName_(fileName) {}

  std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
  float F32();
  std::string_view Take(std::size_t count);
  // UTF-16 code units, big-endian, up to the first zero unit, as UTF-8.
  std::string Utf16Name(std::size_t units);

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }
  const std::string& fileName() const { return fileName_; }

  DamagedFileError Damaged(std::size_t offset, std::string_view reason) const;

 private:
  std::uint32_t Number(std::size_t width);
  void Require(std::size_t count) const;

  std::string_view bytes_;
  const std::string& fileName_;
  std::size_t offset_ = 0;
};

}  // namespace tintfolio

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintfolio {

// One colour of a foreign palette, as every reader gives it.
struct ImportedSwatch {
  std::string name;  // UTF-8
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const ImportedSwatch&, const ImportedSwatch&) = default;
};

// Entries a reader did not copy as they were: converted from another colour model, or left out
// because no RGB colour can be made of them.
struct ImportNote {
  enum class Kind { kConverted, kSkipped };
  Kind kind = Kind::kConverted;
  std::string what;  // the colour model or kind of entry, as a person reads it
  int count = 0;
  friend bool operator==(const ImportNote&, const ImportNote&) = default;
};

struct SwatchList {
  std::vector<ImportedSwatch> swatches;
  std::vector<ImportNote> notes;  // one per kind and model, in the order first met
};

// Counts one more entry of this kind and model.
void AddNote(SwatchList& list, ImportNote::Kind kind, std::string_view what);

// The bytes of a palette file, and its name for messages. Each reader raises DamagedFileError
// naming the file and the line or byte offset of the first thing it cannot read.
using SwatchReader = SwatchList (*)(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio

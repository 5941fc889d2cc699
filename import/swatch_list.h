#pragma once

#include <cstddef>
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

// Entries a reader did not copy as they were: converted from another colour model, left out
// because no RGB colour can be made of them, or lines it does not read.
struct ImportNote {
  enum class Kind { kConverted, kSkipped, kLeftOutLines };
  Kind kind = Kind::kConverted;
  std::string what;  // the colour model, kind of entry or place of the lines, as a person reads it
  int count = 0;
  friend bool operator==(const ImportNote&, const ImportNote&) = default;
};

struct SwatchList {
  std::vector<ImportedSwatch> swatches;
  std::vector<ImportNote> notes;  // one per kind and model, in the order first met
};

// The most colours one import takes, from one file or several: far beyond any palette a person
// makes, and few enough that a small file declaring millions cannot hold the program up.
inline constexpr std::size_t kMaxImportColors = 100000;

// Adds the swatch, or raises DamagedFileError naming the file when the list holds
// kMaxImportColors already, so that a reader stops as soon as a file passes the limit.
void AddSwatch(SwatchList& list, ImportedSwatch swatch, const std::string& fileName);

// That a file, or files together, hold more than kMaxImportColors colours.
std::string TooManyColors();

// Counts one more entry of this kind and model.
void AddNote(SwatchList& list, ImportNote::Kind kind, std::string_view what);

// The bytes of a palette file, and its name for messages. Each reader raises DamagedFileError
// naming the file and the line or byte offset of the first thing it cannot read.
using SwatchReader = SwatchList (*)(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio

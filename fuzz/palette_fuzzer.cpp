// Feeds arbitrary bytes to everything that reads text from files: code page 932 decoding, the
// colour-set line and the native palette file. Besides not crashing, whatever they accept must
// come back unchanged after a write and a second read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/cp932.h"
#include "base/errors.h"
#include "palette/color_set_line.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckColorSetLine(std::string_view bytes) {
  std::string line;
  try {
    line = FormatColorSet(ParseColorSet(bytes));
  } catch (const ConversionError&) {
    return;
  }
  Require(FormatColorSet(ParseColorSet(line)) == line);
}

// What the reader accepts it must accept again once written, and the list lines it keeps must be
// as many as the line numbers it reports for them.
void CheckPaletteFile(std::string_view bytes) {
  PaletteFile palette;
  try {
    palette = ReadPaletteFile(bytes);
  } catch (const NotPaletteError&) {
    return;
  }
  Require(ListLineNumbers(bytes).size() == palette.lines.size());
  const std::string written = WritePaletteFile(palette);
  Require(WritePaletteFile(ReadPaletteFile(written)) == written);
}

}  // namespace
}  // namespace tintfolio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tintfolio::Cp932ToUtf16(bytes);
  tintfolio::CheckColorSetLine(bytes);
  tintfolio::CheckPaletteFile(bytes);
  return 0;
}

// Feeds arbitrary bytes to every palette reader and to the test of the type by content. Besides
// not crashing, a reader either refuses the bytes with DamagedFileError or gives names in valid
// UTF-8, and every name, made a colour-set name, comes back whole through the colour-set line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "import/color_set_name.h"
#include "import/import_type.h"
#include "import/unicode_text.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckName(const std::string& name) {
  Require(ValidUtf8(name) == name);
  ColorSet set;
  set.name = ColorSetNameOf(name).bytes;
  Require(ParseColorSet(FormatColorSet(set)).name == set.name);
}

void CheckReader(const ImportType& type, std::string_view bytes) {
  SwatchList list;
  try {
    list = type.reader(bytes, "fuzz");
  } catch (const DamagedFileError&) {
    return;
  }
  for (const ImportedSwatch& swatch : list.swatches) CheckName(swatch.name);
  for (const ImportNote& note : list.notes) Require(note.count > 0);
}

}  // namespace
}  // namespace tintfolio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tintfolio::ImportType* shown = tintfolio::ImportTypeOfContent(bytes);
  tintfolio::Require(shown == nullptr ||
                     (shown >= tintfolio::ImportTypes().data() &&
                      shown < tintfolio::ImportTypes().data() + tintfolio::ImportTypes().size()));
  for (const tintfolio::ImportType& type : tintfolio::ImportTypes()) {
    tintfolio::CheckReader(type, bytes);
  }
  return 0;
}

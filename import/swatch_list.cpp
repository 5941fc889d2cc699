#include "import/swatch_list.h"

#include <algorithm>
#include <utility>

#include "base/message_language.h"
#include "import/damaged_file.h"

namespace tintfolio {

void AddSwatch(SwatchList& list, ImportedSwatch swatch, const std::string& fileName) {
  if (list.swatches.size() >= kMaxImportColors) throw DamagedFile(fileName, "", TooManyColors());
  list.swatches.push_back(std::move(swatch));
}

std::string TooManyColors() {
  const std::string most = std::to_string(kMaxImportColors);
  return Localized(
      "色が " + most + " 個を超えています (一度に読み込めるのは " + most + " 個までです)",
      "there are more than " + most + " colors (an import takes at most " + most + ")");
}

void AddNote(SwatchList& list, ImportNote::Kind kind, std::string_view what) {
  const auto found = std::ranges::find_if(
      list.notes, [&](const ImportNote& note) { return note.kind == kind && note.what == what; });
  if (found != list.notes.end()) {
    ++found->count;
  } else {
    list.notes.push_back({kind, std::string(what), 1});
  }
}

}  // namespace tintfolio

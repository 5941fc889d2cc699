#include "import/swatch_list.h"

#include <algorithm>

namespace tintfolio {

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

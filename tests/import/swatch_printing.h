#pragma once

#include <ostream>

#include "import/swatch_list.h"

namespace tintfolio {

// So that a failing comparison shows the swatches and notes, not their bytes.
inline void PrintTo(const ImportedSwatch& swatch, std::ostream* out) {
  *out << "{\"" << swatch.name << "\", " << int{swatch.r} << ", " << int{swatch.g} << ", "
       << int{swatch.b} << "}";
}

inline void PrintTo(const ImportNote& note, std::ostream* out) {
  *out << (note.kind == ImportNote::Kind::kConverted ? "converted " : "skipped ") << note.count
       << " " << note.what;
}

}  // namespace tintfolio

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The most swatches whose rows Krita can count: it reads the row count as a 32-bit int.
inline constexpr std::size_t kMaxKplSwatches = std::size_t{3} * INT32_MAX;

// The text of a Krita palette's "colorset.xml": three columns, each colour set a row of its
// surface, shadow and shade (swatch i at row i / 3, column i % 3), sRGB colours at 8 bits, names
// in UTF-8. Raises FormatLimitError for a name with a control character other than tab, line
// feed and carriage return, which XML cannot hold.
std::string KplColorSetXml(const SwatchSequence& swatches, std::string_view paletteName);

// The bytes of a Krita palette (".kpl"): a zip archive of an uncompressed "mimetype" entry,
// then "colorset.xml" and "profiles.xml". Raises FormatLimitError for more than kMaxKplSwatches
// swatches and where KplColorSetXml does.
std::string WriteKplFile(const SwatchSequence& swatches, std::string_view paletteName);

}  // namespace tintfolio

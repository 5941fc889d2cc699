#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "color/tones.h"
#include "import/swatch_list.h"
#include "palette/color_set_line.h"

namespace tintfolio {

struct ImportedColorSets {
  std::vector<ColorSet> sets;
  int renamedCount = 0;    // names that code page 932 or the colour-set line could not keep whole
  int shortenedCount = 0;  // names cut to kMaxNameCharacters
  int commaCount = 0;      // names whose commas became full-width ones
};

// Three consecutive swatches named "X:A", "X:B" and "X:C", as every Tintfolio export names a
// colour set's surface, shadow and shade, become the colour set X of exactly those colours, with
// the numbers of the nearest surface, shadow and shade to them. Any other swatch becomes a colour
// set of its name (its colour as "#RRGGBB" when it has none) whose surface is exactly its colour:
// its parameters are those of the nearest surface to it with the shadow and shade numbers of
// `shading`, and its shadow and shade are derived from them. Every set's tones match the
// lightness of `lightness`.
// Told now and then how many of how many colour sets are made. Finding the nearest tones takes a
// while for a large palette, which is why the sets are made on all the processor's threads; a
// progress that throws ends the import with nothing made.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;

ImportedColorSets ColorSetsFromSwatches(const std::vector<ImportedSwatch>& swatches,
                                        const ToneParams& shading,
                                        LightnessModel lightness = LightnessModel::kClassic,
                                        const ImportProgress& progress = {});

}  // namespace tintfolio

#pragma once

#include <vector>

#include "color/tones.h"
#include "import/swatch_list.h"
#include "palette/color_set_line.h"

namespace tintfolio {

struct ImportedColorSets {
  std::vector<ColorSet> sets;
  int renamedCount = 0;    // names that code page 932 or the colour-set line could not keep whole
  int shortenedCount = 0;  // names cut to kMaxNameCharacters
};

// Three consecutive swatches named "X:A", "X:B" and "X:C", as every Tintfolio export names a
// colour set's surface, shadow and shade, become the colour set X of exactly those colours, with
// the parameters that picking them as surface, shadow and shade sets. Any other swatch becomes a
// colour set of its name (its colour as "#RRGGBB" when it has none) whose surface is exactly its
// colour: its parameters are the surface pickup's with the shadow and shade numbers of `shading`,
// and its shadow and shade are derived from them.
ImportedColorSets ColorSetsFromSwatches(const std::vector<ImportedSwatch>& swatches,
                                        const ToneParams& shading);

}  // namespace tintfolio

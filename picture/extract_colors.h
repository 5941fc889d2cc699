#pragma once

#include <QImage>
#include <vector>

#include "color/color_math.h"
#include "color/tones.h"
#include "palette/color_set_line.h"

namespace tintfolio {

// How many colours a person may ask to extract from a picture, and what is offered first.
inline constexpr int kFewestExtractedColors = 2;
inline constexpr int kMostExtractedColors = 32;
inline constexpr int kDefaultExtractedColors = 8;

// The `count` dominant colours of the picture (see SampleColors and ClusterColors), largest
// share first; the same picture and count always give the same colours in the same order. Fewer
// when the picture has fewer different colours, none when every pixel is fully transparent.
std::vector<TColor> ExtractColors(const QImage& picture, int count);

// The colour sets that extracting adds to a palette: one per colour of ExtractColors, named
// "#RRGGBB", with the colour as its surface, shaded with the shadow and shade numbers of
// `shading` as importing a colour is, matching the lightness of `lightness`.
std::vector<ColorSet> ExtractedColorSets(const QImage& picture, int count,
                                         const ToneParams& shading,
                                         LightnessModel lightness = LightnessModel::kClassic);

}  // namespace tintfolio

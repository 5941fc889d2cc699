#pragma once

#include <QImage>
#include <cstddef>
#include <vector>

#include "color/color_math.h"

namespace tintfolio {

// The most pixels SampleColors takes from one picture.
inline constexpr std::size_t kMostColorSamples = 250'000;

// The colours of the picture's pixels for finding its dominant colours, row by row: every pixel
// of a small picture; of a larger one, the middle pixels of a grid of at most kMostColorSamples
// equal cells in the picture's proportions, so that the work does not grow with the picture. A
// pixel is taken as it is, without its alpha; fully transparent pixels are left out.
std::vector<TColor> SampleColors(const QImage& picture);

}  // namespace tintfolio

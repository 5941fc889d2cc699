#pragma once

#include <QImage>
#include <QPoint>
#include <optional>

#include "color/color_math.h"

namespace tintfolio {

// How much of the picture one pick takes: the pixel under the cursor, or the mean of the
// square of 3 × 3 or 5 × 5 pixels around it.
enum class PickArea { kOnePixel = 1, kThreeByThree = 3, kFiveByFive = 5 };

// The colour a pick at `point` takes from the picture: the mean of the pixels of `area` around
// it that lie inside the picture, each first laid over `background` as its alpha says; rounded
// to the nearest level. None when `point` lies outside the picture.
std::optional<TColor> PickPictureColor(const QImage& picture, QPoint point, PickArea area,
                                       TColor background);

}  // namespace tintfolio

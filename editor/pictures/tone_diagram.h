#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <array>

#include "color/tones.h"

namespace tintfolio {

// The words the tone diagram shows, in the language in effect.
struct ToneDiagramWords {
  std::array<QString, 3> tones;       // surface, shadow, shade
  std::array<QString, 3> quantities;  // luminance, hue, saturation
};

// The colour set the help explains: a skin, each tone a little darker, redder and more
// saturated than the one before.
inline constexpr ToneParams kDiagramExample{.surfaceY = 0.9f,
                                            .shadowYRatio = 0.8f,
                                            .shadeYRatio = 0.8f,
                                            .surfaceHue = 20.0f,
                                            .shadowHueOffset = -8.0f,
                                            .shadeHueOffset = -8.0f,
                                            .surfaceSat = 0.3f,
                                            .shadowSatOffset = 0.15f,
                                            .shadeSatOffset = 0.1f};

// The three tones of `params` as swatches side by side, each over the grey of its luminance,
// with an arrow from each tone to the next and, under each, its name and its three numbers: the
// surface's own, the shadow's and the shade's relative to the tone before. Drawn for a screen of
// `scale` device pixels a unit, on the window colour.
QImage DrawToneDiagram(const ToneParams& params, const ToneDiagramWords& words, const QFont& font,
                       qreal scale);

}  // namespace tintfolio

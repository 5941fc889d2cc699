/*
 * Derives three tones from a color set and composes them into a preview picture. The tones are
 * blended through their masks first, the ink goes on top, and the color vision conversion comes
 * last so that it covers tones, background and ink alike.
 */
#include "picture/preview_composition.h"

#include <vector>

#include "color/lightness.h"
#include "color/tones.h"

namespace tintfolio {
namespace {

// Adding 127 rounds to the nearest level: ink 0 over 200 with keep 127 gives 25527 / 255 = 100.
// The ink is not scaled by its alpha here, so its channels must come already multiplied by it.
int Over(int ink, int below, int keep) { return (ink * 255 + below * keep + 127) / 255; }

}  // namespace

// c := ink + c * (255 - alpha) / 255.
void DrawInk(const std::vector<InkPixel>& ink, QImage& picture) {
  // Offsets count pixels from the top left across rows, which needs a 32-bit picture whose rows
  // follow each other without padding.
  auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
  const auto count = static_cast<std::size_t>(picture.width()) * picture.height();
  for (const InkPixel& pixel : ink) {
    const auto offset = static_cast<std::size_t>(pixel.offset);
    if (offset >= count) continue;
    const QRgb below = pixels[offset];
    const int keep = 255 - qAlpha(pixel.color);
    pixels[offset] = qRgb(Over(qRed(pixel.color), qRed(below), keep),
                          Over(qGreen(pixel.color), qGreen(below), keep),
                          Over(qBlue(pixel.color), qBlue(below), keep));
  }
}

ComposableMasks::ComposableMasks(const PreviewMasks& masks)
    : shade(masks.shade), shadow(masks.shadow), surface(masks.surface), ink(masks.ink) {}

std::array<TColor, 3> PreviewTonesOf(const ColorSet& set, bool inColor) {
  const DerivedTones derived = DeriveTones(set.params, set.lightness);
  std::array<TColor, 3> tones{};
  for (int tone = kSurface; tone <= kShade; ++tone) {
    tones[tone] = inColor ? ColorFromRgb(derived[tone].color)
                          : GreyOfLightness(set.lightness, derived[tone].y);
  }
  return tones;
}

void ComposePreview(const ComposableMasks& masks, const std::array<TColor, 3>& tones,
                    TColor background, ColorVision vision, QImage& picture) {
  BlendPreview(background, {tones[kShade], masks.shade}, {tones[kShadow], masks.shadow},
               {tones[kSurface], masks.surface}, picture);
  DrawInk(masks.ink, picture);
  ShowAsSeenWith(vision, picture);
}

}  // namespace tintfolio

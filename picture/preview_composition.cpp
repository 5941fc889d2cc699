#include "picture/preview_composition.h"

#include <algorithm>

#include "color/tones.h"
#include "picture/preview_blend.h"

namespace tintfolio {

void ComposePreview(const PreviewMasks& masks, const std::array<TColor, 3>& tones,
                    TColor background, ColorVision vision, QImage& picture) {
  BlendPreview(background, {tones[kShade], masks.shade}, {tones[kShadow], masks.shadow},
               {tones[kSurface], masks.surface}, picture);
  if (!masks.lineArt.isNull()) DrawLineArt(masks.lineArt, picture);
  ShowAsSeenWith(vision, picture);
}

// Premultiplied over: c := line + c * (255 - alpha) / 255, rounded. Qt's painter would convert
// the 24-bit picture on every call; this runs over the bytes as they are.
void DrawLineArt(const QImage& lineArt, QImage& picture) {
  const int width = std::min(lineArt.width(), picture.width());
  const int height = std::min(lineArt.height(), picture.height());
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(lineArt.constScanLine(y));
    uchar* pixel = picture.scanLine(y);
    for (int x = 0; x < width; ++x, pixel += 3) {
      const int keep = 255 - qAlpha(line[x]);
      if (keep == 255) continue;
      const int channels[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
      for (int k = 0; k < 3; ++k) {
        pixel[k] = static_cast<uchar>((channels[k] * 255 + pixel[k] * keep + 127) / 255);
      }
    }
  }
}

}  // namespace tintfolio

// Taking tones and the preview background from the screen pixel under the mouse cursor.
#include <algorithm>

#include "base/errors.h"
#include "editor/UTintfolio.h"

namespace tintfolio {
namespace {

// What the tone parameters need of a picked colour.
struct PickedTone {
  float y;    // perceived luminance
  float hue;  // degrees, 0 for greys
  float c;    // saturation as the parameters measure it: saturation x value
};

float Unit(int level) { return static_cast<float>(level / 255.0); }

PickedTone ToneOf(TColor color) {
  const float r = Unit(RedOf(color));
  const float g = Unit(GreenOf(color));
  const float b = Unit(BlueOf(color));
  const Hsv hsv = RgbToHsv(r, g, b);
  return {static_cast<float>(Luminance(r, g, b)), hsv.h,
          static_cast<float>(static_cast<double>(hsv.s) * hsv.v)};
}

// A picked colour brighter than the tone it is relative to gives 1. So does black against a
// black tone: any ratio gives luminance 0 there, and 0/0 must not reach the derivation.
float LuminanceRatio(float y, float base) {
  if (y > base || base == 0) return 1;
  return static_cast<float>(static_cast<double>(y) / base);
}

// The offset from `base` that names `hue`, brought into -180..180 by one turn at most.
float HueOffset(float hue, float base) {
  double d = static_cast<double>(hue) - base;
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return static_cast<float>(d);
}

// The shadow's absolute hue, wrapped once into 0..360 (a sum of exactly 360 stays 360).
float ShadowHue(float surfaceHue, float shadowHueOffset) {
  float hue = static_cast<float>(static_cast<double>(surfaceHue) + shadowHueOffset);
  if (hue < 0) hue = static_cast<float>(hue + 360.0);
  if (hue > 360) hue = static_cast<float>(hue - 360.0);
  return hue;
}

}  // namespace

TColor TForm1::PickScreenColor() {
  const std::optional<TColor> color = desktop().ReadScreenPixel();
  if (!color) throw Error("画面の色を読み取れません。");
  return *color;
}

void TForm1::N12Click() {
  const PickedTone picked = ToneOf(PickScreenColor());
  surfaceY = picked.y;
  surfaceHue = picked.hue;
  surfaceSat = picked.c;
  RepaintStrips({pbY1, pbH1, pbS1});
}

// A colour less saturated than the surface gives the shadow the surface's saturation: the offset
// is never negative after a pick.
void TForm1::N13Click() {
  const PickedTone picked = ToneOf(PickScreenColor());
  shadowYRatio = LuminanceRatio(picked.y, surfaceY);
  shadowHueOffset = HueOffset(picked.hue, surfaceHue);
  shadowSatOffset = static_cast<float>(std::max(static_cast<double>(picked.c) - surfaceSat, 0.0));
  RepaintStrips({pbY2, pbH2, pbS2});
}

// Relative to the shadow as the parameters name it; its saturation is taken unlimited, so the
// shade's offset may come out above 1.
void TForm1::N14Click() {
  const PickedTone picked = ToneOf(PickScreenColor());
  const float shadowY = static_cast<float>(static_cast<double>(surfaceY) * shadowYRatio);
  const float shadowSat = static_cast<float>(static_cast<double>(surfaceSat) + shadowSatOffset);
  shadeYRatio = LuminanceRatio(picked.y, shadowY);
  shadeHueOffset = HueOffset(picked.hue, ShadowHue(surfaceHue, shadowHueOffset));
  shadeSatOffset = static_cast<float>(std::max(static_cast<double>(picked.c) - shadowSat, -1.0));
  RepaintStrips({pbY3, pbH3, pbS3});
}

// The scheme palette and the preview sphere share this background.
void TForm1::N9Click() {
  const TColor color = PickScreenColor();
  previewBgR = static_cast<std::uint8_t>(RedOf(color));
  previewBgG = static_cast<std::uint8_t>(GreenOf(color));
  previewBgB = static_cast<std::uint8_t>(BlueOf(color));
  PaintSchemePalette();
  PaintPreview();
}

}  // namespace tintfolio

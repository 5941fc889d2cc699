#include "color/tones.h"

#include "color/luminance_search.h"

namespace tintfolio {
namespace {

// One step each way brings the sum of two in-range hues into 0..360.
float WrapHue(float hue) {
  if (hue >= 360) hue = static_cast<float>(hue - 360.0);
  if (hue < 0) hue = static_cast<float>(hue + 360.0);
  return hue;
}

// A derived saturation is bounded below only: sums above 1 are searched unchanged.
float BoundSaturation(float saturation) { return saturation < 0 ? 0.0f : saturation; }

DerivedTone RelativeTone(const DerivedTone& base, float yRatio, float hueOffset, float satOffset) {
  DerivedTone tone;
  tone.y = static_cast<float>(static_cast<double>(base.y) * yRatio);
  tone.h = WrapHue(static_cast<float>(static_cast<double>(base.h) + hueOffset));
  tone.s = BoundSaturation(static_cast<float>(static_cast<double>(base.s) + satOffset));
  return tone;
}

}  // namespace

DerivedTones DeriveToneTargets(const ToneParams& p) {
  DerivedTones tones;
  tones[kSurface] = {p.surfaceY, p.surfaceHue, p.surfaceSat, {}};
  tones[kShadow] =
      RelativeTone(tones[kSurface], p.shadowYRatio, p.shadowHueOffset, p.shadowSatOffset);
  tones[kShade] = RelativeTone(tones[kShadow], p.shadeYRatio, p.shadeHueOffset, p.shadeSatOffset);
  return tones;
}

DerivedTones DeriveTones(const ToneParams& p, LightnessModel model) {
  DerivedTones tones = DeriveToneTargets(p);
  for (DerivedTone& tone : tones) tone.color = FindColorByLuminance(tone.h, tone.s, tone.y, model);
  return tones;
}

void ResetSlots(SchemeSlots& slots) { slots.fill(SchemeSlot{}); }

}  // namespace tintfolio

#include "editor/model/tone_editor.h"

#include <cstring>
#include <utility>

#include "color/tone_pickup.h"

namespace tintfolio {
namespace {

// Bit for bit, so that a NaN read from a file counts as unchanged and -0 as a change.
bool SameParams(const ToneParams& a, const ToneParams& b) {
  return std::memcmp(&a, &b, sizeof(ToneParams)) == 0;
}

bool SameSlots(const SchemeSlots& a, const SchemeSlots& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].surfaceColor != b[i].surfaceColor || a[i].shadowColor != b[i].shadowColor ||
        a[i].shadeColor != b[i].shadeColor || !SameParams(a[i].params, b[i].params) ||
        a[i].lightness != b[i].lightness) {
      return false;
    }
  }
  return true;
}

ToneColors ColorsOf(const DerivedTones& tones, LightnessModel lightness) {
  ToneColors colors;
  for (int tone = kSurface; tone <= kShade; ++tone) {
    colors.colors[tone] = ColorFromRgb(tones[tone].color);
    colors.greys[tone] = GreyOfLightness(lightness, tones[tone].y);
    colors.hues[tone] = tones[tone].h;
    colors.saturations[tone] = tones[tone].s;
  }
  return colors;
}

}  // namespace

bool SameState(const ToneEditorState& a, const ToneEditorState& b) {
  return SameParams(a.params, b.params) && a.lightness == b.lightness &&
         SameSlots(a.scheme, b.scheme) && a.currentSlot == b.currentSlot &&
         a.background == b.background;
}

ToneEditor::ToneEditor(QObject* parent)
    : ToneEditor([](const ToneParams& params,
                    LightnessModel lightness) { return DeriveTones(params, lightness); },
                 parent) {}

ToneEditor::ToneEditor(ToneDerivation derive, QObject* parent)
    : QObject(parent), derive_(std::move(derive)) {
  ResetSlots(slots_);
  tones_ = ColorsOf(derive_(params_, lightness_), lightness_);
  SchemeSlot& slot = slots_[0];
  slot.surfaceColor = tones_.colors[kSurface];
  slot.shadowColor = tones_.colors[kShadow];
  slot.shadeColor = tones_.colors[kShade];
  slot.params = params_;
}

void ToneEditor::SetParameter(ToneParameter parameter, float value) {
  ToneParams params = params_;
  ParameterOf(params, parameter) = value;
  Apply(params, lightness_, currentSlot_);
}

void ToneEditor::SetLuminanceRatios(float shadowRatio, float shadeRatio) {
  ToneParams params = params_;
  params.shadowYRatio = shadowRatio;
  params.shadeYRatio = shadeRatio;
  Apply(params, lightness_, currentSlot_);
}

void ToneEditor::SetParams(const ToneParams& params) { Apply(params, lightness_, currentSlot_); }

void ToneEditor::SetColorSet(const ToneParams& params, LightnessModel lightness) {
  Apply(params, lightness, currentSlot_);
}

void ToneEditor::SetLightness(LightnessModel lightness) { Apply(params_, lightness, currentSlot_); }

// A shadow or shade goes exactly where the point is, whatever the tones before it, so its offsets
// are whatever difference that takes; they are not brought into the strips' ranges.
void ToneEditor::SetWheelPoint(ToneIndex tone, float hue, float saturation) {
  ToneParams p = params_;
  switch (tone) {
    case kSurface:
      p.surfaceHue = hue;
      p.surfaceSat = saturation;
      break;
    case kShadow:
      p.shadowHueOffset = static_cast<float>(static_cast<double>(hue) - p.surfaceHue);
      p.shadowSatOffset = static_cast<float>(static_cast<double>(saturation) - p.surfaceSat);
      break;
    case kShade:
      p.shadeHueOffset = static_cast<float>(
          static_cast<double>(hue) - (static_cast<double>(p.surfaceHue) + p.shadowHueOffset));
      p.shadeSatOffset =
          static_cast<float>(static_cast<double>(saturation) -
                             (static_cast<double>(p.surfaceSat) + p.shadowSatOffset));
      break;
  }
  Apply(p, lightness_, currentSlot_);
}

void ToneEditor::PickTone(ToneIndex tone, TColor color) {
  Apply(tintfolio::PickTone(params_, tone, color, lightness_), lightness_, currentSlot_);
}

NearestTone ToneEditor::MatchTone(ToneIndex tone, TColor color) {
  NearestTone nearest = FindNearestTone(params_, tone, color, lightness_);
  Apply(nearest.params, lightness_, currentSlot_);
  return nearest;
}

void ToneEditor::ChooseSlot(int slot) {
  const SchemeSlot& chosen = slots_[static_cast<std::size_t>(slot)];
  Apply(chosen.params, chosen.lightness, slot);
}

void ToneEditor::SetBackground(TColor background) {
  if (background == background_) return;
  background_ = background;
  Q_EMIT backgroundChanged();
}

void ToneEditor::LoadScheme(const SchemeSlots& scheme, TColor background) {
  Commit(scheme[0].params, scheme[0].lightness, 0, scheme, background);
}

void ToneEditor::ResetScheme() {
  SchemeSlots fresh;
  ResetSlots(fresh);
  if (fresh == slots_) return;
  slots_ = fresh;
  Q_EMIT slotsChanged();
}

void ToneEditor::Restore(const ToneEditorState& state) {
  Set(state, TonesOf(state.params, state.lightness));
}

void ToneEditor::Apply(const ToneParams& params, LightnessModel lightness, int currentSlot) {
  Commit(params, lightness, currentSlot, slots_, background_);
}

void ToneEditor::Commit(const ToneParams& params, LightnessModel lightness, int currentSlot,
                        SchemeSlots scheme, TColor background) {
  const ToneColors tones = TonesOf(params, lightness);
  scheme[static_cast<std::size_t>(currentSlot)] = {tones.colors[kSurface], tones.colors[kShadow],
                                                   tones.colors[kShade], params, lightness};
  Set({params, lightness, scheme, currentSlot, background}, tones);
}

ToneColors ToneEditor::TonesOf(const ToneParams& params, LightnessModel lightness) const {
  const bool held = SameParams(params, params_) && lightness == lightness_;
  return held ? tones_ : ColorsOf(derive_(params, lightness), lightness);
}

void ToneEditor::Set(const ToneEditorState& state, const ToneColors& tones) {
  const bool paramsDiffer = !SameParams(state.params, params_) || state.lightness != lightness_;
  const bool tonesDiffer = tones != tones_;
  const bool slotsDiffer = state.currentSlot != currentSlot_ || !SameSlots(state.scheme, slots_);
  const bool backgroundDiffers = state.background != background_;
  params_ = state.params;
  lightness_ = state.lightness;
  tones_ = tones;
  slots_ = state.scheme;
  currentSlot_ = state.currentSlot;
  background_ = state.background;

  if (paramsDiffer) Q_EMIT paramsChanged();
  if (tonesDiffer) Q_EMIT tonesChanged();
  if (slotsDiffer) Q_EMIT slotsChanged();
  if (backgroundDiffers) Q_EMIT backgroundChanged();
}

}  // namespace tintfolio

#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "color/nearest_tone.h"
#include "color/tone_parameters.h"
#include "color/tones.h"
#include "editor/model/tone_colors.h"

namespace tintfolio {

// The derivation the editor runs on each change of the parameters.
using ToneDerivation = std::function<DerivedTones(const ToneParams&, LightnessModel)>;

// Everything the tone editor holds apart from what it derives, to be put back exactly.
struct ToneEditorState {
  ToneParams params;
  LightnessModel lightness = LightnessModel::kClassic;
  SchemeSlots scheme;
  int currentSlot = 0;
  TColor background = 0;
};

// Bit for bit, so that a NaN read from a file counts as unchanged.
bool SameState(const ToneEditorState& a, const ToneEditorState& b);

// The colour set being edited: the nine parameters and the lightness model the tones match, the
// tones derived from them, the six scheme slots with the current one, and the background the
// preview and the scheme palette share.
// Every mutator changes its state in one step, derives the tones at most once, writes the
// current slot and then tells what changed; a call that changes nothing tells nothing.
class ToneEditor : public QObject {
  Q_OBJECT

 public:
  explicit ToneEditor(QObject* parent = nullptr);
  // An editor that derives with `derive` rather than DeriveTones, for counting derivations.
  explicit ToneEditor(ToneDerivation derive, QObject* parent = nullptr);

  const ToneParams& params() const { return params_; }
  LightnessModel lightness() const { return lightness_; }
  const ToneColors& tones() const { return tones_; }
  const SchemeSlots& schemeSlots() const { return slots_; }
  int currentSlot() const { return currentSlot_; }
  TColor background() const { return background_; }
  ToneEditorState state() const { return {params_, lightness_, slots_, currentSlot_, background_}; }

  void SetParameter(ToneParameter parameter, float value);
  // The shadow's and the shade's luminance ratios together, as a weight preset gives them.
  void SetLuminanceRatios(float shadowRatio, float shadeRatio);
  void SetParams(const ToneParams& params);
  // A colour set's numbers and lightness model together, as recalling it gives them.
  void SetColorSet(const ToneParams& params, LightnessModel lightness);
  // Derives the tones again from the same numbers in another lightness model; emits
  // paramsChanged, as for any change of what the tones are derived from.
  void SetLightness(LightnessModel lightness);
  // Puts one tone at a point of the hue/saturation wheel.
  void SetWheelPoint(ToneIndex tone, float hue, float saturation);
  // Takes one tone from a colour seen on screen: its parameters become those that name the
  // colour, relative to the tones before it.
  void PickTone(ToneIndex tone, TColor color);
  // Takes one tone as near to `color` as the search grid allows, the tones before it kept: one
  // change, as SetParams. Returns how near it came.
  NearestTone MatchTone(ToneIndex tone, TColor color);
  // Makes `slot` the current slot and loads its parameters; its colours are derived again.
  void ChooseSlot(int slot);
  void SetBackground(TColor background);
  // The slots and background of an opened palette, with slot 0 chosen.
  void LoadScheme(const SchemeSlots& scheme, TColor background);
  // Every slot back to its placeholder colours; the editor keeps its values until the next
  // change, which writes them into the current slot again.
  void ResetScheme();
  // Puts back a state taken earlier, bit for bit, the slots as they were: the current slot is not
  // written with the derived tones.
  void Restore(const ToneEditorState& state);

 Q_SIGNALS:
  void paramsChanged();
  void tonesChanged();
  void slotsChanged();
  void backgroundChanged();

 private:
  // Takes the new parameters, derives once and writes the current slot; emits what changed.
  void Apply(const ToneParams& params, LightnessModel lightness, int currentSlot);
  // Apply over the given scheme and background: the whole state changes before any signal.
  void Commit(const ToneParams& params, LightnessModel lightness, int currentSlot,
              SchemeSlots scheme, TColor background);
  // Takes a whole state with its derived tones and emits what changed.
  void Set(const ToneEditorState& state, const ToneColors& tones);

  // The tones of `params`: derived, unless they are the parameters held, bit for bit.
  ToneColors TonesOf(const ToneParams& params, LightnessModel lightness) const;

  ToneDerivation derive_;
  ToneParams params_;
  LightnessModel lightness_ = LightnessModel::kClassic;
  ToneColors tones_;
  SchemeSlots slots_;
  int currentSlot_ = 0;
  TColor background_ = GreyColor(192);
};

}  // namespace tintfolio

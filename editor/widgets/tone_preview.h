#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <optional>

#include "color/color_math.h"
#include "editor/widgets/picture_widget.h"
#include "picture/color_vision.h"
#include "picture/preview_composition.h"
#include "picture/shading_masks.h"

namespace tintfolio {

struct ToneColors;

// The preview: the three tones laid through weight masks over the background, in colour or as
// the greys of their luminances, with hard or soft edges between the tones, shown as seen with
// a kind of colour vision. The masks come from a source (the sphere unless told otherwise) and
// are drawn only when the source, the side or the edges change; a new tone only composes.
//
// The picture is drawn anew for the largest square centred in the widget, at the screen's pixel
// ratio, with the panel colour round it; it is never smaller than the default 160 x 160.
class TonePreview : public PictureWidget {
  Q_OBJECT

 public:
  // The masks of what the tones are painted on, at a size and with soft or hard edges.
  using MaskSource = std::function<PreviewMasks(QSize size, bool soft)>;

  explicit TonePreview(QWidget* parent);

  bool inColor() const { return inColor_; }
  bool soft() const { return soft_; }
  ColorVision vision() const { return vision_; }

  void SetTones(const ToneColors& tones);
  void SetBackground(TColor background);
  // Both options in one step, composed once.
  void SetOptions(bool inColor, bool soft);
  void SetMaskSource(MaskSource source);
  void SetVision(ColorVision vision);

 private:
  // What the picture shown was composed from.
  struct Blend {
    TColor background;
    std::array<TColor, 3> tones;
  };

  const ComposableMasks& MasksForSide(int side);
  void Compose();
  void ShowBlend();
  void Recompose() override;
  void showEvent(QShowEvent* event) override;

  std::array<TColor, 3> colors_{};
  std::array<TColor, 3> greys_{};
  bool derived_ = false;  // no tones were set yet
  TColor background_ = GreyColor(192);
  bool inColor_ = true;
  bool soft_ = true;
  ColorVision vision_ = ColorVision::kNormal;
  MaskSource source_;
  std::optional<ComposableMasks> masks_;  // from the source, for the edges and the side last drawn
  std::optional<Blend> blended_;
  bool unshown_ = false;  // blended_ was set while hidden and not composed since
  QImage composed_;  // reused between compositions
};

}  // namespace tintfolio

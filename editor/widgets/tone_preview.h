#pragma once

#include <QImage>
#include <array>
#include <optional>

#include "color/color_math.h"
#include "picture/preview_blend.h"
#include "editor/widgets/picture_widget.h"

namespace tintfolio {

struct ToneColors;

// The preview sphere: the three tones laid through weight masks over the background, in colour
// or as the greys of their luminances, with hard or soft edges between the tones.
//
// The sphere is drawn anew for the largest square centred in the widget, at the screen's pixel
// ratio, with the panel colour round it; it is never smaller than the default 160 x 160.
class TonePreview : public PictureWidget {
  Q_OBJECT

 public:
  explicit TonePreview(QWidget* parent);

  bool inColor() const { return inColor_; }
  bool soft() const { return soft_; }

  void SetTones(const ToneColors& tones);
  void SetBackground(TColor background);
  // Both options in one step, composed once.
  void SetOptions(bool inColor, bool soft);

 private:
  struct Masks {
    PreviewMask surface;
    PreviewMask shadow;
    PreviewMask shade;
  };
  // What the picture shown was blended from.
  struct Blend {
    TColor background;
    std::array<TColor, 3> tones;
  };

  const Masks& MasksForSide(int side);
  void Compose();
  void ShowBlend();
  void Recompose() override;

  std::array<TColor, 3> colors_{};
  std::array<TColor, 3> greys_{};
  bool derived_ = false;  // no tones were set yet
  TColor background_ = GreyColor(192);
  bool inColor_ = true;
  bool soft_ = true;
  std::optional<Masks> masks_;  // for the edges chosen and the side last drawn
  std::optional<Blend> blended_;
  QImage sphere_;  // reused between compositions
};

}  // namespace tintfolio

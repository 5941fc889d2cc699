#include "editor/widgets/tone_preview.h"

#include <cmath>

#include "editor/model/tone_editor.h"
#include "editor/pictures/window_colors.h"
#include "picture/preview_blend.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kDefaultSide = 160;

}  // namespace

TonePreview::TonePreview(QWidget* parent) : PictureWidget(parent, {kDefaultSide, kDefaultSide}) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TonePreview::SetTones(const ToneColors& tones) {
  if (derived_ && tones.colors == colors_ && tones.greys == greys_) return;
  colors_ = tones.colors;
  greys_ = tones.greys;
  derived_ = true;
  Compose();
}

void TonePreview::SetBackground(TColor background) {
  if (background == background_) return;
  background_ = background;
  Compose();
}

void TonePreview::SetOptions(bool inColor, bool soft) {
  if (inColor == inColor_ && soft == soft_) return;
  inColor_ = inColor;
  if (soft != soft_) {
    soft_ = soft;
    masks_.reset();
  }
  Compose();
}

// The masks depend on the side and the edges only, so they are drawn again only when one of
// those changes.
const TonePreview::Masks& TonePreview::MasksForSide(int side) {
  if (!masks_ || masks_->surface.size().width() != side) {
    masks_ = Masks{PreviewMask(PreviewMaskPicture(soft_ ? 3 : 0, side)),
                   PreviewMask(PreviewMaskPicture(soft_ ? 4 : 1, side)),
                   PreviewMask(PreviewMaskPicture(2, side))};
  }
  return *masks_;
}

// Three equal tones keep the picture shown before, as do tones not derived yet.
void TonePreview::Compose() {
  if (!derived_ || (colors_[1] == colors_[0] && colors_[2] == colors_[0])) return;
  blended_ = Blend{background_, inColor_ ? colors_ : greys_};
  ShowBlend();
}

// The sphere is the largest square centred in the widget, drawn for the screen's pixels; the
// panel colour fills the rest.
void TonePreview::ShowBlend() {
  const QRect square = CentredSquare();
  const qreal scale = PictureScale();
  const Masks& masks = MasksForSide(static_cast<int>(std::ceil(square.width() * scale)));
  const std::array<TColor, 3>& tones = blended_->tones;
  BlendPreview(blended_->background, {tones[kShade], masks.shade}, {tones[kShadow], masks.shadow},
               {tones[kSurface], masks.surface}, sphere_);
  sphere_.setDevicePixelRatio(scale);
  ShowPicture(sphere_, square.topLeft(), ToQColor(kWindowColor));
}

void TonePreview::Recompose() {
  if (blended_) return ShowBlend();
  PictureWidget::Recompose();
}

}  // namespace tintfolio

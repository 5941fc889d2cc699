#include "editor/widgets/tone_preview.h"

#include <cmath>

#include "editor/model/tone_colors.h"
#include "editor/pictures/window_colors.h"
#include "picture/preview_composition.h"

namespace tintfolio {
namespace {

constexpr int kDefaultSide = 160;

}  // namespace

TonePreview::TonePreview(QWidget* parent)
    : PictureWidget(parent, {kDefaultSide, kDefaultSide}),
      source_([](QSize size, bool soft) { return SphereMasks(size, soft); }) {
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

void TonePreview::SetMaskSource(MaskSource source) {
  source_ = std::move(source);
  masks_.reset();
  Compose();
}

void TonePreview::SetVision(ColorVision vision) {
  if (vision == vision_) return;
  vision_ = vision;
  Compose();
}

// The masks depend on the source, the side and the edges only, so they are drawn again only
// when one of those changes.
const ComposableMasks& TonePreview::MasksForSide(int side) {
  if (!masks_ || masks_->shade.size().width() != side) {
    masks_.emplace(source_(QSize(side, side), soft_));
  }
  return *masks_;
}

// Three equal tones keep the picture shown before, as do tones not derived yet. A hidden preview
// only keeps what to compose: the window sets its tones, masks and size before it shows, and the
// first showing composes once, at the size it shows.
void TonePreview::Compose() {
  if (!derived_ || (colors_[1] == colors_[0] && colors_[2] == colors_[0])) return;
  blended_ = Blend{background_, inColor_ ? colors_ : greys_};
  if (isVisible()) {
    ComposeInTime([this] { ShowBlend(); });
  } else {
    unshown_ = true;
  }
}

// The picture is the largest square centred in the widget, drawn for the screen's pixels; the
// preview background fills the rest, so that all the room the column gives is the preview's.
void TonePreview::ShowBlend() {
  unshown_ = false;
  const QRect square = CentredSquare();
  const qreal scale = PictureScale();
  const ComposableMasks& masks = MasksForSide(static_cast<int>(std::ceil(square.width() * scale)));
  ComposePreview(masks, blended_->tones, blended_->background, vision_, composed_);
  composed_.setDevicePixelRatio(scale);
  ShowPicture(composed_, square.topLeft(), ToQColor(blended_->background));
}

// Tones set while hidden show now, unless the resize that comes first on showing drew them.
void TonePreview::showEvent(QShowEvent* event) {
  PictureWidget::showEvent(event);
  if (unshown_) ShowBlend();
}

void TonePreview::Recompose() {
  if (blended_) return ShowBlend();
  PictureWidget::Recompose();
}

}  // namespace tintfolio

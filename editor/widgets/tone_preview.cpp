#include "editor/widgets/tone_preview.h"

#include "editor/model/tone_editor.h"
#include "picture/preview_composition.h"

namespace tintfolio {
namespace {

constexpr QSize kPreviewSize(160, 160);

}  // namespace

TonePreview::TonePreview(QWidget* parent)
    : PictureWidget(parent),
      source_([](QSize size, bool soft) { return SphereMasks(size, soft); }) {}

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

// Three equal tones keep the picture shown before, as do tones not derived yet.
void TonePreview::Compose() {
  if (!derived_ || (colors_[1] == colors_[0] && colors_[2] == colors_[0])) return;
  if (!masks_) masks_ = source_(kPreviewSize, soft_);
  ComposePreview(*masks_, inColor_ ? colors_ : greys_, background_, vision_, composed_);
  ShowPicture(composed_);
}

}  // namespace tintfolio

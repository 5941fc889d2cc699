#include "editor/widgets/tone_preview.h"

#include <QPainter>

#include "editor/model/tone_editor.h"
#include "picture/preview_blend.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr QSize kPreviewSize(160, 160);

// A mask picture laid over black, so that its transparent parts weigh nothing.
PreviewMask MaskOf(int pictureIndex) {
  QImage mask(kPreviewSize, QImage::Format_RGB888);
  mask.fill(Qt::black);
  QPainter painter(&mask);
  painter.drawImage(0, 0, PreviewMaskPicture(pictureIndex));
  painter.end();
  return PreviewMask(mask);
}

}  // namespace

TonePreview::TonePreview(QWidget* parent)
    : PictureWidget(parent), blended_(kPreviewSize, QImage::Format_RGB888) {
  blended_.fill(Qt::black);
  LoadMasks();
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
    LoadMasks();
  }
  Compose();
}

void TonePreview::LoadMasks() {
  surfaceMask_ = MaskOf(soft_ ? 3 : 0);
  shadowMask_ = MaskOf(soft_ ? 4 : 1);
  shadeMask_ = MaskOf(2);
}

// Three equal tones keep the picture shown before, as do tones not derived yet.
void TonePreview::Compose() {
  if (!derived_ || (colors_[1] == colors_[0] && colors_[2] == colors_[0])) return;
  const std::array<TColor, 3>& tones = inColor_ ? colors_ : greys_;
  BlendPreview(background_, {tones[kShade], shadeMask_}, {tones[kShadow], shadowMask_},
               {tones[kSurface], surfaceMask_}, blended_);
  ShowPicture(blended_);
}

}  // namespace tintfolio

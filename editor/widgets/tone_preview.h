#pragma once

#include <QImage>
#include <array>

#include "color/color_math.h"
#include "picture/preview_blend.h"
#include "editor/widgets/picture_widget.h"

namespace tintfolio {

struct ToneColors;

// The preview sphere: the three tones laid through weight masks over the background, in colour
// or as the greys of their luminances, with hard or soft edges between the tones.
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
  void LoadMasks();
  void Compose();

  std::array<TColor, 3> colors_{};
  std::array<TColor, 3> greys_{};
  bool derived_ = false;  // no tones were set yet
  TColor background_ = GreyColor(192);
  bool inColor_ = true;
  bool soft_ = true;
  PreviewMask surfaceMask_;
  PreviewMask shadowMask_;
  PreviewMask shadeMask_;
  QImage blended_;  // reused between compositions
};

}  // namespace tintfolio

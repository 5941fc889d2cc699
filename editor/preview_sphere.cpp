// The preview sphere: the three tones blended through weight masks over the background.
#include <QCheckBox>
#include <QPainter>

#include "editor/UTintfolio.h"
#include "editor/preview_blend.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

struct PreviewTones {
  TColor surface;
  TColor shadow;
  TColor shade;
};

// Also true before the first derivation, while the swatches still carry their design colour.
bool SwatchesAllEqual(const TForm1& form) {
  const TColor surface = form.pC1->color();
  return form.pC2->color() == surface && form.pC3->color() == surface;
}

// In colour mode the colour swatches; otherwise each tone's luminance grey, read from the red
// channel of its grey swatch.
PreviewTones ToneColors(const TForm1& form) {
  if (form.cbColorPreview->isChecked()) {
    return {form.pC1->color(), form.pC2->color(), form.pC3->color()};
  }
  return {GreyColor(RedOf(form.pY1->color())), GreyColor(RedOf(form.pY2->color())),
          GreyColor(RedOf(form.pY3->color()))};
}

void DrawOver(QImage& mask, const QImage& picture) {
  QPainter painter(&mask);
  painter.drawImage(0, 0, picture);
}

}  // namespace

void TForm1::LoadPreviewMasks() {
  const bool soft = cbGradient->isChecked();
  DrawOver(surfaceMask, PreviewMaskPicture(soft ? 3 : 0));
  DrawOver(shadowMask, PreviewMaskPicture(soft ? 4 : 1));
  DrawOver(shadeMask, PreviewMaskPicture(2));
}

void TForm1::PaintPreview() {
  if (deferPreview || SwatchesAllEqual(*this) || previewBusy) return;
  previewBusy = true;
  const PreviewTones tones = ToneColors(*this);
  BlendPreview(MakeColor(previewBgR, previewBgG, previewBgB), {tones.shade, shadeMask},
               {tones.shadow, shadowMask}, {tones.surface, surfaceMask}, previewBitmap);
  previewBusy = false;
  pbPreview->CopyImage(previewBitmap);
}

void TForm1::pbPreviewPaint() { PaintPreview(); }

void TForm1::cbGradientClick() {
  LoadPreviewMasks();
  PaintPreview();
}

void TForm1::N10Click() {
  previewBgR = 255;
  previewBgG = 255;
  previewBgB = 255;
  PaintSchemePalette();
  PaintPreview();
}

// Switching the boxes from code runs their reactions; those compose nothing while deferred, so
// the preview is composed once, at the end.
void TForm1::N15Click() {
  deferPreview = true;
  cbColorPreview->setChecked(!cbColorPreview->isChecked());
  cbGradient->setChecked(!cbGradient->isChecked());
  deferPreview = false;
  PaintPreview();
}

}  // namespace tintfolio

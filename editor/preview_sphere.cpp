// The preview sphere: the three tones blended through weight masks over the background.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::LoadPreviewMasks() {}
void TForm1::PaintPreview() {}
void TForm1::pbPreviewPaint() { PaintPreview(); }
void TForm1::cbGradientClick() {}
void TForm1::N10Click() {}
void TForm1::N15Click() {}

}  // namespace tintfolio

// The nine slider strips that edit the tone parameters.
#include <QLabel>
#include <QToolButton>
#include <array>

#include "editor/UTintfolio.h"
#include "editor/strip_picture.h"
#include "editor/strip_scale.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kSurfaceHueTag = 1;
constexpr int kSurfaceSatTag = 2;
constexpr int kShadowYTag = 3;
constexpr int kShadeYTag = 6;
constexpr int kCustomPreset = 0;

// One row of the slider table, indexed by the strip's tag.
struct StripRow {
  float TForm1::*value;
  StripRange range;
  int bar;  // index of the bar picture; the surface-saturation strip shows satBarBitmap instead
  LabelForm form;
};

const std::array<StripRow, 9> kStripRows = {{
    {&TForm1::surfaceY, {0, 1}, 0, LabelForm::kPercent},
    {&TForm1::surfaceHue, {0, 360}, 1, LabelForm::kDegrees},
    {&TForm1::surfaceSat, {0, 1}, -1, LabelForm::kPercent},
    {&TForm1::shadowYRatio, {0, 1}, 3, LabelForm::kDarkening},
    {&TForm1::shadowHueOffset, {-180, 180}, 2, LabelForm::kSignedDegrees},
    {&TForm1::shadowSatOffset, {-1, 1}, 2, LabelForm::kSignedPercent},
    {&TForm1::shadeYRatio, {0, 1}, 3, LabelForm::kDarkening},
    {&TForm1::shadeHueOffset, {-180, 180}, 2, LabelForm::kSignedDegrees},
    {&TForm1::shadeSatOffset, {-1, 1}, 2, LabelForm::kSignedPercent},
}};

bool IsLuminanceStrip(int tag) { return tag % 3 == 0; }

bool IsLuminanceRatioStrip(int tag) { return tag == kShadowYTag || tag == kShadeYTag; }

}  // namespace

void TForm1::PaintSlider(PaintBox& box, int x) {
  const int tag = box.tag();
  // The wheel page hides the hue and saturation strips; their repaint requests only derive.
  if (sbMap->isChecked() && !IsLuminanceStrip(tag)) {
    if (!deferToneUpdate) UpdateTones();
    return;
  }
  const StripRow& row = kStripRows[tag];
  float& value = this->*row.value;
  if (x > 0) value = ValueFromPointer(row.range, x);

  if (tag == kSurfaceHueTag) {
    BuildSatBar();
    pbS1->CopyImage(satBarBitmap, kStripBarLeft, 0);
  }
  const QImage bar = tag == kSurfaceSatTag ? satBarBitmap : BarPicture(row.bar);
  stripBitmap =
      StripPicture(stripBitmap.size(), bar, MarkerPicture(), MarkerColumn(row.range, value));
  stripLabels[tag]->setText(QString::fromStdString(StripLabelText(row.form, value)));
  box.CopyImage(stripBitmap);

  if (!deferToneUpdate) UpdateTones();
}

void TForm1::BuildSatBar() { satBarBitmap = SatBarPicture(surfaceHue); }

void TForm1::pbY1Paint(PaintBox& sender) { PaintSlider(sender, -1); }

void TForm1::pbY1MouseDown(PaintBox& sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
  // A hand-set ratio matches no preset. Setting the index raises no `activated`, so the presets'
  // change reaction stays out of it.
  if (IsLuminanceRatioStrip(sender.tag())) ComboBox1->setCurrentIndex(kCustomPreset);
  dragging = true;
  PaintSlider(sender, x);
  PaintPreview();
}

void TForm1::pbY1MouseMove(PaintBox& sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
  if (!dragging) return;
  PaintSlider(sender, x);
  PaintPreview();
}

void TForm1::pbY1MouseUp(PaintBox& sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
  dragging = false;
  PaintSlider(sender, x);
  PaintPreview();
}

}  // namespace tintfolio

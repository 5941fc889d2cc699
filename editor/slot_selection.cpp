// Choosing a scheme slot, and bringing the whole editor up to date after its parameters change.
#include <QToolButton>
#include <algorithm>

#include "editor/UTintfolio.h"

namespace tintfolio {
namespace {

constexpr int kPaletteMargin = 8;
constexpr int kSlotWidth = 24;

// Clicks on the margins and the marker row choose the nearest column.
int SlotAt(int x) { return std::clamp((x - kPaletteMargin) / kSlotWidth, 0, kSlotCount - 1); }

}  // namespace

void TForm1::pbPaletteMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
  currentSlot = SlotAt(x);
  // Only the parameters: the slot's colours are derived from them again.
  SetParams(slots[currentSlot].params);
  RefreshEditor();
}

void TForm1::RefreshEditor() {
  RepaintStrips({pbY1, pbY2, pbY3, pbH1, pbH2, pbH3, pbS1, pbS2, pbS3});
  if (sbMap->isChecked()) PaintWheel();
}

void TForm1::RepaintStrips(std::initializer_list<PaintBox*> boxes) {
  deferToneUpdate = true;
  for (PaintBox* box : boxes) PaintSlider(*box, -1);
  deferToneUpdate = false;
  UpdateTones();
  PaintPreview();
}

}  // namespace tintfolio

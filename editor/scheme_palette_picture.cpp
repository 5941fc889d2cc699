#include "editor/scheme_palette_picture.h"

#include <QPainter>

#include "editor/colour_panel.h"

namespace tintfolio {
namespace {

constexpr QSize kPaletteSize(160, 128);
constexpr int kColumnsLeft = 8;
constexpr int kColumnsTop = 8;
constexpr QSize kSwatchSize(24, 36);
constexpr TColor kFrameGrey = 0x808080;
constexpr int kMarkerLeftInColumn = 8;
constexpr int kMarkerBottomGap = 4;

QRect SwatchRect(int slot, int tone) {
  return {
      QPoint(kColumnsLeft + kSwatchSize.width() * slot, kColumnsTop + kSwatchSize.height() * tone),
      kSwatchSize};
}

void DrawColumn(QPainter& painter, const SchemeSlot& slot, int index) {
  painter.fillRect(SwatchRect(index, 0), ToQColor(slot.surfaceColor));
  painter.fillRect(SwatchRect(index, 1), ToQColor(slot.shadowColor));
  painter.fillRect(SwatchRect(index, 2), ToQColor(slot.shadeColor));
}

void DrawFrame(QPainter& painter) {
  painter.setPen(ToQColor(kFrameGrey));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(0, 0), kPaletteSize).adjusted(0, 0, -1, -1));
}

QPoint MarkerPosition(int currentSlot, const QImage& marker) {
  return {kColumnsLeft + kMarkerLeftInColumn + kSwatchSize.width() * currentSlot,
          kPaletteSize.height() - marker.height() - kMarkerBottomGap};
}

}  // namespace

QImage DrawSchemePalette(const SchemeSlots& slots, int currentSlot, TColor background,
                         const QImage& marker) {
  QImage picture(kPaletteSize, QImage::Format_RGB888);
  picture.fill(ToQColor(background));
  QPainter painter(&picture);
  for (int i = 0; i < kSlotCount; ++i) DrawColumn(painter, slots[i], i);
  DrawFrame(painter);
  painter.drawImage(MarkerPosition(currentSlot, marker), marker);
  return picture;
}

}  // namespace tintfolio

#include "editor/pictures/scheme_palette_picture.h"

#include <QPainter>
#include <algorithm>

#include "editor/pictures/window_colors.h"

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

// Written in the window's 32-bit pixels, so the widget shows it without converting it on every
// frame of a drag.
void FillArea(QImage& picture, QRect area, TColor color) {
  area &= picture.rect();
  const QRgb pixel = ToQColor(color).rgb();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y)) + area.left();
    std::fill_n(row, area.width(), pixel);
  }
}

void DrawColumn(QImage& picture, const SchemeSlot& slot, int index) {
  FillArea(picture, SwatchRect(index, 0), slot.surfaceColor);
  FillArea(picture, SwatchRect(index, 1), slot.shadowColor);
  FillArea(picture, SwatchRect(index, 2), slot.shadeColor);
}

void DrawFrame(QImage& picture) {
  const QRect all = picture.rect();
  FillArea(picture, {all.topLeft(), QSize(all.width(), 1)}, kFrameGrey);
  FillArea(picture, {all.bottomLeft(), QSize(all.width(), 1)}, kFrameGrey);
  FillArea(picture, {all.topLeft(), QSize(1, all.height())}, kFrameGrey);
  FillArea(picture, {all.topRight(), QSize(1, all.height())}, kFrameGrey);
}

QPoint MarkerPosition(int currentSlot, const QImage& marker) {
  return {kColumnsLeft + kMarkerLeftInColumn + kSwatchSize.width() * currentSlot,
          kPaletteSize.height() - marker.height() - kMarkerBottomGap};
}

}  // namespace

QImage DrawSchemePalette(const SchemeSlots& scheme, int currentSlot, TColor background,
                         const QImage& marker) {
  QImage picture(kPaletteSize, QImage::Format_RGB32);
  picture.fill(ToQColor(background));
  for (int i = 0; i < kSlotCount; ++i) DrawColumn(picture, scheme[i], i);
  DrawFrame(picture);
  QPainter painter(&picture);
  painter.drawImage(MarkerPosition(currentSlot, marker), marker);
  return picture;
}

}  // namespace tintfolio

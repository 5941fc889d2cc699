/*
 * Draws the scheme's slots into one picture, keeps it so that it can be shown again without the
 * scheme, and turns a press's x alone into a slot number.
 */
#include "editor/widgets/scheme_palette_view.h"

#include <QMouseEvent>
#include <algorithm>

#include "editor/pictures/scheme_palette_picture.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kPaletteMargin = 8;
// Six columns between the two margins fill the width of 160; x = 60 gives (60 - 8) / 24 = slot 2.
constexpr int kSlotWidth = 24;

// Clicks on the margins and the marker row choose the nearest column.
int SlotAt(int x) { return std::clamp((x - kPaletteMargin) / kSlotWidth, 0, kSlotCount - 1); }

}  // namespace

SchemePaletteView::SchemePaletteView(QWidget* parent) : PictureWidget(parent, {160, 128}) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SchemePaletteView::ShowScheme(const SchemeSlots& scheme, int currentSlot, TColor background) {
  // The scheme is captured by copy, so composing never depends on the caller's reference staying
  // valid.
  ComposeInTime([this, scheme, currentSlot, background] {
    static const QImage marker = MarkerPicture();
    scheme_ = DrawSchemePalette(scheme, currentSlot, background, marker);
    ShowPicture(scheme_);
  });
}

// Until a scheme has been composed, the kept picture is null.
void SchemePaletteView::Recompose() { ShowPicture(scheme_); }

void SchemePaletteView::mousePressEvent(QMouseEvent* event) {
  Q_EMIT slotChosen(SlotAt(event->position().toPoint().x()));
}

}  // namespace tintfolio

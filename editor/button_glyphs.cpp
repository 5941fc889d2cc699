// The pictures on the view buttons and on the add and delete buttons of the palette list.
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "editor/UTintfolio.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

void SetGlyph(QToolButton* button, const QImage& glyph) {
  button->setIcon(QIcon(QPixmap::fromImage(glyph)));
  button->setIconSize(glyph.size());
}

}  // namespace

void TForm1::SetUpButtonGlyphs() {
  SetGlyph(sbMap, WheelGlyph());
  SetGlyph(sbSlider, SliderGlyph());
  SetGlyph(SpeedButton2, WasteBinGlyph());
  SetGlyph(SpeedButton1, SheetGlyph());
}

}  // namespace tintfolio

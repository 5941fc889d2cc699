#pragma once

#include "color/tones.h"
#include "editor/widgets/picture_widget.h"

namespace tintfolio {

// The six scheme slots side by side, the current one marked. A press with any button on a
// column, its margins or the marker row chooses that column's slot. The palette keeps its size of
// 160 x 128 in any layout; on a screen of more pixels a unit each of its pixels shows as a block.
class SchemePaletteView : public PictureWidget {
  Q_OBJECT

 public:
  explicit SchemePaletteView(QWidget* parent);

  void ShowScheme(const SchemeSlots& scheme, int currentSlot, TColor background);

 Q_SIGNALS:
  void slotChosen(int slot);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Recompose() override;

  QImage scheme_;  // as drawn, one pixel a unit
};

}  // namespace tintfolio

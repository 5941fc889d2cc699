// The palette list: adding, deleting, moving and recalling colour sets, and the window title.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::SetUpPaletteList() {}
void TForm1::bAddClick() {}
void TForm1::N6Click() {}
void TForm1::U1Click() {}
void TForm1::D1Click() {}
void TForm1::lbPaletteClick() {}
void TForm1::lbPaletteDrawItem(QPainter&, int, const QRect&, QStyle::State) {}
void TForm1::UpdateTitle() {}

}  // namespace tintfolio

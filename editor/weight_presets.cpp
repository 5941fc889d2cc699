// The weight-preset box: ready-made pairs of shadow and shade luminance ratios.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::SetUpPresets() {}
void TForm1::ComboBox1Change() {}
void TForm1::ComboBox1DrawItem(QPainter&, int, const QRect&, QStyle::State) {}

}  // namespace tintfolio

// The nine slider strips that edit the tone parameters.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::PaintSlider(PaintBox&, int) {}
void TForm1::BuildSatBar() {}
void TForm1::pbY1Paint(PaintBox& sender) { PaintSlider(sender, -1); }
void TForm1::pbY1MouseDown(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::pbY1MouseMove(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::pbY1MouseUp(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

}  // namespace tintfolio

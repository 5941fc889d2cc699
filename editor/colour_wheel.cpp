// The hue/saturation wheel page and the buttons that switch between it and the strips.
#include <QToolButton>

#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::sbMapClick() {
  Panel1->hide();
  Panel2->show();
}

void TForm1::sbSliderClick() {
  Panel1->show();
  Panel2->hide();
}

void TForm1::PaintWheel() {}
void TForm1::ApplyWheelPoint(int, int, Qt::KeyboardModifiers) {}
void TForm1::PaintBox1MouseDown(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::PaintBox1MouseMove(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::PaintBox1MouseUp(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

}  // namespace tintfolio

// Choosing a scheme slot, and bringing the whole editor up to date after its parameters change.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::pbPaletteMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::RefreshEditor() {}

}  // namespace tintfolio

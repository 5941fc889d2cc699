// Taking tones and the preview background from the screen pixel under the mouse cursor.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::N12Click() {}
void TForm1::N13Click() {}
void TForm1::N14Click() {}
void TForm1::N9Click() {}

}  // namespace tintfolio

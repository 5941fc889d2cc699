// The scheme palette: the six working slots as columns of their tones.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::PaintSchemePalette() {}

}  // namespace tintfolio

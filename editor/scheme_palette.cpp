// The scheme palette: the six working slots as columns of their tones.
#include "editor/UTintfolio.h"
#include "editor/scheme_palette_picture.h"
#include "resources/pictures.h"

namespace tintfolio {

void TForm1::PaintSchemePalette() {
  paletteBitmap = DrawSchemePalette(slots, currentSlot,
                                    MakeColor(previewBgR, previewBgG, previewBgB), MarkerPicture());
  pbPalette->CopyImage(paletteBitmap);
}

}  // namespace tintfolio

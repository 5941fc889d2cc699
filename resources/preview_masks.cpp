#include "resources/pictures.h"

namespace tintfolio {

QImage PreviewMaskPicture(int) {
  QImage picture(160, 160, QImage::Format_RGB888);
  picture.fill(Qt::black);
  return picture;
}

}  // namespace tintfolio

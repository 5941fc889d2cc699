#include "resources/pictures.h"

namespace tintfolio {

QImage WheelPicture() {
  QImage picture(169, 169, QImage::Format_RGB888);
  picture.fill(QColor(191, 191, 191));
  return picture;
}

}  // namespace tintfolio

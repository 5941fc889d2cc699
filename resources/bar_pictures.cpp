#include "resources/pictures.h"

namespace tintfolio {

QImage BarPicture(int) {
  QImage picture(127, 6, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  return picture;
}

QImage MarkerPicture() {
  QImage picture(9, 8, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace tintfolio

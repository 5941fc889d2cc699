#include "picture/color_samples.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace tintfolio {
namespace {

struct Grid {
  qint64 columns = 0;
  qint64 rows = 0;
};

// As many columns and rows as the limit allows, in the picture's proportions; every pixel when
// the picture is within the limit.
Grid GridFor(QSize size) {
  const qint64 width = size.width();
  const qint64 height = size.height();
  const auto most = static_cast<qint64>(kMostColorSamples);
  if (width * height <= most) return {width, height};
  const double scale = std::sqrt(static_cast<double>(most) / static_cast<double>(width * height));
  const qint64 roughRows = std::clamp<qint64>(static_cast<qint64>(height * scale), 1, height);
  // Rounding the rows down can leave room for more rows once the columns are known.
  const qint64 columns = std::min(width, most / roughRows);
  return {columns, std::min(height, most / columns)};
}

// The middle of the `index`th of `count` equal spans of `length` pixels.
int SpanMiddle(qint64 index, qint64 count, qint64 length) {
  return static_cast<int>((2 * index + 1) * length / (2 * count));
}

}  // namespace

std::vector<TColor> SampleColors(const QImage& picture) {
  const Grid grid = GridFor(picture.size());
  std::vector<TColor> colors;
  colors.reserve(static_cast<std::size_t>(grid.columns * grid.rows));
  for (qint64 row = 0; row < grid.rows; ++row) {
    const int y = SpanMiddle(row, grid.rows, picture.height());
    for (qint64 column = 0; column < grid.columns; ++column) {
      const QRgb pixel = picture.pixel(SpanMiddle(column, grid.columns, picture.width()), y);
      if (qAlpha(pixel) != 0) colors.push_back(MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
  }
  return colors;
}

}  // namespace tintfolio

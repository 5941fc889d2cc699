#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kMaskSize = 160;

struct Disc {
  double cx;
  double cy;
  double radius;
};

// The sphere, and the rim that clips the tones laid over it. The hard cap and body reach under a
// pixel beyond the sphere so that no trace of the shade shows along their anti-aliased edge; the
// soft pictures end a little inside it.
constexpr Disc kSphere{80, 80, 78};
constexpr Disc kHardRim{80, 80, 78.75};
constexpr Disc kSoftRim{80, 80, 78.3};
constexpr Disc kSurfaceCap{59.25, 53.25, 61.2};
constexpr Disc kShadowBody{75, 69, 78};

// How much of pixel (x, y) a disc covers, its edge anti-aliased over about one pixel.
double Coverage(const Disc& disc, int x, int y) {
  const double distance = std::hypot(x + 0.5 - disc.cx, y + 0.5 - disc.cy);
  return std::clamp(disc.radius - distance + 0.5, 0.0, 1.0);
}

// A quadratic over the picture in coordinates centred on the sphere and scaled to -1..1; the soft
// pictures pass it through an S-curve, so its zero line is where a tone fades out.
struct Quadratic {
  double c;
  double u;
  double v;
  double uu;
  double uv;
  double vv;

  double At(int x, int y) const {
    const double pu = (x + 0.5 - kSphere.cx) / 80;
    const double pv = (y + 0.5 - kSphere.cy) / 80;
    return c + u * pu + v * pv + uu * pu * pu + uv * pu * pv + vv * pv * pv;
  }
};

// Fitted to how the light falls on the sphere: the cap is brightest up and to the left and is
// gone before the lower half; the shadow holds full strength down to the lower-right rim.
constexpr Quadratic kSurfaceFallOff{-2.1259, -6.8633, -11.0779, -6.7683, -0.5098, -1.7399};
constexpr Quadratic kShadowFallOff{8.0802, -2.5833, -13.5898, -8.7724, 5.1903, 2.631};

double Logistic(double z) { return 1 / (1 + std::exp(-z)); }

// Approaches 1 slowly and 0 steeply, so the shadow stays near full far down and then ends quickly.
double Gompertz(double z) { return std::exp(-std::exp(-z)); }

double HardSurface(int x, int y) {
  return std::min(Coverage(kSurfaceCap, x, y), Coverage(kHardRim, x, y));
}

double HardShadow(int x, int y) {
  return std::min(Coverage(kShadowBody, x, y), Coverage(kHardRim, x, y));
}

double Shade(int x, int y) { return Coverage(kSphere, x, y); }

double SoftSurface(int x, int y) {
  return Coverage(kSoftRim, x, y) * Logistic(kSurfaceFallOff.At(x, y));
}

double SoftShadow(int x, int y) {
  return Coverage(kSoftRim, x, y) * Gompertz(kShadowFallOff.At(x, y));
}

QImage GreyPicture(const std::function<double(int, int)>& weight) {
  QImage picture(kMaskSize, kMaskSize, QImage::Format_RGB888);
  for (int y = 0; y < kMaskSize; ++y) {
    uchar* row = picture.scanLine(y);
    for (int x = 0; x < kMaskSize; ++x) {
      const auto level = static_cast<uchar>(weight(x, y) * 255 + 0.5);
      std::fill_n(row + 3 * x, 3, level);
    }
  }
  return picture;
}

}  // namespace

QImage PreviewMaskPicture(int index) {
  static constexpr std::array<double (*)(int, int), 5> kWeights{HardSurface, HardShadow, Shade,
                                                                SoftSurface, SoftShadow};
  return GreyPicture(kWeights.at(static_cast<std::size_t>(index)));
}

}  // namespace tintfolio

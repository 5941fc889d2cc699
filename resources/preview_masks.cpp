#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

#include "base/vector_state.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

// The shapes are laid out on the default 160 x 160 picture; a mask of another side scales them.
constexpr double kDefaultSide = 160;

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

// A mask `scale` times the default side: its pixel (x, y) lies at ((x + 0.5) / scale, (y + 0.5) /
// scale) in the default layout, and a pixel there is 1 / scale of a default pixel.
struct MaskPixel {
  int x;
  int y;
  double scale;
};

// How much of a pixel a disc covers, its edge anti-aliased over about one pixel. (The square
// root of the sum is as exact as this needs, and much cheaper than std::hypot.)
double Coverage(const Disc& disc, const MaskPixel& p) {
  const double dx = p.x + 0.5 - disc.cx * p.scale;
  const double dy = p.y + 0.5 - disc.cy * p.scale;
  const double distance = std::sqrt(dx * dx + dy * dy);
  return std::clamp(disc.radius * p.scale - distance + 0.5, 0.0, 1.0);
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

  double At(const MaskPixel& p) const {
    const double pu = (p.x + 0.5 - kSphere.cx * p.scale) / (80 * p.scale);
    const double pv = (p.y + 0.5 - kSphere.cy * p.scale) / (80 * p.scale);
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

double HardSurface(const MaskPixel& p) {
  return std::min(Coverage(kSurfaceCap, p), Coverage(kHardRim, p));
}

double HardShadow(const MaskPixel& p) {
  return std::min(Coverage(kShadowBody, p), Coverage(kHardRim, p));
}

double Shade(const MaskPixel& p) { return Coverage(kSphere, p); }

// Outside the rim the fall-off, and its exponentials, are not worked out.
double SoftSurface(const MaskPixel& p) {
  const double rim = Coverage(kSoftRim, p);
  return rim == 0 ? 0 : rim * Logistic(kSurfaceFallOff.At(p));
}

double SoftShadow(const MaskPixel& p) {
  const double rim = Coverage(kSoftRim, p);
  return rim == 0 ? 0 : rim * Gompertz(kShadowFallOff.At(p));
}

QImage GreyPicture(int side, double (*weight)(const MaskPixel&)) {
  ClearUpperVectorState();
  QImage picture(side, side, QImage::Format_Grayscale8);
  const double scale = side / kDefaultSide;
  for (int y = 0; y < side; ++y) {
    uchar* row = picture.scanLine(y);
    for (int x = 0; x < side; ++x) row[x] = static_cast<uchar>(weight({x, y, scale}) * 255 + 0.5);
  }
  return picture;
}

}  // namespace

QImage PreviewMaskPicture(int index, int side) {
  static constexpr std::array<double (*)(const MaskPixel&), 5> kWeights{
      HardSurface, HardShadow, Shade, SoftSurface, SoftShadow};
  return GreyPicture(side, kWeights.at(static_cast<std::size_t>(index)));
}

}  // namespace tintfolio

#include "picture/shape_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace tintfolio {
namespace {

constexpr int kSide = 320;
constexpr double kPi = std::numbers::pi;
const QColor kInk(40, 30, 28);

struct Normal {
  double x;
  double y;
  double z;
};

// How much light falls on a surface facing this way: a light from the upper left and in front,
// with a little ambient light so that no part is wholly black.
double LightOn(Normal n) {
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  const double lx = -0.55;
  const double ly = -0.6;
  const double lz = 0.58;
  const double facing = (n.x * lx + n.y * ly + n.z * lz) / length;
  return std::clamp(0.08 + 0.95 * facing, 0.0, 1.0);
}

// The outline filled with the level at each pixel's centre; the outline's anti-aliased edge
// becomes the alpha.
QImage Shaded(const QPainterPath& outline, const std::function<double(double, double)>& level) {
  QImage coverage(kSide, kSide, QImage::Format_Alpha8);
  coverage.fill(0);
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
  }
  QImage shading(kSide, kSide, QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y) {
    const uchar* alpha = coverage.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(shading.scanLine(y));
    for (int x = 0; x < kSide; ++x) {
      const int grey = static_cast<int>(std::lround(255 * level(x + 0.5, y + 0.5)));
      out[x] = qRgba(grey, grey, grey, alpha[x]);
    }
  }
  return shading;
}

QImage Inked(const std::function<void(QPainter&)>& draw) {
  QImage lineArt(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  lineArt.fill(Qt::transparent);
  QPainter painter(&lineArt);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  draw(painter);
  return lineArt;
}

// The cloth: a top edge from x = 70 to 250 at y = 30, falling to a hem near y = 290 that
// widens a little and waves with the folds.
constexpr double kClothTop = 30;
constexpr double kClothHem = 285;
constexpr double kFoldWavelength = 60;

double FoldDepth(double y) { return std::pow((y - kClothTop) / (kClothHem - kClothTop), 0.8); }

// The cloth's depth: folds that deepen toward the hem.
double ClothHeight(double x, double y) {
  return 14 * FoldDepth(y) * std::sin(2 * kPi * (x - 70) / kFoldWavelength);
}

double ClothLevel(double x, double y) {
  constexpr double kStep = 0.5;
  const double dx = (ClothHeight(x + kStep, y) - ClothHeight(x - kStep, y)) / (2 * kStep);
  const double dy = (ClothHeight(x, y + kStep) - ClothHeight(x, y - kStep)) / (2 * kStep);
  return LightOn({-dx, -dy, 1});
}

double ClothLeft(double y) { return 70 - 20 * (y - kClothTop) / (kClothHem - kClothTop); }
double ClothRight(double y) { return 250 + 20 * (y - kClothTop) / (kClothHem - kClothTop); }

double HemAt(double x) {
  return kClothHem + 8 * std::sin(2 * kPi * (x - 70) / kFoldWavelength + kPi / 2);
}

QPainterPath ClothOutline() {
  QPainterPath outline(QPointF(ClothLeft(kClothTop), kClothTop));
  outline.lineTo(ClothRight(kClothTop), kClothTop);
  outline.lineTo(ClothRight(kClothHem), HemAt(ClothRight(kClothHem)));
  for (double x = ClothRight(kClothHem); x >= ClothLeft(kClothHem); x -= 2) {
    outline.lineTo(x, HemAt(x));
  }
  outline.closeSubpath();
  return outline;
}

// Each fold's valley, where the cloth turns away from the light, as a line from partway down to
// the hem.
void DrawFoldLines(QPainter& painter) {
  for (double valley = 70 + 0.75 * kFoldWavelength; valley < 250; valley += kFoldWavelength) {
    QPainterPath fold(QPointF(valley, kClothTop + 70));
    fold.quadTo(valley - 3, kClothTop + 160, valley, HemAt(valley) - 2);
    painter.drawPath(fold);
  }
}

// The head: a face, a neck below it and hair over the top of the face with bangs on the
// forehead.
constexpr double kFaceX = 160;
constexpr double kFaceY = 175;
constexpr double kFaceRx = 82;
constexpr double kFaceRy = 100;
constexpr double kHairRx = 100;
constexpr double kHairRy = 108;
constexpr double kHairY = 160;
constexpr double kBangsTop = kFaceY - 45;
constexpr double kBangsBottom = kBangsTop + 22;

// The light on an ellipsoid over the ellipse, as if it bulged toward the viewer.
double BulgeLevel(double x, double y, double cx, double cy, double rx, double ry) {
  const double u = std::clamp((x - cx) / rx, -1.0, 1.0);
  const double v = std::clamp((y - cy) / ry, -1.0, 1.0);
  const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
  return LightOn({u, v, z + 0.15});
}

QPainterPath FaceAndNeck() {
  QPainterPath face;
  face.addEllipse(QPointF(kFaceX, kFaceY), kFaceRx, kFaceRy);
  QPainterPath neck;
  neck.addRect(QRectF(kFaceX - 34, kFaceY + 60, 68, kSide - (kFaceY + 60)));
  return face.united(neck);
}

double FaceLevel(double x, double y) {
  // The neck lies in the chin's shadow, the forehead in the shadow of the bangs.
  if (y > kFaceY + kFaceRy - 8 || std::hypot((x - kFaceX) / kFaceRx, (y - kFaceY) / kFaceRy) > 1) {
    return 0.3 * LightOn({(x - kFaceX) / 40, 0, 1});
  }
  // Skin scatters light, so a face reads lighter than a hard surface of its shape would.
  const double lit =
      std::min(1.0, 0.25 + BulgeLevel(x, y, kFaceX, kFaceY - 20, kFaceRx + 20, kFaceRy + 20));
  return y < kBangsBottom + 14 ? 0.6 * lit : lit;
}

// The hair's cap ends in a row of points over the forehead and falls to the jaw at the sides.
QPainterPath HairOutline() {
  QPainterPath cap;
  cap.moveTo(kFaceX - kHairRx, kFaceY + 55);
  cap.arcTo(QRectF(kFaceX - kHairRx, kHairY - kHairRy, 2 * kHairRx, 2 * kHairRy), 180, -180);
  cap.lineTo(kFaceX + kHairRx, kFaceY + 55);
  cap.lineTo(kFaceX + kFaceRx - 6, kFaceY + 40);
  for (int point = 5; point >= 0; --point) {
    const double x = kFaceX - 75 + 30 * point;
    cap.lineTo(x + 15, kBangsTop - 12 + (point % 2) * 6);
    cap.lineTo(x, kBangsBottom);
  }
  cap.lineTo(kFaceX - kFaceRx + 6, kFaceY + 40);
  cap.closeSubpath();
  return cap;
}

// Locks: broad bands across the cap that catch the light a little more or less; the hair
// falling by the cheeks is in shadow.
double HairLevel(double x, double y) {
  const double angle = std::atan2(y - (kHairY + 60), x - kFaceX);
  const double locks = 0.08 * std::sin(angle * 14);
  const double lit = 0.9 * BulgeLevel(x, y, kFaceX, kHairY - 10, kHairRx, kHairRy) + locks;
  return std::clamp(y > kBangsBottom + 10 ? 0.55 * lit : lit, 0.0, 1.0);
}

void DrawFace(QPainter& painter) {
  painter.drawEllipse(QRectF(kFaceX - 48, kFaceY + 5, 22, 14));
  painter.drawEllipse(QRectF(kFaceX + 26, kFaceY + 5, 22, 14));
  painter.drawArc(QRectF(kFaceX - 16, kFaceY + 52, 32, 14), 200 * 16, 140 * 16);
}

}  // namespace

ShapePicture ClothFoldPicture() {
  const QPainterPath outline = ClothOutline();
  return {Shaded(outline, ClothLevel), Inked([&outline](QPainter& painter) {
            painter.drawPath(outline);
            DrawFoldLines(painter);
          })};
}

ShapePicture HeadWithHairPicture() {
  const QPainterPath face = FaceAndNeck();
  const QPainterPath hair = HairOutline();
  QImage shading = Shaded(face, FaceLevel);
  {
    QPainter painter(&shading);
    painter.drawImage(0, 0, Shaded(hair, HairLevel));
  }
  return {shading, Inked([&face, &hair](QPainter& painter) {
            painter.drawPath(face.subtracted(hair));
            painter.drawPath(hair);
            DrawFace(painter);
          })};
}

}  // namespace tintfolio

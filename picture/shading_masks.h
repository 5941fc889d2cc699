#pragma once

#include <QImage>
#include <QSize>
#include <vector>

namespace tintfolio {

// Where the shadow and the surface begin, as fractions of the grey range: the shadow covers
// what is lighter than `lower`, the surface what is lighter than `upper`.
struct ShadingThresholds {
  double lower = 1.0 / 3;
  double upper = 2.0 / 3;
  friend bool operator==(const ShadingThresholds&, const ShadingThresholds&) = default;
};

// One pixel of line art: where it lies (y * width + x) and its premultiplied colour.
struct InkPixel {
  int offset;
  QRgb color;
  friend bool operator==(const InkPixel&, const InkPixel&) = default;
};

// What the preview is composed from, all of one size: the weight of each tone as an 8-bit grey
// picture (0 keeps what lies below, 255 puts the tone), and the pixels of the line art drawn
// over the result. Line art is mostly bare, so only its inked pixels are kept.
struct PreviewMasks {
  QImage shade;
  QImage shadow;
  QImage surface;
  std::vector<InkPixel> ink;
};

// The pixels of a picture that are not wholly transparent, premultiplied.
std::vector<InkPixel> InkOf(const QImage& lineArt);

// The sphere lit from the upper left, soft or hard, drawn over `size`, without line art.
PreviewMasks SphereMasks(QSize size, bool soft);

// The masks of a picture whose grey levels say where light falls, fitted into `size`. The shade
// weight is the picture's alpha; the shadow and the surface weigh 1 where the grey level is
// above their threshold, times the alpha. Soft steps rise smoothly over ±1/12 of the range
// around the threshold; hard ones are anti-aliased along the line where the level crosses it.
// `lineArt`, which may be null, is fitted the same way.
PreviewMasks ShadingPictureMasks(const QImage& shading, const QImage& lineArt, QSize size,
                                 ShadingThresholds thresholds, bool soft);

// What a colour set is painted through at `size`: the masks of the shading picture, or the
// sphere's when `shading` is null, with the line art (which may be null) fitted over either.
PreviewMasks PaintingMasks(const QImage& shading, const QImage& lineArt, QSize size,
                           ShadingThresholds thresholds, bool soft);

// The picture scaled to fit into `size` with its proportions kept and centred, on a
// transparent ground (premultiplied); a picture of that size already is returned as it is, so
// that its levels keep their precision where its alpha is partial.
QImage FittedPicture(const QImage& picture, QSize size);

// A shading picture and its line art (either may be null) with their copies fitted to the size
// last asked for. The preview asks for its masks again at each change of the thresholds or the
// edges, always at its own size, and fitting a large picture is most of that work: the masks are
// made from the fitted copies, which are the same as PaintingMasks of the pictures themselves.
class FittedShading {
 public:
  FittedShading(QImage shading, QImage lineArt);

  PreviewMasks Masks(QSize size, ShadingThresholds thresholds, bool soft);
  // The shading picture fitted into `size`, made again only when the size changed.
  const QImage& FittedShadingAt(QSize size);

 private:
  void FitTo(QSize size);

  QImage shading_;
  QImage lineArt_;
  QSize fittedSize_;
  QImage fittedShading_;
  QImage fittedLineArt_;
};

}  // namespace tintfolio

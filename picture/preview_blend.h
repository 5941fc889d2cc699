#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "color/color_math.h"

namespace tintfolio {

// A stretch of a mask row, in bytes of a picture row, where one kind of work does.
struct WeightRun {
  enum class Kind { kClear, kFull, kBlend };  // weight 0 throughout, 255 throughout, anything
  std::size_t begin;
  std::size_t end;
  Kind kind;
};

// A grey mask made ready for blending, once for every blend through it: its weight (the blue
// channel, 0 keeping what lies below and 255 putting the tone) for each byte of a 32-bit picture
// row,
// and each row cut into runs, so that a blend does arithmetic only where the mask is neither
// clear nor full.
class PreviewMask {
 public:
  PreviewMask() = default;
  explicit PreviewMask(const QImage& mask);

  QSize size() const { return size_; }
  const std::uint8_t* Weights(int y) const;
  // Row y's runs, left to right, together covering the row.
  std::span<const WeightRun> Runs(int y) const;

 private:
  QSize size_;
  std::vector<std::uint8_t> weights_;
  std::vector<WeightRun> runs_;
  std::vector<std::size_t> rowRuns_;  // where each row's runs start in runs_, and the end
};

// One tone of the preview and the mask that lays it over what lies below.
struct PreviewLayer {
  TColor tone;
  const PreviewMask& mask;
};

// The background and the three tones of a preview, each as a row of 32-bit pixels `width` wide,
// made once for every row blended with them.
struct PreviewRows {
  PreviewRows(TColor background, TColor shade, TColor shadow, TColor surface, int width);

  std::vector<std::uint8_t> below;
  std::array<std::vector<std::uint8_t>, 3> tones;  // shade, shadow, surface
};

// BlendPreview of pixels [begin, end) of row y only, into `row`, the start of that row of a
// picture as large as the masks; the row's other pixels stay as they are. The same pixels as
// BlendPreview gives there.
void BlendPreviewSpan(const PreviewRows& rows, const std::array<const PreviewMask*, 3>& masks,
                      int y, int begin, int end, uchar* row);

// Lays the shade, the shadow and the surface, in this order, over a plain background, into
// `picture` (32-bit, the window's own pixels, reused between calls). Each step is an integer
// blend per channel, stored as a byte before the next step reads it. The picture is as large as
// the smallest mask.
void BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                  const PreviewLayer& surface, QImage& picture);

}  // namespace tintfolio

/*
 * Samples a picture's pixels, clusters them into dominant colours and passes these on as swatches,
 * so that extracted colours become sets by the same route as imported ones, in the clusters'
 * order.
 */
#include "picture/extract_colors.h"

#include "color/color_clusters.h"
#include "color/color_text.h"
#include "import/color_sets_from_swatches.h"
#include "picture/color_samples.h"

namespace tintfolio {

std::vector<TColor> ExtractColors(const QImage& picture, int count) {
  std::vector<TColor> colors;
  for (const ColorCluster& cluster : ClusterColors(SampleColors(picture), count)) {
    colors.push_back(cluster.color);
  }
  return colors;
}

std::vector<ColorSet> ExtractedColorSets(const QImage& picture, int count,
                                         const ToneParams& shading, LightnessModel lightness) {
  std::vector<ImportedSwatch> swatches;
  for (const TColor color : ExtractColors(picture, count)) {
    // The colour's hex text serves as the swatch's name, since a colour taken from a picture has
    // none.
    swatches.push_back({HexColorText(color), static_cast<std::uint8_t>(RedOf(color)),
                        static_cast<std::uint8_t>(GreenOf(color)),
                        static_cast<std::uint8_t>(BlueOf(color))});
  }
  return ColorSetsFromSwatches(swatches, shading, lightness).sets;
}

}  // namespace tintfolio

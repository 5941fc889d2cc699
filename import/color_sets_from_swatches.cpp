#include "import/color_sets_from_swatches.h"

#include <string_view>

#include "color/color_text.h"
#include "color/tone_pickup.h"
#include "import/color_set_name.h"

namespace tintfolio {
namespace {

TColor ColorOf(const ImportedSwatch& swatch) { return MakeColor(swatch.r, swatch.g, swatch.b); }

// The X of "X:A" when the swatch carries this suffix.
std::optional<std::string_view> BaseName(const ImportedSwatch& swatch, std::string_view suffix) {
  const std::string_view name = swatch.name;
  if (!name.ends_with(suffix)) return std::nullopt;
  return name.substr(0, name.size() - suffix.size());
}

bool StartsExportedColorSet(const std::vector<ImportedSwatch>& swatches, std::size_t i) {
  if (i + 2 >= swatches.size()) return false;
  const std::optional<std::string_view> surface = BaseName(swatches[i], ":A");
  return surface && BaseName(swatches[i + 1], ":B") == surface &&
         BaseName(swatches[i + 2], ":C") == surface;
}

class ColorSetBuilder {
 public:
  explicit ColorSetBuilder(const ToneParams& shading) : shading_(shading) {}

  void AddTones(const ImportedSwatch& surface, const ImportedSwatch& shadow,
                const ImportedSwatch& shade) {
    ColorSet set;
    set.surfaceColor = ColorOf(surface);
    set.shadowColor = ColorOf(shadow);
    set.shadeColor = ColorOf(shade);
    set.params =
        PickShade(PickShadow(PickSurface({}, set.surfaceColor), set.shadowColor), set.shadeColor);
    set.name = Name(*BaseName(surface, ":A"));
    result_.sets.push_back(std::move(set));
  }

  void AddBaseColor(const ImportedSwatch& swatch) {
    ColorSet set;
    set.surfaceColor = ColorOf(swatch);
    set.params = PickSurface(shading_, set.surfaceColor);
    const DerivedTones tones = DeriveTones(set.params);
    set.shadowColor = ColorFromRgb(tones[kShadow].color);
    set.shadeColor = ColorFromRgb(tones[kShade].color);
    set.name = swatch.name.empty() ? HexColorText(set.surfaceColor) : Name(swatch.name);
    result_.sets.push_back(std::move(set));
  }

  ImportedColorSets Result() { return std::move(result_); }

 private:
  std::string Name(std::string_view utf8) {
    ColorSetName name = ColorSetNameOf(utf8);
    if (name.changed) ++result_.renamedCount;
    if (name.shortened) ++result_.shortenedCount;
    return std::move(name.bytes);
  }

  const ToneParams& shading_;
  ImportedColorSets result_;
};

}  // namespace

ImportedColorSets ColorSetsFromSwatches(const std::vector<ImportedSwatch>& swatches,
                                        const ToneParams& shading) {
  ColorSetBuilder builder(shading);
  for (std::size_t i = 0; i < swatches.size();) {
    if (StartsExportedColorSet(swatches, i)) {
      builder.AddTones(swatches[i], swatches[i + 1], swatches[i + 2]);
      i += 3;
    } else {
      builder.AddBaseColor(swatches[i]);
      i += 1;
    }
  }
  return builder.Result();
}

}  // namespace tintfolio

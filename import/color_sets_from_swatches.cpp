#include "import/color_sets_from_swatches.h"

#include <string_view>

#include "base/parallel_for.h"
#include "color/color_text.h"
#include "color/nearest_tone.h"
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

// The first of the swatches that become one colour set: one swatch, or the three of an
// exported set.
struct PlannedSet {
  std::size_t first;
  bool exported;
};

std::vector<PlannedSet> PlanSets(const std::vector<ImportedSwatch>& swatches) {
  std::vector<PlannedSet> plan;
  for (std::size_t i = 0; i < swatches.size();) {
    const bool exported = StartsExportedColorSet(swatches, i);
    plan.push_back({i, exported});
    i += exported ? 3 : 1;
  }
  return plan;
}

// A colour set's colours and numbers, without its name.
ColorSet TonesOfExportedSet(const ImportedSwatch& surface, const ImportedSwatch& shadow,
                            const ImportedSwatch& shade, LightnessModel lightness) {
  ColorSet set;
  set.lightness = lightness;
  set.surfaceColor = ColorOf(surface);
  set.shadowColor = ColorOf(shadow);
  set.shadeColor = ColorOf(shade);
  const ToneParams withSurface = FindNearestTone({}, kSurface, set.surfaceColor, lightness).params;
  const ToneParams withShadow =
      FindNearestTone(withSurface, kShadow, set.shadowColor, lightness).params;
  set.params = FindNearestTone(withShadow, kShade, set.shadeColor, lightness).params;
  return set;
}

ColorSet TonesOfBaseColor(const ImportedSwatch& swatch, const ToneParams& shading,
                          LightnessModel lightness) {
  ColorSet set;
  set.lightness = lightness;
  set.surfaceColor = ColorOf(swatch);
  set.params = FindNearestTone(shading, kSurface, set.surfaceColor, lightness).params;
  const DerivedTones tones = DeriveTones(set.params, lightness);
  set.shadowColor = ColorFromRgb(tones[kShadow].color);
  set.shadeColor = ColorFromRgb(tones[kShade].color);
  return set;
}

class ColorSetBuilder {
 public:
  // A single colour without a name is named by its colour; a set exported without a name keeps
  // none.
  void Add(ColorSet set, std::string_view utf8Name, bool nameByColor) {
    set.name = nameByColor && utf8Name.empty() ? HexColorText(set.surfaceColor) : Name(utf8Name);
    result_.sets.push_back(std::move(set));
  }

  ImportedColorSets Result() { return std::move(result_); }

 private:
  std::string Name(std::string_view utf8) {
    ColorSetName name = ColorSetNameOf(utf8);
    if (name.changed) ++result_.renamedCount;
    if (name.shortened) ++result_.shortenedCount;
    if (name.commas) ++result_.commaCount;
    return std::move(name.bytes);
  }

  ImportedColorSets result_;
};

}  // namespace

ImportedColorSets ColorSetsFromSwatches(const std::vector<ImportedSwatch>& swatches,
                                        const ToneParams& shading, LightnessModel lightness,
                                        const ImportProgress& progress) {
  const std::vector<PlannedSet> plan = PlanSets(swatches);
  std::vector<ColorSet> tones(plan.size());
  ForEachInParallel(
      plan.size(),
      [&](std::size_t i) {
        const ImportedSwatch* first = &swatches[plan[i].first];
        tones[i] = plan[i].exported ? TonesOfExportedSet(first[0], first[1], first[2], lightness)
                                    : TonesOfBaseColor(first[0], shading, lightness);
      },
      [&](std::size_t done) {
        if (progress) progress(done, plan.size());
      });
  ColorSetBuilder builder;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const ImportedSwatch& first = swatches[plan[i].first];
    if (plan[i].exported) {
      builder.Add(std::move(tones[i]), *BaseName(first, ":A"), false);
    } else {
      builder.Add(std::move(tones[i]), first.name, true);
    }
  }
  return builder.Result();
}

}  // namespace tintfolio

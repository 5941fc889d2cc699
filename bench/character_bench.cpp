#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <string>

#include "color/tones.h"
#include "picture/character_picture.h"
#include "picture/picture_reader.h"

namespace tintfolio {
namespace {

constexpr int kSide = 1024;
const std::string kCharacter = TINTFOLIO_EXAMPLE_CHARACTER;

// The example character enlarged to 1024 x 1024: the flats without new colours, as a flats
// layer of that size has them, the shading and the line art smoothly.
CharacterPictures CharacterOf1024() {
  const auto enlarged = [](const std::string& name, Qt::TransformationMode mode) {
    return ReadPicture(kCharacter + "/" + name).scaled(kSide, kSide, Qt::KeepAspectRatio, mode);
  };
  return {enlarged("flats.png", Qt::FastTransformation),
          enlarged("shading.png", Qt::SmoothTransformation),
          enlarged("line-art.png", Qt::SmoothTransformation)};
}

// The part of the most pixels, whose set a drag recolours.
std::size_t LargestPart(const CharacterParts& parts) {
  return static_cast<std::size_t>(
      std::ranges::max_element(parts.parts, {}, &CharacterPart::pixels) - parts.parts.begin());
}

// One step of a drag of the set of the largest part: its tones derived for the new hue and only
// its part composed again, into the picture composed when the character was opened.
void BM_CharacterDragStep(benchmark::State& state) {
  const auto vision = static_cast<ColorVision>(state.range(0));
  const CharacterComposer composer(CharacterOf1024(), ShadingThresholds(), true);
  const std::vector<std::array<TColor, 3>> tones(
      composer.parts().parts.size(),
      {MakeColor(240, 200, 180), MakeColor(200, 140, 120), MakeColor(140, 90, 80)});
  QImage picture;
  composer.Compose(tones, GreyColor(192), vision, picture);
  const std::size_t part = LargestPart(composer.parts());
  state.counters["pixels"] = static_cast<double>(composer.parts().parts[part].pixels);
  ToneParams params;
  int step = 0;
  for (auto _ : state) {
    params.surfaceHue = static_cast<float>(step++ % 360);
    const DerivedTones derived = DeriveTones(params);
    composer.ComposePart(
        part,
        {ColorFromRgb(derived[kSurface].color), ColorFromRgb(derived[kShadow].color),
         ColorFromRgb(derived[kShade].color)},
        GreyColor(192), vision, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_CharacterDragStep)->ArgName("vision")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// What opening the character or changing its thresholds costs: its parts, masks and spans.
void BM_PrepareCharacterOf1024(benchmark::State& state) {
  const CharacterPictures pictures = CharacterOf1024();
  for (auto _ : state) {
    const CharacterComposer composer(pictures, ShadingThresholds(), true);
    benchmark::DoNotOptimize(&composer);
  }
}
BENCHMARK(BM_PrepareCharacterOf1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintfolio

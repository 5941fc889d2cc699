#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "color/tones.h"
#include "palette/color_set_line.h"
#include "picture/palette_sheet.h"
#include "picture/preview_composition.h"
#include "picture/shading_masks.h"
#include "picture/shape_pictures.h"

namespace tintfolio {
namespace {

// The head scaled to 512 x 512: shading with soft and hard edges, transparency and line art.
PreviewMasks MasksOf512Picture(bool soft) {
  const ShapePicture head = HeadWithHairPicture();
  return ShadingPictureMasks(head.shading, head.lineArt, QSize(512, 512), {}, soft);
}

// One step of a drag: the tones derived for the new hue and the preview composed from masks
// prepared when the picture was chosen.
void ComposeDragSteps(benchmark::State& state, const ComposableMasks& masks) {
  ToneParams params;
  QImage picture;
  int step = 0;
  for (auto _ : state) {
    params.surfaceHue = static_cast<float>(step++ % 360);
    const DerivedTones tones = DeriveTones(params);
    ComposePreview(masks,
                   {ColorFromRgb(tones[kSurface].color), ColorFromRgb(tones[kShadow].color),
                    ColorFromRgb(tones[kShade].color)},
                   GreyColor(192), ColorVision::kNormal, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
// On a 512 x 512 preview picture.
void BM_ComposeOnPictureDragStep(benchmark::State& state) {
  ComposeDragSteps(state, ComposableMasks(MasksOf512Picture(state.range(0) != 0)));
}
BENCHMARK(BM_ComposeOnPictureDragStep)
    ->ArgName("soft")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// On the soft sphere, at the preview's default side and at the side it takes in a window of
// 1200 x 900.
void BM_ComposeOnSphereDragStep(benchmark::State& state) {
  const auto side = static_cast<int>(state.range(0));
  ComposeDragSteps(state, ComposableMasks(SphereMasks(QSize(side, side), true)));
}
BENCHMARK(BM_ComposeOnSphereDragStep)
    ->ArgName("side")
    ->Arg(160)
    ->Arg(360)
    ->Unit(benchmark::kMicrosecond);

// Preparing the masks, done once when the picture, its size or the options change.
void BM_PrepareMasksOf512Picture(benchmark::State& state) {
  const ShapePicture head = HeadWithHairPicture();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ShadingPictureMasks(head.shading, head.lineArt, QSize(512, 512), {}, true));
  }
}
BENCHMARK(BM_PrepareMasksOf512Picture)->Unit(benchmark::kMillisecond);

std::vector<std::string> ColorSetLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    ColorSet set;
    set.params.surfaceHue = static_cast<float>(i * 7 % 360);
    set.params.surfaceSat = 0.3f + static_cast<float>(i % 7) / 10;
    set.name = "set " + std::to_string(i);
    lines.push_back(FormatColorSet(set));
  }
  return lines;
}

// The whole of `tintfolio-cli sheet` after reading: 200 sets painted on the head, the names
// written, the PNG encoded and the file replaced.
void BM_SaveSheetOf200Sets(benchmark::State& state) {
  const std::vector<std::string> lines = ColorSetLines(200);
  const ShapePicture head = HeadWithHairPicture();
  SheetOptions options;
  options.shading = head.shading;
  options.lineArt = head.lineArt;
  options.vision = static_cast<ColorVision>(state.range(0));
  const std::string path = (QDir::tempPath() + "/tintfolio-bench-sheet.png").toStdString();
  for (auto _ : state) SavePaletteSheet(path, lines, GreyColor(192), options);
  QFile::remove(QString::fromStdString(path));
}
BENCHMARK(BM_SaveSheetOf200Sets)->ArgName("vision")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintfolio

#include "cli/color_set_output.h"

#include <iterator>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/lightness_option.h"
#include "cli/number_argument.h"
#include "cli/palette_input.h"
#include "cli/send_command.h"
#include "export/save_as_type.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

struct ShadingOption {
  const char* name;
  float ToneParams::*field;
  int lowest;
  int highest;
  const char* japanese;
  const char* english;
};

constexpr ShadingOption kShadingOptions[] = {
    {"--shadow-ratio", &ToneParams::shadowYRatio, 0, 1, "表面の輝度に対する影の輝度の割合",
     "shadow luminance as a fraction of the surface's"},
    {"--shade-ratio", &ToneParams::shadeYRatio, 0, 1, "影の輝度に対する陰の輝度の割合",
     "shade luminance as a fraction of the shadow's"},
    {"--shadow-hue", &ToneParams::shadowHueOffset, -180, 180,
     "影の色相から表面の色相を引いた差 (度)", "shadow hue minus surface hue, in degrees"},
    {"--shade-hue", &ToneParams::shadeHueOffset, -180, 180, "陰の色相から影の色相を引いた差 (度)",
     "shade hue minus shadow hue, in degrees"},
    {"--shadow-saturation", &ToneParams::shadowSatOffset, -1, 1,
     "影の彩度から表面の彩度を引いた差 (割合)",
     "shadow saturation minus surface saturation, as a fraction"},
    {"--shade-saturation", &ToneParams::shadeSatOffset, -1, 1,
     "陰の彩度から影の彩度を引いた差 (割合)",
     "shade saturation minus shadow saturation, as a fraction"},
};
static_assert(std::size(kShadingOptions) == std::tuple_size_v<decltype(ColorSetOptions::shading)>);

}  // namespace

ToneParams ColorSetOptions::Shading() const {
  ToneParams params;
  for (std::size_t i = 0; i < shading.size(); ++i) {
    if (!shading[i].empty()) params.*kShadingOptions[i].field = ToFloat(shading[i]);
  }
  return params;
}

void AddColorSetOptions(CLI::App& command, ColorSetOptions& options) {
  for (std::size_t i = 0; i < options.shading.size(); ++i) {
    const ShadingOption& option = kShadingOptions[i];
    command.add_option(option.name, options.shading[i], Localized(option.japanese, option.english))
        ->check(NumberArgumentFrom(option.lowest, option.highest));
  }
  AddLightnessOption(command, options.lightness);
  command.add_flag("--append", options.append,
                   Localized("OUTPUT のパレットを置き換えず、その後ろにカラーセットを追加します",
                             "add the color sets to the palette in OUTPUT instead of replacing "
                             "it"));
}

void CheckPaletteOutputName(const std::string& path) {
  if (SaveTypeOf(path) == SaveType::kPalette) return;
  const std::string quoted = "'" + path + "'";
  throw CLI::ValidationError(
      "OUTPUT", Localized(quoted + " は Tintfolio パレットファイルの名前ではありません: "
                                   "名前は .tfp で終わる必要があります",
                          quoted + " is not a native palette file: its name must end in .tfp"));
}

void WriteColorSets(const std::string& path, const std::vector<ColorSet>& sets, bool append,
                    const std::function<void()>& beforeReplacing) {
  PaletteFile palette = append ? ReadInputPalette(path).palette : PaletteFile{};
  for (const ColorSet& set : sets) palette.lines.push_back(FormatColorSet(set));
  const std::string bytes = WritePaletteFile(palette);
  // What could not be opened again is not written.
  RequireReadableSize(path, bytes.size());
  if (beforeReplacing) beforeReplacing();
  ReplaceFile(path, bytes);
  UpdateLinkedCopies(path, palette);
}

}  // namespace tintfolio

#include "cli/sheet_command.h"

#include <map>
#include <memory>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/number_argument.h"
#include "cli/offscreen_gui.h"
#include "cli/painting_options.h"
#include "cli/palette_input.h"
#include "picture/palette_sheet.h"
#include "picture/picture_reader.h"
#include "picture/shape_pictures.h"

namespace tintfolio {
namespace {

struct SheetArguments {
  std::string palette;
  std::string output;
  std::string picture;
  std::string lineArt;
  std::string shape;
  PaintingArguments painting;
  int columns = 8;
  int cell = 160;
  bool grey = false;
};

const std::map<std::string, ShapePicture (*)()> kShapeNames{{"cloth", ClothFoldPicture},
                                                            {"head", HeadWithHairPicture}};

CLI::Validator ShapeArgument() {
  return CLI::Validator(
      [](std::string& word) -> std::string {
        if (word == "sphere" || kShapeNames.contains(word)) return {};
        const std::string quoted = "'" + word + "'";
        return Localized(quoted +
                             " は形の名前ではありません: sphere、cloth、head "
                             "のいずれかにしてください",
                         quoted + " names no shape: use sphere, cloth or head");
      },
      "SHAPE", "SHAPE");
}

SheetOptions OptionsOf(const SheetArguments& arguments) {
  SheetOptions options;
  if (kShapeNames.contains(arguments.shape)) {
    const ShapePicture shape = kShapeNames.at(arguments.shape)();
    options.shading = shape.shading;
    options.lineArt = shape.lineArt;
  }
  if (!arguments.picture.empty()) options.shading = ReadPicture(arguments.picture);
  if (!arguments.lineArt.empty()) options.lineArt = ReadPicture(arguments.lineArt);
  options.thresholds = ThresholdsOf(arguments.painting);
  options.soft = !arguments.painting.hard;
  options.inColor = !arguments.grey;
  options.vision = VisionOf(arguments.painting);
  options.columns = arguments.columns;
  options.cell = arguments.cell;
  return options;
}

void RunSheet(const SheetArguments& arguments) {
  if (!arguments.picture.empty() && !arguments.shape.empty()) {
    throw CLI::ValidationError(Localized("--picture と --shape は一緒に使えません",
                                         "--picture and --shape cannot be used together"));
  }
  for (const std::string& input : {arguments.palette, arguments.picture, arguments.lineArt}) {
    RequireOtherFile(arguments.output, input);
  }
  const OffscreenGui gui;
  const InputPalette input = ReadInputPalette(arguments.palette);
  const SheetOptions options = OptionsOf(arguments);
  try {
    SavePaletteSheet(arguments.output, input.palette.lines, input.palette.background, options);
  } catch (const ListLineError& error) {
    throw Error(ListLineMessage(input, error));
  }
}

void AddPictureOptions(CLI::App& command, SheetArguments& arguments) {
  command.add_option("--picture", arguments.picture,
                     Localized("明暗を灰色で描いた絵 (なければ球)",
                               "picture whose greys say where light falls (default: the sphere)"));
  command
      .add_option("--shape", arguments.shape,
                  Localized("絵の代わりに使う形: sphere、cloth (布のひだ)、head (髪のある頭)",
                            "shape to paint on instead of a picture: sphere, cloth (a cloth "
                            "fold) or head (a head with hair)"))
      ->check(ShapeArgument());
  command.add_option("--line-art", arguments.lineArt,
                     Localized("各セルの上に重ねる線画 (形の線画の代わり)",
                               "line art drawn over each cell (instead of the shape's)"));
  AddPaintingOptions(command, arguments.painting);
  command.add_flag("--grey", arguments.grey,
                   Localized("トーンを輝度の灰色で描く", "paint each tone as its luminance grey"));
}

void AddLayoutOptions(CLI::App& command, SheetArguments& arguments) {
  command
      .add_option("--columns", arguments.columns,
                  Localized("1 行のセルの数の上限 (既定 8)", "most cells in a row (default 8)"))
      ->check(WholeNumberArgumentFrom(1, 1000));
  command
      .add_option("--cell", arguments.cell,
                  Localized("セルの絵の一辺のピクセル数 (既定 160)",
                            "side of each cell's picture in pixels (default 160)"))
      ->check(WholeNumberArgumentFrom(16, 4096));
}

}  // namespace

void AddSheetCommand(CLI::App& app) {
  auto arguments = std::make_shared<SheetArguments>();
  CLI::App* command = app.add_subcommand(
      "sheet",
      Localized("Tintfolio パレットファイル (.tfp) のすべてのカラーセットを絵 (なければ球) に"
                "塗り、名前を添えて並べた PNG を書き出します。\n"
                "出力ファイルは丸ごと置き換わるか、元のまま残ります。",
                "Paint every color set of a native palette file (.tfp) on a picture (or the "
                "sphere), each with its name under it, and write the sheet as PNG.\nThe output "
                "file is replaced whole or left as it was."));
  AddPictureOptions(*command, *arguments);
  AddLayoutOptions(*command, *arguments);
  AddPaletteAndPngArguments(*command, arguments->palette, arguments->output);
  command->callback([arguments] { RunSheet(*arguments); });
}

}  // namespace tintfolio

#include "cli/extract_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/color_set_output.h"
#include "cli/number_argument.h"
#include "picture/extract_colors.h"
#include "picture/picture_reader.h"

namespace tintfolio {
namespace {

struct ExtractArguments {
  std::string picture;
  std::string output;
  int count = kDefaultExtractedColors;
  ColorSetOptions options;
};

Error NoColors(const std::string& picture) {
  const std::string name = InQuotes(FullPath(picture));
  return Error(Localized(
      "ファイル " + name + " から取り出せる色がありません: すべての画素が完全に透明です。",
      name + " has no colors to extract: every pixel is fully transparent."));
}

std::string FewerColorsNote(const std::string& picture, std::size_t found, int asked) {
  const std::string name = InQuotes(FullPath(picture));
  const std::string foundText = std::to_string(found);
  const std::string askedText = std::to_string(asked);
  return Localized(
      "ファイル " + name + " から取り出せた色は " + foundText + " 色で、指定の " + askedText +
          " 色より少なくなりました。",
      name + " gave " + foundText + " colors, fewer than the " + askedText + " asked for.");
}

// The picture is read and its colours found before the output is touched, so that a picture
// that cannot be read leaves it as it was; an output that is the picture itself is refused.
void RunExtract(const ExtractArguments& arguments) {
  CheckPaletteOutputName(arguments.output);
  RequireOtherFile(arguments.output, arguments.picture);
  const std::vector<ColorSet> sets =
      ExtractedColorSets(ReadPicture(arguments.picture), arguments.count,
                         arguments.options.Shading(), arguments.options.lightness);
  if (sets.empty()) throw NoColors(arguments.picture);
  WriteColorSets(arguments.output, sets, arguments.options.append);
  if (sets.size() < static_cast<std::size_t>(arguments.count)) {
    std::cout << FewerColorsNote(arguments.picture, sets.size(), arguments.count) << '\n';
  }
}

}  // namespace

void AddExtractCommand(CLI::App& app) {
  auto arguments = std::make_shared<ExtractArguments>();
  CLI::App* command = app.add_subcommand(
      "extract",
      Localized("画像 (PNG, JPEG, BMP, GIF, TIFF, WebP) の主な色を取り出し、Tintfolio パレット\n"
                "ファイルのカラーセットにします。色は画像に占める割合の大きい順に並び、同じ画像\n"
                "と色数からはいつも同じ色が同じ順に得られます。各色は \"#RRGGBB\" という名前の\n"
                "カラーセットの表面となり、影と陰はオプションのとおりに (指定がなければエディ\n"
                "ターの初期値で) 付きます。OUTPUT は丸ごと置き換わるか、--append なら後ろに追加\n"
                "されるか、元のまま残ります。",
                "Take the dominant colors of a picture (PNG, JPEG, BMP, GIF, TIFF, WebP) and make\n"
                "them the color sets of a native palette file, the color covering most of the\n"
                "picture first; the same picture and count always give the same colors in the\n"
                "same order. Each color becomes the surface of a color set named \"#RRGGBB\",\n"
                "with a shadow and shade shaded as the options say (the editor's start values by\n"
                "default). OUTPUT is replaced whole, or with --append extended, or left as it\n"
                "was."));
  command
      ->add_option("IMAGE", arguments->picture,
                   Localized("色を取り出す画像", "the picture to take the colors from"))
      ->required();
  command
      ->add_option("OUTPUT", arguments->output,
                   Localized("書き出す Tintfolio パレットファイル (.tfp)",
                             "the native palette file (.tfp) to write"))
      ->required();
  command
      ->add_option("--count", arguments->count,
                   Localized("取り出す色の数", "how many colors to take"))
      ->check(WholeNumberArgumentFrom(kFewestExtractedColors, kMostExtractedColors))
      ->capture_default_str();
  AddColorSetOptions(*command, arguments->options);
  command->callback([arguments] { RunExtract(*arguments); });
}

}  // namespace tintfolio

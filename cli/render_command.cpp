#include "cli/render_command.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/offscreen_gui.h"
#include "cli/painting_options.h"
#include "cli/palette_input.h"
#include "color/color_text.h"
#include "picture/character_picture.h"
#include "picture/png_file.h"

namespace tintfolio {
namespace {

struct RenderArguments {
  std::string palette;
  std::string output;
  std::string flats;
  std::string shading;
  std::string lineArt;
  std::vector<std::string> assignments;
  PaintingArguments painting;
  bool value = false;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

TColor PartNamed(const std::string& word, const std::vector<CharacterPart>& parts) {
  const std::optional<TColor> flat = ParseColorText(word);
  for (const CharacterPart& part : parts) {
    if (flat == part.flat) return part.flat;
  }
  std::string known;
  for (const CharacterPart& part : parts)
    known += (known.empty() ? "" : " ") + HexColorText(part.flat);
  throw Error(
      Localized(Quoted(word) + " は下塗りの絵のパーツの色ではありません。パーツ: " + known,
                Quoted(word) + " is no part's color in the flats picture; its parts: " + known));
}

// A set named `word` (as given, in UTF-8), or else the set at index `word`, counting from 0.
std::size_t SetNamed(const std::string& word, const std::vector<ColorSet>& sets) {
  const std::optional<std::string> name =
      Utf16ToCp932(QString::fromStdString(word).toStdU16String());
  for (std::size_t index = 0; index < sets.size(); ++index) {
    if (name == sets[index].name) return index;
  }
  if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos &&
      word.size() < 10 && std::stoul(word) < sets.size()) {
    return std::stoul(word);
  }
  throw Error(Localized(Quoted(word) + " という名前か番号のカラーセットはパレットにありません",
                        Quoted(word) + " names no color set of the palette, by name or index"));
}

void Assign(const std::string& assignment, const std::vector<CharacterPart>& parts,
            std::vector<ColorSet>& sets) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) {
    throw CLI::ValidationError(Localized(Quoted(assignment) + " は PART=SET の形ではありません",
                                         Quoted(assignment) + " is not of the form PART=SET"));
  }
  AssignPart(sets, PartNamed(assignment.substr(0, equals), parts),
             SetNamed(assignment.substr(equals + 1), sets));
}

std::vector<ColorSet> SetsOf(const InputPalette& input) {
  try {
    return ParseListLines(input.palette.lines);
  } catch (const ListLineError& error) {
    throw Error(ListLineMessage(input, error));
  }
}

void RunRender(const RenderArguments& arguments) {
  for (const std::string& input :
       {arguments.palette, arguments.flats, arguments.shading, arguments.lineArt}) {
    RequireOtherFile(arguments.output, input);
  }
  const OffscreenGui gui;
  const InputPalette input = ReadInputPalette(arguments.palette);
  std::vector<ColorSet> sets = SetsOf(input);
  const CharacterPictures pictures =
      ReadCharacterPictures(arguments.flats, arguments.shading, arguments.lineArt);
  const CharacterOptions options{ThresholdsOf(arguments.painting), !arguments.painting.hard,
                                 !arguments.value, VisionOf(arguments.painting)};
  const CharacterComposer composer(pictures, options.thresholds, options.soft);
  for (const std::string& assignment : arguments.assignments) {
    Assign(assignment, composer.parts().parts, sets);
  }
  SavePng(arguments.output, PaintCharacter(composer, sets, input.palette.background, options));
}

}  // namespace

void AddRenderCommand(CLI::App& app) {
  auto arguments = std::make_shared<RenderArguments>();
  CLI::App* command = app.add_subcommand(
      "render",
      Localized(
          "キャラクターの下塗り (パーツごとに一色で塗った絵) のパーツを、Tintfolio パレット"
          "ファイル (.tfp) のカラーセットで陰影の絵に従って塗り、線画を重ねた PNG を書き"
          "出します。パーツには、パレットで割り当てたカラーセット、なければ表面の色が最も"
          "近いカラーセットを使います。\n出力ファイルは丸ごと置き換わるか、元のまま残ります。",
          "Paint the parts of a character's flats (each part filled with one flat color) "
          "with the color sets of a native palette file (.tfp), shaded as its shading "
          "picture says, with its line art over them, and write the picture as PNG. Each "
          "part takes the set the palette assigns it, or else the set whose surface color "
          "lies nearest its flat color.\nThe output file is replaced whole or left as it "
          "was."));
  command
      ->add_option("--flats", arguments->flats,
                   Localized("下塗りの絵: パーツごとに一色、外は透明",
                             "flats picture: each part one flat color, transparent outside"))
      ->required();
  command->add_option("--shading", arguments->shading,
                      Localized("明暗を灰色で描いた絵 (下塗りと同じ大きさ)",
                                "picture whose greys say where light falls (the flats' size)"));
  command->add_option("--line-art", arguments->lineArt,
                      Localized("上に重ねる線画 (下塗りと同じ大きさ)",
                                "line art drawn over the character (the flats' size)"));
  command->add_option("--assign", arguments->assignments,
                      Localized("パーツにカラーセットを割り当てる: PART=SET (PART はパーツの "
                                "#RRGGBB、SET はカラーセットの名前か 0 からの番号)",
                                "give a part a color set: PART=SET (PART the part's #RRGGBB, "
                                "SET the set's name or index from 0)"));
  AddPaintingOptions(*command, arguments->painting);
  command->add_flag("--value", arguments->value,
                    Localized("明度で見る: トーンをその明るさの灰色で描く",
                              "value view: paint each tone as the grey as light as it"));
  AddPaletteAndPngArguments(*command, arguments->palette, arguments->output);
  command->callback([arguments] { RunRender(*arguments); });
}

}  // namespace tintfolio

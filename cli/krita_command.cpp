#include "cli/krita_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "base/message_language.h"
#include "cli/color_argument.h"
#include "cli/terminal_text.h"
#include "color/color_text.h"
#include "live/krita_connection.h"

namespace tintfolio {
namespace {

void PrintKritaForeground() {
  std::cout << HexColorText(KritaForegroundColor(KritaSocketPath())) << '\n';
}

void PrintKritaPalette(const std::string& name) {
  for (const KritaSwatch& swatch : KritaPalette(KritaSocketPath(), name)) {
    std::cout << HexColorText(swatch.color);
    if (!swatch.name.empty()) std::cout << ' ' << EscapeControls(swatch.name);
    std::cout << '\n';
  }
}

}  // namespace

void AddKritaCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "krita",
      Localized("起動中の Krita と Tintfolio のプラグインを通じて色を受け渡します。\n"
                "Krita もプラグインも動いていなければ、メッセージを出して状態 1 で終わります。",
                "Exchange colors with the running Krita through Tintfolio's plug-in.\n"
                "Without Krita or the plug-in running, each ends with a message and status 1."));
  command->require_subcommand(1);

  command
      ->add_subcommand("get-color", Localized("Krita の描画色を #RRGGBB で表示します",
                                              "print Krita's foreground color as #RRGGBB"))
      ->callback(PrintKritaForeground);

  auto color = std::make_shared<std::string>();
  CLI::App* setColor = command->add_subcommand(
      "set-color", Localized("Krita の描画色を COLOR にします", "set Krita's foreground color"));
  setColor->add_option("COLOR", *color, "#RRGGBB, RRGGBB, rgb(r, g, b)")
      ->required()
      ->check(kColorArgument);
  setColor->callback(
      [color] { SetKritaForegroundColor(KritaSocketPath(), *ParseColorText(*color)); });

  auto name = std::make_shared<std::string>();
  CLI::App* palette = command->add_subcommand(
      "palette",
      Localized("Krita がパレット NAME に持つ色を 1 行に 1 つ \"#RRGGBB 名前\" で表示します",
                "print the swatches Krita holds for palette NAME, one "
                "\"#RRGGBB name\" a line"));
  palette
      ->add_option("NAME", *name, Localized("Krita でのパレット名", "the palette's name in Krita"))
      ->required();
  palette->callback([name] { PrintKritaPalette(*name); });
}

}  // namespace tintfolio

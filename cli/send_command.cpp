#include "cli/send_command.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/palette_input.h"
#include "cli/terminal_text.h"
#include "live/krita_plugin.h"
#include "send/painting_programs.h"
#include "send/send_palette.h"

namespace tintfolio {
namespace {

struct SendArguments {
  bool list = false;
  std::string installPlugin;
  std::string removePlugin;
  std::vector<std::string> programs;
  bool force = false;
  std::string palette;
};

std::string ProgramChoices() {
  std::string text;
  for (const std::string_view name : PaintingProgramNames()) {
    text += (text.empty() ? "" : ", ") + std::string(name);
  }
  return text;
}

CLI::Validator ProgramNameArgument() {
  return CLI::Validator(
      [](std::string& name) -> std::string {
        const std::vector<std::string_view> names = PaintingProgramNames();
        if (std::ranges::find(names, name) != names.end()) return {};
        const std::string quoted = "'" + name + "'";
        return Localized(
            quoted + " というペイントソフトは知りません。" + ProgramChoices() +
                " のいずれかにしてください",
            quoted + " is no painting program Tintfolio knows: use " + ProgramChoices());
      },
      "NAME", "PAINTING_PROGRAM");
}

// --list, the plug-in's install or removal and sending exclude each other, and sending needs
// both the programs and the palette.
void RequireOneUse(const SendArguments& arguments) {
  const bool sending = !arguments.programs.empty() || !arguments.palette.empty();
  const bool plugin = !arguments.installPlugin.empty() || !arguments.removePlugin.empty();
  if (plugin && (sending || arguments.force || arguments.list ||
                 (!arguments.installPlugin.empty() && !arguments.removePlugin.empty()))) {
    throw CLI::ValidationError(
        Localized("--install-plugin と --remove-plugin はほかのオプションと一緒には使えません",
                  "--install-plugin and --remove-plugin take no other option and no palette"));
  }
  if (plugin) return;
  if (arguments.list && (sending || arguments.force)) {
    throw CLI::ValidationError(Localized("--list は送り先やパレットと一緒には使えません",
                                         "--list takes no programs and no palette"));
  }
  if (arguments.list) return;
  if (arguments.programs.empty()) {
    throw CLI::ValidationError(
        Localized("--to か --list がありません", "--to or --list is required"));
  }
  if (arguments.palette.empty()) {
    throw CLI::ValidationError(Localized("PALETTE がありません", "PALETTE is required"));
  }
}

std::string PackagingName(Packaging packaging) {
  return packaging == Packaging::kFlatpak ? "flatpak" : "native";
}

void ListPrograms(const SendEnvironment& environment) {
  for (const PaintingProgram& program : FindPaintingPrograms(environment)) {
    for (const PaletteFolder& folder : program.folders) {
      std::cout << program.name << ' ' << PackagingName(folder.packaging) << ' '
                << EscapeControls(folder.path.string()) << '\n';
    }
  }
}

// Every program asked for, each once, in the order asked; raises Error for one not found before
// anything is sent.
std::vector<const PaintingProgram*> ProgramsAskedFor(std::span<const PaintingProgram> programs,
                                                     const std::vector<std::string>& names) {
  std::vector<const PaintingProgram*> asked;
  for (const std::string& name : names) {
    const PaintingProgram* program = ProgramNamed(programs, name);
    if (program == nullptr) throw Error(ProgramNotFoundMessage(name));
    if (std::ranges::find(asked, program) == asked.end()) asked.push_back(program);
  }
  return asked;
}

// Prints what became of each file; returns how many were not written when the program got no
// copy at all, and 0 when it got one. A program
// installed twice (a Debian package and a Flatpak, say) counts as sent when one of them got its
// copy: what became of the other is a note on standard output.
std::size_t ReportSent(const PaintingProgram& program, const SendResult& result, bool forceable) {
  for (const std::string& note : result.notes) std::cout << EscapeControls(note) << '\n';
  const bool anyWritten = std::ranges::any_of(
      result.files, [](const SentFile& file) { return file.outcome == SendOutcome::kWritten; });
  for (const SentFile& file : result.files) {
    const std::string path = EscapeControls(FullPath(file.path));
    if (file.outcome == SendOutcome::kWritten) {
      std::cout << Localized(std::string(program.name) + ": " + path + " に送りました",
                             std::string(program.name) + ": sent to " + path)
                << '\n';
      continue;
    }
    std::string message = EscapeControls(file.message);
    if (forceable && file.outcome == SendOutcome::kLeftAlone) {
      message += Localized("（置き換えるには --force）", " (--force replaces it)");
    }
    if (anyWritten) {
      std::cout << std::string(program.name) << ": " << message << '\n';
    } else {
      std::cerr << "tintfolio-cli: " << message << '\n';
    }
  }
  if (anyWritten) std::cout << PickupMessage(program) << '\n';
  return anyWritten ? 0 : result.files.size();
}

void SendPalettes(const SendEnvironment& environment, const SendArguments& arguments) {
  const InputPalette input = ReadInputPalette(arguments.palette);
  const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
  const Overwrite overwrite = arguments.force ? Overwrite::kAlways : Overwrite::kOnlyOurs;
  std::size_t unsent = 0;
  for (const PaintingProgram* program : ProgramsAskedFor(programs, arguments.programs)) {
    try {
      const SendResult result =
          SendPalette(environment, *program, input.path, input.palette, overwrite);
      unsent += ReportSent(*program, result, !arguments.force);
    } catch (const ListLineError& error) {
      throw Error(ListLineMessage(input, error));
    }
  }
  if (unsent > 0) {
    const std::string count = std::to_string(unsent);
    throw Error(Localized(count + " 個のファイルは送れませんでした", "files not sent: " + count));
  }
}

void ReportResent(std::span<const PaintingProgram> programs, const SendResult& result) {
  const PaintingProgram* program = ProgramNamed(programs, result.program);
  if (program == nullptr || !result.failure.empty()) {
    std::cerr << "tintfolio-cli: " << EscapeControls(result.failure) << '\n';
    return;
  }
  ReportSent(*program, result, true);
}

// Installs or removes the plug-in in every installation of Krita; one that fails is named on
// standard error, and the command fails when none succeeded.
void ChangeKritaPlugin(const SendEnvironment& environment, bool install) {
  std::size_t changed = 0;
  for (const KritaInstallation& installation : KritaInstallations(environment)) {
    try {
      if (install) {
        InstallKritaPlugin(installation);
      } else {
        RemoveKritaPlugin(installation);
      }
      ++changed;
      const std::string folder = EscapeControls(FullPath(installation.pluginFolder));
      std::cout << (install
                        ? Localized("krita: Tintfolio のプラグインを " + folder + " に入れました",
                                    "krita: installed Tintfolio's plug-in in " + folder)
                        : Localized("krita: Tintfolio のプラグインを " + folder + " から外しました",
                                    "krita: removed Tintfolio's plug-in from " + folder))
                << '\n';
    } catch (const Error& error) {
      std::cerr << "tintfolio-cli: " << EscapeControls(error.what()) << '\n';
    }
  }
  if (changed == 0) {
    throw Error(
        Localized("Krita のプラグインを変えられませんでした", "Krita's plug-in was not changed"));
  }
  std::cout << (install ? KritaRestartMessage() : KritaRemovedMessage()) << '\n';
}

void RunSend(const SendArguments& arguments) {
  RequireOneUse(arguments);
  const SendEnvironment environment = ProcessSendEnvironment();
  if (arguments.list) return ListPrograms(environment);
  if (!arguments.installPlugin.empty()) return ChangeKritaPlugin(environment, true);
  if (!arguments.removePlugin.empty()) return ChangeKritaPlugin(environment, false);
  SendPalettes(environment, arguments);
}

}  // namespace

// Without a home there is no record, and so nothing kept up to date.
void UpdateLinkedCopies(const std::filesystem::path& palettePath, const PaletteFile& palette) {
  try {
    const SendEnvironment environment = ProcessSendEnvironment();
    const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
    for (const SendResult& result : ResendLinked(environment, palettePath, palette)) {
      ReportResent(programs, result);
    }
  } catch (const Error& error) {
    std::cerr << "tintfolio-cli: " << EscapeControls(error.what()) << '\n';
  }
}

void AddSendCommand(CLI::App& app) {
  auto arguments = std::make_shared<SendArguments>();
  CLI::App* command = app.add_subcommand(
      "send",
      Localized(
          "パレットをペイントソフトのパレットフォルダーへ送ります。\n"
          "  send --list                      見つかったソフトとフォルダーを一覧にします:\n"
          "                                   NAME native|flatpak FOLDER\n"
          "  send --to NAME[,NAME...] PALETTE PALETTE をそれぞれの形式で書き込みます\n"
          "  send --install-plugin krita      Krita の起動中もパレットを追わせ、色を受け渡す\n"
          "                                   プラグインを入れます (--remove-plugin krita "
          "で外します)\n"
          "NAME は " +
              ProgramChoices() +
              "。\nファイル名はパレットファイルから取ります (skin.tfp → skin.kpl)。\n"
              "Tintfolio が書いたのではないファイルは --force がなければそのままにします。\n"
              "一度も起動していないソフトには送れません (自分のフォルダーをまだ作っていないため)。",
          "Send a palette to painting programs' palette folders.\n"
          "  send --list                      list the programs found and their folders:\n"
          "                                   NAME native|flatpak FOLDER\n"
          "  send --to NAME[,NAME...] PALETTE write PALETTE into each in its format\n"
          "  send --install-plugin krita      install the plug-in that makes sent palettes change\n"
          "                                   in the running Krita and exchanges colors with it\n"
          "                                   (--remove-plugin krita removes it)\n"
          "NAME is one of " +
              ProgramChoices() +
              ".\nFiles are named after the palette file (skin.tfp → skin.kpl).\n"
              "A file Tintfolio did not write is left alone unless --force is given.\n"
              "A program never started yet has not made its folder, and cannot be sent to."));
  command->add_flag("--list", arguments->list,
                    Localized("見つかったペイントソフトとフォルダーを一覧にします",
                              "list the painting programs found and their folders"));
  command
      ->add_option("--to", arguments->programs, Localized("送り先のソフト", "programs to send to"))
      ->allow_extra_args(false)
      ->delimiter(',')
      ->check(ProgramNameArgument());
  command
      ->add_option("--install-plugin", arguments->installPlugin,
                   Localized("Tintfolio のプラグインを入れて有効にします (krita)",
                             "install and enable Tintfolio's plug-in (krita)"))
      ->check(CLI::IsMember({"krita"}));
  command
      ->add_option("--remove-plugin", arguments->removePlugin,
                   Localized("Tintfolio のプラグインを外します (krita)",
                             "remove Tintfolio's plug-in (krita)"))
      ->check(CLI::IsMember({"krita"}));
  command->add_flag("--force", arguments->force,
                    Localized("Tintfolio が書いたのではないファイルも置き換えます",
                              "replace also files Tintfolio did not write"));
  command->add_option("PALETTE", arguments->palette,
                      Localized("Tintfolio パレットファイル", "native palette file"));
  command->callback([arguments] { RunSend(*arguments); });
}

}  // namespace tintfolio

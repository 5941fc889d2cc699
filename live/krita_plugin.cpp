#include "live/krita_plugin.h"

#include <algorithm>
#include <system_error>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "live/krita_plugin_files.h"

namespace tintfolio {
namespace {

constexpr std::string_view kPythonGroup = "[python]";

std::filesystem::path ServiceFile(const KritaInstallation& installation) {
  return installation.pluginFolder / (std::string(kKritaPluginName) + ".desktop");
}

std::filesystem::path PackageFolder(const KritaInstallation& installation) {
  return installation.pluginFolder / kKritaPluginName;
}

// A Flatpak keeps Krita's settings in its own config folder, beside the data folder that holds
// the palettes.
std::filesystem::path SettingsFile(const SendEnvironment& environment,
                                   const PaletteFolder& palettes) {
  if (palettes.packaging == Packaging::kNative) return environment.configHome / "kritarc";
  return palettes.path.parent_path().parent_path().parent_path() / "config" / "kritarc";
}

void RequireKritaFolder(const std::filesystem::path& kritaFolder) {
  std::error_code error;
  if (std::filesystem::is_directory(kritaFolder, error)) return;
  const std::string folder = FullPath(kritaFolder);
  throw CannotCreateError(
      Localized("Krita のフォルダー \"" + folder +
                    "\" がまだありません。Krita を一度起動してから入れてください",
                "Krita's folder \"" + folder +
                    "\" does not exist yet: start Krita once, then install the plug-in"));
}

void RemovePath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (!error) return;
  const std::string full = FullPath(path);
  throw CannotCreateError(
      Localized("\"" + full + "\" を削除できません。" + SystemReason(error.value()),
                "Cannot remove \"" + full + "\": " + SystemReason(error.value())));
}

std::string SettingsText(const std::filesystem::path& settings) {
  std::error_code error;
  if (!std::filesystem::exists(settings, error)) return {};
  return ReadWholeFile(settings);
}

void SetPluginEnabled(const KritaInstallation& installation, bool enabled) {
  const std::string before = SettingsText(installation.settings);
  const std::string after = WithPythonPluginEnabled(before, kKritaPluginName, enabled);
  if (after != before) ReplaceFile(installation.settings, after);
}

bool IsGroupLine(std::string_view line) { return line.starts_with('[') && line.ends_with(']'); }

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

}  // namespace

std::vector<KritaInstallation> KritaInstallations(const SendEnvironment& environment) {
  const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
  const PaintingProgram* krita = ProgramNamed(programs, "krita");
  if (krita == nullptr) throw Error(ProgramNotFoundMessage("krita"));
  std::vector<KritaInstallation> installations;
  for (const PaletteFolder& palettes : krita->folders) {
    installations.push_back({palettes.packaging, palettes.path.parent_path() / "pykrita",
                             SettingsFile(environment, palettes)});
  }
  return installations;
}

void InstallKritaPlugin(const KritaInstallation& installation) {
  RequireKritaFolder(installation.pluginFolder.parent_path());
  // Files of an older plug-in that this one no longer has must not stay behind to be loaded.
  RemovePath(PackageFolder(installation));
  CreateFolder(installation.pluginFolder);
  for (const EmbeddedFile& file : KritaPluginFiles()) {
    const std::filesystem::path target = installation.pluginFolder / file.path;
    CreateFolder(target.parent_path());
    ReplaceFileOrLink(target, file.bytes);
  }
  SetPluginEnabled(installation, true);
}

void RemoveKritaPlugin(const KritaInstallation& installation) {
  RemovePath(ServiceFile(installation));
  RemovePath(PackageFolder(installation));
  SetPluginEnabled(installation, false);
}

bool KritaPluginInstalled(const KritaInstallation& installation) {
  std::error_code error;
  return std::filesystem::is_regular_file(ServiceFile(installation), error);
}

std::string WithPythonPluginEnabled(std::string_view settings, std::string_view plugin,
                                    bool enabled) {
  const std::string key = "enable_" + std::string(plugin) + "=";
  const std::string setting = key + "true";
  std::vector<std::string_view> lines = Lines(settings);
  auto group = std::ranges::find(lines, kPythonGroup);
  if (group == lines.end() && enabled) {
    if (!lines.empty() && !lines.back().empty()) lines.push_back("");
    lines.push_back(kPythonGroup);
    group = lines.end() - 1;
  }
  if (group != lines.end()) {
    const auto groupEnd = std::find_if(group + 1, lines.end(), IsGroupLine);
    const auto kept = std::remove_if(
        group + 1, groupEnd, [&key](std::string_view line) { return line.starts_with(key); });
    auto end = lines.erase(kept, groupEnd);
    // After the group's last setting, before the blank lines that part it from the next group.
    while (end - 1 != group && (end - 1)->empty()) --end;
    if (enabled) lines.insert(end, setting);
  }
  std::string text;
  for (const std::string_view line : lines) (text += line) += '\n';
  return text;
}

std::string KritaRestartMessage() {
  return Localized(
      "Krita を一度再起動すると、送ったパレットが Krita の起動中も保存のたびに変わり、"
      "tintfolio-cli krita で描画色を受け渡せます",
      "Restart Krita once: then palettes sent to it change there on every save while it runs, "
      "and tintfolio-cli krita reads and sets its foreground colour");
}

std::string KritaRemovedMessage() {
  return Localized("Krita は次の起動からプラグインなしで動きます",
                   "Krita runs without the plug-in from its next start");
}

}  // namespace tintfolio

/*
 * Gathers home, the XDG folders, PATH and the Flatpak installations from the process environment
 * into one value. HOME is checked first because the fallbacks for the XDG folders are built from
 * it; without it the function throws and returns nothing.
 */
#include "send/send_environment.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

std::filesystem::path AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  // An empty value makes a relative path, so it ends up as the same empty result as an unset
  // variable.
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path VariableOr(const char* name, const std::filesystem::path& fallback) {
  std::filesystem::path path = AbsoluteVariable(name);
  return path.empty() ? fallback : path;
}

std::vector<std::filesystem::path> SearchPath() {
  std::vector<std::filesystem::path> folders;
  const char* value = std::getenv("PATH");
  std::istringstream entries(value == nullptr ? "" : value);
  for (std::string entry; std::getline(entries, entry, ':');) {
    // "/usr/bin::/bin" gives two folders; the empty entry, which shells read as the current
    // folder, is skipped.
    if (!entry.empty()) folders.emplace_back(entry);
  }
  return folders;
}

}  // namespace

SendEnvironment ProcessSendEnvironment() {
  const std::filesystem::path home = AbsoluteVariable("HOME");
  if (home.empty()) {
    throw Error(
        Localized("HOME が設定されていないか絶対パスでないので、ペイントソフトの"
                  "フォルダーがわかりません",
                  "HOME is unset or not an absolute path, so the painting programs' "
                  "folders are unknown"));
  }
  SendEnvironment environment;
  environment.home = home;
  environment.configHome = VariableOr("XDG_CONFIG_HOME", home / ".config");
  environment.dataHome = VariableOr("XDG_DATA_HOME", home / ".local/share");
  environment.programFolders = SearchPath();
  // The user's installation follows dataHome, so that must be set first.
  environment.flatpakInstallations = {environment.dataHome / "flatpak", "/var/lib/flatpak"};
  return environment;
}

}  // namespace tintfolio

#pragma once

#include <filesystem>
#include <vector>

namespace tintfolio {

// Where the user's programs and their folders are: what sending reads from the process
// environment, gathered in one value so that a test can give every folder of its own.
struct SendEnvironment {
  std::filesystem::path home;
  std::filesystem::path configHome;                   // XDG_CONFIG_HOME, else ~/.config
  std::filesystem::path dataHome;                     // XDG_DATA_HOME, else ~/.local/share
  std::vector<std::filesystem::path> programFolders;  // PATH
  // The Flatpak installations: the user's ($XDG_DATA_HOME/flatpak) and the system's.
  std::vector<std::filesystem::path> flatpakInstallations;
};

// The environment of this process. XDG folders that are unset, empty or relative count as unset,
// as the XDG base directory rules say. Raises Error when HOME is unset or relative.
SendEnvironment ProcessSendEnvironment();

}  // namespace tintfolio

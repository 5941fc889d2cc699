#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "send/painting_programs.h"
#include "send/send_environment.h"

namespace tintfolio {

// The name Krita knows Tintfolio's plug-in by: its Python package, its service file and its key
// in the [python] group of kritarc.
inline constexpr std::string_view kKritaPluginName = "tintfolio_live";

// Where one Krita installation (the Debian package or the Flatpak) takes Python plug-ins and
// keeps the settings that enable them.
struct KritaInstallation {
  Packaging packaging;
  std::filesystem::path pluginFolder;  // .../krita/pykrita
  std::filesystem::path settings;      // .../kritarc
};

// The installations of Krita that sending finds, native first. Raises Error with
// ProgramNotFoundMessage when there is none.
std::vector<KritaInstallation> KritaInstallations(const SendEnvironment& environment);

// Writes the plug-in into the installation's pykrita folder, replacing an older copy, and enables
// it in kritarc. Krita makes its own folder when it first starts, so one never started is
// refused. Raises CannotCreateError naming the file and the reason.
void InstallKritaPlugin(const KritaInstallation& installation);

// Removes the plug-in's files and its key in kritarc; nothing to remove is no error. Raises
// CannotCreateError naming the file and the reason.
void RemoveKritaPlugin(const KritaInstallation& installation);

// Whether the plug-in's service file is in the installation's pykrita folder.
bool KritaPluginInstalled(const KritaInstallation& installation);

// The text of kritarc with `enable_NAME=true` in its [python] group, or without that key when
// `enabled` is false; every other line stays as it was. A missing group is added at the end.
std::string WithPythonPluginEnabled(std::string_view settings, std::string_view plugin,
                                    bool enabled);

// What the user needs to do after an install, in the message language: restart Krita once.
std::string KritaRestartMessage();
// What follows a removal, in the message language.
std::string KritaRemovedMessage();

}  // namespace tintfolio

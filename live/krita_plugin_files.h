#pragma once

#include <span>
#include <string_view>

namespace tintfolio {

// A file a program carries to write elsewhere: its path below the folder it goes into, and its
// bytes.
struct EmbeddedFile {
  std::string_view path;
  std::string_view bytes;
};

// Tintfolio's Krita plug-in (integrations/krita): its service file and its Python package.
std::span<const EmbeddedFile> KritaPluginFiles();

}  // namespace tintfolio

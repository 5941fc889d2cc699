#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/file_types.h"
#include "send/send_environment.h"

namespace tintfolio {

// How a painting program comes to show a palette that appeared in its folder.
enum class Pickup {
  kAtStart,        // reads its palettes when it starts
  kRefreshButton,  // the refresh button of its palette list
  kLoadButton,     // opened by hand from its palette editor's Load button
};

enum class Packaging { kNative, kFlatpak };

// One place a program reads user palettes from.
struct PaletteFolder {
  std::filesystem::path path;
  Packaging packaging;
};

// A painting program found for the user, with every installation of it that has a folder.
struct PaintingProgram {
  std::string_view name;   // as the command line names it: "krita"
  std::string_view title;  // as people name it: "Krita"
  SaveType type;
  Pickup pickup;
  std::vector<PaletteFolder> folders;  // the native one first
};

// The names of every program Tintfolio can send to, in the order the menu lists them.
std::vector<std::string_view> PaintingProgramNames();

// The programs installed (a program of that name on PATH, or the Flatpak) or whose palette folder
// already exists, each with those of its folders; in the order of PaintingProgramNames.
std::vector<PaintingProgram> FindPaintingPrograms(const SendEnvironment& environment);

// What the program needs to show a palette just sent, in the message language.
std::string PickupMessage(const PaintingProgram& program);

// The message for a program of that name that FindPaintingPrograms did not find.
std::string ProgramNotFoundMessage(std::string_view name);

// The program of that name among `programs`, or null.
const PaintingProgram* ProgramNamed(std::span<const PaintingProgram> programs,
                                    std::string_view name);

}  // namespace tintfolio

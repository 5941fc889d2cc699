#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "send/painting_programs.h"

namespace tintfolio {

// Tintfolio's plug-in in Krita follows, while Krita runs, the palette files named in a list
// beside Krita's palettes folder: ".../krita/tintfolio/followed-palettes", one file name of the
// palettes folder a line, in UTF-8. Sending to Krita adds the file it wrote; other files in the
// folder, the user's own included, are never touched by the plug-in.

// The list that belongs to a palettes folder of Krita.
std::filesystem::path FollowedListPath(const std::filesystem::path& paletteFolder);

// The file names of a list's bytes; lines that cannot name a file of the folder are left out.
std::vector<std::string> ParseFollowedList(std::string_view bytes);

// After `sentFile` was written for `program`, adds it to the list of its folder when the
// program is Krita. Raises CannotCreateError naming the list and the reason.
void FollowSentFile(const PaintingProgram& program, const std::filesystem::path& sentFile);

}  // namespace tintfolio

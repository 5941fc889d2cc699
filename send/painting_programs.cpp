/*
 * Works out which painting programs the user has and where their palettes go. FindPaintingPrograms
 * takes each row of kPrograms through FoldersOf, which tries a native folder and a Flatpak one and
 * keeps each that exists or whose program is installed; a row left with no folder is dropped. The
 * remaining functions turn a found program, or a name that was not found, into a message, or look
 * a program up by name among those found.
 */
#include "send/painting_programs.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "base/message_language.h"

namespace tintfolio {
namespace {

// Which of the user's XDG folders a program keeps its palettes in.
enum class XdgFolder { kConfig, kData };

// Where a program reads user palettes, and how to tell that it is installed. A Flatpak reads
// its own copy of the XDG folders under ~/.var/app/ID, whatever the host's XDG variables say.
struct ProgramRow {
  std::string_view name;
  std::string_view title;
  SaveType type;
  Pickup pickup;
  std::array<std::string_view, 2> executables;  // on PATH or in the Flatpak's bin; "" for none
  XdgFolder base;
  std::string_view folder;
  std::string_view flatpakId;
};

// Row order is the order of the results and of PaintingProgramNames. The two GIMP rows share a
// Flatpak id, so they share a sandbox and an app folder; their executables and palette folders
// tell them apart.
constexpr std::array<ProgramRow, 5> kPrograms = {{
    {"krita",
     "Krita",
     SaveType::kKpl,
     Pickup::kAtStart,
     {"krita", ""},
     XdgFolder::kData,
     "krita/palettes",
     "org.kde.krita"},
    {"gimp",
     "GIMP 2.10",
     SaveType::kGpl,
     Pickup::kRefreshButton,
     {"gimp-2.10", ""},
     XdgFolder::kConfig,
     "GIMP/2.10/palettes",
     "org.gimp.GIMP"},
    {"gimp3",
     "GIMP 3",
     SaveType::kGpl,
     Pickup::kRefreshButton,
     {"gimp-3.0", "gimp-3"},
     XdgFolder::kConfig,
     "GIMP/3.0/palettes",
     "org.gimp.GIMP"},
    {"inkscape",
     "Inkscape",
     SaveType::kGpl,
     Pickup::kAtStart,
     {"inkscape", ""},
     XdgFolder::kConfig,
     "inkscape/palettes",
     "org.inkscape.Inkscape"},
    {"mypaint",
     "MyPaint",
     SaveType::kGpl,
     Pickup::kLoadButton,
     {"mypaint", ""},
     XdgFolder::kData,
     "mypaint/palettes",
     "org.mypaint.MyPaint"},
}};

// The overload with an error code does not throw: a path that cannot be looked up, say for lack of
// permission, counts as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

bool HasExecutable(const std::vector<std::filesystem::path>& folders, const ProgramRow& row) {
  return std::ranges::any_of(folders, [&row](const std::filesystem::path& folder) {
    return std::ranges::any_of(row.executables, [&folder](std::string_view executable) {
      // The empty slot must be skipped: joining a folder with "" names the folder itself, so any
      // existing folder would count as holding the program.
      return !executable.empty() && Exists(folder / executable);
    });
  });
}

// One Flatpak holds one version of GIMP, so the programs inside the installed app tell which.
std::vector<std::filesystem::path> FlatpakProgramFolders(const SendEnvironment& environment,
                                                         const ProgramRow& row) {
  std::vector<std::filesystem::path> folders;
  for (const std::filesystem::path& installation : environment.flatpakInstallations) {
    folders.push_back(installation / "app" / row.flatpakId / "current/active/files/bin");
  }
  return folders;
}

void AddFolderIfPresent(std::vector<PaletteFolder>& folders, PaletteFolder folder, bool installed) {
  // An installed program gets its folder listed even when that folder is not there yet, which lets
  // the send make it later.
  if (installed || Exists(folder.path)) folders.push_back(std::move(folder));
}

std::vector<PaletteFolder> FoldersOf(const SendEnvironment& environment, const ProgramRow& row) {
  std::vector<PaletteFolder> folders;
  const bool inConfig = row.base == XdgFolder::kConfig;
  const std::filesystem::path& base = inConfig ? environment.configHome : environment.dataHome;
  AddFolderIfPresent(folders, {base / row.folder, Packaging::kNative},
                     HasExecutable(environment.programFolders, row));
  // For the "gimp" row and home "/home/u" the folder becomes
  // "/home/u/.var/app/org.gimp.GIMP/config/GIMP/2.10/palettes"; it builds on home, not on
  // configHome or dataHome.
  const std::filesystem::path sandbox = environment.home / ".var/app" / row.flatpakId;
  AddFolderIfPresent(folders,
                     {sandbox / (inConfig ? "config" : "data") / row.folder, Packaging::kFlatpak},
                     HasExecutable(FlatpakProgramFolders(environment, row), row));
  return folders;
}

}  // namespace

std::vector<std::string_view> PaintingProgramNames() {
  std::vector<std::string_view> names;
  for (const ProgramRow& row : kPrograms) names.push_back(row.name);
  return names;
}

std::vector<PaintingProgram> FindPaintingPrograms(const SendEnvironment& environment) {
  std::vector<PaintingProgram> programs;
  for (const ProgramRow& row : kPrograms) {
    std::vector<PaletteFolder> folders = FoldersOf(environment, row);
    if (folders.empty()) continue;
    // The name and title are views of string literals in kPrograms, so they stay valid for the
    // whole run, after this function's locals are gone.
    programs.push_back({row.name, row.title, row.type, row.pickup, std::move(folders)});
  }
  return programs;
}

std::string PickupMessage(const PaintingProgram& program) {
  const std::string title(program.title);
  switch (program.pickup) {
    case Pickup::kAtStart:
      return Localized(title + " はパレットを起動時に読み込みます。起動中なら再起動してください",
                       title + " reads palettes when it starts: restart it if it is running");
    case Pickup::kRefreshButton:
      return Localized(title + " ではパレット一覧の更新ボタンを押すと現れます",
                       "In " + title + ", the refresh button of the Palettes list shows it");
    case Pickup::kLoadButton:
      return Localized(title + " ではパレットエディターの読み込みボタンでこのファイルを開きます",
                       "In " + title + ", open it with the Load button of the palette editor");
  }
  // Each enumerator returns inside the switch; this line serves a value outside them.
  return {};
}

std::string ProgramNotFoundMessage(std::string_view name) {
  const std::string program(name);
  return Localized(program +
                       " が見つかりません。インストールされておらず、パレットのフォルダーも"
                       "ありません",
                   program + " is not found: it is not installed and has no palette folder");
}

const PaintingProgram* ProgramNamed(std::span<const PaintingProgram> programs,
                                    std::string_view name) {
  const auto found = std::ranges::find(programs, name, &PaintingProgram::name);
  // The pointer leads into the caller's own sequence, so it holds as long as that storage is
  // neither freed nor reallocated. Names must match exactly, case included.
  return found == programs.end() ? nullptr : &*found;
}

}  // namespace tintfolio

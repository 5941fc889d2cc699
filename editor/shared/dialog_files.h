#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace tintfolio {

// A path as the file dialogs give it, for the libraries that read and write files: in the
// file-name encoding of the system, so that any name the dialog showed can be opened. The bytes
// PathText kept as escapes come back as they were.
std::filesystem::path LocalPath(const QString& path);

// A path of the system (an argument of the program) as text, every byte kept: bytes that are
// not UTF-8, as in names made on systems of another encoding, become the lone surrogates
// U+DC80..U+DCFF, which LocalPath turns back into them and which show as replacement characters.
QString PathText(std::string_view bytes);

// The file dialogs of the window, told apart by where they start.
enum class FileDialog {
  kOpen,     // Open: where a palette was last opened or saved
  kImport,   // Import: where files were last imported from
  kSave,     // Save As and Export: the palette's own folder
  kPicture,  // the pictures' dialogs: where a picture was last chosen
};

// The folder a dialog starts in, the one place that decides it: the folder it remembers, or
// the folder of `paletteFile`, in the order `dialog` prefers; failing both, the user's Pictures
// folder, else the home folder. Always a folder that exists, so that a dialog never opens at "/"
// nor takes the name of a folder that is gone for a file name.
QString DialogStartFolder(FileDialog dialog, const QString& paletteFile);

// `name` in `folder`, for the file name a save dialog proposes; the folder alone for no name.
QString InFolder(const QString& folder, const QString& name);

// Remembers, across runs, the folder of the file chosen in `dialog` for its next start. Save As
// remembers it for Open: the palette just saved is what Open looks for next.
void RememberDialogFolderOf(FileDialog dialog, const QString& chosenPath);

}  // namespace tintfolio

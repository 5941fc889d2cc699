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

// The folder the file dialogs last worked in, kept across runs; empty before the first use.
QString LastDialogFolder();
void RememberDialogFolderOf(const QString& path);

}  // namespace tintfolio

#pragma once

#include <QString>
#include <filesystem>

namespace tintfolio {

// A path as the file dialogs give it, for the libraries that read and write files: in the
// file-name encoding of the system, so that any name the dialog showed can be opened.
std::filesystem::path LocalPath(const QString& path);

// The folder the file dialogs last worked in, kept across runs; empty before the first use.
QString LastDialogFolder();
void RememberDialogFolderOf(const QString& path);

}  // namespace tintfolio

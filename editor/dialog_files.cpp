#include "editor/dialog_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace tintfolio {
namespace {

constexpr const char* kLastFolderKey = "files/lastFolder";

}  // namespace

std::filesystem::path LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString LastDialogFolder() { return QSettings().value(QLatin1String(kLastFolderKey)).toString(); }

void RememberDialogFolderOf(const QString& path) {
  QSettings().setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
}

}  // namespace tintfolio

#include "editor/platform/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>

namespace tintfolio {
namespace {

// Where the settings were kept while the program named no organisation.
QString UnnamedSettingsFile() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString(),
                   QCoreApplication::applicationName())
      .fileName();
}

// A settings file already in the new place is the user's newer one and stays as it is. A file
// that cannot be moved stays where it was: the program then starts with the default settings.
void MoveUnnamedSettings() {
  const QString old = UnnamedSettingsFile();
  const QString now = QSettings().fileName();
  if (!QFileInfo::exists(old) || QFileInfo::exists(now)) return;
  if (!QDir().mkpath(QFileInfo(now).absolutePath()) || !QFile::rename(old, now)) {
    qWarning("Tintfolio: cannot move the settings from %s to %s", qUtf8Printable(old),
             qUtf8Printable(now));
    return;
  }
  // Only an empty folder can be removed: another program's settings there stay.
  QDir().rmdir(QFileInfo(old).absolutePath());
}

}  // namespace

void UseSettingsFile() {
  QCoreApplication::setOrganizationName(QStringLiteral("Tintfolio"));
  // No display name: the window manager would show it after every window title.
  QCoreApplication::setApplicationName(QStringLiteral("Tintfolio"));
  MoveUnnamedSettings();
}

}  // namespace tintfolio

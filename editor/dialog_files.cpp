/*
 * Converts paths between QString and file-system bytes in both directions, so that a name which is
 * not valid UTF-8 survives the trip, and keeps the last dialog folder in QSettings.
 */
#include "editor/dialog_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <string>

#include "export/utf8_text.h"

namespace tintfolio {
namespace {

constexpr const char* kLastFolderKey = "files/lastFolder";
constexpr char16_t kFirstEscapedByte = 0xDC80;
constexpr char16_t kLastEscapedByte = 0xDCFF;

// The second half of a real pair can fall in the same range: U+1F480 is D83D DC80, and its DC80 is
// no escape because a high surrogate precedes it.
bool IsEscapedByte(const QString& text, qsizetype i) {
  const char16_t unit = text[i].unicode();
  return unit >= kFirstEscapedByte && unit <= kLastEscapedByte &&
         !(i > 0 && text[i - 1].isHighSurrogate());
}

}  // namespace

std::filesystem::path LocalPath(const QString& path) {
  std::string bytes;
  qsizetype runStart = 0;
  // Runs one past the end so that the text after the last escape is encoded too.
  for (qsizetype i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsEscapedByte(path, i)) continue;
    bytes += QFile::encodeName(path.mid(runStart, i - runStart)).toStdString();
    // U+DCE9 gives back the byte 0xE9.
    if (i < path.size()) bytes += static_cast<char>(path[i].unicode() - 0xDC00);
    runStart = i + 1;
  }
  return bytes;
}

QString PathText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes.front())));
      bytes.remove_prefix(1);
    } else {
      text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

QString LastDialogFolder() { return QSettings().value(QLatin1String(kLastFolderKey)).toString(); }

void RememberDialogFolderOf(const QString& path) {
  QSettings().setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
}

}  // namespace tintfolio

#include "editor/shared/tone_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "color/color_text.h"

namespace tintfolio {

QString ToneLinesText(const std::array<TColor, 3>& colors) {
  QString text;
  for (const TColor color : colors) {
    text += QString::fromStdString(HexColorText(color)) + QLatin1Char('\n');
  }
  return text;
}

void CopyTonesToClipboard(const std::array<TColor, 3>& colors) {
  QGuiApplication::clipboard()->setText(ToneLinesText(colors));
}

std::optional<TColor> ClipboardColor() {
  return ParseColorText(QGuiApplication::clipboard()->text().toStdString());
}

QString NoColorOnClipboardNote() {
  return QCoreApplication::translate(
      "tintfolio::ToneClipboard",
      "クリップボードに色がありません（#RRGGBB、RRGGBB、rgb(r, g, b) の形で読めます）。");
}

}  // namespace tintfolio

#include "editor/widgets/status_message.h"

#include <QDir>
#include <QFileInfo>
#include <QResizeEvent>
#include <QStatusBar>
#include <algorithm>

namespace tintfolio {
namespace {

// About half the width of a status bar at the window's first size.
constexpr qsizetype kMostPathCharacters = 56;
constexpr qsizetype kLeadingPathCharacters = 16;
const QString kEllipsis = QStringLiteral("…");

}  // namespace

StatusMessage::StatusMessage(QStatusBar& bar) : QLabel(&bar) {
  setObjectName(QStringLiteral("statusMessage"));
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar.addPermanentWidget(this, 1);
}

void StatusMessage::Show(const QString& text) {
  setText(text);
  setToolTip(text);
  FitHeight();
}

void StatusMessage::ClearIfShowing(const QString& text) {
  if (!this->text().isEmpty() && this->text() == text) Show(QString());
}

QSize StatusMessage::sizeHint() const { return {QLabel::sizeHint().width(), minimumHeight()}; }

void StatusMessage::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) FitHeight();
}

// The bar takes the tallest least height of its widgets as its own, so asking for the height the
// wrapped text needs at this width makes the bar that tall. Only the width decides the height,
// so this settles at once.
void StatusMessage::FitHeight() {
  const int lines = text().isEmpty() ? 0 : QLabel::heightForWidth(std::max(1, width()));
  setMinimumHeight(std::max(lines, fontMetrics().height()));
}

QString ShortenedPath(const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  if (shown.size() <= kMostPathCharacters) return shown;
  const QString fileName = QFileInfo(path).fileName();
  const qsizetype tail =
      std::max(kMostPathCharacters - kLeadingPathCharacters - 1, fileName.size() + 1);
  return shown.left(kLeadingPathCharacters) + kEllipsis + shown.right(tail);
}

}  // namespace tintfolio

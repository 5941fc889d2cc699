#pragma once

#include <QLabel>
#include <QString>

class QStatusBar;

namespace tintfolio {

// The status bar's one line of answers: what the last command did, in full. It takes the room the
// bar has left and asks for none in width, so the window keeps its width; a text longer than that
// room wraps and the bar grows by as many lines, so nothing is ever cut. A text stays until the
// next one replaces it.
class StatusMessage : public QLabel {
  Q_OBJECT

 public:
  // Placed in `bar` among its permanent widgets, before any added later.
  explicit StatusMessage(QStatusBar& bar);

  void Show(const QString& text);
  // Takes the text away only when it is still `text`: an answer about something that has since
  // changed goes, a later answer stays.
  void ClearIfShowing(const QString& text);

  // As tall as the text's lines at the width given, never a height for some other width: the
  // bar's layout would otherwise ask for the lines at the least width it can give.
  bool hasHeightForWidth() const override { return false; }
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitHeight();
};

// A path short enough for a line of the status bar: its file name whole, and as much of the
// folders before it as fits, shortened in the middle.
QString ShortenedPath(const QString& path);

}  // namespace tintfolio

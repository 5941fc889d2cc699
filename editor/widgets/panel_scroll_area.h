#pragma once

#include <QScrollArea>
#include <QSize>

namespace tintfolio {

// The window's panels, scrolled when the window is given less than they need. It asks for the
// least size of the panels, as they are now, up to a limit: where the screen cannot give the
// panels their least size, the window asks for what the screen has and the panels scroll.
class PanelScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit PanelScrollArea(QWidget* parent);

  void SetPanels(QWidget* panels);
  // The most it asks for; unlimited by default.
  void SetLimit(QSize limit);
  QSize limit() const { return limit_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  // A change of the panels' least size is a change of this area's.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize limit_;
};

}  // namespace tintfolio

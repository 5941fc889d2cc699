#pragma once

#include <QObject>
#include <QSize>

class QDockWidget;
class QMainWindow;

namespace tintfolio {

class PanelScrollArea;

// The room the window takes on its screen and shares out: the window never grows past the
// screen's available area, the panels keep the least size their captions need unless the screen
// is smaller (then they scroll), and the reference panel, while docked, takes its share of the
// window's width, which moving the splitter beside it changes and the settings keep.
class WindowRoom : public QObject {
  Q_OBJECT

 public:
  // `scroll` is the window's central widget, holding the panels; `dock` the reference panel.
  WindowRoom(QMainWindow& window, PanelScrollArea& scroll, QDockWidget& dock);

  // Sizes the window for what it shows now, within its screen: after it is built, shown, or
  // shows its captions in another language.
  void Fit();
  // Keeps the reference panel's share for the next start.
  void KeepShare() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize AvailableRoom() const;
  bool DockShown() const;
  void GiveDockItsShare();

  QMainWindow& window_;
  PanelScrollArea& scroll_;
  QDockWidget& dock_;
  double share_;  // of the window's width, for the docked reference panel
};

}  // namespace tintfolio

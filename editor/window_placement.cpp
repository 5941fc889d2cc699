#include "editor/window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <algorithm>

#include "editor/platform/settings.h"

namespace tintfolio {
namespace {

// A window saved on a larger or another screen comes back whole on the one it lands on.
void ClampToScreen(QMainWindow& window) {
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
  const QSize size = window.size().boundedTo(available.size()).expandedTo(least);
  const int left = std::clamp(window.x(), available.left(),
                              std::max(available.left(), available.right() + 1 - size.width()));
  const int top = std::clamp(window.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
  window.resize(size);
  window.move(left, top);
}

}  // namespace

bool RestorePlacement(QMainWindow& window, QSplitter& splitter) {
  const QByteArray geometry = Read(settings::kWindowGeometry);
  if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
  splitter.restoreState(Read(settings::kWindowSplitter));
  ClampToScreen(window);
  return true;
}

void SavePlacement(const QMainWindow& window, const QSplitter& splitter) {
  Write(settings::kWindowGeometry, window.saveGeometry());
  Write(settings::kWindowSplitter, splitter.saveState());
}

}  // namespace tintfolio

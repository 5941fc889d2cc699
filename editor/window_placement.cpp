#include "editor/window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <algorithm>

namespace tintfolio {
namespace {

constexpr const char* kGeometryKey = "window/geometry";
constexpr const char* kSplitterKey = "window/splitter";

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
  const QSettings settings;
  const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
  if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
  splitter.restoreState(settings.value(kSplitterKey).toByteArray());
  ClampToScreen(window);
  return true;
}

void SavePlacement(const QMainWindow& window, const QSplitter& splitter) {
  QSettings settings;
  settings.setValue(kGeometryKey, window.saveGeometry());
  settings.setValue(kSplitterKey, splitter.saveState());
}

}  // namespace tintfolio

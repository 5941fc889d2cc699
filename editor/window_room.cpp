#include "editor/window_room.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "editor/platform/settings.h"
#include "editor/widgets/panel_scroll_area.h"

namespace tintfolio {
namespace {

constexpr double kLeastShare = 0.15;
constexpr double kMostShare = 0.8;
// Below this the panels are of no use even scrolled.
constexpr QSize kLeastPanelRoom(240, 160);
// A window not yet framed by the window manager is given room for a title bar and borders.
constexpr QMargins kUnknownFrame(4, 30, 4, 4);

double RememberedShare() {
  const double share = Read(settings::kReferenceShare);
  return std::isfinite(share) ? std::clamp(share, kLeastShare, kMostShare)
                              : settings::kReferenceShare.fallback;
}

}  // namespace

WindowRoom::WindowRoom(QMainWindow& window, PanelScrollArea& scroll, QDockWidget& dock)
    : QObject(&window), window_(window), scroll_(scroll), dock_(dock), share_(RememberedShare()) {
  window_.installEventFilter(this);
  dock_.installEventFilter(this);
}

// The panels ask for their least size; what the screen cannot give of it, they scroll instead.
void WindowRoom::Fit() {
  const QSize least = scroll_.widget()->minimumSizeHint();
  scroll_.SetLimit(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const QSize available = AvailableRoom();
  const QSize over = (window_.minimumSizeHint() - available).expandedTo(QSize(0, 0));
  if (over.width() > 0 || over.height() > 0) {
    scroll_.SetLimit((least - over).expandedTo(kLeastPanelRoom));
  }
  // The window's least size follows at once, before the resize below is held to it.
  window_.layout()->activate();
  if (window_.isMaximized() || window_.isFullScreen()) return;
  // A window not shown yet starts at the least size.
  QSize size = window_.isVisible() ? window_.size() : window_.minimumSizeHint();
  if (DockShown()) {
    // Wide enough for the panels beside the picture's share.
    const int beside = window_.minimumSizeHint().width() - dock_.minimumSizeHint().width();
    size.setWidth(std::max(size.width(), static_cast<int>(std::ceil(beside / (1.0 - share_)))));
  }
  window_.resize(size.boundedTo(available).expandedTo(window_.minimumSizeHint()));
  GiveDockItsShare();
}

void WindowRoom::KeepShare() const { Write(settings::kReferenceShare, share_); }

QSize WindowRoom::AvailableRoom() const {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QWindow* handle = window_.windowHandle();
  const QMargins frame =
      handle != nullptr && handle->isExposed() && !handle->frameMargins().isNull()
          ? handle->frameMargins()
          : kUnknownFrame;
  return screen->availableGeometry().size().shrunkBy(frame);
}

bool WindowRoom::DockShown() const { return dock_.isVisible() && !dock_.isFloating(); }

void WindowRoom::GiveDockItsShare() {
  if (!DockShown()) return;
  window_.resizeDocks({&dock_}, {static_cast<int>(std::lround(share_ * window_.width()))},
                      Qt::Horizontal);
}

// A new window width shares out anew; the splitter moved by hand (a drag, so with the button
// held) sets the share.
bool WindowRoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) {
    QMetaObject::invokeMethod(
        this, [this] { GiveDockItsShare(); }, Qt::QueuedConnection);
  } else if (watched == &dock_ && event->type() == QEvent::Show) {
    QMetaObject::invokeMethod(
        this, [this] { Fit(); }, Qt::QueuedConnection);
  } else if (watched == &dock_ && event->type() == QEvent::Resize && DockShown() &&
             (QGuiApplication::mouseButtons() & Qt::LeftButton) && window_.width() > 0) {
    share_ =
        std::clamp(static_cast<double>(dock_.width()) / window_.width(), kLeastShare, kMostShare);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tintfolio

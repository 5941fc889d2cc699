#include "editor/widgets/panel_scroll_area.h"

#include <QEvent>

namespace tintfolio {

PanelScrollArea::PanelScrollArea(QWidget* parent)
    : QScrollArea(parent), limit_(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  // Tab goes from the last panel control back to the first, not to the area that holds them.
  setFocusPolicy(Qt::NoFocus);
}

void PanelScrollArea::SetPanels(QWidget* panels) {
  setWidget(panels);
  panels->installEventFilter(this);
}

void PanelScrollArea::SetLimit(QSize limit) {
  if (limit == limit_) return;
  limit_ = limit;
  updateGeometry();
}

QSize PanelScrollArea::minimumSizeHint() const {
  if (widget() == nullptr) return QScrollArea::minimumSizeHint();
  return widget()->minimumSizeHint().boundedTo(limit_);
}

QSize PanelScrollArea::sizeHint() const { return minimumSizeHint(); }

bool PanelScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace tintfolio

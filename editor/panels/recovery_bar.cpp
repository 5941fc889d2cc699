/*
 * Stacks lines in one vertical layout and shows itself while at least one is there. Offer builds a
 * line, ties its buttons to the caller's functions and returns the line, which serves as the
 * handle for Withdraw. A click on a button does not take the line away by itself.
 */
#include "editor/panels/recovery_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shared/window_captions.h"

namespace tintfolio {

RecoveryBar::RecoveryBar(QWidget* parent) : QFrame(parent), lines_(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("recoveryBar"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  lines_->setContentsMargins(6, 4, 6, 4);
  // As tall as its lines: room the window has over goes to the panels, also once a line is gone.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  hide();
}

QWidget* RecoveryBar::Offer(const QString& text, const std::function<void()>& restore,
                            const std::function<void()>& discard) {
  auto* line = Named(new QWidget(this), "recoveryLine");
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Named(new QLabel(text, line), "recoveryLabel"), 1);
  auto* restoreButton = Named(new QPushButton(tr("復元"), line), "restoreRecoveryButton");
  auto* discardButton = Named(new QPushButton(tr("破棄"), line), "discardRecoveryButton");
  layout->addWidget(restoreButton);
  layout->addWidget(discardButton);
  // With the line as context, both connections end when the line is destroyed.
  connect(restoreButton, &QPushButton::clicked, line, restore);
  connect(discardButton, &QPushButton::clicked, line, discard);
  lines_->addWidget(line);
  show();
  return line;
}

void RecoveryBar::Withdraw(QWidget* line) {
  lines_->removeWidget(line);
  line->hide();
  // Withdraw may run from a click on one of this line's own buttons, so the deletion waits for the
  // event loop instead of destroying the button during its signal.
  line->deleteLater();
  if (lines_->isEmpty()) hide();
}

}  // namespace tintfolio

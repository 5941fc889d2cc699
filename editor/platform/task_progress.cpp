#include "editor/platform/task_progress.h"

#include <QProgressDialog>
#include <algorithm>
#include <limits>
#include <utility>

namespace tintfolio {
namespace {

constexpr qint64 kQuietMilliseconds = 500;

int ProgressValue(std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

}  // namespace

DialogProgress::DialogProgress(QWidget* owner, QString label)
    : owner_(owner), label_(std::move(label)) {
  started_.start();
}

DialogProgress::~DialogProgress() = default;

// A shown dialog handles the window's events while it is told the progress, its Cancel button's
// click among them.
bool DialogProgress::Advance(std::size_t done, std::size_t total) {
  if (dialog_ == nullptr) {
    if (started_.elapsed() < kQuietMilliseconds) return true;
    dialog_ = std::make_unique<QProgressDialog>(owner_);
    dialog_->setObjectName(QStringLiteral("taskProgressDialog"));
    dialog_->setWindowTitle(QStringLiteral("Tintfolio"));
    dialog_->setLabelText(label_);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    // Several files each count from nothing again: the dialog stays until the task is over.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
  }
  dialog_->setMaximum(ProgressValue(total));
  dialog_->setValue(ProgressValue(done));
  return !dialog_->wasCanceled();
}

}  // namespace tintfolio

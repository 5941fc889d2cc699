#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tintfolio {

// How far a long task has come, as the user is shown it; what is shown goes away with the
// object.
class TaskProgress {
 public:
  virtual ~TaskProgress() = default;
  // `done` of `total` are done. False once the user asked to stop.
  virtual bool Advance(std::size_t done, std::size_t total) = 0;
};

// A progress dialog with a Cancel button, shown only once the task has taken longer than half a
// second, so that a quick one flashes nothing. While it shows, it keeps the window it belongs to
// from taking input.
class DialogProgress : public TaskProgress {
 public:
  DialogProgress(QWidget* owner, QString label);
  ~DialogProgress() override;

  bool Advance(std::size_t done, std::size_t total) override;

 private:
  QWidget* owner_;
  QString label_;
  QElapsedTimer started_;
  std::unique_ptr<QProgressDialog> dialog_;  // made once the half second is over
};

}  // namespace tintfolio

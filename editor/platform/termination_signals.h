#pragma once

#include <QObject>

class QSocketNotifier;

namespace tintfolio {

// SIGTERM and SIGHUP (a shutdown, a closed terminal) brought to the event loop: the handler only
// writes a byte to a pipe, whose reading end a socket notifier watches. One at a time.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 Q_SIGNALS:
  void received();

 private:
  void Drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tintfolio

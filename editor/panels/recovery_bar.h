#pragma once

#include <QFrame>
#include <functional>

class QVBoxLayout;

namespace tintfolio {

// The bar above the panels that offers work earlier runs left unsaved: one line per recovery,
// each with its Restore and Discard buttons. Hidden while it offers nothing.
class RecoveryBar : public QFrame {
  Q_OBJECT

 public:
  explicit RecoveryBar(QWidget* parent);

  // Adds a line; the buttons call back and the caller takes the line away with Withdraw.
  QWidget* Offer(const QString& text, const std::function<void()>& restore,
                 const std::function<void()>& discard);
  void Withdraw(QWidget* line);

 private:
  QVBoxLayout* lines_;
};

}  // namespace tintfolio

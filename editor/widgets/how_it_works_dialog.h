#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

class QTextBrowser;

namespace tintfolio {

// The help page "How It Works": the three tones with a diagram of an example set, the nine
// numbers, the weight presets, the scheme slots and the palette list, and every key. It stays
// open beside the window and follows a change of language.
class HowItWorksDialog : public QDialog {
  Q_OBJECT

 public:
  // `keys` gives the window's keys as "key: command" lines, in the language in effect.
  HowItWorksDialog(QWidget& window, std::function<QString()> keys);

  // Where the page finds its diagram.
  static const QUrl& DiagramUrl();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ShowPage();
  QString PageHtml(QSize diagramSize) const;
  QString KeysHtml() const;

  std::function<QString()> keys_;
  QTextBrowser* page_;
};

}  // namespace tintfolio

#include "editor/platform/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace tintfolio {
namespace {

struct ShownBox {
  Qt::TextFormat format = Qt::AutoText;
  QString text;
};

// Runs `show`, which opens a modal box, and closes the box with Escape once it is up.
ShownBox WhatTheBoxShows(const std::function<void()>& show) {
  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown = {box->textFormat(), box->text()};
    box->reject();
  });
  show();
  return shown;
}

TEST(QtDesktopTest, EveryBoxShowsFileContentAsPlainText) {
  QtDesktop desktop;
  const QString markup = QStringLiteral("<h1>Saved_OK</h1><img src=x height=1500>");
  struct Case {
    const char* name;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"error", [&] { desktop.ShowError(nullptr, markup); }},
      {"note", [&] { desktop.ShowNote(nullptr, markup); }},
      {"question", [&] { desktop.AskYesNoCancel(nullptr, markup, QStringLiteral("?")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownBox shown = WhatTheBoxShows(c.show);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text, markup);
  }
}

}  // namespace
}  // namespace tintfolio

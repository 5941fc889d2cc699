#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace tintfolio {

// Gives a widget or action the name that says what it is for; tests find it by that name.
template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// Captions in the language in effect. Each captioned widget or action keeps its source text
// (marked for translation in the window's context), so that a change of language shows it anew.

// Gives the widget (label, button or group box) its caption. With `fitWidth`, the caption takes
// a smaller pixel size where the font is wider than the one the window was laid out for, rather
// than running into its neighbour or frame.
void SetCaption(QWidget* widget, const char* source, std::optional<int> fitWidth = {});

template <typename Widget>
Widget* Captioned(Widget* widget, const char* source, std::optional<int> fitWidth = {}) {
  SetCaption(widget, source, fitWidth);
  return widget;
}

// A fitted caption that keeps at least this width however short it is.
void KeepLeastWidth(QWidget* widget, int width);

QAction* CaptionedAction(QAction* action, const char* source);
QMenu* CaptionedMenu(QMenu* menu, const char* source);

// Shows every caption of the holder's widgets and actions in the language now in effect.
void ShowCaptionsAnew(const QObject& holder);

}  // namespace tintfolio

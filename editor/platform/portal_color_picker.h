#pragma once

#include <QDBusConnection>
#include <QObject>
#include <chrono>

#include "editor/platform/screen_pick.h"

namespace tintfolio {

// Lets the user pick a colour on the screen with the desktop portal's colour picker, for sessions
// in which a program may not read the screen itself. The answer comes through the event loop, so
// the window goes on taking input and painting while the portal's picker is open.
class PortalColorPicker {
 public:
  // How long a pick waits for the portal's answer. The picker waits for the user, so this is
  // generous; it only frees the window from a portal that has stopped answering.
  static constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(2);

  explicit PortalColorPicker(const QDBusConnection& bus,
                             std::chrono::milliseconds patience = kPatience);
  // Picks still open are abandoned without a word, and the portal is asked to close them.
  ~PortalColorPicker();

  PortalColorPicker(const PortalColorPicker&) = delete;
  PortalColorPicker& operator=(const PortalColorPicker&) = delete;

  // Opens the portal's picker. `done` hears the colour picked; a cancel when the user cancels; a
  // failure when the bus has no portal or the portal no picker, when the portal answers out of
  // turn, with an error or with no colour, when it leaves the bus before answering, and when it
  // has not answered within the patience (the picker is then asked to close).
  void Pick(ScreenPickDone done);

 private:
  QDBusConnection bus_;
  std::chrono::milliseconds patience_;
  QObject openRequests_;  // holds each request until it ends
};

}  // namespace tintfolio

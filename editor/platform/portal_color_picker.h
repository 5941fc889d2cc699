#pragma once

#include <QDBusConnection>
#include <optional>

#include "color/color_math.h"

namespace tintfolio {

// Lets the user pick a colour on the screen with the desktop portal's colour picker, for sessions
// in which a program may not read the screen itself. Waits for the answer while the window keeps
// painting but takes no input. Nothing when the bus has no portal, the portal has no picker or
// answers out of turn, or the user cancels.
std::optional<TColor> PickColorThroughPortal(const QDBusConnection& bus);

}  // namespace tintfolio

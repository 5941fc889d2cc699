#pragma once

#include <functional>

class QWidget;

namespace tintfolio {

class Desktop;

// The boundary between the event loop and our errors: runs a command, and shows an Error it
// raises, or memory running out, in the error box; the program goes on either way. No exception
// crosses into Qt.
void RunReportingErrors(Desktop& desktop, QWidget* owner, const std::function<void()>& command);

}  // namespace tintfolio

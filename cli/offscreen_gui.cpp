#include "cli/offscreen_gui.h"

#include <iostream>

namespace tintfolio {
namespace {

void KeepOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
  }
}

}  // namespace

OffscreenGui::OffscreenGui() {
  qInstallMessageHandler(KeepOnlyCriticalQtMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

}  // namespace tintfolio

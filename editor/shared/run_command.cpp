#include "editor/shared/run_command.h"

#include <QCoreApplication>
#include <new>

#include "base/errors.h"
#include "editor/platform/desktop.h"

namespace tintfolio {

void RunReportingErrors(Desktop& desktop, QWidget* owner, const std::function<void()>& command) {
  try {
    command();
  } catch (const Error& error) {
    desktop.ShowError(owner, QString::fromUtf8(error.what()));
  } catch (const std::bad_alloc&) {
    desktop.ShowError(
        owner, QCoreApplication::translate("tintfolio::MainWindow",
                                           "メモリが足りないため、操作を完了できませんでした。"));
  }
}

}  // namespace tintfolio

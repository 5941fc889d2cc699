#include "editor/platform/desktop.h"

#include <QCursor>
#include <QDBusConnection>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "editor/platform/portal_color_picker.h"

namespace tintfolio {
namespace {

std::optional<Desktop::ChosenPath> RunFileDialog(QFileDialog& dialog, const QStringList& fileTypes,
                                                 int selectedType = 0) {
  dialog.setNameFilters(fileTypes);
  dialog.selectNameFilter(fileTypes.value(selectedType));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Desktop::ChosenPath{dialog.selectedFiles().first(),
                             static_cast<int>(fileTypes.indexOf(dialog.selectedNameFilter()))};
}

// A program of a Wayland session cannot read the screen, also not through X11: there the grab
// gives black for every window that is not an X11 one.
bool IsWaylandSession() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

std::optional<TColor> GrabPixelUnderCursor() {
  const QPoint at = QCursor::pos();
  QScreen* screen = QGuiApplication::screenAt(at);
  if (screen == nullptr) return std::nullopt;
  const QPoint local = at - screen->geometry().topLeft();
  const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
  if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return std::nullopt;
  const QRgb rgb = pixel.pixel(0, 0);
  return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// "Photoshopスウォッチ (*.aco)" gives "aco".
QString ExtensionOf(const QString& fileType) {
  static const QRegularExpression pattern(QStringLiteral(R"(\*\.([^)\s;]+))"));
  return pattern.match(fileType).captured(1);
}

// Messages quote file names and file content: shown as rich text, a line of markup from a file
// would become a heading or a picture, so every box shows its text as it is.
// `defaultCaption`, when given, replaces the default button's own caption.
QMessageBox::StandardButton ShowMessageBox(QWidget* owner, QMessageBox::Icon icon,
                                           const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString& defaultCaption = {}) {
  QMessageBox box(icon, caption, text, buttons, owner);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  if (!defaultCaption.isEmpty()) box.button(defaultButton)->setText(defaultCaption);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

std::optional<Desktop::ChosenPath> QtDesktop::AskOpenFileName(QWidget* owner, const QString& title,
                                                              const QStringList& fileTypes,
                                                              const QString& start) {
  QFileDialog dialog(owner, title, start);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(dialog, fileTypes);
}

QStringList QtDesktop::AskOpenFileNames(QWidget* owner, const QString& title,
                                        const QStringList& fileTypes, const QString& start) {
  QFileDialog dialog(owner, title, start);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(fileTypes);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

std::optional<Desktop::ChosenPath> QtDesktop::AskSaveFileName(QWidget* owner, const QString& title,
                                                              const QStringList& fileTypes,
                                                              const ChosenPath& proposed) {
  QFileDialog dialog(owner, title, proposed.path);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the selected type's extension to a bare name before it asks about
  // overwriting, so it asks about the file that will be written.
  dialog.setDefaultSuffix(ExtensionOf(fileTypes.value(proposed.fileType)));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& fileType) { dialog.setDefaultSuffix(ExtensionOf(fileType)); });
  return RunFileDialog(dialog, fileTypes, proposed.fileType);
}

Desktop::Answer QtDesktop::AskYesNoCancel(QWidget* owner, const QString& text,
                                          const QString& caption) {
  switch (ShowMessageBox(owner, QMessageBox::Warning, caption, text,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                         QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    default:
      return Answer::kCancel;
  }
}

std::optional<int> QtDesktop::AskNumber(QWidget* owner, const QString& title, const QString& label,
                                        int value, int minimum, int maximum) {
  bool accepted = false;
  const int number =
      QInputDialog::getInt(owner, title, label, value, minimum, maximum, 1, &accepted);
  if (!accepted) return std::nullopt;
  return number;
}

Desktop::Answer QtDesktop::AskSaveOrDiscard(QWidget* owner, const QString& text,
                                            const QString& caption, const QString& saveCaption) {
  switch (ShowMessageBox(owner, QMessageBox::Warning, caption, text,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                         QMessageBox::Save, saveCaption)) {
    case QMessageBox::Save:
      return Answer::kYes;
    case QMessageBox::Discard:
      return Answer::kNo;
    default:
      return Answer::kCancel;
  }
}

void QtDesktop::ShowError(QWidget* owner, const QString& message) {
  ShowMessageBox(owner, QMessageBox::Critical, QStringLiteral("Tintfolio"), message,
                 QMessageBox::Ok, QMessageBox::Ok);
}

void QtDesktop::ShowNote(QWidget* owner, const QString& message) {
  ShowMessageBox(owner, QMessageBox::Information, QStringLiteral("Tintfolio"), message,
                 QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<TaskProgress> QtDesktop::StartProgress(QWidget* owner, const QString& label) {
  return std::make_unique<DialogProgress>(owner, label);
}

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop() = default;

void QtDesktop::PickScreenColor(ScreenPickDone done) {
  if (!IsWaylandSession()) {
    if (const std::optional<TColor> pixel = GrabPixelUnderCursor()) {
      return done(ScreenPick::Picked(*pixel));
    }
  }
  if (portal_ == nullptr) {
    portal_ = std::make_unique<PortalColorPicker>(QDBusConnection::sessionBus());
  }
  portal_->Pick(std::move(done));
}

}  // namespace tintfolio

#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "color/color_math.h"
#include "editor/platform/screen_pick.h"
#include "editor/platform/task_progress.h"

class QWidget;

namespace tintfolio {

// What the window asks of the desktop: file dialogs, message boxes and the screen. The editor
// talks to it only through this interface, so tests can script every answer.
class Desktop {
 public:
  enum class Answer { kYes, kNo, kCancel };

  // A path and the index of a file type of a file dialog: what the user chose and the type
  // selected when the dialog closed, or what a save dialog proposes and selects when it opens.
  struct ChosenPath {
    QString path;
    int fileType = 0;
  };

  virtual ~Desktop() = default;

  // The open dialog: title, file types ("description (*.ext)") and the folder or file it starts
  // at; nothing when cancelled.
  virtual std::optional<ChosenPath> AskOpenFileName(QWidget* owner, const QString& title,
                                                    const QStringList& fileTypes,
                                                    const QString& start) = 0;

  // The open dialog for several files at once; empty when cancelled.
  virtual QStringList AskOpenFileNames(QWidget* owner, const QString& title,
                                       const QStringList& fileTypes, const QString& start) = 0;

  // The save dialog, with the proposed path filled in, the proposed file type selected and its
  // own overwrite prompt.
  virtual std::optional<ChosenPath> AskSaveFileName(QWidget* owner, const QString& title,
                                                    const QStringList& fileTypes,
                                                    const ChosenPath& proposed) = 0;

  // A Yes/No/Cancel question with the warning icon; closing the box answers Cancel.
  virtual Answer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption) = 0;

  // A whole number between `minimum` and `maximum`, asked with `label`, `value` offered first;
  // nothing when cancelled.
  virtual std::optional<int> AskNumber(QWidget* owner, const QString& title, const QString& label,
                                       int value, int minimum, int maximum) = 0;

  // A Save/Discard/Cancel question with the warning icon, its save button captioned
  // `saveCaption`; Save answers kYes, Discard kNo, closing the box Cancel.
  virtual Answer AskSaveOrDiscard(QWidget* owner, const QString& text, const QString& caption,
                                  const QString& saveCaption) = 0;

  // The error box: caption "Tintfolio", an OK button and the stop icon.
  virtual void ShowError(QWidget* owner, const QString& message) = 0;

  // A box that tells what a command did beyond the obvious: caption "Tintfolio", an OK button
  // and the information icon.
  virtual void ShowNote(QWidget* owner, const QString& message) = 0;

  // Asks for the colour of a screen pixel: the one under the mouse cursor where the program may
  // read the screen itself, otherwise the one the user points at in the desktop's own picker.
  // `done` is told once how it ended, at once or later from the event loop, and never after the
  // desktop is gone. The caller starts no second pick before the first has ended.
  virtual void PickScreenColor(ScreenPickDone done) = 0;

  // The progress of a task that starts now, told as `label` once the task has taken longer than
  // half a second, with a Cancel button.
  virtual std::unique_ptr<TaskProgress> StartProgress(QWidget* owner, const QString& label) = 0;
};

class PortalColorPicker;

// The desktop of the running program: Qt's dialogs and message boxes, the real screen.
class QtDesktop : public Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;

  std::optional<ChosenPath> AskOpenFileName(QWidget* owner, const QString& title,
                                            const QStringList& fileTypes,
                                            const QString& start) override;
  QStringList AskOpenFileNames(QWidget* owner, const QString& title, const QStringList& fileTypes,
                               const QString& start) override;
  std::optional<ChosenPath> AskSaveFileName(QWidget* owner, const QString& title,
                                            const QStringList& fileTypes,
                                            const ChosenPath& proposed) override;
  Answer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption) override;
  std::optional<int> AskNumber(QWidget* owner, const QString& title, const QString& label,
                               int value, int minimum, int maximum) override;

  Answer AskSaveOrDiscard(QWidget* owner, const QString& text, const QString& caption,
                          const QString& saveCaption) override;
  void ShowError(QWidget* owner, const QString& message) override;
  void ShowNote(QWidget* owner, const QString& message) override;
  void PickScreenColor(ScreenPickDone done) override;
  std::unique_ptr<TaskProgress> StartProgress(QWidget* owner, const QString& label) override;

 private:
  std::unique_ptr<PortalColorPicker> portal_;  // made on the first pick that needs it
};

}  // namespace tintfolio

#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "editor/platform/desktop.h"

namespace tintfolio {

// A desktop whose answers are scripted beforehand and whose questions can be read afterwards,
// for tests and benchmarks. An unscripted dialog is cancelled, an unscripted question answered
// Cancel, and the screen cannot be read until a pixel is scripted.
class ScriptedDesktop : public Desktop {
 public:
  // How the user takes part in a screen pick.
  enum class PickBehaviour {
    kTakeThePixel,  // the pick ends at once with `screenPixel`, or fails without one
    kCancel,        // the user cancels at once
    kKeepOpen,      // the pick stays open until AnswerOpenPick
  };

  struct Question {
    QString text;
    QString caption;
    QString saveCaption;  // the save button's caption; empty for a Yes/No/Cancel question
  };
  struct FileDialog {
    QString title;
    QStringList fileTypes;
    QString start;  // the folder or file the dialog opened at
  };

  std::deque<std::optional<ChosenPath>> openAnswers;
  std::deque<QStringList> openManyAnswers;
  std::deque<std::optional<ChosenPath>> saveAnswers;
  std::deque<Answer> questionAnswers;
  std::optional<TColor> screenPixel;
  PickBehaviour pickBehaviour = PickBehaviour::kTakeThePixel;

  std::vector<FileDialog> openDialogs;
  std::vector<FileDialog> saveDialogs;
  std::vector<Question> questions;
  std::vector<QString> errors;
  std::vector<QString> notes;
  int picksStarted = 0;

  std::optional<ChosenPath> AskOpenFileName(QWidget*, const QString& title,
                                            const QStringList& fileTypes,
                                            const QString& start) override {
    openDialogs.push_back({title, fileTypes, start});
    return Next(openAnswers);
  }

  QStringList AskOpenFileNames(QWidget*, const QString& title, const QStringList& fileTypes,
                               const QString& start) override {
    openDialogs.push_back({title, fileTypes, start});
    if (openManyAnswers.empty()) return {};
    const QStringList answer = openManyAnswers.front();
    openManyAnswers.pop_front();
    return answer;
  }

  std::optional<ChosenPath> AskSaveFileName(QWidget*, const QString& title,
                                            const QStringList& fileTypes,
                                            const QString& proposed) override {
    saveDialogs.push_back({title, fileTypes, proposed});
    return Next(saveAnswers);
  }

  Answer AskYesNoCancel(QWidget*, const QString& text, const QString& caption) override {
    questions.push_back({text, caption, {}});
    return NextAnswer();
  }

  Answer AskSaveOrDiscard(QWidget*, const QString& text, const QString& caption,
                          const QString& saveCaption) override {
    questions.push_back({text, caption, saveCaption});
    return NextAnswer();
  }

  void ShowError(QWidget*, const QString& message) override { errors.push_back(message); }
  void ShowNote(QWidget*, const QString& message) override { notes.push_back(message); }

  void PickScreenColor(ScreenPickDone done) override {
    ++picksStarted;
    switch (pickBehaviour) {
      case PickBehaviour::kTakeThePixel:
        return done(screenPixel ? ScreenPick::Picked(*screenPixel) : ScreenPick::Failed());
      case PickBehaviour::kCancel:
        return done(ScreenPick::Cancelled());
      case PickBehaviour::kKeepOpen:
        openPick_ = std::move(done);
    }
  }

  bool pickOpen() const { return static_cast<bool>(openPick_); }

  // Ends the pick kept open, as the user or the desktop would.
  void AnswerOpenPick(const ScreenPick& pick) {
    const ScreenPickDone done = std::exchange(openPick_, nullptr);
    if (done) done(pick);
  }

 private:
  ScreenPickDone openPick_;

  Answer NextAnswer() {
    if (questionAnswers.empty()) return Answer::kCancel;
    const Answer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
  }

  // Swapped out rather than copied: a copy of the optional makes GCC 12 warn falsely
  // (-Wmaybe-uninitialized) once this is inlined in an optimised build.
  static std::optional<ChosenPath> Next(std::deque<std::optional<ChosenPath>>& answers) {
    std::optional<ChosenPath> answer;
    if (answers.empty()) return answer;
    answer.swap(answers.front());
    answers.pop_front();
    return answer;
  }
};

}  // namespace tintfolio

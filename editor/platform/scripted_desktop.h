#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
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
  struct NumberQuestion {
    QString title;
    QString label;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
  };
  struct FileDialog {
    QString title;
    QStringList fileTypes;
    QString start;  // the folder or file the dialog opened at
    int selectedType = 0;
  };

  std::deque<std::optional<ChosenPath>> openAnswers;
  std::deque<QStringList> openManyAnswers;
  std::deque<std::optional<ChosenPath>> saveAnswers;
  std::deque<Answer> questionAnswers;
  std::deque<std::optional<int>> numberAnswers;
  std::optional<TColor> screenPixel;
  PickBehaviour pickBehaviour = PickBehaviour::kTakeThePixel;

  std::vector<FileDialog> openDialogs;
  std::vector<FileDialog> saveDialogs;
  std::vector<Question> questions;
  std::vector<NumberQuestion> numberQuestions;
  std::vector<QString> errors;
  std::vector<QString> notes;
  int picksStarted = 0;
  struct ProgressStep {
    std::size_t done;
    std::size_t total;
  };
  std::vector<QString> progressLabels;      // of every progress started
  std::vector<ProgressStep> progressSteps;  // what every progress was told, in order
  // Whether the user presses Cancel when a progress is told this; never when empty.
  std::function<bool(const ProgressStep&)> cancelWhen;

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
                                            const ChosenPath& proposed) override {
    saveDialogs.push_back({title, fileTypes, proposed.path, proposed.fileType});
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

  std::optional<int> AskNumber(QWidget*, const QString& title, const QString& label, int value,
                               int minimum, int maximum) override {
    numberQuestions.push_back({title, label, value, minimum, maximum});
    if (numberAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = numberAnswers.front();
    numberAnswers.pop_front();
    return answer;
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

  std::unique_ptr<TaskProgress> StartProgress(QWidget*, const QString& label) override {
    progressLabels.push_back(label);
    return std::make_unique<Progress>(*this);
  }

  bool pickOpen() const { return static_cast<bool>(openPick_); }

  // Ends the pick kept open, as the user or the desktop would.
  void AnswerOpenPick(const ScreenPick& pick) {
    const ScreenPickDone done = std::exchange(openPick_, nullptr);
    if (done) done(pick);
  }

 private:
  class Progress : public TaskProgress {
   public:
    explicit Progress(ScriptedDesktop& desktop) : desktop_(desktop) {}
    bool Advance(std::size_t done, std::size_t total) override {
      desktop_.progressSteps.push_back({done, total});
      return !desktop_.cancelWhen || !desktop_.cancelWhen(desktop_.progressSteps.back());
    }

   private:
    ScriptedDesktop& desktop_;
  };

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

/*
 * Takes a colour from the screen and gives it to one tone or to the background. The public pick
 * methods differ only in the target they pass to PickFromScreen(), which disables the actions,
 * starts the pick and finishes in a callback. Status bar buttons trigger the same actions and
 * follow their enabled state, so disabling the actions also disables the buttons. UseActions() has
 * to come before ShowTips() has anything to label.
 */
#include "editor/commands/screen_pick_commands.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "editor/platform/desktop.h"
#include "editor/shared/help_texts.h"
#include "editor/shared/run_command.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/screen_pick_button.h"
#include "editor/widgets/status_message.h"

namespace tintfolio {

ScreenPickCommands::ScreenPickCommands(ToneEditor& editor, EditHistory& history, Desktop& desktop,
                                       StatusMessage& status, QWidget* owner)
    : editor_(editor), history_(history), desktop_(desktop), status_(status), owner_(owner) {}

void ScreenPickCommands::PickSurface() { PickFromScreen(PickTarget::kSurface); }

void ScreenPickCommands::PickShadow() { PickFromScreen(PickTarget::kShadow); }

void ScreenPickCommands::PickShade() { PickFromScreen(PickTarget::kShade); }

void ScreenPickCommands::PickBackground() { PickFromScreen(PickTarget::kBackground); }

// The check mark is read back from the setting after the flip, so the two agree even if the action
// has already toggled itself.
void ScreenPickCommands::ToggleCloseMatch() {
  SetPicksMatchClosely(!PicksMatchClosely());
  if (closeMatchAction_ != nullptr) closeMatchAction_->setChecked(PicksMatchClosely());
}

void ScreenPickCommands::UseCloseMatchAction(QAction* action) {
  closeMatchAction_ = action;
  action->setCheckable(true);
  action->setChecked(PicksMatchClosely());
}

void ScreenPickCommands::PickFromScreen(PickTarget target) {
  EnablePicks(false);
  // The target is captured by value because the callback may run after this method has returned.
  desktop_.PickScreenColor([this, target](const ScreenPick& pick) {
    // Enabling comes before the switch, so a picked, cancelled or failed outcome alike leaves the
    // commands usable again.
    EnablePicks(true);
    switch (pick.outcome) {
      case ScreenPick::Outcome::kPicked:
        return RunReportingErrors(desktop_, owner_, [this, target, &pick] {
          TakePickedColor(editor_, history_, target, pick.color);
          status_.Show(PickedAnswer(target, PickSource::kScreen, pick.color));
        });
      case ScreenPick::Outcome::kCancelled:
        return;
      case ScreenPick::Outcome::kFailed:
        return desktop_.ShowError(owner_, tr("画面の色を読み取れません。"));
    }
  });
}

void ScreenPickCommands::EnablePicks(bool enabled) {
  for (QAction* pick : actions_) {
    // Entries are null until UseActions() has filled the array.
    if (pick != nullptr) pick->setEnabled(enabled);
  }
}

// One pick button for each tone and for the preview background, each doing what its key does
// over the pixel it is clicked on.
void ScreenPickCommands::UseActions(const std::array<QAction*, 4>& actions, QStatusBar& statusBar) {
  // Call this once, with four actions that exist: a further call would add a second row of
  // buttons, and the connections and tips below use each action without a null check.
  actions_ = actions;
  struct PickButton {
    const char* name;
    const char* caption;
    std::size_t action;
  };
  // The last number is an index into `actions`, where the background comes first although its
  // button stands last. The surface button thus uses actions_[1] and the background button
  // actions_[0].
  const PickButton buttons[] = {
      {"pickSurfaceButton", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面"), 1},
      {"pickShadowButton", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "影"), 2},
      {"pickShadeButton", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "陰"), 3},
      {"pickBackgroundButton", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "背景"), 0},
  };
  statusBar.addWidget(Captioned(new QLabel(&statusBar),
                                QT_TRANSLATE_NOOP("tintfolio::MainWindow", "画面から色を取得:")));
  for (const PickButton& spec : buttons) {
    auto* button = Captioned(Named(new ScreenPickButton(&statusBar), spec.name), spec.caption);
    QAction* pick = actions_[spec.action];
    buttons_.push_back({button, pick});
    QObject::connect(button, &ScreenPickButton::pickRequested, pick, &QAction::trigger);
    // This is how EnablePicks() reaches the buttons, which it does not touch itself.
    QObject::connect(pick, &QAction::enabledChanged, button, &QWidget::setEnabled);
    statusBar.addWidget(button);
  }
  ShowTips();
}

// The texts are built anew on each call, so calling it again refreshes tips whose language or
// command text has changed.
void ScreenPickCommands::ShowTips() {
  for (const auto& [button, pick] : buttons_) {
    button->setToolTip(tr("クリックの後、画面のどこかをクリックしてその色を取得 (Esc: 取り消し)") +
                       QLatin1Char('\n') + CommandTip(*pick));
  }
}

}  // namespace tintfolio

#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "editor/commands/picked_color.h"

class QAbstractButton;
class QAction;
class QStatusBar;
class QWidget;

namespace tintfolio {

class StatusMessage;

class Desktop;
class EditHistory;
class ToneEditor;

// Taking a tone or the preview background from a screen pixel (F1, F2, F3, F5 and the pick
// buttons in the status bar). While a pick is open the pick commands stay disabled, so no second
// one can start; the colour goes to what was asked for when the pick started, as a step of its
// own. A failure is shown in the error box; a cancel changes nothing and says nothing.
class ScreenPickCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::ScreenPickCommands)

 public:
  ScreenPickCommands(ToneEditor& editor, EditHistory& history, Desktop& desktop,
                     StatusMessage& status, QWidget* owner);

  void PickSurface();
  void PickShadow();
  void PickShade();
  void PickBackground();

  // Turns "Match Picked Colors Closely" on or off and keeps it in the settings.
  void ToggleCloseMatch();

  // The actions that run the picks, the background's first and then the three tones'; a button
  // for each goes into the status bar.
  void UseActions(const std::array<QAction*, 4>& actions, QStatusBar& statusBar);
  // The action that turns the close match on and off: it shows a check while it is on.
  void UseCloseMatchAction(QAction* action);
  void ShowTips();

 private:
  void PickFromScreen(PickTarget target);
  void EnablePicks(bool enabled);

  ToneEditor& editor_;
  EditHistory& history_;
  Desktop& desktop_;
  StatusMessage& status_;
  QWidget* owner_;
  std::array<QAction*, 4> actions_{};
  QAction* closeMatchAction_ = nullptr;
  // Each pick button with the action it runs.
  std::vector<std::pair<QAbstractButton*, QAction*>> buttons_;
};

}  // namespace tintfolio

/*
 * Adds the help menu and gives the controls their tool tips. The shortcut list is gathered when
 * the user opens it: MenuActions walks the menu bar, CollectActions goes down into the submenus,
 * and ShortcutsText gets the result. The tips are plain translated strings, so SetControlTips has
 * to run again for them to follow a change of language.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>

#include "editor/help_texts.h"
#include "editor/main_window.h"
#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/palette_list_view.h"
#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/weight_preset_box.h"
#include "editor/window_captions.h"

namespace tintfolio {
namespace {

// The actions of a menu and of its submenus, in the order the menu shows them.
void CollectActions(const QMenu& menu, QList<QAction*>& actions) {
  for (QAction* action : menu.actions()) {
    // A submenu's own entry is left out and its contents take its place. A menu with Open, a
    // separator and a submenu of A and B yields Open, A, B.
    if (action->menu() != nullptr) {
      CollectActions(*action->menu(), actions);
    } else if (!action->isSeparator()) {
      actions.append(action);
    }
  }
}

}  // namespace

void MainWindow::BuildHelpMenu() {
  // QT_TR_NOOP only marks the text for translation; the menu starts empty and CaptionedMenu
  // receives the untranslated caption.
  QMenu* help = CaptionedMenu(menuBar()->addMenu(QString()), QT_TR_NOOP("ヘルプ"));
  QAction* about = CaptionedAction(help->addAction(QString()), QT_TR_NOOP("Tintfolioについて"));
  about->setObjectName(QStringLiteral("aboutAction"));
  connect(about, &QAction::triggered, this,
          [this] { QMessageBox::about(this, tr("Tintfolioについて"), AboutText()); });
  QAction* keys =
      CaptionedAction(help->addAction(QString()), QT_TR_NOOP("キーボードショートカット"));
  keys->setObjectName(QStringLiteral("shortcutsAction"));
  connect(keys, &QAction::triggered, this, [this] {
    QMessageBox::information(this, tr("キーボードショートカット"), ShortcutsText(MenuActions()));
  });
}

QList<QAction*> MainWindow::MenuActions() const {
  QList<QAction*> actions;
  for (const QAction* top : menuBar()->actions()) {
    // Entries placed directly on the menu bar, without a menu, are skipped.
    if (top->menu() != nullptr) CollectActions(*top->menu(), actions);
  }
  return actions;
}

// Every control names what it does and the key that does it too.
void MainWindow::SetControlTips() {
  const QString stripKeys = tr("←→: 1目盛り, PgUp/PgDown: 10目盛り, Home/End: 端, Enter: 数値入力");
  // Same order as sliders_ and kSliderSpecs: index 4 is the shadow's hue difference in each. The
  // loop runs to sliders_.size(), so a new slider needs a name here too.
  const QString stripNames[] = {tr("表面の輝度"),   tr("表面の色相"), tr("表面の彩度"),
                                tr("影の輝度の比"), tr("影の色相差"), tr("影の彩度差"),
                                tr("陰の輝度の比"), tr("陰の色相差"), tr("陰の彩度差")};
  for (std::size_t i = 0; i < sliders_.size(); ++i) {
    // Giving both texts in one call replaces them in a single pass, so a percent sign in a name
    // cannot be mistaken for a placeholder.
    sliders_[i]->setToolTip(QStringLiteral("%1 (%2)").arg(stripNames[i], stripKeys));
  }
  schemePalette_->setToolTip(tr("配色スロット: クリックで選ぶ"));
  presetBox_->setToolTip(tr("重みプリセット: 影と陰の輝度の比を選ぶ"));
  wheelViewButton_->setToolTip(tr("カラーホイール表示"));
  sliderViewButton_->setToolTip(tr("スライダー表示"));
  wheel_->setToolTip(tr("クリック: 表面, Shift+クリック: 影, Ctrl+クリック: 陰の色を選ぶ") +
                     QStringLiteral("\n") +
                     tr("←→・ホイール: 表面の色相, ↑↓: 表面の彩度, PgUp/PgDown: 彩度を10目盛り"));
  colorPreviewCheck_->setToolTip(CommandTip(tr("カラーで表示"), QKeySequence(Qt::Key_F6)));
  gradientCheck_->setToolTip(CommandTip(tr("グラデーションで表示"), QKeySequence(Qt::Key_F6)));
  preview_->setToolTip(
      CommandTip(tr("プレビュー: マウスカーソル下の色を背景色に"), QKeySequence(Qt::Key_F5)));
  nameEdit_->setToolTip(tr("追加するカラーセットの名前"));
  paletteList_->setToolTip(
      tr("カラーセット: クリックで呼び出し, F2 またはダブルクリックで名前の変更, "
         "右クリックでメニュー"));
  for (const auto& [button, pick] : pickButtons_) {
    button->setToolTip(tr("クリックの後、画面のどこかをクリックしてその色を取得 (Esc: 取り消し)") +
                       QLatin1Char('\n') + CommandTip(*pick));
  }
  // Both actions are dereferenced, so they must exist before the tips are set.
  addButton_->setToolTip(CommandTip(*addColorSetAction_));
  deleteButton_->setToolTip(CommandTip(*deleteColorSetAction_));
}

}  // namespace tintfolio

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "editor/shared/help_texts.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

using HelpTest = EditorTest;

TEST_F(HelpTest, EveryControlNamesItsCommandAndKey) {
  struct Case {
    const char* name;
    const char* tipPart;
  };
  const Case cases[] = {
      {"weightPresetBox", "重みプリセット"},
      {"surfaceLuminanceSlider", "表面の輝度"},
      {"shadeSaturationSlider", "PgUp"},
      {"wheelViewButton", "カラーホイール"},
      {"sliderViewButton", "スライダー"},
      {"hueSaturationWheel", "Shift+"},
      {"colorPreviewCheck", "F6"},
      {"gradientCheck", "F6"},
      {"tonePreview", "F5"},
      {"schemePalette", "配色スロット"},
      {"colorSetNameEdit", "名前"},
      {"paletteList", "F2"},
      {"addButton", "カラーセットの追加 (Ins)"},
      {"deleteButton", "カラーセットの削除 (Del)"},
      {"toneHexField", "表面"},
      {"surfaceSwatch", "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* control = Find<QWidget>(c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->toolTip().contains(QString::fromUtf8(c.tipPart)))
        << control->toolTip().toStdString();
  }
}

TEST_F(HelpTest, HelpMenuHoldsHowItWorksAboutAndTheShortcuts) {
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  QMenu* help = menus.back()->menu();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->title(), QString::fromUtf8("ヘルプ(&H)"));
  QStringList items;
  for (const QAction* action : help->actions()) items.append(action->text());
  EXPECT_EQ(items,
            QStringList({QString::fromUtf8("使い方(&H)"), QString::fromUtf8("Tintfolioについて"),
                         QString::fromUtf8("キーボードショートカット")}));
  EXPECT_TRUE(AboutText().startsWith(QStringLiteral("Tintfolio " TINTFOLIO_VERSION)));
  EXPECT_TRUE(AboutText().contains(QString::fromUtf8("ライセンス")));
}

TEST(HelpTextsTest, ShortcutsListEveryActionKeyAndTheControlKeys) {
  QAction undo(QString::fromUtf8("元に戻す(&U)"));
  undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction redo(QString::fromUtf8("やり直し(&R)"));
  redo.setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  QAction open(QString::fromUtf8("開く(&O)..."));
  open.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction none(QString::fromUtf8("新規作成(&N)"));
  const QStringList lines = ShortcutsText({&undo, &redo, &open, &none}).split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], QString::fromUtf8("Ctrl+Z: 元に戻す"));
  EXPECT_EQ(lines[1], QString::fromUtf8("Ctrl+Shift+Z: やり直し"));
  EXPECT_EQ(lines[2], QString::fromUtf8("Ctrl+Y: やり直し"));
  EXPECT_EQ(lines[3], QString::fromUtf8("Ctrl+O: 開く"));
  EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("PgUp / PgDown")));
  EXPECT_FALSE(lines.join('\n').contains(QString::fromUtf8("新規作成")));
}

}  // namespace
}  // namespace tintfolio

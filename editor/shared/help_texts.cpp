#include "editor/shared/help_texts.h"

#include <QAction>
#include <QCoreApplication>

namespace tintfolio {
namespace {

QString Translated(const char* text) {
  return QCoreApplication::translate("tintfolio::HelpTexts", text);
}

QString WithoutMnemonic(QString text) {
  const qsizetype open = text.indexOf(QStringLiteral("(&"));
  if (open >= 0 && text.indexOf(QLatin1Char(')'), open) == open + 3) text.remove(open, 4);
  text.remove(QLatin1Char('&'));
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text;
}

struct KeyLine {
  const char* keys;
  const char* command;
};

// Keys that belong to a control, not to a menu command.
constexpr KeyLine kControlKeys[] = {
    {"Tab / Shift+Tab", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "次の / 前のコントロールへ")},
    {"← → ↑ ↓", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "スライダー: 1目盛り動かす")},
    {"PgUp / PgDown", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "スライダー: 10目盛り動かす")},
    {"Home / End", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "スライダー: 端へ")},
    {"Enter", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "スライダー: 数値を入力")},
    {"Click / Shift+Click / Ctrl+Click",
     QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "カラーホイール: 表面 / 影 / 陰の色を選ぶ")},
    {"← →", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "カラーホイール: 表面の色相を1目盛り動かす")},
    {"↑ ↓ / PgUp / PgDown",
     QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "カラーホイール: 表面の彩度を1 / 10目盛り動かす")},
    {"F2", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "パレット一覧: 名前の変更")},
    {"Click / Shift+Click / Ctrl+Click / Alt+Click",
     QT_TRANSLATE_NOOP("tintfolio::HelpTexts",
                       "参照画像: 表面 / 影 / 陰 / プレビュー背景の色を取る")},
    {"+ / − / 0", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "参照画像: 拡大 / 縮小 / 全体を表示")},
    {"Space+Drag / Middle Drag", QT_TRANSLATE_NOOP("tintfolio::HelpTexts", "参照画像: 移動")},
};

}  // namespace

QString CommandTip(const QString& command, const QKeySequence& shortcut) {
  if (shortcut.isEmpty()) return command;
  return QStringLiteral("%1 (%2)").arg(command, shortcut.toString(QKeySequence::NativeText));
}

QString CommandTip(const QAction& action) {
  return CommandTip(WithoutMnemonic(action.text()), action.shortcut());
}

QString AboutText() {
  return QStringLiteral("Tintfolio %1\n\n%2\n\n%3")
      .arg(QStringLiteral(TINTFOLIO_VERSION),
           Translated("イラストのための三階調カラーパレットエディタ"),
           Translated("ライセンス: プロプライエタリ（LicenseRef-proprietary）"));
}

QString ShortcutsText(const QList<QAction*>& actions) {
  QStringList lines;
  for (const QAction* action : actions) {
    for (const QKeySequence& key : action->shortcuts()) {
      lines.append(QStringLiteral("%1: %2").arg(key.toString(QKeySequence::NativeText),
                                                WithoutMnemonic(action->text())));
    }
  }
  for (const KeyLine& line : kControlKeys) {
    lines.append(
        QStringLiteral("%1: %2").arg(QString::fromUtf8(line.keys), Translated(line.command)));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tintfolio

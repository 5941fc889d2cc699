#include "editor/commands/picked_color.h"

#include <QCoreApplication>
#include <QString>

#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"

namespace tintfolio {
namespace {

const char* StepOf(PickTarget target) {
  switch (target) {
    case PickTarget::kSurface:
      return QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色の取得");
    case PickTarget::kShadow:
      return QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色の取得");
    case PickTarget::kShade:
      return QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色の取得");
    case PickTarget::kBackground:
      return QT_TRANSLATE_NOOP("tintfolio::EditHistory", "プレビュー背景色の取得");
  }
  return "";
}

void Apply(ToneEditor& editor, PickTarget target, TColor color) {
  switch (target) {
    case PickTarget::kSurface:
      return editor.PickTone(kSurface, color);
    case PickTarget::kShadow:
      return editor.PickTone(kShadow, color);
    case PickTarget::kShade:
      return editor.PickTone(kShade, color);
    case PickTarget::kBackground:
      return editor.SetBackground(color);
  }
}

}  // namespace

void TakePickedColor(ToneEditor& editor, EditHistory& history, PickTarget target, TColor color) {
  history.EditTonesApart(QString::fromUtf8(StepOf(target)),
                         [&editor, target, color] { Apply(editor, target, color); });
}

}  // namespace tintfolio

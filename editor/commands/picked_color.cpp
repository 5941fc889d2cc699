/*
 * Turns a picked colour into one step of the edit history and words the status bar's answer to it.
 * TakePickedColor names the step after the target and hands the history a closure, which Apply
 * directs to one of the three tones or to the background. PickedAnswer changes nothing: it looks
 * its text up by target and source. How closely a tone follows the colour is a stored setting,
 * shared by picks from the screen and from the reference picture.
 */
#include "editor/commands/picked_color.h"

#include <QCoreApplication>
#include <QString>

#include "color/color_text.h"
#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/platform/settings.h"

namespace tintfolio {
namespace {

// Returns the source text, which the macro merely marks for translation under EditHistory's
// context; TakePickedColor passes it on untranslated.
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

// Each target's answers, from the screen and from the reference picture.
constexpr const char* kAnswers[][2] = {
    {QT_TRANSLATE_NOOP("tintfolio::PickedColor", "画面から表面の色を取りました: %1"),
     QT_TRANSLATE_NOOP("tintfolio::PickedColor", "参照画像から表面の色を取りました: %1")},
    {QT_TRANSLATE_NOOP("tintfolio::PickedColor", "画面から影の色を取りました: %1"),
     QT_TRANSLATE_NOOP("tintfolio::PickedColor", "参照画像から影の色を取りました: %1")},
    {QT_TRANSLATE_NOOP("tintfolio::PickedColor", "画面から陰の色を取りました: %1"),
     QT_TRANSLATE_NOOP("tintfolio::PickedColor", "参照画像から陰の色を取りました: %1")},
    {QT_TRANSLATE_NOOP("tintfolio::PickedColor", "画面からプレビュー背景の色を取りました: %1"),
     QT_TRANSLATE_NOOP("tintfolio::PickedColor", "参照画像からプレビュー背景の色を取りました: %1")},
};

void TakeTone(ToneEditor& editor, ToneIndex tone, TColor color, bool matchClosely) {
  if (matchClosely) {
    editor.MatchTone(tone, color);
  } else {
    editor.PickTone(tone, color);
  }
}

void Apply(ToneEditor& editor, PickTarget target, TColor color, bool matchClosely) {
  switch (target) {
    case PickTarget::kSurface:
      return TakeTone(editor, kSurface, color, matchClosely);
    case PickTarget::kShadow:
      return TakeTone(editor, kShadow, color, matchClosely);
    case PickTarget::kShade:
      return TakeTone(editor, kShade, color, matchClosely);
    case PickTarget::kBackground:
      // The background takes the exact colour, so matchClosely has no effect on it.
      return editor.SetBackground(color);
  }
}

}  // namespace

void TakePickedColor(ToneEditor& editor, EditHistory& history, PickTarget target, TColor color) {
  // The setting is read once, while the closure is built, and captured by value with the target
  // and the colour. The editor is captured by reference and must be alive whenever the history
  // runs the closure.
  history.EditTonesApart(QString::fromUtf8(StepOf(target)),
                         [&editor, target, color, matchClosely = PicksMatchClosely()] {
                           Apply(editor, target, color, matchClosely);
                         });
}

QString PickedAnswer(PickTarget target, PickSource source, TColor color) {
  // The enumeration values serve directly as indexes, so PickTarget must keep the row order
  // surface, shadow, shade, background. In PickSource, kScreen is 0 and kReferencePicture is 1,
  // the second text of a row. A new target needs a new row.
  const char* answer = kAnswers[static_cast<int>(target)][static_cast<int>(source)];
  // Translated before the colour goes in, because the lookup needs the text with its "%1" still in
  // place.
  return QCoreApplication::translate("tintfolio::PickedColor", answer)
      .arg(QString::fromStdString(HexColorText(color)));
}

bool PicksMatchClosely() { return Read(settings::kMatchPicksClosely); }

void SetPicksMatchClosely(bool on) { Write(settings::kMatchPicksClosely, on); }

}  // namespace tintfolio

#include "editor/commands/tone_clipboard_commands.h"

#include <QLineEdit>
#include <QStatusBar>
#include <optional>

#include "base/errors.h"
#include "color/color_text.h"
#include "editor/commands/color_set_commands.h"
#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/tone_controls.h"
#include "editor/platform/repaint_pacer.h"
#include "editor/shared/tone_clipboard.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/status_message.h"
#include "editor/widgets/tone_color_field.h"

namespace tintfolio {

namespace {

// Each tone's step names, kept in the source language as every step name is, so undo reads right
// after a change of language too.
constexpr const char* kPasteSteps[] = {
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色の貼り付け"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色の貼り付け"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色の貼り付け")};
constexpr const char* kTypingSteps[] = {
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色の入力"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色の入力"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色の入力")};

QString Hex(TColor color) { return QString::fromStdString(HexColorText(color)); }

}  // namespace

ToneClipboardCommands::ToneClipboardCommands(ToneEditor& editor, EditHistory& history,
                                             ColorSetCommands& colorSets, ToneControls& controls,
                                             QStatusBar& statusBar, StatusMessage& status)
    : editor_(editor),
      history_(history),
      colorSets_(colorSets),
      status_(status),
      hexField_(Named(new QLineEdit(&statusBar), "toneHexField")) {
  hexField_->setReadOnly(true);
  // A plain field: the style's rounded, anti-aliased frame costs more to repaint on every step
  // of a drag than the text itself.
  hexField_->setFrame(false);
  hexField_->setFocusPolicy(Qt::ClickFocus);
  hexField_->setFixedWidth(
      hexField_->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD  #DDDDDD  #DDDDDD")) + 12);
  // An opaque bar: a new readout repaints the bar, not the window beneath it.
  statusBar.setAutoFillBackground(true);
  statusBar.addPermanentWidget(hexField_);
  QObject::connect(&editor_, &ToneEditor::tonesChanged, hexField_, [this] { ShowHex(); });
  // A note holds only for the tones it was given with. Clearing it only once keeps the bar from
  // being laid out again, and all of it repainted, on every step of a drag.
  QObject::connect(&editor_, &ToneEditor::tonesChanged, hexField_, [this] {
    if (note_.isEmpty()) return;
    status_.ClearIfShowing(note_);
    note_.clear();
  });
  ShowHex();
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    ColorSwatch* swatch = controls.colorSwatch(tone);
    swatch->OfferCopyAndPaste();
    QObject::connect(swatch, &ColorSwatch::colorPasted, hexField_,
                     [this, tone](TColor color) { MatchTone(tone, color, kPasteSteps[tone]); });
    QObject::connect(controls.colorField(tone), &ToneColorField::colorEntered, hexField_,
                     [this, tone](TColor color) { MatchTone(tone, color, kTypingSteps[tone]); });
  }
  ShowTips();
}

// Laying out the line again is most of what a drag step costs the status bar.
void ToneClipboardCommands::ShowHex() {
  const auto write = [this] {
    QStringList hex;
    for (const TColor color : editor_.tones().colors) hex.append(Hex(color));
    hexField_->setText(hex.join(QStringLiteral("  ")));
  };
  if (pacer_ == nullptr) return write();
  pacer_->ComposeBeforeRepaint(*hexField_, hexField_->rect(), write);
}

void ToneClipboardCommands::ShowTips() { hexField_->setToolTip(tr("表面・影・陰の色")); }

// From a palette list item with the focus, that colour set's tones; otherwise the tones shown.
void ToneClipboardCommands::Copy() {
  if (!colorSets_.CopySelectedSet()) CopyTonesToClipboard(editor_.tones().colors);
}

void ToneClipboardCommands::PasteSurface() {
  const std::optional<TColor> color = ClipboardColor();
  if (!color) throw Error(NoColorOnClipboardNote().toStdString());
  MatchTone(kSurface, *color, kPasteSteps[kSurface]);
}

void ToneClipboardCommands::MatchTone(ToneIndex tone, TColor color, const char* step) {
  NearestTone nearest;
  history_.EditTonesApart(QString::fromUtf8(step), [this, tone, color, &nearest] {
    nearest = editor_.MatchTone(tone, color);
  });
  ShowHowNear(nearest);
}

// Said only as it is: the grid may hold the colour itself or only one near it.
void ToneClipboardCommands::ShowHowNear(const NearestTone& nearest) {
  note_ =
      nearest.Exact()
          ? tr("%1、そのままの色です").arg(Hex(nearest.given))
          : tr("%1 → %2、グリッドで最も近い色です").arg(Hex(nearest.given), Hex(nearest.reached));
  status_.Show(note_);
}

}  // namespace tintfolio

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
#include "editor/tone_clipboard.h"
#include "editor/widgets/color_swatch.h"
#include "editor/window_captions.h"

namespace tintfolio {

ToneClipboardCommands::ToneClipboardCommands(ToneEditor& editor, EditHistory& history,
                                             ColorSetCommands& colorSets, ToneControls& controls,
                                             QStatusBar& statusBar)
    : editor_(editor),
      history_(history),
      colorSets_(colorSets),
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
  ShowHex();
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    ColorSwatch* swatch = controls.colorSwatch(tone);
    swatch->OfferCopyAndPaste();
    QObject::connect(swatch, &ColorSwatch::colorPasted, hexField_,
                     [this, tone](TColor color) { Paste(tone, color); });
  }
  ShowTips();
}

void ToneClipboardCommands::ShowHex() {
  QStringList hex;
  for (const TColor color : editor_.tones().colors) {
    hex.append(QString::fromStdString(HexColorText(color)));
  }
  hexField_->setText(hex.join(QStringLiteral("  ")));
}

void ToneClipboardCommands::ShowTips() { hexField_->setToolTip(tr("表面・影・陰の色")); }

// From a palette list item with the focus, that colour set's tones; otherwise the tones shown.
void ToneClipboardCommands::Copy() {
  if (!colorSets_.CopySelectedSet()) CopyTonesToClipboard(editor_.tones().colors);
}

void ToneClipboardCommands::PasteSurface() {
  const std::optional<TColor> color = ClipboardColor();
  if (!color) throw Error(NoColorOnClipboardNote().toStdString());
  Paste(kSurface, *color);
}

void ToneClipboardCommands::Paste(ToneIndex tone, TColor color) {
  // Kept in the source language, as every step name is, so undo reads right after a change of
  // language too.
  constexpr const char* kSteps[] = {
      QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色の貼り付け"),
      QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色の貼り付け"),
      QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色の貼り付け")};
  history_.EditTones(QString::fromUtf8(kSteps[tone]),
                     [this, tone, color] { editor_.PickTone(tone, color); });
}

}  // namespace tintfolio

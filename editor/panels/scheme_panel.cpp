#include "editor/panels/scheme_panel.h"

#include <QVBoxLayout>

#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/pictures/window_colors.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/scheme_palette_view.h"

namespace tintfolio {
namespace {

constexpr TColor kSchemeCaptionColor = 0x676767;
constexpr QSize kSchemePaletteSize(160, 128);

}  // namespace

SchemePanel::SchemePanel(ToneEditor& editor, EditHistory& history, QWidget* parent)
    : QGroupBox(parent),
      editor_(editor),
      schemePalette_(Named(new SchemePaletteView(this), "schemePalette")) {
  Captioned(Named(this, "schemeGroup"), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "配色パレット"));
  QPalette captionPalette = palette();
  captionPalette.setColor(QPalette::WindowText, ToQColor(kSchemeCaptionColor));
  setPalette(captionPalette);
  schemePalette_->setFixedSize(kSchemePaletteSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 10, 8, 7);
  layout->addWidget(schemePalette_, 0, Qt::AlignCenter);

  connect(schemePalette_, &SchemePaletteView::slotChosen, this, [this, &history](int slot) {
    history.EditTones(
        QString::fromUtf8(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "配色スロットの選択")),
        [this, slot] { editor_.ChooseSlot(slot); });
  });
  connect(&editor_, &ToneEditor::slotsChanged, this, &SchemePanel::ShowScheme);
  connect(&editor_, &ToneEditor::backgroundChanged, this, &SchemePanel::ShowScheme);
  ShowScheme();
  ShowTips();
}

void SchemePanel::PaceWith(RepaintPacer& pacer) { schemePalette_->PaceWith(pacer); }

void SchemePanel::ShowScheme() {
  schemePalette_->ShowScheme(editor_.schemeSlots(), editor_.currentSlot(), editor_.background());
}

void SchemePanel::ShowTips() { schemePalette_->setToolTip(tr("配色スロット: クリックで選ぶ")); }

}  // namespace tintfolio

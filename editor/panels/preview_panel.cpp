#include "editor/panels/preview_panel.h"

#include <QCheckBox>
#include <QGridLayout>

#include "editor/help_texts.h"
#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/panel_parts.h"
#include "editor/widgets/tone_preview.h"
#include "editor/window_captions.h"

namespace tintfolio {

PreviewPanel::PreviewPanel(ToneEditor& editor, EditHistory& history, QWidget* parent)
    : QGroupBox(parent),
      editor_(editor),
      history_(history),
      colorCheck_(CheckBox(this, "colorPreviewCheck",
                           QT_TRANSLATE_NOOP("tintfolio::MainWindow", "カラー"))),
      gradientCheck_(CheckBox(this, "gradientCheck",
                              QT_TRANSLATE_NOOP("tintfolio::MainWindow", "グラデーション"))),
      preview_(Named(new TonePreview(this), "tonePreview")) {
  Captioned(Named(this, "previewGroup"), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "プレビュー"));
  gradientCheck_->setFocusPolicy(Qt::ClickFocus);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 6, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(colorCheck_, 0, 0);
  grid->addWidget(gradientCheck_, 0, 1);
  grid->setColumnStretch(2, 1);
  grid->addWidget(preview_, 1, 0, 1, 3);
  grid->setRowStretch(1, 1);

  connect(colorCheck_, &QCheckBox::clicked, this, &PreviewPanel::ApplyOptions);
  connect(gradientCheck_, &QCheckBox::clicked, this, &PreviewPanel::ApplyOptions);
  connect(&editor_, &ToneEditor::tonesChanged, this,
          [this] { preview_->SetTones(editor_.tones()); });
  connect(&editor_, &ToneEditor::backgroundChanged, this,
          [this] { preview_->SetBackground(editor_.background()); });
  preview_->SetTones(editor_.tones());
  preview_->SetBackground(editor_.background());
  ShowTips();
}

void PreviewPanel::ApplyOptions() {
  preview_->SetOptions(colorCheck_->isChecked(), gradientCheck_->isChecked());
}

void PreviewPanel::InvertOptions() {
  colorCheck_->setChecked(!colorCheck_->isChecked());
  gradientCheck_->setChecked(!gradientCheck_->isChecked());
  ApplyOptions();
}

void PreviewPanel::MakeBackgroundWhite() {
  history_.EditTones(
      QString::fromUtf8(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "プレビュー背景を白に戻す")),
      [this] { editor_.SetBackground(GreyColor(255)); });
}

QList<QWidget*> PreviewPanel::ReadingOrder() const { return {colorCheck_, gradientCheck_}; }

void PreviewPanel::ShowTips() {
  colorCheck_->setToolTip(CommandTip(tr("カラーで表示"), QKeySequence(Qt::Key_F6)));
  gradientCheck_->setToolTip(CommandTip(tr("グラデーションで表示"), QKeySequence(Qt::Key_F6)));
  preview_->setToolTip(
      CommandTip(tr("プレビュー: マウスカーソル下の色を背景色に"), QKeySequence(Qt::Key_F5)));
}

}  // namespace tintfolio

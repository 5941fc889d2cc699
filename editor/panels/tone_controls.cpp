#include "editor/panels/tone_controls.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/model/edit_history.h"
#include "editor/panels/panel_parts.h"
#include "editor/pictures/strip_picture.h"
#include "editor/pictures/wheel_markers.h"
#include "editor/pictures/window_colors.h"
#include "editor/shared/lightness_choice.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/lightness_model_box.h"
#include "editor/widgets/tone_color_field.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/tone_strips.h"
#include "editor/widgets/weight_preset_box.h"
#include "editor/widgets/wheel_marker_sample.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr TColor kSwatchDesignColor = 0x8080FF;

// The colour group's rows: the view buttons, the swatches beside the page of sliders or the
// wheel, the colour fields, and the spare height.
constexpr int kViewButtonsRow = 0;
constexpr int kPagesRow = 1;
constexpr int kColorFieldsRow = 2;
constexpr int kSpareRow = 3;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString WindowText(const char* source) {
  return QCoreApplication::translate("tintfolio::MainWindow", source);
}

// A black frame with the three tones' swatches stacked inside it, surface on top.
ColorSwatch* SwatchColumn(QWidget* parent, const std::array<int, 3>& heights, int bottomMargin,
                          TColor color, const char* nameEnding,
                          std::array<ColorSwatch*, 3>& swatches) {
  constexpr int kTopMargin = 7;
  const int height = kTopMargin + heights[0] + heights[1] + heights[2] + bottomMargin;
  ColorSwatch* frame = Swatch(parent, {36, height}, 0x000000);
  auto* stack = new QVBoxLayout(frame);
  stack->setContentsMargins(6, kTopMargin, 6, bottomMargin);
  stack->setSpacing(0);
  const char* const tones[] = {"surface", "shadow", "shade"};
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    swatches[tone] = Swatch(frame, {24, heights[tone]}, color);
    swatches[tone]->setObjectName(QString::fromLatin1(tones[tone]) +
                                  QString::fromLatin1(nameEnding));
    stack->addWidget(swatches[tone]);
  }
  return frame;
}

}  // namespace

ToneControls::ToneControls(ToneEditor& editor, EditHistory& history, QWidget* parent)
    : QWidget(parent), editor_(editor), history_(history) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(BuildLuminanceGroup());
  column->addWidget(BuildColorGroup(), 1);
  ConnectSliders();
  ConnectPresets();
  ConnectLightness();
  ConnectWheel();
  connect(&editor_, &ToneEditor::paramsChanged, this, &ToneControls::ShowParams);
  connect(&editor_, &ToneEditor::tonesChanged, this, &ToneControls::ShowTones);
  connect(&history_, &EditHistory::dragEnded, this, &ToneControls::ShowColorFields);
  ShowParams();
  ShowTones();
  ShowTips();
}

QGroupBox* ToneControls::BuildLuminanceGroup() {
  QGroupBox* group =
      GroupBox(this, "luminanceGroup", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "輝度値の設定"));
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(4, 10, 2, 8);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  presetBox_ = Named(new WeightPresetBox(group), "weightPresetBox");
  presetBox_->setFixedHeight(24);
  presetBox_->setFocusPolicy(Qt::ClickFocus);
  auto* presets = new QHBoxLayout;
  presets->setSpacing(2);
  presets->addSpacing(4);
  presets->addWidget(
      CaptionLabel(group, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "重みプリセット :")));
  presets->addWidget(presetBox_, 1);
  presets->addSpacing(4);
  grid->addLayout(presets, 0, 0, 1, 5);
  lightnessBox_ = Named(new LightnessModelBox(group), "lightnessModelBox");
  lightnessBox_->setFixedHeight(24);
  auto* lightness = new QHBoxLayout;
  lightness->setContentsMargins(0, 3, 0, 8);
  lightness->setSpacing(2);
  lightness->addSpacing(4);
  lightness->addWidget(
      CaptionLabel(group, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "明るさの基準 :")));
  lightness->addWidget(lightnessBox_, 1);
  lightness->addSpacing(4);
  grid->addLayout(lightness, 1, 0, 1, 5);
  grid->addWidget(SwatchColumn(group, {24, 24, 24}, 7, kSilver, "GreySwatch", greySwatches_), 2, 0,
                  3, 1, Qt::AlignTop);
  grid->addWidget(CaptionLabel(group, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面")), 2, 1);
  grid->addWidget(DimCaptionLabel(group, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "+影")), 3, 1);
  grid->addWidget(DimCaptionLabel(group, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "+陰")), 4, 1);
  const ToneParameter rows[] = {ToneParameter::kSurfaceY, ToneParameter::kShadowYRatio,
                                ToneParameter::kShadeYRatio};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(LetterLabel(group, "Y"), row + 2, 2);
    QLabel* value = ValueLabel(group);
    grid->addWidget(AddSlider(group, rows[row], value), row + 2, 3);
    grid->addWidget(value, row + 2, 4);
  }
  grid->setColumnStretch(3, 1);
  return group;
}

QGroupBox* ToneControls::BuildColorGroup() {
  QGroupBox* group =
      GroupBox(this, "colorGroup", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "カラー設定"));
  wheelViewButton_ = GlyphButton(group, "wheelViewButton", WheelGlyph());
  sliderViewButton_ = GlyphButton(group, "sliderViewButton", SliderGlyph());
  wheelViewButton_->setCheckable(true);
  sliderViewButton_->setCheckable(true);
  sliderViewButton_->setChecked(true);
  auto* views = new QButtonGroup(this);
  views->addButton(wheelViewButton_);
  views->addButton(sliderViewButton_);

  pages_ = new QStackedWidget(group);
  pages_->addWidget(BuildSlidersPage());
  pages_->addWidget(BuildWheelPage());

  auto* grid = colorGrid_ = new QGridLayout(group);
  grid->setContentsMargins(3, 0, 3, 3);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch();
  buttons->addWidget(wheelViewButton_);
  buttons->addWidget(sliderViewButton_);
  grid->addLayout(buttons, kViewButtonsRow, 0, 1, 2);
  grid->addWidget(
      SwatchColumn(group, {61, 56, 43}, 8, kSwatchDesignColor, "Swatch", colorSwatches_), kPagesRow,
      0, Qt::AlignTop);
  for (ColorSwatch* swatch : colorSwatches_) swatch->TellLightness();
  grid->addWidget(pages_, kPagesRow, 1);
  grid->addWidget(BuildColorFields(group), kColorFieldsRow, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  ShowSlidersPage(true);
  return group;
}

// Each tone's colour as text under the swatches, surface, shadow and shade from left to right as
// the sliders' rows go from top to bottom; without captions, so that the window keeps its width.
// The fields sit on a strip filled with the group's colour, so that a new colour repaints the strip
// alone rather than the group box beneath it too, on every step of a drag.
QWidget* ToneControls::BuildColorFields(QWidget* parent) {
  auto* strip = Named(new QWidget(parent), "toneColorFields");
  QPalette palette = strip->palette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  strip->setPalette(palette);
  strip->setAutoFillBackground(true);
  const char* const names[] = {"surfaceColorField", "shadowColorField", "shadeColorField"};
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    colorFields_[tone] = Named(new ToneColorField(strip), names[tone]);
    row->addWidget(colorFields_[tone]);
  }
  row->addStretch();
  return strip;
}

// Two strips for each tone, hue above saturation, beside the tone's caption.
QWidget* ToneControls::BuildSlidersPage() {
  slidersPage_ = Named(new QWidget(this), "slidersPage");
  auto* grid = new QGridLayout(slidersPage_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  const char* const captions[] = {QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面"),
                                  QT_TRANSLATE_NOOP("tintfolio::MainWindow", "+影"),
                                  QT_TRANSLATE_NOOP("tintfolio::MainWindow", "+陰")};
  const ToneParameter strips[3][2] = {
      {ToneParameter::kSurfaceHue, ToneParameter::kSurfaceSat},
      {ToneParameter::kShadowHueOffset, ToneParameter::kShadowSatOffset},
      {ToneParameter::kShadeHueOffset, ToneParameter::kShadeSatOffset}};
  for (int tone = 0; tone < 3; ++tone) {
    const int top = tone * 3;
    QLabel* caption = tone == 0 ? CaptionLabel(slidersPage_, captions[tone])
                                : DimCaptionLabel(slidersPage_, captions[tone]);
    grid->addWidget(caption, top, 0, 2, 1);
    for (int row = 0; row < 2; ++row) {
      grid->addWidget(LetterLabel(slidersPage_, row == 0 ? "H" : "S"), top + row, 1);
      QLabel* value = ValueLabel(slidersPage_);
      grid->addWidget(AddSlider(slidersPage_, strips[tone][row], value), top + row, 2);
      grid->addWidget(value, top + row, 3);
    }
    if (tone < 2) grid->setRowMinimumHeight(top + 2, 12);
  }
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(9, 1);
  return slidersPage_;
}

// The wheel with its legend beside it.
QWidget* ToneControls::BuildWheelPage() {
  wheelPage_ = Named(new QWidget(this), "wheelPage");
  wheel_ = Named(new HueSaturationWheel(wheelPage_), "hueSaturationWheel");
  // Close together, so that with the legend beside the wheel the page is no wider than the
  // sliders' page.
  auto* row = new QHBoxLayout(wheelPage_);
  row->setContentsMargins(0, 3, 0, 0);
  row->setSpacing(2);
  row->addWidget(wheel_, 1);
  row->addWidget(BuildWheelLegend(wheelPage_));
  return wheelPage_;
}

// Each tone's marker, drawn as the wheel draws it, with the tone's name and the gesture that
// places it.
QWidget* ToneControls::BuildWheelLegend(QWidget* parent) {
  auto* legend = Named(new QWidget(parent), "wheelLegend");
  auto* column = new QVBoxLayout(legend);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addStretch();
  const struct {
    ToneIndex tone;
    const char* sample;
    const char* name;
    const char* gesture;
  } entries[] = {
      {kSurface, "surfaceMarkerSample", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面"),
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "クリック")},
      {kShadow, "shadowMarkerSample", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "影"),
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "Shift+クリック")},
      {kShade, "shadeMarkerSample", QT_TRANSLATE_NOOP("tintfolio::MainWindow", "陰"),
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "Ctrl+クリック")}};
  for (const auto& entry : entries) {
    auto* named = new QHBoxLayout;
    named->setSpacing(3);
    named->addStretch();
    named->addWidget(
        Named(new WheelMarkerSample(legend, kWheelMarkerRings[entry.tone]), entry.sample));
    named->addWidget(CaptionLabel(legend, entry.name));
    named->addStretch();
    column->addLayout(named);
    column->addWidget(DimCaptionLabel(legend, entry.gesture), 0, Qt::AlignHCenter);
    column->addSpacing(8);
  }
  column->addStretch();
  return legend;
}

ToneSlider* ToneControls::AddSlider(QWidget* parent, ToneParameter parameter, QLabel* valueLabel) {
  auto* strip = new ToneSlider(parent, parameter, valueLabel);
  sliders_[static_cast<std::size_t>(parameter)] = strip;
  return strip;
}

void ToneControls::ConnectSliders() {
  for (int i = 0; i < kToneParameterCount; ++i) {
    const auto parameter = static_cast<ToneParameter>(i);
    ToneSlider* strip = slider(parameter);
    const QString step = Text(ToneStripOf(parameter).stepName);
    connect(strip, &ToneSlider::pressed, &history_, &EditHistory::BeginDrag);
    connect(strip, &ToneSlider::released, &history_, &EditHistory::EndDrag);
    connect(strip, &ToneSlider::valueChosen, this, [this, parameter, step](float value) {
      history_.EditTones(step,
                         [this, parameter, value] { editor_.SetParameter(parameter, value); });
    });
  }
}

void ToneControls::ConnectPresets() {
  // A ratio set by hand matches no preset.
  for (const ToneParameter ratio : {ToneParameter::kShadowYRatio, ToneParameter::kShadeYRatio}) {
    connect(slider(ratio), &ToneSlider::pressed, presetBox_, &WeightPresetBox::ShowCustom);
  }
  connect(presetBox_, &WeightPresetBox::ratiosChosen, this, [this](float shadow, float shade) {
    history_.EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "重みプリセットの適用")),
                       [this, shadow, shade] { editor_.SetLuminanceRatios(shadow, shade); });
  });
}

void ToneControls::ConnectLightness() {
  connect(lightnessBox_, &LightnessModelBox::modelChosen, this, [this](LightnessModel model) {
    RememberLightness(model);
    history_.EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "明るさの基準の変更")),
                       [this, model] { editor_.SetLightness(model); });
  });
}

void ToneControls::ConnectWheel() {
  connect(wheel_, &HueSaturationWheel::pressed, &history_, &EditHistory::BeginDrag);
  connect(wheel_, &HueSaturationWheel::released, &history_, &EditHistory::EndDrag);
  connect(wheel_, &HueSaturationWheel::pointChosen, this,
          [this](ToneIndex tone, float hue, float saturation) {
            history_.EditTones(
                Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "ホイールでの色の変更")),
                [this, tone, hue, saturation] { editor_.SetWheelPoint(tone, hue, saturation); });
          });
  connect(wheelViewButton_, &QToolButton::clicked, this, [this] { ShowSlidersPage(false); });
  connect(sliderViewButton_, &QToolButton::clicked, this, [this] { ShowSlidersPage(true); });
}

void ToneControls::ShowParams() {
  lightnessBox_->Show(editor_.lightness());
  const ToneParams& params = editor_.params();
  for (int i = 0; i < kToneParameterCount; ++i) {
    const auto parameter = static_cast<ToneParameter>(i);
    slider(parameter)->SetValue(ParameterOf(params, parameter));
  }
  // The saturation bar is drawn anew only when the hue it shows changed.
  if (params.surfaceHue != barHue_) {
    barHue_ = params.surfaceHue;
    slider(ToneParameter::kSurfaceSat)->SetBar(SaturationBar(barHue_));
  }
}

void ToneControls::ShowTones() {
  const ToneColors& tones = editor_.tones();
  for (std::size_t tone = 0; tone < 3; ++tone) {
    greySwatches_[tone]->SetColor(tones.greys[tone]);
    colorSwatches_[tone]->SetColor(tones.colors[tone]);
  }
  wheel_->ShowTones(tones);
  if (!history_.dragging()) ShowColorFields();
}

// Laying out and painting three lines of text costs a drag step more than all the swatches, so
// the fields show the tones a drag leaves when it ends; the swatches and the status bar's
// readout follow every step.
void ToneControls::ShowColorFields() {
  const ToneColors& tones = editor_.tones();
  for (std::size_t tone = 0; tone < 3; ++tone) colorFields_[tone]->ShowColor(tones.colors[tone]);
}

void ToneControls::PaceWith(RepaintPacer& pacer) {
  for (ToneSlider* strip : sliders_) strip->PaceWith(pacer);
  wheel_->PaceWith(pacer);
}

// The wheel takes the group's spare height to grow; the sliders leave it below the colour fields,
// which so stay under the swatches.
void ToneControls::ShowSlidersPage(bool sliders) {
  pages_->setCurrentWidget(sliders ? slidersPage_ : wheelPage_);
  colorGrid_->setRowStretch(kPagesRow, sliders ? 0 : 1);
  colorGrid_->setRowStretch(kSpareRow, sliders ? 1 : 0);
}

QList<QWidget*> ToneControls::ReadingOrder() const {
  return {presetBox_,
          lightnessBox_,
          slider(ToneParameter::kSurfaceY),
          slider(ToneParameter::kShadowYRatio),
          slider(ToneParameter::kShadeYRatio),
          wheelViewButton_,
          sliderViewButton_,
          wheel_,
          slider(ToneParameter::kSurfaceHue),
          slider(ToneParameter::kSurfaceSat),
          slider(ToneParameter::kShadowHueOffset),
          slider(ToneParameter::kShadowSatOffset),
          slider(ToneParameter::kShadeHueOffset),
          slider(ToneParameter::kShadeSatOffset),
          colorFields_[kSurface],
          colorFields_[kShadow],
          colorFields_[kShade]};
}

void ToneControls::ShowTips() {
  const QString stripKeys = tr("←→: 1目盛り, PgUp/PgDown: 10目盛り, Home/End: 端, Enter: 数値入力");
  for (int i = 0; i < kToneParameterCount; ++i) {
    const auto parameter = static_cast<ToneParameter>(i);
    slider(parameter)->setToolTip(
        QStringLiteral("%1 (%2)").arg(WindowText(ToneStripOf(parameter).tipName), stripKeys));
  }
  presetBox_->setToolTip(tr("重みプリセット: 影と陰の輝度の比を選ぶ"));
  lightnessBox_->setToolTip(
      tr("色合わせで揃える明るさ: 輝度 (従来) は鮮やかな色を明るく見積もり、OKLab と CIE L* "
         "は見た目の明るさに揃える"));
  const char* const tones[] = {"表面", "影", "陰"};
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    colorFields_[tone]->setToolTip(
        tr("%1の色 (#RRGGBB、RRGGBB、rgb(r, g, b) を入力して Enter: グリッドで最も近い色に)")
            .arg(WindowText(tones[tone])));
  }
  wheelViewButton_->setToolTip(tr("カラーホイール表示"));
  sliderViewButton_->setToolTip(tr("スライダー表示"));
  wheel_->setToolTip(tr("クリック: 表面, Shift+クリック: 影, Ctrl+クリック: 陰の色を選ぶ") +
                     QStringLiteral("\n") +
                     tr("←→・ホイール: 表面の色相, ↑↓: 表面の彩度, PgUp/PgDown: 彩度を10目盛り"));
}

}  // namespace tintfolio

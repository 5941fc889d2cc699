#pragma once

#include <QWidget>
#include <array>

#include "color/tones.h"
#include "editor/model/tone_editor.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QToolButton;

namespace tintfolio {

class ColorSwatch;
class EditHistory;
class HueSaturationWheel;
class LightnessModelBox;
class ToneColorField;
class RepaintPacer;
class ToneSlider;
class WeightPresetBox;

// The left column: the luminance group (weight presets, the lightness model, the three luminance
// strips and the tones' greys) and the colour group (the tones' colours and either the six hue and
// saturation strips or the hue/saturation wheel). What the user does here becomes a named step of
// the history; what the tone editor reports is shown here.
class ToneControls : public QWidget {
  Q_OBJECT

 public:
  ToneControls(ToneEditor& editor, EditHistory& history, QWidget* parent);

  ColorSwatch* colorSwatch(ToneIndex tone) const { return colorSwatches_[tone]; }
  // The field that shows a tone's colour as "#RRGGBB" and takes one typed there.
  ToneColorField* colorField(ToneIndex tone) const { return colorFields_[tone]; }
  // The controls in the order Tab takes them.
  QList<QWidget*> ReadingOrder() const;
  // Tooltips in the language in effect.
  void ShowTips();
  // While `pacer` is on, the strips and the wheel compose only just before the window repaints.
  void PaceWith(RepaintPacer& pacer);

 private:
  QGroupBox* BuildLuminanceGroup();
  QGroupBox* BuildColorGroup();
  QWidget* BuildSlidersPage();
  QWidget* BuildWheelPage();
  QWidget* BuildWheelLegend(QWidget* parent);
  QWidget* BuildColorFields(QWidget* parent);
  ToneSlider* AddSlider(QWidget* parent, ToneParameter parameter, QLabel* valueLabel);
  ToneSlider* slider(ToneParameter parameter) const {
    return sliders_[static_cast<std::size_t>(parameter)];
  }

  void ConnectSliders();
  void ConnectPresets();
  void ConnectLightness();
  void ConnectWheel();
  void ShowParams();
  void ShowTones();
  void ShowColorFields();
  void ShowSlidersPage(bool sliders);

  ToneEditor& editor_;
  EditHistory& history_;
  std::array<ToneSlider*, kToneParameterCount> sliders_{};
  std::array<ColorSwatch*, 3> greySwatches_{};
  std::array<ColorSwatch*, 3> colorSwatches_{};
  std::array<ToneColorField*, 3> colorFields_{};
  WeightPresetBox* presetBox_ = nullptr;
  LightnessModelBox* lightnessBox_ = nullptr;
  QGridLayout* colorGrid_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget* slidersPage_ = nullptr;
  QWidget* wheelPage_ = nullptr;
  QToolButton* wheelViewButton_ = nullptr;
  QToolButton* sliderViewButton_ = nullptr;
  HueSaturationWheel* wheel_ = nullptr;
  float barHue_ = 0;  // the surface hue the saturation strip's bar shows
};

}  // namespace tintfolio

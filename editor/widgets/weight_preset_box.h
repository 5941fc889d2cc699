#pragma once

#include <QComboBox>
#include <QString>
#include <QStyleOptionComboBox>

namespace tintfolio {

// A weight preset read from its item text "shadow %,shade %,name".
struct Preset {
  float first = 0;   // the shadow's luminance ratio
  float second = 0;  // the shade's luminance ratio
  QString name;
};

// Fields are separated by commas; commas in a row count as one and leading commas are skipped.
// Each number field is read as a decimal integer (leading blanks, an optional sign, digits up to
// the first non-digit; 0 when there are none) and scaled by 0.01. A missing field reads as 0 or
// an empty name.
Preset ParsePreset(const QString& text);

// Ready-made pairs of shadow and shade luminance ratios. The first item, "カスタム", stands for
// ratios set by hand and chooses nothing. Each item shows the two resulting greys beside its
// name.
class WeightPresetBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kCustomPreset = 0;

  explicit WeightPresetBox(QWidget* parent);

  // Shows the custom item, as after ratios set by hand; chooses nothing.
  void ShowCustom() { setCurrentIndex(kCustomPreset); }

  // Draws one item: the painter, the item's row and its rectangle.
  void DrawItem(QPainter& painter, int index, const QRect& rect) const;
  // The width an item's drawing takes: the custom item's text, or a preset's two swatches and
  // its name.
  int ItemWidth(int index) const;

  // Wide enough for the widest item in the language in effect.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  void ratiosChosen(float shadowRatio, float shadeRatio);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A change of language renames the items; the one shown stays.
  void changeEvent(QEvent* event) override;

 private:
  void ChoosePreset(int index);
  // The closed box's frame and arrow, without the item, which DrawItem draws.
  QStyleOptionComboBox FrameOption() const;
  // The box's frame and arrow beside the field its item is drawn in.
  int WidthBesideItem() const;
};

}  // namespace tintfolio

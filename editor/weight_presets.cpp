// The weight-preset box: ready-made pairs of shadow and shade luminance ratios.
#include "editor/weight_presets.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "editor/UTintfolio.h"

namespace tintfolio {
namespace {

constexpr int kCustomPreset = 0;
constexpr int kTextInset = 3;
constexpr int kNameLeft = 44;
constexpr QRect kFirstSwatch(3, 3, 18, 18);
constexpr QRect kSecondSwatch(21, 3, 17, 18);

constexpr const char* kPresetItems[] = {
    "カスタム",
    "90,90,軽く",
    "85,90,軽く(ギャルゲ調肌A)",
    "80,80,軽く(ギャルゲ調肌B)",
    "80,75,普通A",
    "70,70,普通B",
    "70,50,普通C",
    "65,90,重く柔らかくA",
    "65,80,重く柔らかくB",
    "65,60,重くA",
    "60,70,重くB",
    "60,45,重くC",
    "40,50,はっきりA",
    "80,40,はっきりB",
};

// Reads a leading decimal integer as the C library does, saturating at the 32-bit limits.
std::int32_t LeadingInteger(const QString& field) {
  const std::string text = field.toStdString();
  const long number = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<std::int32_t>(std::clamp<long>(
      number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

float Percentage(const QStringList& fields, qsizetype index) {
  const std::int32_t percent = index < fields.size() ? LeadingInteger(fields[index]) : 0;
  return static_cast<float>(percent * 0.01);
}

QColor Grey(int level) { return ToQColor(GreyColor(level)); }

// Places the text's top-left corner, not its baseline, at `at`.
void DrawText(QPainter& painter, QPoint at, const QString& text) {
  painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), text);
}

}  // namespace

Preset ParsePreset(const QString& text) {
  const QStringList fields = text.split(u',', Qt::SkipEmptyParts);
  Preset preset;
  preset.first = Percentage(fields, 0);
  preset.second = Percentage(fields, 1);
  if (fields.size() > 2) preset.name = fields[2];
  return preset;
}

void TForm1::SetUpPresets() {
  for (const char* item : kPresetItems) ComboBox1->addItem(QString::fromUtf8(item));
  ComboBox1->setCurrentIndex(kCustomPreset);
}

void TForm1::ComboBox1Change() {
  const int index = ComboBox1->currentIndex();
  if (index <= kCustomPreset) return;
  const Preset preset = ParsePreset(ComboBox1->itemText(index));
  shadowYRatio = preset.first;
  shadeYRatio = preset.second;

  deferToneUpdate = true;
  PaintSlider(*pbY2, -1);
  PaintSlider(*pbY3, -1);
  deferToneUpdate = false;
  UpdateTones();
  PaintPreview();
}

// Selected items look like the others: only the focus frame marks them.
void TForm1::ComboBox1DrawItem(QPainter& painter, int index, const QRect& rect, QStyle::State) {
  const QPalette& palette = ComboBox1->palette();
  painter.fillRect(rect, palette.color(QPalette::Button));
  painter.setPen(palette.color(QPalette::ButtonText));
  painter.setFont(ComboBox1->font());
  const QString text = ComboBox1->itemText(index);
  if (index <= kCustomPreset) {
    DrawText(painter, rect.topLeft() + QPoint(kTextInset, kTextInset), text);
    return;
  }
  const Preset preset = ParsePreset(text);
  DrawText(painter, rect.topLeft() + QPoint(kNameLeft, kTextInset), preset.name);
  const int shadowLevel = UnitToLevel(1.0 * preset.first);
  const int shadeLevel =
      UnitToLevel(static_cast<float>(static_cast<double>(preset.first) * preset.second));
  painter.fillRect(kFirstSwatch.translated(rect.topLeft()), Grey(shadowLevel));
  painter.fillRect(kSecondSwatch.translated(rect.topLeft()), Grey(shadeLevel));
}

}  // namespace tintfolio

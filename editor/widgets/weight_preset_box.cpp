#include "editor/widgets/weight_preset_box.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "color/color_math.h"
#include "editor/pictures/window_colors.h"

namespace tintfolio {
namespace {

constexpr int kItemHeight = 24;
constexpr int kTextInset = 3;
constexpr int kNameLeft = 44;
constexpr QRect kFirstSwatch(3, 3, 18, 18);
constexpr QRect kSecondSwatch(21, 3, 17, 18);

// The ratios stay as they are in every language; the name is translated.
struct PresetItem {
  const char* ratios;
  const char* name;
};

constexpr PresetItem kPresetItems[] = {
    {"", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "カスタム")},
    {"90,90,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "軽く")},
    {"85,90,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "軽く(ギャルゲ調肌A)")},
    {"80,80,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "軽く(ギャルゲ調肌B)")},
    {"80,75,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "普通A")},
    {"70,70,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "普通B")},
    {"70,50,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "普通C")},
    {"65,90,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "重く柔らかくA")},
    {"65,80,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "重く柔らかくB")},
    {"65,60,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "重くA")},
    {"60,70,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "重くB")},
    {"60,45,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "重くC")},
    {"40,50,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "はっきりA")},
    {"80,40,", QT_TRANSLATE_NOOP("tintfolio::WeightPresetBox", "はっきりB")},
};

QString ItemText(const PresetItem& item) {
  return QString::fromUtf8(item.ratios) + WeightPresetBox::tr(item.name);
}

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

// The open list's items, drawn as the closed box draws its current one. Selected items look
// like the others: only the focus frame marks them.
class PresetItemDelegate : public QStyledItemDelegate {
 public:
  explicit PresetItemDelegate(WeightPresetBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setClipRect(option.rect);
    box_->DrawItem(*painter, index.row(), option.rect);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kItemHeight};
  }

 private:
  WeightPresetBox* box_;
};

}  // namespace

Preset ParsePreset(const QString& text) {
  const QStringList fields = text.split(u',', Qt::SkipEmptyParts);
  Preset preset;
  preset.first = Percentage(fields, 0);
  preset.second = Percentage(fields, 1);
  if (fields.size() > 2) preset.name = fields[2];
  return preset;
}

WeightPresetBox::WeightPresetBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new PresetItemDelegate(this));
  setMaxVisibleItems(12);
  for (const PresetItem& item : kPresetItems) addItem(ItemText(item));
  setCurrentIndex(kCustomPreset);
  connect(this, &QComboBox::activated, this, &WeightPresetBox::ChoosePreset);
}

void WeightPresetBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    for (int index = 0; index < count(); ++index) {
      setItemText(index, ItemText(kPresetItems[static_cast<std::size_t>(index)]));
    }
    updateGeometry();
  }
  QComboBox::changeEvent(event);
}

void WeightPresetBox::ChoosePreset(int index) {
  if (index <= kCustomPreset) return;
  const Preset preset = ParsePreset(itemText(index));
  Q_EMIT ratiosChosen(preset.first, preset.second);
}

void WeightPresetBox::DrawItem(QPainter& painter, int index, const QRect& rect) const {
  painter.fillRect(rect, palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  const QString text = itemText(index);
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

int WeightPresetBox::ItemWidth(int index) const {
  const QString text = itemText(index);
  if (index <= kCustomPreset)
    return kTextInset + fontMetrics().horizontalAdvance(text) + kTextInset;
  return kNameLeft + fontMetrics().horizontalAdvance(ParsePreset(text).name) + kTextInset;
}

QSize WeightPresetBox::minimumSizeHint() const {
  int widest = 0;
  for (int index = 0; index < count(); ++index) widest = std::max(widest, ItemWidth(index));
  return {widest + WidthBesideItem(), QComboBox::minimumSizeHint().height()};
}

QSize WeightPresetBox::sizeHint() const { return minimumSizeHint(); }

QStyleOptionComboBox WeightPresetBox::FrameOption() const {
  QStyleOptionComboBox frame;
  initStyleOption(&frame);
  frame.currentText.clear();
  frame.currentIcon = QIcon();
  return frame;
}

int WeightPresetBox::WidthBesideItem() const {
  const QStyleOptionComboBox frame = FrameOption();
  return width() -
         style()
             ->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this)
             .width();
}

void WeightPresetBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const QStyleOptionComboBox frame = FrameOption();
  painter.drawComplexControl(QStyle::CC_ComboBox, frame);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
  painter.setClipRect(field);
  DrawItem(painter, currentIndex(), field);
}

}  // namespace tintfolio

#include "editor/widgets/color_set_delegate.h"

#include <QPainter>
#include <optional>
#include <string>

#include "base/errors.h"
#include "editor/model/color_set_list_model.h"
#include "editor/pictures/window_colors.h"
#include "editor/widgets/color_set_name_edit.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

constexpr QPoint kNameOffset(64, 3);
constexpr QPoint kRawLineOffset(3, 3);

std::optional<ColorSet> TryParseColorSet(const std::string& line) {
  try {
    return ParseColorSet(line);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

void DrawItemText(QPainter& painter, const QRect& item, QPoint offset, const QString& text) {
  const QRect area(item.topLeft() + offset, item.bottomRight());
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

struct SwatchPlace {
  int left;
  int width;
  TColor ColorSet::*color;
};

// The three tones side by side; their last row lies below the item, where the next item's fill
// covers it.
constexpr SwatchPlace kSwatches[] = {
    {3, 18, &ColorSet::surfaceColor},
    {21, 18, &ColorSet::shadowColor},
    {39, 19, &ColorSet::shadeColor},
};
constexpr int kSwatchTop = 3;
constexpr int kSwatchHeight = 18;

void DrawSwatches(QPainter& painter, QPoint topLeft, const ColorSet& set) {
  for (const SwatchPlace& place : kSwatches) {
    painter.fillRect(
        QRect(topLeft.x() + place.left, topLeft.y() + kSwatchTop, place.width, kSwatchHeight),
        ToQColor(set.*place.color));
  }
}

void DrawItem(QPainter& painter, const QStyleOptionViewItem& option, const std::string& line) {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& colors = option.palette;
  painter.fillRect(option.rect, selected ? colors.highlight() : colors.base());
  painter.setPen(selected ? colors.highlightedText().color() : colors.text().color());
  const std::optional<ColorSet> set = TryParseColorSet(line);
  if (!set) {
    DrawItemText(painter, option.rect, kRawLineOffset, NameText(line));
    return;
  }
  DrawItemText(painter, option.rect, kNameOffset, NameText(set->name));
  DrawSwatches(painter, option.rect.topLeft(), *set);
}

}  // namespace

void ColorSetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  painter->save();
  painter->setClipRect(option.rect);
  painter->setFont(option.font);
  DrawItem(*painter, option, index.data(ColorSetListModel::kLineRole).toByteArray().toStdString());
  painter->restore();
}

QSize ColorSetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), kItemHeight};
}

}  // namespace tintfolio

// The palette list: adding, deleting, moving and recalling colour sets, and the window title.
#include <QEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/errors.h"
#include "editor/UTintfolio.h"
#include "editor/color_set_name.h"
#include "editor/palette_list_model.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

constexpr int kItemHeight = 20;
constexpr QPoint kNameOffset(64, 3);
constexpr QPoint kRawLineOffset(3, 3);

// Tells the window that a mouse button went down on the list, before the list acts on it.
class PressWatcher : public QObject {
 public:
  PressWatcher(QObject* watched, std::function<void()> onPress)
      : QObject(watched), onPress_(std::move(onPress)) {
    watched->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) onPress_();
    return false;
  }

 private:
  std::function<void()> onPress_;
};

// Drawing must not raise: a line that does not parse is shown as it is.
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

}  // namespace

void TForm1::SetUpPaletteList() {
  lbPaletteItems = new PaletteListModel(lbPalette);
  lbPalette->setModel(lbPaletteItems);
  // Items are as wide as the list; a name too long for it is cut, not scrolled to.
  lbPalette->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbPalette->setItemDelegate(new OwnerDrawDelegate(
      lbPalette, kItemHeight,
      [this](QPainter& painter, int index, const QRect& rect, QStyle::State state) {
        lbPaletteDrawItem(painter, index, rect, state);
      }));
  eColorName->setValidator(new NameValidator(eColorName));

  // The user's selection recalls the colour set, by click or by arrow key; so does a click on
  // the item already selected, which changes no selection.
  connect(lbPalette->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selectingItem_ && !selected.isEmpty()) RunCommand([this] { lbPaletteClick(); });
          });
  new PressWatcher(lbPalette->viewport(), [this] { selectedAtPress_ = SelectedItem(); });
  connect(lbPalette, &QAbstractItemView::pressed, this,
          [this](const QModelIndex& index) { PaletteItemPressed(index.row()); });
}

void TForm1::PaletteItemPressed(int row) {
  if (row == selectedAtPress_) RunCommand([this] { lbPaletteClick(); });
}

int TForm1::SelectedItem() const {
  const QModelIndexList rows = lbPalette->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void TForm1::SelectItem(int row) {
  const QScopedValueRollback byProgram(selectingItem_, true);
  const QModelIndex item = lbPaletteItems->index(row);
  lbPalette->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  lbPalette->scrollTo(item);
}

void TForm1::ReplaceItems(std::vector<std::string> lines) {
  const QScopedValueRollback byProgram(selectingItem_, true);
  lbPaletteItems->SetLines(std::move(lines));
}

void TForm1::bAddClick() {
  modified = true;
  const ColorSet set{pC1->color(), pC2->color(), pC3->color(), CurrentParams(),
                     NameBytes(eColorName->text())};
  lbPaletteItems->Append(FormatColorSet(set));
  SelectItem(lbPaletteItems->count() - 1);
}

// Deleting always marks the palette modified, also when it takes the last item away.
void TForm1::N6Click() {
  const int row = SelectedItem();
  if (row < 0) return;
  {
    const QScopedValueRollback byProgram(selectingItem_, true);
    lbPaletteItems->Remove(row);
  }
  modified = true;
  if (lbPaletteItems->count() == 0) return;
  SelectItem(std::min(row, lbPaletteItems->count() - 1));
  lbPaletteClick();
}

void TForm1::U1Click() {
  const int row = SelectedItem();
  if (row <= 0) return;
  lbPaletteItems->SwapWithNext(row - 1);
  SelectItem(row - 1);
}

void TForm1::D1Click() {
  const int row = SelectedItem();
  if (row < 0 || row >= lbPaletteItems->count() - 1) return;
  lbPaletteItems->SwapWithNext(row);
  SelectItem(row + 1);
}

void TForm1::lbPaletteClick() {
  const int row = SelectedItem();
  if (row < 0) return;
  const ColorSet set = ParseListLine(lbPaletteItems->line(row), static_cast<std::size_t>(row));
  SetParams(set.params);
  eColorName->setText(NameText(set.name));
  RefreshEditor();
}

void TForm1::lbPaletteDrawItem(QPainter& painter, int index, const QRect& rect,
                               QStyle::State state) {
  const bool selected = state.testFlag(QStyle::State_Selected);
  const QPalette& colors = lbPalette->palette();
  painter.fillRect(rect, selected ? colors.highlight() : colors.base());
  painter.setPen(selected ? colors.highlightedText().color() : colors.text().color());

  const std::string& line = lbPaletteItems->line(index);
  const std::optional<ColorSet> set = TryParseColorSet(line);
  if (!set) {
    DrawItemText(painter, rect, kRawLineOffset, NameText(line));
    return;
  }
  DrawItemText(painter, rect, kNameOffset, NameText(set->name));
  DrawSwatches(painter, rect.topLeft(), *set);
}

void TForm1::UpdateTitle() {
  const QString name =
      fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
  setWindowTitle(QStringLiteral("Tintfolio - [") + name + QStringLiteral("]"));
}

}  // namespace tintfolio

#include "editor/palette_list_model.h"

#include <utility>

#include "base/cp932.h"

namespace tintfolio {

PaletteListModel::PaletteListModel(QObject* parent) : QAbstractListModel(parent) {}

void PaletteListModel::Append(std::string line) {
  beginInsertRows({}, count(), count());
  lines_.push_back(std::move(line));
  endInsertRows();
}

void PaletteListModel::Remove(int row) {
  beginRemoveRows({}, row, row);
  lines_.erase(lines_.begin() + row);
  endRemoveRows();
}

void PaletteListModel::SwapWithNext(int row) {
  std::swap(lines_[static_cast<std::size_t>(row)], lines_[static_cast<std::size_t>(row) + 1]);
  Q_EMIT dataChanged(index(row), index(row + 1));
}

void PaletteListModel::SetLines(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

int PaletteListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant PaletteListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole) return {};
  return QString::fromStdU16String(Cp932ToUtf16(line(index.row())));
}

}  // namespace tintfolio

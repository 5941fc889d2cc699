#include "editor/model/color_set_list_model.h"

#include <utility>

#include "base/cp932.h"

namespace tintfolio {

ColorSetListModel::ColorSetListModel(QObject* parent) : QAbstractListModel(parent) {}

void ColorSetListModel::Append(std::string line) {
  beginInsertRows({}, count(), count());
  lines_.push_back(std::move(line));
  endInsertRows();
}

void ColorSetListModel::Insert(int row, std::string line) {
  beginInsertRows({}, row, row);
  lines_.insert(lines_.begin() + row, std::move(line));
  endInsertRows();
}

void ColorSetListModel::Remove(int row) {
  beginRemoveRows({}, row, row);
  lines_.erase(lines_.begin() + row);
  endRemoveRows();
}

void ColorSetListModel::SwapWithNext(int row) {
  std::swap(lines_[static_cast<std::size_t>(row)], lines_[static_cast<std::size_t>(row) + 1]);
  Q_EMIT dataChanged(index(row), index(row + 1));
}

void ColorSetListModel::Replace(int row, std::string line) {
  lines_[static_cast<std::size_t>(row)] = std::move(line);
  Q_EMIT dataChanged(index(row), index(row));
}

void ColorSetListModel::SetLines(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

int ColorSetListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant ColorSetListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  if (role == kLineRole) return QByteArray::fromStdString(line(index.row()));
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdU16String(Cp932ToUtf16(line(index.row())));
}

}  // namespace tintfolio

#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace tintfolio {

// The colour-set lines of a palette in code page 932, in palette order. They
// are the palette's only copy of its entries. Rows are parsed only where they are drawn or
// used, so a list of many thousand lines costs no work per line beyond keeping it.
class ColorSetListModel : public QAbstractListModel {
 public:
  // The line's bytes as they are, for drawing.
  static constexpr int kLineRole = Qt::UserRole;

  explicit ColorSetListModel(QObject* parent);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& line(int row) const { return lines_[static_cast<std::size_t>(row)]; }
  int count() const { return static_cast<int>(lines_.size()); }

  void Append(std::string line);
  void Insert(int row, std::string line);
  void Remove(int row);
  // Exchanges two neighbouring rows in one change, so the list repaints once.
  void SwapWithNext(int row);
  void Replace(int row, std::string line);
  // Replaces every line in one reset.
  void SetLines(std::vector<std::string> lines);

  int rowCount(const QModelIndex& parent = {}) const override;
  // The line decoded, for keyboard search and accessibility; drawing goes through the list's
  // draw-item handler instead.
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace tintfolio

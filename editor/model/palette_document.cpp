#include "editor/model/palette_document.h"

#include <utility>

namespace tintfolio {

PaletteDocument::PaletteDocument(QObject* parent) : QObject(parent), colorSets_(this) {}

int PaletteDocument::Append(std::string line) {
  colorSets_.Append(std::move(line));
  SetModified(true);
  return count() - 1;
}

void PaletteDocument::Insert(int row, std::string line) {
  colorSets_.Insert(row, std::move(line));
  SetModified(true);
}

void PaletteDocument::Remove(int row) {
  colorSets_.Remove(row);
  SetModified(true);
}

void PaletteDocument::Replace(int row, std::string line) {
  colorSets_.Replace(row, std::move(line));
  SetModified(true);
}

void PaletteDocument::MoveUp(int row) { colorSets_.SwapWithNext(row - 1); }

void PaletteDocument::MoveDown(int row) { colorSets_.SwapWithNext(row); }

void PaletteDocument::Clear() { Load({}, {}); }

void PaletteDocument::Load(std::vector<std::string> lines, const QString& fileName) {
  colorSets_.SetLines(std::move(lines));
  Name(fileName);
  SetModified(false);
  Q_EMIT loaded();
}

PaletteFile PaletteDocument::ToFile(TColor background, const SchemeSlots& scheme) const {
  return {background, scheme, colorSets_.lines()};
}

void PaletteDocument::MarkSaved(const QString& fileName) {
  Name(fileName);
  SetModified(false);
  Q_EMIT saved();
}

void PaletteDocument::SetModified(bool modified) {
  if (modified == modified_) return;
  modified_ = modified;
  Q_EMIT modifiedChanged(modified_);
}

void PaletteDocument::Name(const QString& fileName) {
  fileName_ = fileName;
  Q_EMIT named(fileName_);
}

}  // namespace tintfolio

#include "import/import_file.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "import/import_type.h"

namespace tintfolio {
namespace {

std::string ReadableExtensions() {
  std::string list;
  for (const ImportType& type : ImportTypes()) {
    if (!list.empty()) list += ", ";
    list += type.extension;
  }
  return list;
}

std::string NoteText(const ImportNote& note, const std::string& fileName) {
  const std::string count = std::to_string(note.count);
  if (note.kind == ImportNote::Kind::kConverted) {
    return fileName + ": " + note.what + " の色 " + count + " 個を RGB に変換しました。";
  }
  return fileName + ": " + note.what + " の色 " + count +
         " 個は RGB にできないため読み込みませんでした。";
}

}  // namespace

ImportedPalette ImportFile(const std::filesystem::path& path, const ToneParams& shading) {
  const ImportType* type = ImportTypeOf(path);
  if (type == nullptr) {
    throw Error("ファイル " + path.string() + " を読み込めません: 読み込める種類 (" +
                ReadableExtensions() + ") ではありません。");
  }
  const SwatchList swatches = type->reader(ReadWholeFile(path), path.string());
  ImportedColorSets imported = ColorSetsFromSwatches(swatches.swatches, shading);
  return {std::move(imported.sets), swatches.notes, imported.renamedCount};
}

std::vector<std::string> DescribeImport(const ImportedPalette& palette,
                                        const std::filesystem::path& path) {
  std::vector<std::string> lines;
  for (const ImportNote& note : palette.notes) lines.push_back(NoteText(note, path.string()));
  if (palette.renamedCount > 0) {
    lines.push_back(path.string() + ": 名前 " + std::to_string(palette.renamedCount) +
                    " 個の、カラーセット名に使えない文字を \"?\" にしました。");
  }
  return lines;
}

}  // namespace tintfolio

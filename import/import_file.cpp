#include "import/import_file.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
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

// "1 color", "2 colors".
std::string Counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string NoteText(const ImportNote& note, const std::string& fileName) {
  const std::string count = std::to_string(note.count);
  const std::string colors = Counted(note.count, "color");
  if (note.kind == ImportNote::Kind::kConverted) {
    return fileName + ": " +
           Localized(note.what + " の色 " + count + " 個を RGB に変換しました。",
                     "converted " + colors + " in " + note.what + " to RGB.");
  }
  return fileName + ": " +
         Localized(note.what + " の色 " + count + " 個は RGB にできないため読み込みませんでした。",
                   "left out " + colors + " in " + note.what + ", which cannot be made RGB.");
}

}  // namespace

ImportedPalette ImportFile(const std::filesystem::path& path, const ToneParams& shading,
                           const ImportProgress& progress) {
  const ImportType* type = ImportTypeOf(path);
  if (type == nullptr) {
    throw Error(Localized("ファイル " + path.string() + " を読み込めません: 読み込める種類 (" +
                              ReadableExtensions() + ") ではありません。",
                          "Cannot read the file " + path.string() +
                              ": it is not of a type that can be imported (" +
                              ReadableExtensions() + ")."));
  }
  const SwatchList swatches = type->reader(ReadWholeFile(path), path.string());
  ImportedColorSets imported = ColorSetsFromSwatches(swatches.swatches, shading, progress);
  return {std::move(imported.sets), swatches.notes, imported.renamedCount};
}

std::vector<std::string> DescribeImport(const ImportedPalette& palette,
                                        const std::filesystem::path& path) {
  std::vector<std::string> lines;
  for (const ImportNote& note : palette.notes) lines.push_back(NoteText(note, path.string()));
  if (palette.renamedCount > 0) {
    const std::string count = std::to_string(palette.renamedCount);
    lines.push_back(
        path.string() + ": " +
        Localized("名前 " + count + " 個の、カラーセット名に使えない文字を \"?\" にしました。",
                  "replaced the characters that color-set names cannot hold with \"?\" in " +
                      Counted(palette.renamedCount, "name") + "."));
  }
  return lines;
}

}  // namespace tintfolio

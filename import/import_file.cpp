#include "import/import_file.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "import/color_set_name.h"
#include "import/damaged_file.h"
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
  switch (note.kind) {
    case ImportNote::Kind::kConverted:
      return fileName + ": " +
             Localized(note.what + " の色 " + count + " 個を RGB に変換しました。",
                       "converted " + colors + " in " + note.what + " to RGB.");
    case ImportNote::Kind::kSkipped:
      break;
    case ImportNote::Kind::kLeftOutLines:
      return fileName + ": " +
             Localized(note.what + "の " + count + " 行は読み込みませんでした。",
                       "left out " + Counted(note.count, "line") + " " + note.what + ".");
  }
  return fileName + ": " +
         Localized(note.what + " の色 " + count + " 個は RGB にできないため読み込みませんでした。",
                   "left out " + colors + " in " + note.what + ", which cannot be made RGB.");
}

Error NoReadableType(const std::filesystem::path& path) {
  return Error(Localized("ファイル " + path.string() +
                             " を読み込めません: 中身も拡張子も読み込める種類 (" +
                             ReadableExtensions() + ") のものではありません。",
                         "Cannot read the file " + path.string() +
                             ": neither its content nor its extension is of a type that can be "
                             "imported (" +
                             ReadableExtensions() + ")."));
}

}  // namespace

namespace {

SwatchList ReadSwatches(const std::filesystem::path& path) {
  const std::string bytes = ReadWholeFile(path);
  const ImportType* type = ImportTypeToRead(path, bytes);
  if (type == nullptr) throw NoReadableType(path);
  return type->reader(bytes, path.string());
}

ImportedPalette ColorSetsOf(const SwatchList& swatches, const ToneParams& shading,
                            LightnessModel lightness, const ImportProgress& progress) {
  ImportedColorSets imported =
      ColorSetsFromSwatches(swatches.swatches, shading, lightness, progress);
  return {std::move(imported.sets), swatches.notes, imported.renamedCount, imported.shortenedCount,
          imported.commaCount};
}

}  // namespace

ImportedPalette ImportFile(const std::filesystem::path& path, const ToneParams& shading,
                           LightnessModel lightness, const ImportProgress& progress) {
  return ColorSetsOf(ReadSwatches(path), shading, lightness, progress);
}

// Every file is read, and the colours counted, before the nearest tones of any are sought.
std::vector<ImportedPalette> ImportFiles(std::span<const std::filesystem::path> paths,
                                         const ToneParams& shading, LightnessModel lightness,
                                         const ImportFilesProgress& progress) {
  std::vector<SwatchList> files;
  std::size_t colors = 0;
  for (const std::filesystem::path& path : paths) {
    files.push_back(ReadSwatches(path));
    colors += files.back().swatches.size();
    if (colors > kMaxImportColors) throw DamagedFile(path.string(), "", TooManyColors());
  }
  std::vector<ImportedPalette> palettes;
  for (std::size_t file = 0; file < files.size(); ++file) {
    const ImportProgress fileProgress = [&progress, file](std::size_t done, std::size_t total) {
      if (progress) progress(file, done, total);
    };
    palettes.push_back(ColorSetsOf(files[file], shading, lightness, fileProgress));
  }
  return palettes;
}

void RequireNoForeignPalette(const std::filesystem::path& path) {
  const ImportType* type = ImportTypeOfContent(ReadFileStart(path, kContentSignatureBytes));
  if (type == nullptr) return;
  const std::string name = FullPath(path);
  const std::string extension(type->extension);
  throw Error(
      Localized("ファイル \"" + name + "\" は " + extension +
                    " のパレットで、Tintfolio パレットではありません。インポートで読み込んで"
                    "ください。",
                "The file \"" + name + "\" is a " + extension +
                    " palette, not a Tintfolio palette: bring it in with Import."));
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
  if (palette.commaCount > 0) {
    const std::string count = std::to_string(palette.commaCount);
    lines.push_back(path.string() + ": " +
                    Localized("名前 " + count + " 個のカンマ \",\" を全角の \"，\" にしました。",
                              "replaced the commas in " + Counted(palette.commaCount, "name") +
                                  " with the full-width \"，\"."));
  }
  if (palette.shortenedCount > 0) {
    const std::string count = std::to_string(palette.shortenedCount);
    const std::string most = std::to_string(kMaxNameCharacters);
    lines.push_back(path.string() + ": " +
                    Localized("名前 " + count + " 個を " + most + " 文字に縮めました。",
                              "shortened " + Counted(palette.shortenedCount, "name") + " to " +
                                  most + " characters."));
  }
  return lines;
}

}  // namespace tintfolio

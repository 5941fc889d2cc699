#include "import/import_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "base/file_format_names.h"
#include "base/file_io.h"
#include "import/aco_reader.h"
#include "import/ase_reader.h"
#include "import/colors_reader.h"
#include "import/gpl_reader.h"
#include "import/hex_reader.h"
#include "import/jasc_pal_reader.h"
#include "import/kpl_reader.h"
#include "import/text_lines.h"

namespace tintfolio {
namespace {

constexpr ImportType Readable(std::string_view extension, SwatchReader reader) {
  const FileFormatName& name = FileFormatNamed(extension);
  return {name.extension, name.dialogName, name.englishDialogName, reader};
}

constexpr std::array<ImportType, 7> kImportTypes = {{
    Readable(".gpl", &ReadGplFile),
    Readable(".ase", &ReadAseFile),
    Readable(".aco", &ReadAcoFile),
    Readable(".colors", &ReadColorsFile),
    Readable(".kpl", &ReadKplFile),
    Readable(".hex", &ReadHexFile),
    Readable(".pal", &ReadJascPalFile),
}};

constexpr std::string_view kZipEntryHeader = "PK\x03\x04";
constexpr std::size_t kZipNameLengthAt = 26;
constexpr std::size_t kZipNameAt = 30;
constexpr std::string_view kKritaMimeType = "application/x-krita-palette";

const ImportType& TypeFor(std::string_view extension) {
  return *std::ranges::find(kImportTypes, extension, &ImportType::extension);
}

std::size_t LittleEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// The first entry of the archive is an uncompressed "mimetype" naming a Krita palette, as Krita
// and every writer of its format put it.
bool IsKritaPalette(std::string_view bytes) {
  if (!bytes.starts_with(kZipEntryHeader) || bytes.size() < kZipNameAt) return false;
  const std::size_t nameLength = LittleEndian16(bytes, kZipNameLengthAt);
  const std::size_t contentAt =
      kZipNameAt + nameLength + LittleEndian16(bytes, kZipNameLengthAt + 2);
  return bytes.substr(kZipNameAt, nameLength) == "mimetype" && contentAt <= bytes.size() &&
         bytes.substr(contentAt).starts_with(kKritaMimeType);
}

std::string_view FirstLineStart(std::string_view bytes) {
  return TrimBlanks(WithoutByteOrderMark(bytes).substr(0, kContentSignatureBytes));
}

std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

const ImportType* ImportTypeOfContent(std::string_view bytes) {
  const std::string_view text = FirstLineStart(bytes);
  if (text.starts_with("GIMP Palette")) return &TypeFor(".gpl");
  if (text.starts_with("JASC-PAL")) return &TypeFor(".pal");
  if (bytes.starts_with("ASEF")) return &TypeFor(".ase");
  if (IsKritaPalette(bytes)) return &TypeFor(".kpl");
  if (bytes.starts_with(std::string_view("\0\x01", 2)) ||
      bytes.starts_with(std::string_view("\0\x02", 2))) {
    return &TypeFor(".aco");
  }
  return nullptr;
}

const ImportType* ImportTypeToRead(const std::filesystem::path& path, std::string_view bytes) {
  const ImportType* byContent = ImportTypeOfContent(bytes);
  return byContent != nullptr ? byContent : ImportTypeOf(path);
}

const ImportType* ImportTypeOfFile(const std::filesystem::path& path) {
  return ImportTypeToRead(path, ReadFileStart(path, kContentSignatureBytes));
}

std::span<const ImportType> ImportTypes() { return kImportTypes; }

const ImportType* ImportTypeOf(const std::filesystem::path& path) {
  const std::string extension = LowerCase(path.extension().string());
  const auto found = std::ranges::find(kImportTypes, extension, &ImportType::extension);
  return found == kImportTypes.end() ? nullptr : &*found;
}

}  // namespace tintfolio

#include "picture/picture_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

// Qt brings readers of further types (icons, TGA, XPM and others); a picture for painting comes
// in one of these, and leaving the rest out keeps rarely exercised decoders away from the files
// a person happens to drop.
constexpr std::array<std::string_view, 6> kReadableTypes = {"png", "jpeg", "bmp",
                                                            "gif", "tiff", "webp"};

bool IsReadableType(const QByteArray& type) {
  return std::find(kReadableTypes.begin(), kReadableTypes.end(), type.toStdString()) !=
         kReadableTypes.end();
}

NotPictureError NotPicture(const std::filesystem::path& path, const std::string& reason) {
  const std::string name = InQuotes(FullPath(path));
  return NotPictureError(
      Localized("ファイル " + name + " は Tintfolio が読める画像ではありません: " + reason,
                name + " is not a picture Tintfolio can read: " + reason));
}

std::string UnknownTypeReason() {
  return Localized("PNG、JPEG、BMP、GIF、TIFF、WebP のどれでもありません。",
                   "it is none of PNG, JPEG, BMP, GIF, TIFF and WebP.");
}

std::string DamagedReason() {
  return Localized("画像のデータが壊れています。", "the picture's data is damaged.");
}

std::string TooLargeReason(QSize size) {
  const std::string width = std::to_string(size.width());
  const std::string height = std::to_string(size.height());
  const std::string largest = std::to_string(kLargestPictureBytes >> 20);
  return Localized(width + " × " + height + " 画素は大きすぎます (読めるのは展開して " + largest +
                       " MiB までです)。",
                   width + " × " + height + " pixels is too large (at most " + largest +
                       " MiB once decoded can be read).");
}

// What a pixel takes in memory: at least 32 bits, as the editor and the sampling hold it, more
// where the picture keeps deeper channels.
qint64 BytesPerPixel(QImage::Format format) {
  if (format == QImage::Format_Invalid) return 4;
  return std::max<qint64>(32, QImage::toPixelFormat(format).bitsPerPixel()) / 8;
}

// Counted in pixels, which cannot overflow for any size a header can state.
bool PassesLimit(QSize size, QImage::Format format) {
  return qint64{size.width()} * size.height() > kLargestPictureBytes / BytesPerPixel(format);
}

}  // namespace

QImage ReadPicture(const std::filesystem::path& path) {
  const std::string bytes = ReadWholeFile(path);
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!IsReadableType(reader.format())) throw NotPicture(path, UnknownTypeReason());

  const QSize size = reader.size();
  if (size.isValid() && PassesLimit(size, reader.imageFormat())) {
    throw NotPicture(path, TooLargeReason(size));
  }
  // Types whose header does not tell the size meet the same limit while they are decoded.
  QImageReader::setAllocationLimit(static_cast<int>(kLargestPictureBytes >> 20));
  reader.setAutoTransform(true);
  QImage picture;
  if (!reader.read(&picture)) throw NotPicture(path, DamagedReason());
  return picture;
}

bool IsPictureFile(const std::filesystem::path& path) {
  QImageReader reader(QFile::decodeName(path.c_str()));
  reader.setDecideFormatFromContent(true);
  return IsReadableType(reader.format());
}

}  // namespace tintfolio

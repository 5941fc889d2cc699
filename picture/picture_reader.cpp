#include "picture/picture_reader.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

// Enough of a file's start for the headers looked at here, and for the markers of a JPEG's
// frame after its metadata.
constexpr std::size_t kHeaderBytes = 64 * 1024;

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

// A progressive JPEG is decoded from coefficients kept for the whole picture: two bytes for each
// of up to three channels a pixel.
bool IsProgressiveJpeg(std::string_view start) {
  return start.find("\xff\xc2") != std::string_view::npos;
}

// What decoding takes besides the picture itself, in bytes a pixel: libwebp decodes the whole
// picture into a buffer of its own first, and a progressive JPEG keeps its coefficients.
qint64 DecoderBytesPerPixel(const QByteArray& type, std::string_view start) {
  if (type == "webp") return 4;
  if (type == "jpeg" && IsProgressiveJpeg(start)) return 6;
  return 0;
}

// Counted in pixels, which cannot overflow for any size a header can state.
bool PassesLimit(QSize size, qint64 bytesPerPixel) {
  return qint64{size.width()} * size.height() > kLargestPictureBytes / bytesPerPixel;
}

// The `count`-byte number at `at`, which the caller has checked lies within `bytes`.
std::uint32_t NumberAt(std::string_view bytes, std::size_t at, int count, bool bigEndian = false) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    const int place = bigEndian ? i : count - 1 - i;
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(place)]);
  }
  return value;
}

// Qt's BMP reader makes the whole picture before it reads the pixels, and leaves black what the
// file does not hold: an uncompressed BMP (of the usual 40-byte or longer second header) must
// hold every row its header states. Called once the size is known to be within the limit.
bool BmpHoldsItsRows(std::string_view start, qint64 fileSize, QSize size) {
  constexpr std::size_t kHeaders = 14 + 40;
  if (start.size() < kHeaders || NumberAt(start, 14, 4) < 40) return true;
  const std::uint32_t compression = NumberAt(start, 30, 4);
  constexpr std::uint32_t kUncompressed = 0;
  constexpr std::uint32_t kBitFields = 3;
  if (compression != kUncompressed && compression != kBitFields) return true;
  const qint64 bitsPerPixel = NumberAt(start, 28, 2);
  const qint64 rowBytes = (size.width() * bitsPerPixel + 31) / 32 * 4;
  const qint64 pixelsStart = NumberAt(start, 10, 4);
  return fileSize >= pixelsStart + rowBytes * size.height();
}

// Qt's JPEG reader decodes past damage (a file cut short, a corrupt segment), filling in grey,
// and tells of it only in a warning; while a JPEG is read, its warnings are counted instead.
// Pictures are read on the thread of the window or the command, one at a time.
class DecoderWarnings {
 public:
  DecoderWarnings() : before_(count_) { previous_ = qInstallMessageHandler(&Count); }
  ~DecoderWarnings() { qInstallMessageHandler(previous_); }
  DecoderWarnings(const DecoderWarnings&) = delete;
  DecoderWarnings& operator=(const DecoderWarnings&) = delete;

  bool any() const { return count_ != before_; }

 private:
  static void Count(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg) {
      ++count_;
    } else if (previous_ != nullptr) {
      previous_(type, context, message);
    }
  }

  static inline std::atomic<int> count_ = 0;
  static inline QtMessageHandler previous_ = nullptr;
  int before_;
};

// libtiff hands Qt CMYK only at 8 bits a channel; a deeper one fails to decode, though it is not
// damaged.
bool IsDeepCmykTiff(std::string_view bytes) {
  if (bytes.size() < 8) return false;
  const bool big = bytes.starts_with(std::string_view("MM\0*", 4));
  if (!big && !bytes.starts_with(std::string_view("II*\0", 4))) return false;
  const auto number = [bytes, big](std::size_t at, int count) {
    return NumberAt(bytes, at, count, big);
  };
  const std::size_t entries = number(4, 4);
  if (entries + 2 > bytes.size()) return false;
  const std::size_t count = number(entries, 2);
  constexpr std::uint32_t kBitsPerSample = 258;
  constexpr std::uint32_t kPhotometric = 262;
  constexpr std::uint32_t kSeparated = 5;
  std::uint32_t photometric = 0;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < count && entries + 2 + 12 * (i + 1) <= bytes.size(); ++i) {
    const std::size_t entry = entries + 2 + 12 * i;
    const std::uint32_t tag = number(entry, 2);
    const std::uint32_t valueCount = number(entry + 4, 4);
    std::size_t value = entry + 8;
    if (tag == kBitsPerSample && valueCount > 2) value = number(entry + 8, 4);
    if (value + 2 > bytes.size()) continue;
    if (tag == kPhotometric) photometric = number(value, 2);
    if (tag == kBitsPerSample) bits = number(value, 2);
  }
  return photometric == kSeparated && bits > 8;
}

// A picture of 16-bit channels (or floating point) becomes one of 8-bit channels in its own
// memory, as everything that uses it reads 8-bit levels: a copy of it would cost half as much
// again. Qt converts in place only to a premultiplied format, which is also the one the window
// draws without a copy of its own.
QImage InEightBitChannels(QImage picture) {
  if (picture.depth() <= 32) return picture;
  picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
  return picture;
}

// Qt's GIF reader gives what it decoded of a file cut short, the rest of the picture in the
// background colour; a whole GIF ends with its trailer. Looked at before decoding, which makes
// the whole picture first; the file is left where the reader left it.
bool GifEndsWithTrailer(QFile& file) {
  constexpr char kTrailer = ';';
  const qint64 readerAt = file.pos();
  char last = 0;
  const bool ends = file.seek(file.size() - 1) && file.getChar(&last) && last == kTrailer;
  file.seek(readerAt);
  return ends;
}

std::string UnreadKindReason() {
  return Localized("Tintfolio が読まない種類の TIFF です (CMYK、1 チャンネル 16 ビット)。",
                   "it is a kind of TIFF Tintfolio does not read (CMYK at 16 bits a channel).");
}

}  // namespace

// The file is decoded as it is read, not held whole beside the picture.
QImage ReadPicture(const std::filesystem::path& path) {
  QFile file;
  file.open(OpenForReading(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  const QByteArray head = file.peek(kHeaderBytes);
  const std::string_view start(head.constData(), static_cast<std::size_t>(head.size()));
  QImageReader reader(&file);
  // Told from the content before reading: once read, the file tells nothing more.
  const QByteArray type = reader.format();
  if (!IsReadableType(type)) throw NotPicture(path, UnknownTypeReason());

  const QSize size = reader.size();
  const qint64 bytesPerPixel =
      BytesPerPixel(reader.imageFormat()) + DecoderBytesPerPixel(type, start);
  if (size.isValid() && PassesLimit(size, bytesPerPixel)) {
    throw NotPicture(path, TooLargeReason(size));
  }
  if ((type == "bmp" && size.isValid() && !BmpHoldsItsRows(start, file.size(), size)) ||
      (type == "gif" && !GifEndsWithTrailer(file))) {
    throw NotPicture(path, DamagedReason());
  }
  // Types whose header does not tell the size meet the same limit while they are decoded.
  QImageReader::setAllocationLimit(static_cast<int>(kLargestPictureBytes >> 20));
  reader.setAutoTransform(true);
  QImage picture;
  const DecoderWarnings warnings;
  if (!reader.read(&picture)) {
    const bool deepCmyk = type == "tiff" && IsDeepCmykTiff(ReadWholeFile(path));
    throw NotPicture(path, deepCmyk ? UnreadKindReason() : DamagedReason());
  }
  if (type == "jpeg" && warnings.any()) throw NotPicture(path, DamagedReason());
  return InEightBitChannels(std::move(picture));
}

bool IsPictureFile(const std::filesystem::path& path) {
  QImageReader reader(QFile::decodeName(path.c_str()));
  reader.setDecideFormatFromContent(true);
  return IsReadableType(reader.format());
}

}  // namespace tintfolio

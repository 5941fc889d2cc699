#include "picture/png_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <string_view>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

constexpr int kPngQuality = 50;
// 96 dots per inch. A new picture takes the resolution of the screen, or another without one, so
// the same picture would give other bytes in the window than on the command line.
constexpr int kDotsPerMeter = 3780;

QByteArray PngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // A middle level of compression: on a sheet of soft gradients it writes a file about 7 % larger
  // than the default level in half the time, which matters for sheets of hundreds of sets.
  writer.setQuality(kPngQuality);
  if (!writer.write(picture)) {
    throw Error(Localized("絵を PNG にできません: ", "Cannot encode the picture as PNG: ") +
                writer.errorString().toStdString());
  }
  return bytes;
}

}  // namespace

void SavePng(const std::filesystem::path& path, const QImage& picture) {
  QImage stated = picture;
  stated.setDotsPerMeterX(kDotsPerMeter);
  stated.setDotsPerMeterY(kDotsPerMeter);
  const QByteArray png = PngOf(stated);
  ReplaceFile(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace tintfolio

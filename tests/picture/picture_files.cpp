#include "tests/picture/picture_files.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tintfolio {
namespace {

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

std::string PngChunk(const std::string& type, const std::string& data) {
  std::string chunk;
  AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
  chunk += type + data;
  AppendBigEndian(chunk, Crc32(type + data));
  return chunk;
}

}  // namespace

std::string PictureBytes(const QImage& picture, const char* type) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, type);
  writer.setQuality(100);
  if (!writer.write(picture)) return {};
  return bytes.toStdString();
}

std::string PngHeaderOnly(int width, int height) {
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(width));
  AppendBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, not interlaced
  // The start of a compressed stream, as a reader meets it after the header.
  return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) +
         PngChunk("IDAT", "\x78\x9C") + PngChunk("IEND", "");
}

std::string GifBytes(const QImage& picture) {
  std::vector<QRgb> colors;
  std::vector<int> indices;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb color = picture.pixel(x, y);
      const auto found = std::find(colors.begin(), colors.end(), color);
      indices.push_back(static_cast<int>(found - colors.begin()));
      if (found == colors.end()) colors.push_back(color);
    }
  }
  if (colors.size() > 4) return {};
  colors.resize(4);

  std::string bytes = "GIF89a";
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(picture.width()), 2);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(picture.height()), 2);
  bytes += std::string("\xF1\x00\x00", 3);  // a table of four colours follows
  for (const QRgb color : colors) {
    bytes += {static_cast<char>(qRed(color)), static_cast<char>(qGreen(color)),
              static_cast<char>(qBlue(color))};
  }
  bytes += std::string("\x2C\x00\x00\x00\x00", 5);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(picture.width()), 2);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(picture.height()), 2);
  bytes += std::string("\x00\x02", 2);  // no table of its own; codes start at 3 bits

  // A clear code before every second pixel keeps the code table from growing, so every code
  // stays 3 bits wide and no compression is needed.
  constexpr int kClear = 4;
  constexpr int kEnd = 5;
  std::string data;
  std::uint32_t pending = 0;
  int pendingBits = 0;
  const auto putCode = [&](int code) {
    pending |= static_cast<std::uint32_t>(code) << pendingBits;
    pendingBits += 3;
    while (pendingBits >= 8) {
      data += static_cast<char>(pending & 0xFF);
      pending >>= 8;
      pendingBits -= 8;
    }
  };
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) putCode(kClear);
    putCode(indices[i]);
  }
  putCode(kEnd);
  if (pendingBits > 0) data += static_cast<char>(pending & 0xFF);
  for (std::size_t start = 0; start < data.size(); start += 255) {
    const std::string block = data.substr(start, 255);
    bytes += static_cast<char>(block.size());
    bytes += block;
  }
  bytes += std::string("\x00\x3B", 2);
  return bytes;
}

std::string BmpHeaderOnly(int width, int height) {
  std::string bytes = "BM";
  AppendLittleEndian(bytes, 54, 4);  // the file's size, as if it held no pixels
  AppendLittleEndian(bytes, 0, 4);
  AppendLittleEndian(bytes, 54, 4);  // where the pixels start
  AppendLittleEndian(bytes, 40, 4);  // the size of this second header
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
  AppendLittleEndian(bytes, 1, 2);   // planes
  AppendLittleEndian(bytes, 24, 2);  // bits per pixel
  for (int i = 0; i < 6; ++i) AppendLittleEndian(bytes, 0, 4);
  return bytes;
}

}  // namespace tintfolio

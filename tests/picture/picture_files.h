#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace tintfolio {

// The bytes of `picture` in the file type Qt names `type` ("png", "webp", ...), at the best
// quality the type offers; empty for a type Qt cannot write.
std::string PictureBytes(const QImage& picture, const char* type);

// A GIF file of `picture`, which may have at most four colours (Qt writes no GIF of its own).
std::string GifBytes(const QImage& picture);

// A PNG file whose header states a picture of `width` × `height` RGBA pixels and that holds no
// pixel data: what a reader must refuse from the header alone.
std::string PngHeaderOnly(int width, int height);

// The same for a 24-bit BMP file.
std::string BmpHeaderOnly(int width, int height);

}  // namespace tintfolio

#pragma once

#include <QImage>
#include <QtGlobal>
#include <filesystem>

#include "base/errors.h"

namespace tintfolio {

// The most memory a picture's pixels may take once decoded: room for a 60-megapixel photo at
// 32 bits a pixel, and far from what would exhaust an ordinary machine.
inline constexpr qint64 kLargestPictureBytes = qint64{256} << 20;

// A file is not a picture Tintfolio reads: of another type, damaged, or larger than
// kLargestPictureBytes once decoded. The message names the file and says which.
class NotPictureError : public Error {
 public:
  using Error::Error;
};

// The picture in the file at `path`, its type told by its content: PNG, JPEG, BMP, GIF (the
// first frame), TIFF or WebP, turned as its orientation tag says, in 8-bit channels. A picture
// whose pixels, with what its decoder keeps besides them (the whole picture again for WebP, the
// coefficients of a progressive JPEG), would pass kLargestPictureBytes is refused from its
// header, before anything is decoded. A picture cut short or that its decoder warns of is
// damaged. Raises CannotOpenError when the file cannot be opened (as ReadWholeFile) and
// NotPictureError otherwise.
QImage ReadPicture(const std::filesystem::path& path);

// Whether the file's content starts as a picture of a type ReadPicture reads, whatever its name;
// says nothing of whether the rest of it decodes. False for a file that cannot be read.
bool IsPictureFile(const std::filesystem::path& path);

}  // namespace tintfolio

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/errors.h"

namespace tintfolio {

// "ファイル NAME を読み込めません (PLACE): REASON。", in English "Cannot read the file NAME
// (PLACE): REASON."; without a place when it is empty.
DamagedFileError DamagedFile(std::string_view fileName, std::string_view place,
                             std::string_view reason);

// Places as the messages name them: a line counted from 1, a byte offset counted from 0.
std::string LinePlace(std::size_t lineNumber);
std::string OffsetPlace(std::size_t offset);

// That a colour value, quoted as Excerpt quotes it, is no level from 0 to 255.
std::string NotALevel(const std::string& excerpt);

// UTF-8 text from the file, quoted, cut after 40 characters so that a message stays one line
// even for a file that is no text at all; line breaks and control characters become "?".
std::string Excerpt(std::string_view utf8);

}  // namespace tintfolio

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tintfolio {

// Far longer than any line of a palette, whose names are cut to kMaxNameCharacters anyway; a
// longer line means the file is no palette, and it is refused without reading the line whole.
inline constexpr std::size_t kMaxLineBytes = 65536;

// The lines of a text file, handed out one by one so that a file of many short lines costs no
// memory per line. A line ends at CR LF, LF or CR; a last line without an end counts. A line of
// more than kMaxLineBytes raises DamagedFileError naming the file and the line.
class TextLines {
 public:
  TextLines(std::string_view bytes, const std::string& fileName)
      : rest_(bytes), fileName_(fileName) {}

  std::optional<std::string_view> Next();
  // The number of the line Next handed out last, counting from 1.
  std::size_t number() const { return number_; }

 private:
  std::string_view rest_;
  const std::string& fileName_;
  std::size_t number_ = 0;
};

// Without a UTF-8 byte-order mark in front, which some editors write.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// Without the blanks (spaces and tabs) at both ends.
std::string_view TrimBlanks(std::string_view text);

bool IsBlank(char c);

// A channel level written in decimal: digits only (no sign), 0 to 255.
std::optional<int> ParseLevel(std::string_view word);

}  // namespace tintfolio

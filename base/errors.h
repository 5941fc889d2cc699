#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace tintfolio {

// The one error type that commands raise; the editor shows what() in its error box and the
// command line prints it. Messages are UTF-8 text, ready to show.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A field of a colour-set line is not an integer, or not a number the line may hold. The
// message says what is wrong with the field; field() is its place in the line, from 1.
class ConversionError : public Error {
 public:
  ConversionError(const std::string& message, int field) : Error(message), field_(field) {}
  int field() const { return field_; }

 private:
  int field_;
};

// A line of the palette list that does not parse. The message names the line by its place in
// the list; index() is that place counting from 0, and detail() the rest of the message (the
// field and what is wrong with it), for a caller that can name the line better.
class ListLineError : public ConversionError {
 public:
  ListLineError(const std::string& message, int field, std::size_t index, std::string detail)
      : ConversionError(message, field), index_(index), detail_(std::move(detail)) {}
  std::size_t index() const { return index_; }
  const std::string& detail() const { return detail_; }

 private:
  std::size_t index_;
  std::string detail_;
};

// Bytes read as a native palette file are not one: too few lines, a NUL byte amid the text, or
// a header line that does not parse. The message names the file and the line at fault.
class NotPaletteError : public Error {
 public:
  using Error::Error;
};

// A file cannot be opened for reading.
class CannotOpenError : public Error {
 public:
  using Error::Error;
};

// A file cannot be created or written.
class CannotCreateError : public Error {
 public:
  using Error::Error;
};

// The palette does not fit what the chosen file format can describe.
class FormatLimitError : public Error {
 public:
  using Error::Error;
};

// A file's bytes are not what its type says: the message names the file and the place.
class DamagedFileError : public Error {
 public:
  using Error::Error;
};

}  // namespace tintfolio

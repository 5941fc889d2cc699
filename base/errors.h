#pragma once

#include <stdexcept>
#include <string>

namespace tintfolio {

// The one error type that commands raise; the editor shows what() in its error box and the
// command line prints it. Messages are UTF-8 text, ready to show.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A field of a colour-set line is not an integer.
class ConversionError : public Error {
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
